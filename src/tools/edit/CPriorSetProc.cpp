/*
 * Flips the view's PictureInFront between 0 and 1 on the start event, copies the result into the
 * plan's m_bGridOnTop and ends, so the tool waits for no input.
 */
#include "CPriorSetProc.h"

#include "CPlan.h"
#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CPriorSetProc, CActProc)

int CPriorSetProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start || !view)
        return kEnd;
    CViewTransform& transform = view->GetTransform();
    transform.PictureInFront = transform.PictureInFront ? 0 : 1;
    if (CPlan* plan = view->GetPlan()) {
        plan->m_bGridOnTop = transform.PictureInFront;
        plan->SetModifiedFlag(true);
    }
    view->Invalidate();
    return kEnd;
}
