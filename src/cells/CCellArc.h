#pragma once

#include "CCellPoly.h"

// An arc or circle as a polygon cell of 65 points, made from a start and an
// end angle.
class CCellArc : public CCellPoly {
public:
    static constexpr int kPointCount = 65;

    CCellArc() = default;
    CCellArc(const CCellArc& other) = default;
    ~CCellArc() override = default;

    // The "CellArc" record around the polygon's.
    void Serialize(CArchive& archive) override;
    std::unique_ptr<CCell> Clone() const override;

    // Rebuilds the outline from start to end (degrees, counter-clockwise;
    // equal angles give the full circle). The cell's box before the call is
    // that of the whole circle; afterwards it is the arc's bounding box. The
    // arc's box in the circle of diameter 1 goes to the optional outputs.
    void SetAngles(double start, double end, CVector2F* minOut, CVector2F* maxOut);

    // The angles of the record; SetAngles does not store them and no drawing reads them.
    double Start = 0.0;
    double End = 360.0;
};
