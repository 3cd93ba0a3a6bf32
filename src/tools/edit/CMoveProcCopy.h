#pragma once

#include "CMoveProc.h"

// Copies the selection from a base point to a target point, like the move
// tool, leaving the originals in place.
class CMoveProcCopy : public CMoveProc {
    KV_DECLARE_DYNCREATE(CMoveProcCopy)

public:
    void Commit(IToolView* view) override { CopySelection(view); }
    // One undo step "複写"; leaves the selection empty.
    void CopySelection(IToolView* view);
};
