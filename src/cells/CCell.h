#pragma once

#include "CObject.h"
#include "CVector2F.h"
#include "LOGBRUSH.h"
#include "LOGPEN.h"

#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class CCellCompo;
class CPointPtrArray;
class CDC;
class CDxfWriter;
class CViewTransform;

// A display cell: a small shape in a unit box, placed by an origin, a size and
// a rotation relative to the reference point of the compound cell that holds
// it, and drawn with a pen, a brush and a raster operation. Plan elements keep
// their drawings as trees of cells; tools draw rubber bands with them in XOR.
//
// Placement: a point u of the unit box lands in the world at
//   offset + R(rotation) * (origin + (u.x * size.x, u.y * size.y)),
// where offset is the world position of the holder's reference point and R
// turns counter-clockwise, so the rotation turns both the shape and its
// origin about that point.
class CCell : public CObject {
public:
    // How a size given to SetSize is applied.
    enum TransformMode { kFreeSize = 0, kHeightFollowsWidth = 1, kWidthFollowsHeight = 2 };

    CCell();
    // Copies every field; the copy has no owner.
    CCell(const CCell& other);
    CCell& operator=(const CCell&) = delete;
    ~CCell() override = default;

    // Reads or writes the text record of the base fields ("Cell"). Readers do
    // not read their own tag line: the holder has consumed it.
    void Serialize(CArchive& archive) override;

    virtual int GetSecondNumber() const { return 0; }
    virtual void SetSecondNumber(int) {}
    // A solid pen in the colour; unless keepRop, the XOR raster operation too.
    virtual void SetPenColor(COLORREF colour, bool keepRop);
    virtual void SetOwnColorFlag(int flag) { m_ownColorFlag = flag; }
    int GetOwnColorFlag() const { return m_ownColorFlag; }
    // A solid brush in the colour; unless keepRop, the XOR raster operation too.
    virtual void SetBrushColor(COLORREF colour, bool keepRop);
    // Moves the reference point keeping the children in place; nothing for a leaf.
    virtual void SetReferencePoint(double x, double y);
    // The compound cell that holds this one; not owned.
    CCell* GetOwner() const { return m_owner; }
    void SetOwner(CCell* owner) { m_owner = owner; }
    double GetRotation() const { return m_rotation; }
    // Degrees, counter-clockwise.
    virtual void SetRotation(double degrees);
    virtual void SetTransformMode(int mode) { m_transformMode = mode; }
    int GetTransformMode() const { return m_transformMode; }
    // Fits a compound cell to its children; nothing for a leaf.
    virtual void Recenter(bool fixed);
    // Back to the defaults, but with the raster operation 1; the owner and
    // the own-colour flag stay.
    virtual void Reset();
    virtual void SetRop(int rop) { Rop = rop; }
    int GetRop() const { return Rop; }

    void SetOriginXY(double x, double y) { SetOrigin({x, y}); }
    void SetOrigin(const CVector2F& origin)
    {
        m_origin = origin;
        MarkChanged();
    }
    const CVector2F& GetOrigin() const { return m_origin; }
    // Applies the transform mode to the value and stores it; a compound cell
    // refits its children first when refit is 1.
    virtual void SetSizeXY(double x, double y, int refit);
    virtual void SetSize(const CVector2F& size, int refit);
    const CVector2F& GetSize() const { return m_size; }
    // Stored and written only; no operation applies them.
    void SetSizeMaxXY(double x, double y) { m_sizeMax = {x, y}; }
    void SetSizeMax(const CVector2F& size) { m_sizeMax = size; }
    void SetSizeMinXY(double x, double y) { m_sizeMin = {x, y}; }
    void SetSizeMin(const CVector2F& size) { m_sizeMin = size; }
    const CVector2F& GetSizeMax() const { return m_sizeMax; }
    const CVector2F& GetSizeMin() const { return m_sizeMin; }
    // Multiplies the size alone, without the transform mode or the children.
    void ScaleSize(const CVector2F& factor) { ScaleSizeXY(factor.x, factor.y); }
    void ScaleSizeXY(double fx, double fy);
    virtual void MoveBy(const CVector2F& delta);
    virtual void MoveByXY(double dx, double dy);

    // Draws the cell; offset is the world position of the holder's reference
    // point. Pass 0 draws normally; compound cells also take the outline passes
    // 1 and -1.
    virtual void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass);
    // Draws without a pass and without the drawing-stage filter.
    virtual void DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset);
    // An independent copy of the cell and its children.
    virtual std::unique_ptr<CCell> Clone() const;
    // Scales a child's size and origin by newSize / this cell's size (0 for a
    // size below 0.1) before this cell takes the new size. Returns 1.
    virtual int ResizeChild(CCell& child, const CVector2F& newSize);
    virtual void ShowSelection(bool) {}
    // first := origin + size, second := origin (widened over the children by compounds).
    virtual void GetBounds(CVector2F& first, CVector2F& second) const;
    virtual bool IsSelectionShown() const { return false; }
    // A number that a change of the cell's placement or, for a compound,
    // of its children list makes new; never the same for two states. Caches
    // of what a drawing covers compare it.
    std::uint64_t GetChangeStamp() const { return m_changeStamp; }
    // The stamp the last change of any cell took: while it stays, no cell has changed.
    static std::uint64_t LastChangeStamp();
    // The cells this one stands in for when they are shared (see
    // CCellSharedCells); null for a cell of its own.
    virtual CCellCompo* SharedCells() const { return nullptr; }
    // Writes the cell's DXF entities.
    virtual void WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset, int level);
    // Lowers min and raises max to take in the world points of the outline.
    virtual void ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform& view,
                               const CVector2F& offset, int level);

    // Fields that element builders and tools set directly.
    LOGBRUSH Brush{BS_SOLID, 0xFFFFFF, HS_CROSS};
    LOGPEN Pen{PS_SOLID, {1, 1}, 0xFFFFFF};
    int Rop = 13; // R2_COPYPEN; 7 (R2_XORPEN) makes a rubber band a second drawing erases
    int Visible = 1;

protected:
    // The world point of a point of the unit box (see the class comment).
    CVector2F PlaceUnitPoint(const CVector2F& unit, const CVector2F& offset) const;
    // The same for many points, the cell's turn worked out once.
    std::vector<CVector2F> PlaceUnitPoints(const CPointPtrArray& units, const CVector2F& offset) const;
    // The world point of the origin: offset + R(rotation) * origin.
    CVector2F PlacedOrigin(const CVector2F& offset) const;
    // The width of a solid pen on a printer or an embedded drawing.
    int ScaledPenWidth(const CViewTransform& view) const;
    // The size after the transform mode.
    CVector2F ApplyTransformMode(const CVector2F& size) const;
    // Stores the size as it stands.
    void StoreSize(const CVector2F& size)
    {
        m_size = size;
        MarkChanged();
    }
    // Gives the cell a new change stamp.
    void MarkChanged();

private:
    void readRecord(CArchive& archive);
    void writeRecord(CArchive& archive) const;

    CVector2F m_origin{0.0, 0.0};
    CVector2F m_size{1.0, 1.0};
    CVector2F m_sizeMax{100000.0, 100000.0};
    CVector2F m_sizeMin{0.0, 0.0};
    int m_transformMode = kFreeSize;
    int m_ownColorFlag = 0;
    double m_rotation = 0.0;
    CCell* m_owner = nullptr;
    std::uint64_t m_changeStamp = 0;
};

// A counter-clockwise turn by an angle in degrees, its cosine and sine
// worked out once for turning many points.
struct CTurn {
    explicit CTurn(double degrees);
    CVector2F Apply(const CVector2F& v) const { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
    double c;
    double s;
};

// v turned counter-clockwise by the angle in degrees.
CVector2F RotateDegrees(const CVector2F& v, double degrees);
// Lowers min and raises max, coordinate by coordinate, to take in the point.
void TakeInPoint(CVector2F& min, CVector2F& max, const CVector2F& point);
