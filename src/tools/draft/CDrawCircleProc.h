#pragma once

#include "CDraftPointsProc.h"

// Draws a full circle from its centre and a point on it (command 33149), or
// with width (33172): the circle grown by the right width and, as its child,
// the circle shrunk by the left width. Circles of 1 mm radius or less are not made.
class CDrawCircleProc : public CDraftPointsProc {
    KV_DECLARE_DYNCREATE(CDrawCircleProc)

public:
    static constexpr const char* kName = "円";

    void MakeFeedback() override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;

protected:
    void Commit(IToolView* view) override;

private:
    DraftArc circle() const;
};
