/*
 * Keeps the two corners of a rectangle and shows it through the tool's feedback, drawn in XOR so
 * that a second drawing removes it. The tool's shown flag tells whether the band is on the screen,
 * and each drawing that adds or removes it must go with a change of that flag. A mouse move in
 * step 1 runs Follow, which erases the old band, moves the second corner, has the tool rebuild its
 * feedback and draws again.
 */
#include "AreaRubberBand.h"

#include "CActProc.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "IToolView.h"
#include "ToolMessages.h"

#include <algorithm>
#include <cmath>

namespace {

// The raster operation of a rubber band: drawn twice, it is gone.
constexpr int kXorPen = 7;

} // namespace

AreaRubberBand::AreaRubberBand()
    : m_pFirst(std::make_unique<CVector2F>(0.0, 0.0)), m_pSecond(std::make_unique<CVector2F>(0.0, 0.0))
{
}

AreaRubberBand::~AreaRubberBand() = default;

void AreaRubberBand::Shape(CActProc& tool) const
{
    CCellCompo* band = tool.GetFeedback();
    if (!band)
        return;
    // The rectangle in model millimetres in a compound of unit size, drawn in XOR.
    band->RemoveAll();
    band->SetSizeXY(1.0, 1.0, 0);
    band->SetOriginXY(0.0, 0.0);
    // The clicks may come in any order: (500, 100) and (200, 400) give low (200, 100) and high
    // (500, 400).
    const CVector2F low(std::min(m_pFirst->x, m_pSecond->x), std::min(m_pFirst->y, m_pSecond->y));
    const CVector2F high(std::max(m_pFirst->x, m_pSecond->x), std::max(m_pFirst->y, m_pSecond->y));
    auto rectangle = std::make_unique<CCellPoly>();
    rectangle->Points.Add(low);
    rectangle->Points.Add(CVector2F(high.x, low.y));
    rectangle->Points.Add(high);
    rectangle->Points.Add(CVector2F(low.x, high.y));
    rectangle->Close = true;
    rectangle->SetRop(kXorPen);
    band->AddChild(std::move(rectangle));
}

void AreaRubberBand::Follow(CActProc& tool, IToolView* view, const CVector2F& point)
{
    // Must precede MakeFeedback: only the shape that was drawn cancels itself, and a rebuilt one
    // would leave the old outline behind.
    Erase(tool, view);
    *m_pSecond = point;
    tool.SetFeedbackShown(true);
    tool.MakeFeedback();
    tool.DrawFeedback(view);
}

void AreaRubberBand::Erase(CActProc& tool, IToolView* view)
{
    // Drawing a band that is not on the screen would make it appear instead of vanish.
    if (!tool.IsFeedbackShown())
        return;
    tool.DrawFeedback(view);
    tool.SetFeedbackShown(false);
}

bool AreaRubberBand::ShowMenu(IToolView* view, const CVector2F& clientPoint)
{
    if (view)
        view->TrackPopupMenu({ToolMenuItems::StepBack(), ToolMenuItems::ViewSubMenu()}, clientPoint);
    return true;
}

int AreaRubberBand::AdvanceCorner(CActProc& tool)
{
    // Later steps are left alone, since they belong to the tool that extends this one.
    if (tool.GetStep() == 0 || tool.GetStep() == 1)
        tool.NextStep();
    return tool.GetStep();
}

bool AreaRubberBand::HandleCommonEvent(CActProc& tool, IToolView* view, unsigned message, unsigned flags,
                                       const CVector2F& point, int escapeResult, int& result)
{
    // Escape alone changes this; the other events leave the tool running with 0.
    result = 0;
    switch (message) {
    case ToolEvent::Repaint:
        // The flag stays as it is, because a repaint restores the band rather than toggling it.
        if (tool.IsFeedbackShown())
            tool.DrawFeedback(view);
        return true;
    case ToolEvent::KeyDown:
        if (flags == kBackspace && view)
            view->SendCommand(kStepBackCommand);
        if (flags == kEscape) {
            if (tool.GetStep() == 1)
                Erase(tool, view);
            result = escapeResult;
        }
        return true;
    case ToolEvent::MouseMove:
        if (tool.GetStep() == 1)
            Follow(tool, view, point);
        return true;
    case ToolEvent::RightDown:
        if (view)
            ShowMenu(view, view->ClientPointOf(point));
        return true;
    case WM_PLOT_STEPBACK:
        if (tool.GetStep() == 1)
            Erase(tool, view);
        tool.ResetStep();
        return true;
    default:
        return false;
    }
}
