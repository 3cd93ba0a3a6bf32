/*
 * Drives tools whose figure needs a fixed number of points, with the step number as the only state
 * besides the point list. Step n writes list entry n - 1, first from mouse moves and finally from
 * the click. Derived tools supply the count, the acceptance test and the commit; this class
 * decides when each is called.
 */
#include "CDraftPointsProc.h"

#include "ToolMessages.h"

#include <cmath>

KV_IMPLEMENT_DYNAMIC(CDraftPointsProc, CDraftProc)

namespace {
constexpr double kSamePoint = 0.1;
} // namespace

int CDraftPointsProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        m_points.assign(static_cast<size_t>(PointCount()), CVector2F(0.0, 0.0));
        ResetStep();
        LoadDrawSettings();
        NextStep();
        return 0;
    case ToolEvent::Repaint:
        if (GetStep() >= 2 && IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::MouseMove:
        if (GetStep() >= 2 && GetStep() <= PointCount()) {
            setPointOfStep(point);
            RefreshFeedback(view);
        }
        return 0;
    case ToolEvent::LeftDown:
        return onLeftButton(view, point);
    case ToolEvent::RightDown:
        return OnRightButton(view, point);
    case WM_PLOT_STEPBACK:
        return onStepBack(view);
    default:
        return 0;
    }
}

bool CDraftPointsProc::DiffersFrom(int index, int earlier) const
{
    const CVector2F& p = Point(index);
    const CVector2F& q = Point(earlier);
    // Each axis is tested alone, not the distance: offsets of 0.09 on both axes count as the same
    // point, while (0.05, 0.2) counts as different.
    return std::fabs(p.x - q.x) >= kSamePoint || std::fabs(p.y - q.y) >= kSamePoint;
}

void CDraftPointsProc::setPointOfStep(const CVector2F& point)
{
    m_points[static_cast<size_t>(GetStep() - 1)] = point;
}

int CDraftPointsProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    const int step = GetStep();
    if (step < 1 || step > PointCount())
        return 0;
    // The later points start where this one lies, so that no band is built
    // from a point a mouse move never set.
    for (size_t index = static_cast<size_t>(step - 1); index < m_points.size(); ++index)
        m_points[index] = point;
    // The click has already been written to the list, because the test reads it there. After a
    // refusal the next mouse move or click overwrites it.
    if (!AcceptsPoint(step))
        return 0;
    if (step < PointCount()) {
        AdvanceStep(view, ToolEvent::LeftDown);
        return 0;
    }
    // Settings are read again so that changes made since the start reach this figure.
    LoadDrawSettings();
    EraseFeedback(view);
    Commit(view);
    SetStep(1);
    return kEndToSelect;
}

int CDraftPointsProc::onStepBack(IToolView* view)
{
    // The band stays off after a step back until a mouse move in step 2 or later builds it again.
    if (GetStep() >= 2) {
        EraseFeedback(view);
        PrevStep();
        return 0;
    }
    ResetStep();
    LoadDrawSettings();
    return kEndToSelect;
}
