/*
 * Runs the event handling that point-to-point move tools share and hands the start event, mouse
 * moves, clicks and other keys to ProcessInput, which a derived tool overrides. The preview band
 * is removed by drawing it a second time, so the shown flag must match what is on the screen.
 * ShowBand and HideBand keep the two in step.
 */
#include "CPointMoveProc.h"

#include "CActProcManager.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "EditToolSupport.h"
#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CPointMoveProc, CActProc)

namespace {
constexpr unsigned kKeyBack = 8;
constexpr unsigned kKeyEscape = 27;
constexpr int kStepBackCommand = 32811;
} // namespace

int CPointMoveProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        if (flags == kKeyBack) {
            // Backspace changes no step here: it sends a command to the view, and the step itself
            // goes back in the WM_PLOT_STEPBACK case.
            if (view)
                view->SendCommand(kStepBackCommand);
            return 0;
        }
        if (flags == kKeyEscape) {
            HideBand(view);
            return kEnd;
        }
        return ProcessInput(view, message, flags, point);
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_STEPBACK:
        HideBand(view);
        if (GetStep() <= 1)
            return kEnd;
        PrevStep();
        return 0;
    default:
        return ProcessInput(view, message, flags, point);
    }
}

void CPointMoveProc::ShowBand(IToolView* view)
{
    // The old band has to be drawn away while its cells still exist; once MakeFeedback has
    // replaced them, it could no longer be erased.
    HideBand(view);
    MakeFeedback();
    DrawFeedback(view);
    SetFeedbackShown(true);
}

void CPointMoveProc::HideBand(IToolView* view)
{
    if (IsFeedbackShown())
        DrawFeedback(view);
    SetFeedbackShown(false);
}
CArchiSet* CPointMoveProc::Selection() const
{
    return EditTools::Selection(*this);
}

CHouseEditor* CPointMoveProc::History(IToolView* view) const
{
    return EditTools::History(*this, view);
}

bool CPointMoveProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    EditTools::TrackMenu(view, EditTools::MoveToolMenu(), clientPoint);
    return true;
}

std::string CPointMoveProc::GetPrompt(int step)
{
    if (step == 0)
        return "移動基準点を指示して下さい。";
    if (step == 1)
        return "移動先の点を指示して下さい。";
    return {};
}
