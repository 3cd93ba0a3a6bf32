#pragma once

#include "CCellPrim.h"

#include <array>
#include <optional>

// The body of a wall or bound: a filled rectangle along the diagonal of the
// cell's box [0, 1] x [0, 1] (no rotation), with its own thickness on each side
// of the centre line and an extension beyond both ends. Its record is the
// primitive's: the thicknesses, extension and inset flag are not stored.
class CCellWall : public CCellPrim {
public:
    CCellWall() = default;
    CCellWall(const CCellWall& other) = default;
    ~CCellWall() override = default;

    // Drawn whatever the visible flag: the compound that holds it tests that.
    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    std::unique_ptr<CCell> Clone() const override;
    // The four edges and fill lines 4 mm apart in the brush colour.
    void WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset,
                  int level) override;
    void ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform& view, const CVector2F& offset,
                       int level) override;

    virtual double GetRightThickness() const { return m_rightThickness; }
    virtual double GetLeftThickness() const { return m_leftThickness; }
    virtual void SetThickness(double right, double left);
    virtual void SetExtension(double extension) { m_extension = extension; }
    double GetExtension() const { return m_extension; }

    // When set, the drawn body is shrunk by the pen width, so its outline lies inside.
    int Inset = 0;

    // The body's corners in the world: from the start of the centre line, right
    // side first, counter-clockwise for a positive thickness. None for a centre
    // line of length 0, which has no direction.
    std::optional<std::array<CVector2F, 4>> BodyCorners(const CVector2F& offset) const;

private:
    int penWidth(const CViewTransform& view) const;
    void selectPenAndBrush(CDC& dc, const CViewTransform& view, int width, int pass) const;
    static std::array<CPoint, 4> insetCorners(const std::array<CPoint, 4>& corners, int inset);

    double m_rightThickness = 50.0;
    double m_leftThickness = 50.0;
    double m_extension = 0.0;
};
