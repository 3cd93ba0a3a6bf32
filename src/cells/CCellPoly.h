#pragma once

#include "CCell.h"
#include "CPointPtrArray.h"

#include <vector>

// The general outline cell: points in the cell's unit box drawn as a
// polyline, a closed outline or a filled polygon.
class CCellPoly : public CCell {
public:
    CCellPoly() = default;
    // Copies the base, the flags and every point.
    CCellPoly(const CCellPoly& other);
    ~CCellPoly() override = default;

    // The "CellPoly" record around the base record.
    void Serialize(CArchive& archive) override;
    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    void DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset) override;
    std::unique_ptr<CCell> Clone() const override;
    // The edges as LINE entities, and fill lines 4 mm apart for a solid polygon.
    void WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset,
                  int level) override;
    void ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform& view, const CVector2F& offset,
                       int level) override;

    // Outline points in the unit box, in drawing order; the cell owns them.
    CPointPtrArray Points;
    // Draw the closing edge back to the first point.
    bool Close = true;
    // Draw a filled polygon instead of a polyline.
    bool Fill = false;
    // Black in monochrome display, fill lines in DXF; not stored in the record.
    bool Solid = false;

protected:
    // The placed points of the non-null entries, in the world.
    std::vector<CVector2F> PlacedPoints(const CVector2F& offset) const;
    void ReadPolyRecord(CArchive& archive);
    void WritePolyRecord(CArchive& archive);

private:
    void selectPenAndBrush(CDC& dc, const CViewTransform& view, int pass) const;
    LOGBRUSH monochromeBrush(int pass) const;
};
