#pragma once

#include "CActProc.h"

// The picture tools that take points with a rubber band (move and scale):
// the events they handle alike. A click goes to OnClick; a mouse move after
// the first point to FollowCursor, after which the band is rebuilt and drawn.
// Backspace steps back to the first point, Esc ends the tool.
class CSketchPickProc : public CActProc {
    KV_DECLARE_DYNCREATE(CSketchPickProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    int AdvanceStep(IToolView* view, unsigned message) override;

protected:
    // A left click at the model point; the result goes to the manager.
    virtual int OnClick(IToolView* /*view*/, const CVector2F& /*point*/) { return 0; }
    // The cursor moved while a rubber band follows it.
    virtual void FollowCursor(const CVector2F& /*point*/) {}
    // The last step before the tool's work; AdvanceStep goes no further.
    virtual int LastStep() const { return 1; }
};
