#pragma once

#include "CActProc.h"

class CHouseEditor;

// Takes back the last step of the plan's edit history, or repeats the last
// step taken back (the redo tool). Both empty the selection: an element the
// step erased must not stay selected.
class CUndoProc : public CActProc {
    KV_DECLARE_DYNCREATE(CUndoProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    void OnEnd(IToolView* view, unsigned message, unsigned flags, const CVector2F& devicePoint) override;

protected:
    // Undo or redo on the history; false when there was no step.
    virtual bool ApplyStep(CHouseEditor& history);
};
