#pragma once

#include "CUndoProc.h"

// Repeats the last step the undo tool took back.
class CRedoProc : public CUndoProc {
    KV_DECLARE_DYNCREATE(CRedoProc)

protected:
    bool ApplyStep(CHouseEditor& history) override;
};
