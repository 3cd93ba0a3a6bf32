/*
 * Does all its work on the start message: it turns its command id into an element type, toggles
 * that in the manager and ends.
 */
#include "CSelectSqueeze.h"

#include "CActProcManager.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CSelectSqueeze, CActProc)

int CSelectSqueeze::Process(IToolView*, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    if (CActProcManager* manager = GetManager()) {
        const int type = CActProcManager::NarrowedTypeOf(static_cast<unsigned>(GetCommandId()));
        // Type 0 means no narrowing, so repeating the choice in force stores 0.
        manager->SetNarrowedType(manager->GetNarrowedType() == type ? 0 : type);
    }
    return kEnd;
}
