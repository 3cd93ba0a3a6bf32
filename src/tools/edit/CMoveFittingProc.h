#pragma once

#include "CAccessoryMoveProc.h"

// Slides the selected door or window along the straight run of walls it
// stands in: the cursor is held to the run, and the fitting opens towards
// the side of the wall the cursor is on. One undo step "建具移動".
class CMoveFittingProc : public CAccessoryMoveProc {
    KV_DECLARE_DYNCREATE(CMoveFittingProc)

public:
    // The run of walls through the wall under the point; false when no wall
    // of the view's story lies within 20 mm of it.
    bool FindWallRun(IToolView* view, const CVector2F& point);
    // The point held to the run: its foot on the run's line, or the nearer end.
    CVector2F ClampToRun(const CVector2F& point) const;
    // The fitting's angle in degrees, facing the cursor's side of the run.
    double GetFittingAngle() const;
    void MoveFitting(IToolView* view);

    const CVector2F& GetRunStart() const { return m_runStart; }
    const CVector2F& GetRunEnd() const { return m_runEnd; }

protected:
    int ProcessInput(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    double GhostAngle() const override { return GetFittingAngle(); }

private:
    CVector2F m_cursor;
    CVector2F m_runStart;
    CVector2F m_runEnd;
};
