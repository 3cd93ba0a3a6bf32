/*
 * Gives display cells their shared base: placement in the world, sizing, scaling of children, the
 * text record and change stamps. The setters of origin, size and rotation take a fresh stamp from
 * one global count, which caches can compare. Drawing, DXF output and extents do nothing here and
 * Clone returns null, so concrete cells supply their own. The record is read by position, so
 * writeRecord and readRecord must keep the same line order.
 */
#include "CCell.h"

#include "CArchive.h"
#include "CPointPtrArray.h"
#include "CRecordLine.h"
#include "CViewTransform.h"
#include "CellRecordText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr const char* kRecordTag = "Cell";
// Sizes below this are taken as 0 when children are scaled, so a flat cell
// does not blow its children up.
constexpr double kSmallestScalableSize = 0.1;
// Solid pens of an embedded drawing are this many times wider.
constexpr int kEmbeddedPenFactor = 12;

using CellRecordText::FormatDouble;
using CellRecordText::FormatHex;

std::string pairLine(const char* key, const CVector2F& v)
{
    return std::string("\t") + key + "\t" + FormatDouble(v.x) + "\t" + FormatDouble(v.y) + "\n";
}

// Reads the next line of the record; an archive that ends leaves it empty,
// so the field keeps its value.
CRecordLine nextLine(CArchive& archive)
{
    std::string line;
    CellRecordText::ReadLine(archive, line);
    return CRecordLine(line);
}

void readPair(CArchive& archive, CVector2F& v)
{
    CRecordLine line = nextLine(archive);
    // The second coordinate is tried only when the first has been read.
    line.Double(1, v.x) && line.Double(2, v.y);
}

// The sign of the current size is kept: going from 200 to 300 gives 1.5, from -200 to 300 gives
// -1.5, and a current size of 0.05 gives 0.
double scaleFactor(double target, double current)
{
    return std::fabs(current) >= kSmallestScalableSize ? target / current : 0.0;
}

} // namespace

CTurn::CTurn(double degrees)
{
    double radians = degrees * std::numbers::pi / 180.0;
    c = std::cos(radians);
    s = std::sin(radians);
}

CVector2F RotateDegrees(const CVector2F& v, double degrees)
{
    return CTurn(degrees).Apply(v);
}

// Nothing is reset here, so the caller must start min and max from a known point or from an
// inverted box that the first point replaces.
void TakeInPoint(CVector2F& min, CVector2F& max, const CVector2F& point)
{
    min.x = std::min(min.x, point.x);
    min.y = std::min(min.y, point.y);
    max.x = std::max(max.x, point.x);
    max.y = std::max(max.y, point.y);
}

CCell::CCell()
{
    MarkChanged();
}

// The stamp is not copied: the copy takes a new one, so a cache cannot mistake it for its source.
CCell::CCell(const CCell& other)
    : CObject(other), Brush(other.Brush), Pen(other.Pen), Rop(other.Rop), Visible(other.Visible),
      m_origin(other.m_origin), m_size(other.m_size), m_sizeMax(other.m_sizeMax), m_sizeMin(other.m_sizeMin),
      m_transformMode(other.m_transformMode), m_ownColorFlag(other.m_ownColorFlag),
      m_rotation(other.m_rotation), m_owner(nullptr)
{
    MarkChanged();
}

void CCell::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        writeRecord(archive);
    else
        readRecord(archive);
}

// The keys are for human readers only, since readRecord does not check them. A new field therefore
// needs a matching read at the same position.
void CCell::writeRecord(CArchive& archive) const
{
    std::string text = std::string(kRecordTag) + "\n";
    text += pairLine("Origin", m_origin);
    text += pairLine("Size", m_size);
    text += pairLine("SizeMax", m_sizeMax);
    text += pairLine("SizeMin", m_sizeMin);
    text += "\tbrush\t" + std::to_string(Brush.lbStyle) + "\t" + FormatHex(Brush.lbColor) + "\t" +
            std::to_string(Brush.lbHatch) + "\n";
    text += "\tpen\t" + std::to_string(Pen.lopnStyle) + "\t" + std::to_string(Pen.lopnWidth.x) + "\t" +
            std::to_string(Pen.lopnWidth.y) + "\t" + FormatHex(Pen.lopnColor) + "\n";
    // A cell read back always copies: rubber-band XOR is never stored.
    text += "\trop\t13\n";
    text += "\tvisible\t" + std::to_string(Visible) + "\n";
    text += "\ttransform\t" + std::to_string(m_transformMode) + "\n";
    text += "\trotate\t" + FormatDouble(m_rotation) + "\n";
    text += std::string(kRecordTag) + "_end\r\n";
    CellRecordText::Write(archive, text);
}

// Takes the ten field lines in the order they were written and stops after the rotation, leaving
// the closing tag line in the archive.
void CCell::readRecord(CArchive& archive)
{
    readPair(archive, m_origin);
    readPair(archive, m_size);
    readPair(archive, m_sizeMax);
    readPair(archive, m_sizeMin);
    CRecordLine brush = nextLine(archive);
    // Value 0 is not asked for; the values proper start at 1. The chain stops at the first one
    // that fails, and the later fields keep what they had.
    brush.Unsigned(1, Brush.lbStyle) && brush.Hex(2, Brush.lbColor) && brush.Int(3, Brush.lbHatch);
    CRecordLine pen = nextLine(archive);
    pen.Unsigned(1, Pen.lopnStyle) && pen.Int(2, Pen.lopnWidth.x) && pen.Int(3, Pen.lopnWidth.y) &&
        pen.Hex(4, Pen.lopnColor);
    nextLine(archive).Int(1, Rop);
    nextLine(archive).Int(1, Visible);
    nextLine(archive).Int(1, m_transformMode);
    nextLine(archive).Double(1, m_rotation);
}

// The pen width stays as it is. The raster operation goes through the virtual SetRop, so an
// override sees the change too.
void CCell::SetPenColor(COLORREF colour, bool keepRop)
{
    Pen.lopnStyle = PS_SOLID;
    Pen.lopnColor = colour;
    if (!keepRop)
        SetRop(R2_XORPEN);
}

void CCell::SetBrushColor(COLORREF colour, bool keepRop)
{
    Brush.lbStyle = BS_SOLID;
    Brush.lbColor = colour;
    if (!keepRop)
        SetRop(R2_XORPEN);
}

void CCell::SetReferencePoint(double, double) {}

void CCell::SetRotation(double degrees)
{
    m_rotation = degrees;
    MarkChanged();
}

namespace {
// Every cell's stamp comes from this one count.
std::uint64_t lastChangeStamp = 0;
} // namespace

// Counting up before the assignment makes the first stamp 1, so 0 is never handed out.
void CCell::MarkChanged()
{
    m_changeStamp = ++lastChangeStamp;
}

std::uint64_t CCell::LastChangeStamp()
{
    return lastChangeStamp;
}

void CCell::Recenter(bool) {}

// Assigns the fields directly instead of through the virtual setters, so overrides do not run, and
// takes a single stamp at the end.
void CCell::Reset()
{
    m_transformMode = kFreeSize;
    Visible = 1;
    Rop = R2_BLACK;
    m_origin = {0.0, 0.0};
    m_size = {1.0, 1.0};
    m_sizeMax = {100000.0, 100000.0};
    m_sizeMin = {0.0, 0.0};
    Brush = LOGBRUSH{BS_SOLID, 0xFFFFFF, HS_CROSS};
    Pen = LOGPEN{PS_SOLID, {1, 1}, 0xFFFFFF};
    m_rotation = 0.0;
    MarkChanged();
}

// A size of 300 by 200 becomes 300 by 300 when the height follows the width, and 200 by 200 the
// other way round. A mode outside the enumeration acts as free size.
CVector2F CCell::ApplyTransformMode(const CVector2F& size) const
{
    switch (m_transformMode) {
    case kHeightFollowsWidth:
        return {size.x, size.x};
    case kWidthFollowsHeight:
        return {size.y, size.y};
    default:
        return size;
    }
}

// Forwards to the virtual SetSize, so a subclass that overrides that one covers both forms.
void CCell::SetSizeXY(double x, double y, int refit)
{
    SetSize({x, y}, refit);
}

void CCell::SetSize(const CVector2F& size, int)
{
    StoreSize(ApplyTransformMode(size));
}

void CCell::ScaleSizeXY(double fx, double fy)
{
    StoreSize({m_size.x * fx, m_size.y * fy});
}

void CCell::MoveBy(const CVector2F& delta)
{
    SetOrigin(m_origin + delta);
}

void CCell::MoveByXY(double dx, double dy)
{
    SetOrigin(m_origin + CVector2F(dx, dy));
}

void CCell::Draw(CDC&, const CViewTransform&, const CVector2F&, int) {}

void CCell::DrawAt(CDC&, const CViewTransform&, const CVector2F&) {}

std::unique_ptr<CCell> CCell::Clone() const
{
    return nullptr;
}

// Must run while m_size still holds the old size, as the factors are derived from it. Growing from
// 200 to 300 wide turns a child 50 wide at x 20 into one 75 wide at x 30. The child's SetSize
// applies its own transform mode, and the refit value 1 lets a compound child scale its children
// in turn.
int CCell::ResizeChild(CCell& child, const CVector2F& newSize)
{
    double kx = scaleFactor(newSize.x, m_size.x);
    double ky = scaleFactor(newSize.y, m_size.y);
    CVector2F size = child.GetSize();
    CVector2F origin = child.GetOrigin();
    child.SetSize({size.x * kx, size.y * ky}, 1);
    child.SetOrigin({origin.x * kx, origin.y * ky});
    return 1;
}

// The rotation is not applied, and the corners are not sorted: with a negative size, first holds
// the lower value.
void CCell::GetBounds(CVector2F& first, CVector2F& second) const
{
    first = m_origin + m_size;
    second = m_origin;
}

void CCell::WriteDxf(CDxfWriter&, const CViewTransform&, const CVector2F&, int) {}

void CCell::ExtendExtents(CVector2F&, CVector2F&, const CViewTransform&, const CVector2F&, int) {}

namespace {

// The origin is added before the turn, so it swings round the reference point with the shape. With
// origin (10, 0), size (100, 40) and 90 degrees, the unit point (0.5, 0.5) is (60, 20) locally and
// lands at offset + (-20, 60).
CVector2F placeUnitPoint(const CVector2F& unit, const CVector2F& offset, const CVector2F& origin,
                         const CVector2F& size, const CTurn& turn)
{
    CVector2F local(origin.x + unit.x * size.x, origin.y + unit.y * size.y);
    return offset + turn.Apply(local);
}

} // namespace

CVector2F CCell::PlaceUnitPoint(const CVector2F& unit, const CVector2F& offset) const
{
    return placeUnitPoint(unit, offset, m_origin, m_size, CTurn(m_rotation));
}

// Null entries are skipped, so the result can be shorter than the input and its indices need not
// match.
std::vector<CVector2F> CCell::PlaceUnitPoints(const CPointPtrArray& units, const CVector2F& offset) const
{
    const CTurn turn(m_rotation);
    std::vector<CVector2F> placed;
    placed.reserve(static_cast<size_t>(units.GetSize()));
    for (int i = 0; i < units.GetSize(); ++i)
        if (const CVector2F* unit = units.GetAt(i))
            placed.push_back(placeUnitPoint(*unit, offset, m_origin, m_size, turn));
    return placed;
}

CVector2F CCell::PlacedOrigin(const CVector2F& offset) const
{
    return offset + RotateDegrees(m_origin, m_rotation);
}

// Printing is tested before embedding and wins when both are set. On a printer a width of 1 stays
// 1, while 3 with a factor of 4 becomes 12; in an embedded drawing even 1 is widened, to 12. Pens
// that are not solid keep their width everywhere.
int CCell::ScaledPenWidth(const CViewTransform& view) const
{
    int width = Pen.lopnWidth.x;
    if (Pen.lopnStyle != PS_SOLID)
        return width;
    if (view.Printing != 0)
        return width != 1 ? width * view.PenFactor : width;
    if (view.EmbedDrawing != 0)
        return width * kEmbeddedPenFactor;
    return width;
}
