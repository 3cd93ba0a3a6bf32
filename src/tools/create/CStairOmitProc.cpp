/*
 * Runs the whole edit on the Start event: it finds a stair in the selection, asks for the last
 * step to draw, and swaps the stair for an edited copy. Process makes the choices and ReplaceStair
 * the change, so a missing stair or a cancelled dialog leaves the plan untouched.
 */
#include "CStairOmitProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CStairPolyEx.h"
#include "CreateToolSupport.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CStairOmitProc, CActProc)

int CStairOmitProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    CArchiSet* selection = GetManager() ? GetManager()->GetSelection() : nullptr;
    CStairPolyEx* stair = selection ? FirstSelectedStair(*selection) : nullptr;
    if (!stair) {
        KvMessageBox(kNoStairMessage, MB_OK);
        return kEndToSelect;
    }
    const int total = stair->CountSteps();
    int lastStep = stair->m_nOmittedStep;
    IToolDialogs* dialogs = GetToolDialogs();
    if (!dialogs || !dialogs->RunStairOmitDialog(total, lastStep))
        return kEndToSelect;
    // Every step drawn again: nothing is omitted.
    if (lastStep == total)
        lastStep = -1;
    ReplaceStair(view, *stair, lastStep);
    return kEndToSelect;
}

CStairPolyEx* CStairOmitProc::FirstSelectedStair(CArchiSet& selection)
{
    // GetNext also advances the position, so the cast can skip other objects without stalling the
    // loop.
    for (auto position = selection.GetHeadPosition(); position;)
        if (auto* stair = dynamic_cast<CStairPolyEx*>(selection.GetNext(position)))
            return stair;
    return nullptr;
}

void CStairOmitProc::ReplaceStair(IToolView* view, CStairPolyEx& stair, int lastStep)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    if (!plan || !history)
        return;
    // Copying before BeginStep means a failed copy leaves no undo step open.
    std::unique_ptr<CStairPolyEx> copy = CloneAs(stair);
    if (!copy || !history->BeginStep(kStepCaption))
        return;
    // A view without a story of the house keeps the stair where it was.
    if (CStoryData* story = ToolStory(view))
        copy->SetStory(story);
    // The new limit must be set before RebuildParts, which builds the copy's parts from its
    // current state.
    copy->m_nOmittedStep = lastStep;
    copy->RebuildParts();
    copy->Update();
    // Ownership moves to the house here, so the copy is reached through the returned pointer from
    // now on.
    CArchiBase* placed = plan->GetHouse().AddChild(std::move(copy));
    history->Record(placed, CObjectEntry::kCreated);
    // The old stair is marked erased, not deleted, and recorded in the same step as its
    // replacement.
    stair.SetErased(true);
    history->Record(&stair, CObjectEntry::kErased);
    if (CArchiSet* selection = GetManager() ? GetManager()->GetSelection() : nullptr)
        selection->DeselectAll();
    history->EndStep();
    view->Invalidate();
}
