#pragma once

#include "CPointMoveProc.h"

#include <memory>

class CArchiBaseAccessory;

// The base of the fixture and fitting moves: the reference element, a copy
// of it that the tool places and turns for its computations and its ghost
// (the live element never changes before the commit), and the commit that
// replaces every selected element by a moved copy.
class CAccessoryMoveProc : public CPointMoveProc {
    KV_DECLARE_DYNCREATE(CAccessoryMoveProc)

public:
    // The ghost: the reference's copy at the target and the other selected
    // elements' drawings offset by target - base.
    void MakeFeedback() override;

protected:
    // The reference: the first selected element that is not of the type, or
    // else the last one; false unless it really is of the type.
    bool TakeReference(int type);
    // The reference's copy standing at the point at the angle.
    CArchiBaseAccessory& PlaceProbe(const CVector2F& point, double degrees);
    // Replaces each selected element by a copy moved by target - base; the
    // reference's copy (or, with turnAll, every copy) takes the angle. One
    // undo step; the selection is empty afterwards.
    void CommitMove(IToolView* view, const char* caption, double degrees, bool turnAll);
    // The angle the ghost shows the reference at.
    virtual double GhostAngle() const { return 0.0; }

    CArchiBaseAccessory* m_reference = nullptr;

private:
    std::unique_ptr<CArchiBase> m_probe;
};
