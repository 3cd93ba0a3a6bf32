#pragma once

#include "CCell.h"
#include "CPointPtrArray.h"

// A stove burner: a circle of 65 points in the cell's centred unit box with a
// figure inside that tells the kind of stove. Burners are built at run time,
// drawn in the pen alone (never filled), and neither written to DXF nor
// counted in extents.
class CCellBurner : public CCell {
public:
    CCellBurner() = default;
    // Copies the base, the angles and every point.
    CCellBurner(const CCellBurner& other);
    ~CCellBurner() override = default;

    // The "CellArc" record of the angles around the base record; the points
    // are not stored.
    void Serialize(CArchive& archive) override;
    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    void DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset) override;

    // Rebuilds the outline as the arc cell does: the box before the call is
    // that of the whole circle, afterwards that of the arc.
    void SetAngles(double start, double end, CVector2F* minOut, CVector2F* maxOut);

    // The angles of the record; SetAngles does not store them and no drawing reads them.
    double Start = 0.0;
    double End = 360.0;
    // The outline in the unit box; the cell owns the points.
    CPointPtrArray Points;

protected:
    // The figure inside the circle, in the pen already selected.
    virtual void DrawFigure(CDC& dc, const CViewTransform& view, const CVector2F& offset) const = 0;
    // The device point of a point of the unit box.
    CPoint DevicePoint(const CViewTransform& view, const CVector2F& unit, const CVector2F& offset) const;

private:
    void selectPen(CDC& dc, const CViewTransform& view) const;
};
