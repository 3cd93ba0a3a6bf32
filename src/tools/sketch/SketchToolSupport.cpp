#include "SketchToolSupport.h"

#include "CActProc.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellPrim.h"
#include "CImageBitmap.h"
#include "CPlan.h"
#include "CSketchBitmap.h"
#include "FeedbackCells.h"
#include "IToolView.h"

#include <cmath>

namespace SketchTool {

namespace {

constexpr double kSamePoint = 0.1;

} // namespace

CSketchBitmap* PictureOf(IToolView* view)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    return plan ? &plan->GetSketchBitmap() : nullptr;
}

bool HasImage(IToolView* view)
{
    const CSketchBitmap* picture = PictureOf(view);
    return picture && picture->GetBitmap() && picture->GetBitmap()->HasBitmap();
}

void MarkModified(IToolView* view)
{
    if (CPlan* plan = view ? view->GetPlan() : nullptr)
        plan->SetModifiedFlag(true);
}

void SetShown(IToolView* view, bool shown)
{
    if (CSketchBitmap* picture = PictureOf(view))
        picture->SetVisible(shown);
    if (view)
        view->GetTransform().PictureShown = shown ? 1 : 0;
}

bool IsSamePoint(const CVector2F& a, const CVector2F& b)
{
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint;
}

ToolMenu PictureMenu()
{
    return {ToolMenuItems::StepBack(), ToolMenuItems::ViewSubMenu()};
}

CCellCompo& ClearedFeedback(CActProc& tool)
{
    CCellCompo& band = *tool.GetFeedback();
    ResetFeedback(band);
    return band;
}

void AddLine(CCellCompo& band, const CVector2F& a, const CVector2F& b)
{
    band.AddChild(MakeXorLine(a, b));
}

void AddBox(CCellCompo& band, const CVector2F& a, const CVector2F& b)
{
    band.AddChild(MakeXorBox(a, b));
}

} // namespace SketchTool
