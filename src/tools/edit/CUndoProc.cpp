/*
 * Applies one history step on the start message, then empties the selection, redraws and updates
 * the total area. ApplyStep is the only part that decides the direction.
 */
#include "CUndoProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CUndoProc, CActProc)

int CUndoProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    CActProcManager* manager = GetManager();
    CHouseEditor* history = manager ? manager->GetHouseEditor() : nullptr;
    // Falls back to the plan's own history when the manager is absent or has no editor.
    if (!history && view && view->GetPlan())
        history = &view->GetPlan()->GetHistory();
    if (history)
        ApplyStep(*history);
    // The selection is emptied even when there was no step to apply.
    if (manager)
        manager->GetSelection()->DeselectAll();
    if (view)
        view->Invalidate();
    // Must follow the step, so that the area shown is that of the changed plan.
    if (manager)
        manager->ShowTotalArea(view);
    return kEnd;
}

void CUndoProc::OnEnd(IToolView*, unsigned, unsigned, const CVector2F&)
{
    if (GetManager())
        GetManager()->RefreshStatus();
}

bool CUndoProc::ApplyStep(CHouseEditor& history)
{
    return history.Undo();
}
