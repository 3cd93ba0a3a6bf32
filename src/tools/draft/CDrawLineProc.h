#pragma once

#include "CDraftPointsProc.h"

#include <memory>

class CDrawLine;

// Draws a straight annotation line from the first to the second click
// (command 33123), or with width (33169): two lines parallel to the entered
// segment, the left one the parent of the right one.
class CDrawLineProc : public CDraftPointsProc {
    KV_DECLARE_DYNCREATE(CDrawLineProc)

public:
    static constexpr const char* kName = "直線";

    void MakeFeedback() override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;

    // A line from start to end with the drafting settings, kind 0 and the name "直線".
    std::unique_ptr<CDrawLine> MakeLine(const CVector2F& start, const CVector2F& end) const;

protected:
    void Commit(IToolView* view) override;

private:
    // The lines the entered points make: one, or the left and the right offset.
    std::vector<OffsetSegment> segments() const;
};
