#pragma once

#include "CDraftPointsProc.h"

#include <optional>

// Draws a circular arc through three clicks: its start, its end and a point
// it passes through (command 33175), or with width (33174). While the three
// points lie in a line no circle exists: the band shows no arc and the last
// click is refused.
class CDrawArcProc3 : public CDraftPointsProc {
    KV_DECLARE_DYNCREATE(CDrawArcProc3)

public:
    static constexpr const char* kName = "円弧";

    void MakeFeedback() override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;

    // The arc from p1 to p2 through p3; none for points in a line or a circle
    // too large to compute.
    static std::optional<DraftArc> ArcThrough(const CVector2F& p1, const CVector2F& p2, const CVector2F& p3);

protected:
    std::vector<unsigned> StepPrompts() const override { return {10007, 10008, 10065}; }
    int PointCount() const override { return 3; }
    bool AcceptsPoint(int step) override;
    void Commit(IToolView* view) override;
};
