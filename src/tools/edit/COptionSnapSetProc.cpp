/*
 * Toggles grid snapping in the view's transform at the start and ends immediately.
 */
#include "COptionSnapSetProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(COptionSnapSetProc, CActProc)

int COptionSnapSetProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start || !view)
        return kEnd;
    CViewTransform& transform = view->GetTransform();
    transform.Mode = 0;
    transform.OutputFlag = 1;
    transform.SnapSwitch = transform.SnapSwitch ? 0 : 1;
    if (CActProcManager* manager = GetManager()) {
        // Deselecting comes first so that both area displays are refreshed from the emptied
        // selection. Without a manager only the transform changes.
        manager->GetSelection()->DeselectAll();
        manager->ShowTotalArea(view);
        manager->ShowSelectedArea(view);
    }
    view->Invalidate();
    return kEnd;
}
