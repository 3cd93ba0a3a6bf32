/*
 * Computes lines that span the site from edge to edge and shows one as the tool's feedback band.
 * The band is drawn in XOR, so drawing it again takes it away, and the tool's shown flag tells
 * which of the two the next draw would do.
 */
#include "SiteLines.h"

#include "CActProc.h"
#include "CCellCompo.h"
#include "CCellPrim.h"
#include "CPlan.h"
#include "CRect2F.h"
#include "FeedbackCells.h"
#include "GeometryFunctions.h"
#include "IToolView.h"

namespace SiteLines {

void Horizontal(const CVector2F& point, const CVector2F& site, CVector2F& first, CVector2F& second)
{
    first = CVector2F(0.0, point.y);
    second = CVector2F(site.x, point.y);
}

void Vertical(const CVector2F& point, const CVector2F& site, CVector2F& first, CVector2F& second)
{
    first = CVector2F(point.x, 0.0);
    second = CVector2F(point.x, site.y);
}

bool Through(const CVector2F& a, const CVector2F& b, const CVector2F& site, CVector2F& first,
             CVector2F& second)
{
    if (a == b)
        return false;
    CVector2F one, two;
    // A line that only touches a corner gives no two distinct points. The results stay in locals
    // until this check passes, which leaves the caller's ends untouched on failure.
    if (IntersectLineRect(a, b, CRect2F(CVector2F(0.0, 0.0), site), one, two) != 2 || one == two)
        return false;
    first = one;
    second = two;
    return true;
}

CVector2F SiteOf(IToolView* view)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    return plan ? plan->m_SiteSize : CVector2F(0.0, 0.0);
}

void HideBand(CActProc& tool, IToolView* view)
{
    if (tool.IsFeedbackShown())
        tool.DrawFeedback(view);
    tool.SetFeedbackShown(false);
}

void ShowLine(CActProc& tool, IToolView* view, const CVector2F& first, const CVector2F& second)
{
    // The old band must be hidden before its cells are reset, because erasing it means drawing the
    // same line once more.
    HideBand(tool, view);
    CCellCompo& band = *tool.GetFeedback();
    ResetFeedback(band);
    band.AddChild(MakeXorLine(first, second));
    tool.DrawFeedback(view);
    tool.SetFeedbackShown(true);
}

} // namespace SiteLines
