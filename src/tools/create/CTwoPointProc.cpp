/*
 * Drives an input of two clicks with a feedback shape in between. The first click sets both points
 * and moves to step 1, mouse moves drag the second point, and the next click commits if
 * AcceptsSecondPoint agrees. Step back returns to step 0, or leaves the tool when already there.
 */
#include "CTwoPointProc.h"

#include "CViewTransform.h"
#include "CreateToolSupport.h"
#include "IToolView.h"
#include "ToolMessages.h"
#include "ToolPopupMenu.h"

CTwoPointProc::CTwoPointProc()
    : m_pFirst(std::make_unique<CVector2F>(0.0, 0.0)), m_pSecond(std::make_unique<CVector2F>(0.0, 0.0))
{
}

CTwoPointProc::~CTwoPointProc() = default;

int CTwoPointProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        return 0;
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        SendStepKeyCommand(*this, view, flags);
        return 0;
    case ToolEvent::MouseMove:
        return onMouseMove(view, point);
    case ToolEvent::LeftDown:
        return onLeftButton(view, point);
    case ToolEvent::RightDown:
        return onRightButton(view, point);
    case WM_PLOT_STEPBACK:
        return onStepBack(view);
    default:
        return 0;
    }
}

int CTwoPointProc::onMouseMove(IToolView* view, const CVector2F& point)
{
    if (GetStep() != 1)
        return 0;
    // The old shape must go before MakeFeedback builds the one for the new point.
    EraseFeedback(view);
    *m_pSecond = point;
    MakeFeedback();
    DrawFeedback(view);
    SetFeedbackShown(true);
    return 0;
}

int CTwoPointProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0) {
        EraseFeedback(view);
        *m_pFirst = point;
        *m_pSecond = point;
        AdvanceStep(view, ToolEvent::LeftDown);
        return 0;
    }
    *m_pSecond = point;
    // The test reads m_pSecond, so the point is stored first. A refused click stays in step 1, and
    // the user can click again.
    if (!AcceptsSecondPoint())
        return 0;
    // The feedback is taken off the screen before Commit changes the plan.
    EraseFeedback(view);
    Commit(view);
    ResetStep();
    return kEndToSelect;
}

int CTwoPointProc::onStepBack(IToolView* view)
{
    if (GetStep() > 0) {
        EraseFeedback(view);
        ResetStep();
        return 0;
    }
    ResetStep();
    return kEndToSelect;
}

bool CTwoPointProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    return ShowStepBackSelectMenu(view, clientPoint);
}

int CTwoPointProc::onRightButton(IToolView* view, const CVector2F& point)
{
    ContextMenuAt(view, point);
    return 0;
}
