/*
 * Reuses the undo tool and replaces its ApplyStep with a redo.
 */
#include "CRedoProc.h"

#include "CHouseEditor.h"

KV_IMPLEMENT_DYNCREATE(CRedoProc, CUndoProc)

bool CRedoProc::ApplyStep(CHouseEditor& history)
{
    return history.Redo();
}
