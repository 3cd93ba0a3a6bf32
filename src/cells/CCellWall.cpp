/*
 * Turns the diagonal of a cell's box into a wall body and puts it out on the device or as DXF.
 * BodyCorners is the common source: Draw, WriteDxf and ExtendExtents all start from its four world
 * corners and do nothing when it gives none. Draw alone goes on to device points, where the
 * optional inset is taken off, so DXF output and extents keep the full body. Pen, brush and raster
 * settings last only for one Draw.
 */
#include "CCellWall.h"

#include "CDrawContext.h"
#include "CDxfWriter.h"
#include "CSavedDeviceState.h"
#include "CViewTransform.h"
#include "DeviceReach.h"
#include "DxfFillLines.h"
#include "GeometryFunctions.h"
#include "TruncateToInt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Solid pens of an embedded drawing are this much wider, and so is the inset.
constexpr int kEmbeddedInsetExtra = 12;

// The ends of the centre line in the box [0, 1] x [0, 1].
std::pair<CVector2F, CVector2F> wallDiagonal(int start)
{
    // Starts 0 to 3 go counter-clockwise round the box, each ending at the opposite corner. Starts
    // 0 and 2 therefore share a line but run opposite ways, which swaps the wall's right and left
    // side.
    switch (start) {
    case 0:
        return {{0.0, 0.0}, {1.0, 1.0}};
    case 1:
        return {{1.0, 0.0}, {0.0, 1.0}};
    case 2:
        return {{1.0, 1.0}, {0.0, 0.0}};
    case 3:
        return {{0.0, 1.0}, {1.0, 0.0}};
    default:
        return {};
    }
}

CRect boundingRect(std::span<const CPoint> points)
{
    // Starts from the first point, so the span must not be empty.
    CRect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const CPoint& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

CRect shrunk(CRect box, int inset)
{
    return {box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
}

CPoint turnedAbout(const CPoint& p, const CPoint& centre, double angle)
{
    CVector2F turned = CVector2F(p.x, p.y).RotateAbout(CVector2F(centre.x, centre.y), angle);
    return {TruncateToInt(turned.x), TruncateToInt(turned.y)};
}

} // namespace

void CCellWall::SetThickness(double right, double left)
{
    m_rightThickness = right;
    m_leftThickness = left;
}

std::optional<std::array<CVector2F, 4>> CCellWall::BodyCorners(const CVector2F& offset) const
{
    auto [qUnit, rUnit] = wallDiagonal(GetStart());
    CVector2F base = offset + GetOrigin();
    CVector2F q = base + CVector2F(qUnit.x * GetSize().x, qUnit.y * GetSize().y);
    CVector2F r = base + CVector2F(rUnit.x * GetSize().x, rUnit.y * GetSize().y);
    double length = (r - q).Length();
    // Written as a negation so that a NaN length is refused too, before the divisions below.
    if (!(length > 0.0) || !std::isfinite(length))
        return std::nullopt;
    double c = (r.x - q.x) / length;
    double s = (r.y - q.y) / length;
    // (along, across) from q, across positive to the left.
    auto corner = [&](double along, double across) {
        return q + CVector2F(along * c - across * s, along * s + across * c);
    };
    // For a line from (0, 0) to (1000, 0), 50 thick on each side and extended by 10, the corners
    // are (-10, -50), (1010, -50), (1010, 50) and (-10, 50).
    double e = m_extension;
    return std::array<CVector2F, 4>{corner(-e, -m_rightThickness), corner(length + e, -m_rightThickness),
                                    corner(length + e, m_leftThickness), corner(-e, m_leftThickness)};
}

int CCellWall::penWidth(const CViewTransform& view) const
{
    int width = Pen.lopnWidth.x;
    // A solid pen of width 2 with a factor of 4 prints 8 wide; other styles keep their width.
    if (view.Printing != 0 && Pen.lopnStyle == PS_SOLID)
        width *= view.PenFactor;
    return width;
}

void CCellWall::selectPenAndBrush(CDC& dc, const CViewTransform& view, int width, int pass) const
{
    const CDrawContext& context = CDrawContext::Current();
    // Monochrome is tested first and so wins over the structure colour. None of the branches uses
    // the pen's own colour, which goes only to DXF.
    if (view.ColourSwitch != 0) {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, 0x000000));
        // Later passes leave the inside unfilled, so what was drawn there before stays visible.
        if (pass != 0)
            dc.SelectStockBrush(HOLLOW_BRUSH);
        else
            dc.SelectBrush(MakeSolidBrush(Brush.lbColor == 0xFFFFFF ? 0xFFFFFF : context.WallShade()));
    } else if (context.m_bStructureColor) {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, context.m_clrWallColor));
        dc.SelectBrush(MakeSolidBrush(context.m_clrWallColor));
    } else {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, 0x000000));
        dc.SelectBrush(Brush);
    }
}

std::array<CPoint, 4> CCellWall::insetCorners(const std::array<CPoint, 4>& corners, int inset)
{
    const CPoint& p1 = corners[0];
    const CPoint& p2 = corners[1];
    // Also true when both points fall on one pixel, so the turned case below always has a
    // direction.
    if (p1.x == p2.x || p1.y == p2.y) {
        CRect box = shrunk(boundingRect(corners), inset);
        // A box from (10, 20) to (110, 40) with inset 2 gives (12, 22), (12, 39), (109, 39) and
        // (109, 22).
        return {CPoint{box.left, box.top}, CPoint{box.left, box.bottom + 1},
                CPoint{box.right + 1, box.bottom + 1}, CPoint{box.right + 1, box.top}};
    }
    // Turn the body onto the axes about its first corner, shrink it there and turn it back.
    double angle = GetDirectionAngle(CVector2F(p1.x, p1.y), CVector2F(p2.x, p2.y));
    std::array<CPoint, 4> upright;
    for (size_t i = 0; i < corners.size(); ++i)
        upright[i] = turnedAbout(corners[i], p1, 2.0 * std::numbers::pi - angle);
    CRect box = shrunk(boundingRect(upright), inset);
    std::array<CPoint, 4> result{CPoint{box.left, box.top}, CPoint{box.left, box.bottom},
                                 CPoint{box.right, box.bottom}, CPoint{box.right, box.top}};
    for (CPoint& p : result)
        p = turnedAbout(p, p1, angle);
    return result;
}

void CCellWall::Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass)
{
    std::optional<std::array<CVector2F, 4>> corners = BodyCorners(offset);
    if (!corners)
        return;
    int width = penWidth(view);
    CSavedDeviceState saved(dc);
    selectPenAndBrush(dc, view, width, pass);
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(Rop);
    std::array<CPoint, 4> device;
    for (size_t i = 0; i < device.size(); ++i)
        view.WorldToDevice((*corners)[i], device[i]);
    // Must come before insetCorners, whose integer sums rely on the bound; the saved state is
    // restored on this way out too.
    if (!DeviceReach::ContainsAll(device))
        return;
    // With a pen width of 8, an embedded drawing is inset by 20, any other by 8.
    if (Inset != 0)
        device = insetCorners(device, view.EmbedDrawing != 0 ? width + kEmbeddedInsetExtra : width);
    dc.Polygon(device);
}

std::unique_ptr<CCell> CCellWall::Clone() const
{
    return std::make_unique<CCellWall>(*this);
}

void CCellWall::WriteDxf(CDxfWriter& writer, const CViewTransform&, const CVector2F& offset, int level)
{
    std::optional<std::array<CVector2F, 4>> corners = BodyCorners(offset);
    if (!corners)
        return;
    long layer = level + 1;
    for (size_t i = 0; i < corners->size(); ++i)
        writer.WriteLine((*corners)[i], (*corners)[(i + 1) % corners->size()], layer, Pen.lopnColor,
                         PenStyle);
    WriteDxfFillLines(writer, *corners, layer, Brush.lbColor);
}

void CCellWall::ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform&, const CVector2F& offset,
                              int)
{
    if (std::optional<std::array<CVector2F, 4>> corners = BodyCorners(offset))
        for (const CVector2F& corner : *corners)
            TakeInPoint(min, max, corner);
}
