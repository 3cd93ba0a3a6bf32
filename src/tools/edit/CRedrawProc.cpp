/*
 * Invalidates the view on the start event and ends; other events change nothing.
 */
#include "CRedrawProc.h"

#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CRedrawProc, CActProc)

int CRedrawProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    if (view)
        view->Invalidate();
    return kEnd;
}
