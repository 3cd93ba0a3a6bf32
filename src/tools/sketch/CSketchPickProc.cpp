/*
 * Runs the event loop shared by the point-picking tools, which supply the click, the cursor
 * tracking and the band. Step 0 means no point is taken yet, so mouse moves are ignored until a
 * click has advanced the step.
 */
#include "CSketchPickProc.h"

#include "IToolView.h"
#include "SketchToolSupport.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CSketchPickProc, CActProc)

using namespace SketchTool;

int CSketchPickProc::AdvanceStep(IToolView*, unsigned)
{
    // With LastStep() at 2, steps 0 to 2 advance and step 3 stays.
    if (GetStep() >= 0 && GetStep() <= LastStep())
        NextStep();
    return GetStep();
}

int CSketchPickProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        return 0;
    case ToolEvent::LeftDown:
        return OnClick(view, point);
    case ToolEvent::MouseMove:
        if (GetStep() > 0) {
            // The old band goes first, while its cells still match the drawn ones; FollowCursor
            // and MakeFeedback then change them.
            EraseFeedback(view);
            FollowCursor(point);
            MakeFeedback();
            ShowBuiltFeedback(view);
        }
        return 0;
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        // Only sends the command; the reset itself happens under WM_PLOT_STEPBACK.
        if (flags == kBackspace && view)
            view->SendCommand(ToolMenuItems::kStepBack);
        if (flags != kEscape)
            return 0;
        EraseFeedback(view);
        return kEnd;
    case WM_PLOT_STEPBACK:
        EraseFeedback(view);
        ResetStep();
        return 0;
    default:
        return 0;
    }
}
