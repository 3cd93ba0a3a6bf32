#pragma once

#include "CCell.h"

// A line, an ellipse or a quarter arc spanned by two opposite corners of the
// cell's centred unit box [-0.5, 0.5] x [-0.5, 0.5].
class CCellPrim : public CCell {
public:
    enum Type { kLine = 0, kEllipse = 1, kArc = 2 };

    CCellPrim() = default;
    CCellPrim(const CCellPrim& other) = default;
    ~CCellPrim() override = default;

    // The "CellPrim" record around the base record.
    void Serialize(CArchive& archive) override;
    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    void DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset) override;
    std::unique_ptr<CCell> Clone() const override;
    // A line writes one LINE entity; ellipses and arcs write nothing.
    void WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset,
                  int level) override;
    void ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform& view, const CVector2F& offset,
                       int level) override;

    virtual void SetType(int type) { m_type = type; }
    virtual int GetType() const { return m_type; }
    // Chooses the diagonal that runs from a to b once the cell spans them; returns it.
    virtual int SetStartFromPoints(const CVector2F& a, const CVector2F& b);
    int GetStart() const { return m_start; }
    void SetStart(int start) { m_start = start; }

    // Kept and written with the record; the drawing uses the base pen.
    int PenWidth = 1;
    // Kept and written with the record; the DXF line type index.
    int PenStyle = 0;

protected:
    // The ends q, r and the third corner s of the diagonal in the unit box:
    // the centred box here, [0, 1] x [0, 1] for a wall.
    struct Diagonal {
        CVector2F q;
        CVector2F r;
        CVector2F s;
    };
    static Diagonal CentredDiagonal(int start);

private:
    void selectPenAndBrush(CDC& dc, const CViewTransform& view, int pass) const;
    void drawShape(CDC& dc, const CViewTransform& view, const CVector2F& offset) const;
    // q and r in the world.
    std::pair<CVector2F, CVector2F> lineEnds(const CVector2F& offset) const;
    void readRecord(CArchive& archive);
    void writeRecord(CArchive& archive);

    int m_type = kLine;
    int m_start = 0;
};
