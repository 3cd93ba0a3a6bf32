#pragma once

#include "CAccessoryMoveProc.h"

#include <vector>

class CWallEx;

// Moves the selected fixtures. The reference fixture is turned parallel to
// the nearest wall (not with Ctrl) and pushed out of the nearest two walls
// (not with Shift); the space bar turns it by 90 degrees. The reference's
// copy takes the angle the ghost shows; the others only move. One undo step
// "移動".
class CMoveFixtureProc : public CAccessoryMoveProc {
    KV_DECLARE_DYNCREATE(CMoveFixtureProc)

public:
    // The point with the reference pushed out of the walls; sets the turn angle.
    CVector2F SnapToWalls(IToolView* view, const CVector2F& point, unsigned flags);
    void MoveFixtures(IToolView* view);

    double GetChosenAngle() const { return m_chosenAngle; }
    double GetTurnAngle() const { return m_turnAngle; }

protected:
    int ProcessInput(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    double GhostAngle() const override { return m_turnAngle; }

private:
    void alignTo(CWallEx& wall, const CVector2F& point);
    CVector2F pushOutOf(CWallEx& wall, const CVector2F& point);
    void turnBy90(IToolView* view);

    double m_chosenAngle = 0.0;
    double m_turnAngle = 0.0;
};
