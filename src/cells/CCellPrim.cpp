/*
 * Draws one of three simple shapes from a single diagonal of the cell's box. m_start picks the
 * diagonal and its direction through CentredDiagonal, and m_type decides whether its ends become a
 * line, the corners of an ellipse or the end directions of an arc. Drawing works in device pixels
 * through drawShape, while DXF output and extents use the world points from lineEnds and deal with
 * lines alone. Type and start are stored in the record as plain numbers.
 */
#include "CCellPrim.h"

#include "CArchive.h"
#include "CDrawContext.h"
#include "CDxfWriter.h"
#include "CRecordLine.h"
#include "CSavedDeviceState.h"
#include "CViewTransform.h"
#include "CellRecordText.h"
#include "DeviceReach.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr const char* kRecordTag = "CellPrim";

// The label in front of the number is not compared, so readRecord has to ask for the values in the
// order in which writeRecord puts them.
void readInt(CArchive& archive, int& value)
{
    std::string line;
    CellRecordText::ReadLine(archive, line);
    CRecordLine(line).Int(1, value);
}

} // namespace

// The start q moves round the corners of the box, from (-0.5, -0.5) for 0 through (0.5, -0.5) and
// (0.5, 0.5) to (-0.5, 0.5) for 3. The end r is the corner opposite q, and s is the corner just
// before q on that round.
CCellPrim::Diagonal CCellPrim::CentredDiagonal(int start)
{
    switch (start) {
    case 0:
        return {{-0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
    case 1:
        return {{0.5, -0.5}, {-0.5, 0.5}, {-0.5, -0.5}};
    case 2:
        return {{0.5, 0.5}, {-0.5, -0.5}, {0.5, -0.5}};
    case 3:
        return {{-0.5, 0.5}, {0.5, -0.5}, {0.5, 0.5}};
    default:
        return {};
    }
}

void CCellPrim::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        writeRecord(archive);
    else
        readRecord(archive);
}

void CCellPrim::writeRecord(CArchive& archive)
{
    CellRecordText::Write(archive, std::string(kRecordTag) + "\r\n\tPenStyle\t" + std::to_string(PenStyle) +
                                       "\r\n\tPenWidth\t" + std::to_string(PenWidth) + "\r\n\tStart\t" +
                                       std::to_string(m_start) + "\r\n\tType\t" + std::to_string(m_type) +
                                       "\r\n");
    CCell::Serialize(archive);
    CellRecordText::Write(archive, std::string(kRecordTag) + "_end\r\n");
}

void CCellPrim::readRecord(CArchive& archive)
{
    readInt(archive, PenStyle);
    readInt(archive, PenWidth);
    readInt(archive, m_start);
    readInt(archive, m_type);
    std::string tagLine;
    // Consumes the base record's tag line, since the base class, like this method, starts reading
    // after its own tag.
    CellRecordText::ReadLine(archive, tagLine);
    CCell::Serialize(archive);
}

// Changes the direction alone, not the origin or size. From (5, 1) to (2, 4) x falls and y rises,
// which gives 1, the diagonal from (0.5, -0.5) to (-0.5, 0.5). Equal coordinates count as rising.
int CCellPrim::SetStartFromPoints(const CVector2F& a, const CVector2F& b)
{
    if (a.x > b.x)
        m_start = a.y <= b.y ? 1 : 2;
    else
        m_start = a.y <= b.y ? 0 : 3;
    return m_start;
}

// In monochrome the interior is filled on pass 0 and left hollow on later passes; in colour the
// pass makes no difference. The case of both monochrome and structure colour must stay first, as
// each later branch tests one of the two.
void CCellPrim::selectPenAndBrush(CDC& dc, const CViewTransform& view, int pass) const
{
    const CDrawContext& context = CDrawContext::Current();
    int width = ScaledPenWidth(view);
    bool monochrome = view.ColourSwitch != 0;
    if (monochrome && context.m_bStructureColor) {
        COLORREF shade = context.WallShade();
        dc.SelectPen(MakePen(Pen.lopnStyle, width, shade));
        dc.SelectBrush(pass == 0 ? MakeSolidBrush(shade) : CDC::StockBrush(HOLLOW_BRUSH));
    } else if (monochrome) {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, 0x000000));
        dc.SelectStockBrush(pass == 0 ? WHITE_BRUSH : HOLLOW_BRUSH);
    } else if (context.m_bStructureColor) {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, context.m_clrWallColor));
        dc.SelectBrush(MakeSolidBrush(context.m_clrWallColor));
    } else {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, Pen.lopnColor));
        dc.SelectBrush(Brush);
    }
}

void CCellPrim::Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass)
{
    if (!Visible)
        return;
    CSavedDeviceState saved(dc);
    selectPenAndBrush(dc, view, pass);
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(Rop);
    drawShape(dc, view, offset);
}

void CCellPrim::drawShape(CDC& dc, const CViewTransform& view, const CVector2F& offset) const
{
    Diagonal unit = CentredDiagonal(m_start);
    // An ellipse is never turned, its origin neither.
    double angle = m_type == kEllipse ? 0.0 : GetRotation();
    // The turn is applied after the origin is added, so the cell swings about the offset point and
    // not about its own centre: with origin (10, 0) and 180 degrees the centre lands at offset +
    // (-10, 0).
    auto toDevice = [&](const CVector2F& u) {
        CVector2F local(GetOrigin().x + u.x * GetSize().x, GetOrigin().y + u.y * GetSize().y);
        CPoint device;
        view.WorldToDevice(offset + RotateDegrees(local, angle), device);
        return device;
    };
    CPoint q = toDevice(unit.q);
    CPoint r = toDevice(unit.r);
    const CPoint third = toDevice(unit.s);
    // All three corners are tested whatever the type, before any of the sums on them below.
    if (!DeviceReach::ContainsAll(std::array{q, r, third}))
        return;
    switch (m_type) {
    case kLine:
        dc.MoveTo(q);
        dc.LineTo(r);
        break;
    case kEllipse:
        // Which corner is left or upper depends on the start and the turn, so the box is put in
        // order first.
        dc.Ellipse({std::min(q.x, r.x), std::min(q.y, r.y), std::max(q.x, r.x), std::max(q.y, r.y)});
        break;
    case kArc: {
        // The arc is centred on the third corner.
        const CPoint& s = third;
        int w = std::abs(q.x - r.x);
        int h = std::abs(q.y - r.y);
        // The points q and r give the directions where the arc begins and ends, not points on it.
        // With s at (0, 0), q at (0, 100) and r at (100, 0) the box runs from -50 to 50 and the
        // arc from (0, 50) to (50, 0).
        dc.Arc({s.x - w / 2, s.y - h / 2, s.x + w / 2, s.y + h / 2}, q, r);
        break;
    }
    default:
        break;
    }
}

void CCellPrim::DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset)
{
    Draw(dc, view, offset, 0);
}

std::unique_ptr<CCell> CCellPrim::Clone() const
{
    return std::make_unique<CCellPrim>(*this);
}

std::pair<CVector2F, CVector2F> CCellPrim::lineEnds(const CVector2F& offset) const
{
    Diagonal unit = CentredDiagonal(m_start);
    return {PlaceUnitPoint(unit.q, offset), PlaceUnitPoint(unit.r, offset)};
}

void CCellPrim::WriteDxf(CDxfWriter& writer, const CViewTransform&, const CVector2F& offset, int level)
{
    if (!Visible || m_type != kLine)
        return;
    auto [q, r] = lineEnds(offset);
    // The line type comes from PenStyle, whereas the screen uses Pen.lopnStyle, so changing one
    // does not change the other output.
    writer.WriteLine(q, r, level + 1, Pen.lopnColor, PenStyle);
}

void CCellPrim::ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform&, const CVector2F& offset,
                              int)
{
    // Ellipses and arcs leave min and max untouched, so they add nothing to a measured extent.
    if (!Visible || m_type != kLine)
        return;
    auto [q, r] = lineEnds(offset);
    TakeInPoint(min, max, q);
    TakeInPoint(min, max, r);
}
