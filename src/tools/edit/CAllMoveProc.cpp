/*
 * Shifts the whole plan with a two-step click tool. The first click stores the base point and
 * moves to step 1, mouse moves then redraw a guide line to the cursor, and the second click
 * commits and ends the tool. Stepping back from step 1 returns to the choice of base point, and
 * Escape leaves without a commit.
 */
#include "CAllMoveProc.h"

#include "CAssistFlock.h"
#include "CCellCompo.h"
#include "CCellPrim.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "EditToolSupport.h"
#include "FeedbackCells.h"
#include "IToolView.h"
#include "SiteLines.h"
#include "ToolMessages.h"
#include "WholePlanEdit.h"

KV_IMPLEMENT_DYNCREATE(CAllMoveProc, CActProc)

namespace {
constexpr unsigned kKeyBack = 8;
constexpr unsigned kKeyEscape = 27;
constexpr int kStepBackCommand = 32811;
} // namespace

int CAllMoveProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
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
        return onKey(view, flags);
    case ToolEvent::MouseMove:
        if (GetStep() == 1) {
            // An XOR line is erased by drawing the same line again, so the old band has to go
            // before MakeFeedback replaces its cells.
            hideBand(view);
            m_targetPoint = point;
            MakeFeedback();
            DrawFeedback(view);
            SetFeedbackShown(true);
        }
        return 0;
    case ToolEvent::LeftDown:
        if (GetStep() == 0) {
            // Both points start equal, so the displacement is zero until the cursor moves.
            m_basePoint = m_targetPoint = point;
            NextStep();
            return 0;
        }
        // The click's own position is taken, because it need not match the last mouse move.
        m_targetPoint = point;
        hideBand(view);
        Commit(view);
        return kEnd;
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_STEPBACK:
        // In step 0 there is no base point to take back, so the message does nothing.
        if (GetStep() == 1) {
            hideBand(view);
            PrevStep();
        }
        return 0;
    default:
        return 0;
    }
}

int CAllMoveProc::onKey(IToolView* view, unsigned key)
{
    // Backspace is passed to the view as a command and the step is left alone here; Escape ends
    // the tool directly.
    if (key == kKeyBack && view)
        view->SendCommand(kStepBackCommand);
    if (key == kKeyEscape) {
        hideBand(view);
        return kEnd;
    }
    return 0;
}

void CAllMoveProc::hideBand(IToolView* view)
{
    SiteLines::HideBand(*this, view);
}

void CAllMoveProc::MakeFeedback()
{
    CCellCompo& band = *GetFeedback();
    ResetFeedback(band);
    band.AddChild(MakeXorLine(m_basePoint, m_targetPoint));
}

void CAllMoveProc::Commit(IToolView* view)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CHouseEditor* history = EditTools::History(*this, view);
    if (!plan || !history)
        return;
    // A base of (100, 200) and a target of (400, 150) give (300, -50), applied alike to each copy.
    CVector2F offset = m_targetPoint - m_basePoint;
    CVector2F site = plan->m_SiteSize;
    // The first callback picks the elements to leave as they are; answering false takes in
    // everything, auxiliary lines included.
    WholePlanEdit::ReplaceAll(
        plan->GetHouse(), *history, "全体移動", [](CArchiBase&) { return false; },
        [offset, site](CArchiBase& copy) {
            // Auxiliary lines span the site, so a plain shift would leave them short at one side
            // and over the edge at the other; they are fitted to the site size as well.
            if (auto* lines = dynamic_cast<CAssistFlock*>(&copy))
                lines->MoveAndFit(offset, &site);
            else
                copy.Move(offset);
        });
    view->Invalidate();
}

bool CAllMoveProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    EditTools::TrackMenu(view, ToolMenuItems::StepBackSelectView(), clientPoint);
    return true;
}

std::string CAllMoveProc::GetPrompt(int step)
{
    if (step == 0)
        return "移動基準点を指示して下さい。";
    if (step == 1)
        return "移動先の点を指示して下さい。";
    return {};
}
