/*
 * Keeps an outline as unit-box points and turns it into a text record, a drawing, DXF lines or an
 * extent. Drawing, export and measuring all start from PlacedPoints, so they agree on where the
 * outline lies. Draw converts those points to device pixels, lets selectPenAndBrush choose the
 * colours from the view and the current draw context, and then fills or strokes. Reading and
 * writing wrap the base class record in this one, and the two must keep the same order of lines.
 */
#include "CCellPoly.h"

#include "CArchive.h"
#include "CDrawContext.h"
#include "CDxfWriter.h"
#include "CRecordLine.h"
#include "CSavedDeviceState.h"
#include "CViewTransform.h"
#include "CellRecordText.h"
#include "DxfFillLines.h"

namespace {

constexpr const char* kRecordTag = "CellPoly";
// ReadPolyRecord compares whole lines with this text and with the closing one, so changing either
// would make it miss the points of records already written.
constexpr const char* kPointsOpening = "points {";
constexpr const char* kPointsClosing = "} // end_points";

// Fills at least this bright turn white on a monochrome compass, darker ones black.
constexpr double kCompassWhiteBrightness = 127.0;

// The weights add up to 1, so the result stays between 0 and 255. Pure green gives about 150 and
// counts as bright on the compass, pure red gives about 77 and counts as dark.
double brightness(COLORREF colour)
{
    return 0.30 * GetRValue(colour) + 0.59 * GetGValue(colour) + 0.11 * GetBValue(colour);
}

// Takes the value after the label without checking the label, so flags are told apart by their
// order alone. A 1 sets the flag, another number clears it, and a line without a number leaves it
// as it was.
void readFlag(CArchive& archive, bool& flag)
{
    std::string line;
    CellRecordText::ReadLine(archive, line);
    int value = 0;
    if (CRecordLine(line).Int(1, value))
        flag = value == 1;
}

} // namespace

// Written out by hand because the points are copied one by one, so a new member has to be added
// here as well. Null entries are dropped, which can shift the indices in the copy.
CCellPoly::CCellPoly(const CCellPoly& other)
    : CCell(other), Close(other.Close), Fill(other.Fill), Solid(other.Solid)
{
    for (int i = 0; i < other.Points.GetSize(); ++i)
        if (const CVector2F* point = other.Points.GetAt(i))
            Points.Add(*point);
}

void CCellPoly::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        WritePolyRecord(archive);
    else
        ReadPolyRecord(archive);
}

void CCellPoly::WritePolyRecord(CArchive& archive)
{
    std::string text = std::string(kRecordTag) + "\r\n\tClose\t" + (Close ? "1" : "0") + "\r\n\tFill\t" +
                       (Fill ? "1" : "0") + "\r\n" + kPointsOpening + "\r\n";
    for (const CVector2F& point : Points.Values())
        text += "\t" + CellRecordText::FormatDouble(point.x) + "\t" + CellRecordText::FormatDouble(point.y) +
                "\r\n";
    text += std::string(kPointsClosing) + "\r\n";
    CellRecordText::Write(archive, text);
    CCell::Serialize(archive);
    CellRecordText::Write(archive, std::string(kRecordTag) + "_end\r\n");
}

// Expects the record's own tag line to have been read already, as the first line taken here is the
// Close flag. Points are added to those the cell holds, so it should be empty beforehand.
void CCellPoly::ReadPolyRecord(CArchive& archive)
{
    readFlag(archive, Close);
    readFlag(archive, Fill);
    std::string line;
    CellRecordText::ReadLine(archive, line);
    if (line == kPointsOpening) {
        // Ends at the closing line or when the archive has no more lines. A line without two
        // numbers is skipped and the rest are still read.
        while (CellRecordText::ReadLine(archive, line) && line != kPointsClosing) {
            CRecordLine values(line);
            CVector2F point;
            if (values.Double(0, point.x) && values.Double(1, point.y))
                Points.Add(point);
        }
    }
    CellRecordText::ReadLine(archive, line); // the base record's tag line
    CCell::Serialize(archive);
}

std::vector<CVector2F> CCellPoly::PlacedPoints(const CVector2F& offset) const
{
    return PlaceUnitPoints(Points, offset);
}

// The compass rule comes first and overrides Solid. Otherwise a cell that is not solid gets a
// white interior on pass 0 and an outline alone on later passes, which leaves what is already
// inside it visible.
LOGBRUSH CCellPoly::monochromeBrush(int pass) const
{
    if (CDrawContext::Current().m_bCompassDraw)
        return CDC::StockBrush(brightness(Brush.lbColor) >= kCompassWhiteBrightness ? WHITE_BRUSH
                                                                                    : BLACK_BRUSH);
    if (Solid)
        return MakeSolidBrush(0x000000);
    return CDC::StockBrush(pass == 0 ? WHITE_BRUSH : HOLLOW_BRUSH);
}

void CCellPoly::selectPenAndBrush(CDC& dc, const CViewTransform& view, int pass) const
{
    const CDrawContext& context = CDrawContext::Current();
    int width = ScaledPenWidth(view);
    bool monochrome = view.ColourSwitch != 0;
    // The combined case has to be tested before the two single ones, or the monochrome branch
    // would take it and the wall shade would be lost.
    if (monochrome && context.m_bStructureColor) {
        COLORREF shade = context.WallShade();
        dc.SelectPen(MakePen(Pen.lopnStyle, width, shade));
        dc.SelectBrush(Solid || pass == 0 ? MakeSolidBrush(shade) : MakeHollowBrush());
    } else if (monochrome) {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, 0x000000));
        dc.SelectBrush(monochromeBrush(pass));
    } else if (context.m_bStructureColor) {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, context.m_clrWallColor));
        dc.SelectBrush(MakeSolidBrush(context.m_clrWallColor));
    } else {
        dc.SelectPen(MakePen(Pen.lopnStyle, width, Pen.lopnColor));
        // A hatch lets a background picture show through the fill.
        bool hatched = view.PictureShown != 0 && pass == 0;
        dc.SelectBrush(hatched ? MakeHatchBrush(HS_DIAGCROSS, Brush.lbColor) : Brush);
    }
}

void CCellPoly::Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass)
{
    if (!Visible)
        return;
    const std::vector<CVector2F> placed = PlacedPoints(offset);
    std::vector<CPoint> device;
    device.reserve(placed.size());
    for (const CVector2F& point : placed) {
        CPoint p;
        view.WorldToDevice(point, p);
        device.push_back(p);
    }
    if (device.empty())
        return;
    CSavedDeviceState saved(dc);
    selectPenAndBrush(dc, view, pass);
    // Without this the gaps of a hatch brush or a broken pen would be painted in the background
    // colour.
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(Rop);
    // Polygon joins the last point to the first by itself, so Close has no effect on a filled
    // cell.
    if (Fill) {
        dc.Polygon(device);
        return;
    }
    dc.Polyline(device);
    // With two points the closing edge would retrace the single line, and in an XOR mode that
    // would erase it.
    if (Close && device.size() > 2) {
        dc.MoveTo(device.back());
        dc.LineTo(device.front());
    }
}

void CCellPoly::DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset)
{
    Draw(dc, view, offset, 0);
}

std::unique_ptr<CCell> CCellPoly::Clone() const
{
    return std::make_unique<CCellPoly>(*this);
}

void CCellPoly::WriteDxf(CDxfWriter& writer, const CViewTransform&, const CVector2F& offset, int level)
{
    if (!Visible)
        return;
    std::vector<CVector2F> placed = PlacedPoints(offset);
    long layer = level + 1;
    int lineType = static_cast<int>(Pen.lopnStyle);
    // Starting at 1 makes an empty or one-point outline write no edges. Four points give three
    // lines here and a fourth from the closing edge.
    for (size_t i = 1; i < placed.size(); ++i)
        writer.WriteLine(placed[i - 1], placed[i], layer, Pen.lopnColor, lineType);
    if (Close && placed.size() > 2)
        writer.WriteLine(placed.back(), placed.front(), layer, Pen.lopnColor, lineType);
    if (Solid)
        WriteDxfFillLines(writer, placed, layer, 0x000000);
}

void CCellPoly::ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform&, const CVector2F& offset,
                              int)
{
    if (!Visible)
        return;
    for (const CVector2F& point : PlacedPoints(offset))
        TakeInPoint(min, max, point);
}
