#pragma once

#include "CDraftPointsProc.h"

// Draws a circular arc from its centre, a point giving the radius, and the
// directions of its start and its end (command 33150), or with width (33173):
// two concentric arcs with the same angles, the outer one the parent.
class CDrawArcProc : public CDraftPointsProc {
    KV_DECLARE_DYNCREATE(CDrawArcProc)

public:
    static constexpr const char* kName = "円弧";

    void MakeFeedback() override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;

protected:
    std::vector<unsigned> StepPrompts() const override { return {10007, 10008, 10159, 10160}; }
    int PointCount() const override { return 4; }
    void Commit(IToolView* view) override;

private:
    // The arc as far as the step has entered it: the full circle in step 2, a
    // full circle from the start direction in step 3.
    DraftArc arcOfStep(int step) const;
};

// The direction from a to b in degrees, [0, 360).
double DirectionDegrees(const CVector2F& a, const CVector2F& b);
