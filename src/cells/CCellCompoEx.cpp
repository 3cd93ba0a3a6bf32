/*
 * Adds a numbered, described symbol with an optional background box to the compound cell. Each
 * override handles the symbol's own part and then hands over to the CCellCompo method of the same
 * name, which sees to the children. The second number read from the record decides whether
 * drawing, DXF output and extents take in the box, and all three get its corners from
 * backgroundCorners.
 */
#include "CCellCompoEx.h"

#include "CArchive.h"
#include "CDxfWriter.h"
#include "CRecordLine.h"
#include "CSavedDeviceState.h"
#include "CViewTransform.h"
#include "CellRecordText.h"
#include "TruncateToInt.h"

namespace {

constexpr const char* kRecordTag = "CellCompoEx";
constexpr long kBackgroundBoxLayer = 1;

} // namespace

void CCellCompoEx::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        writeRecord(archive);
    else
        readRecord(archive);
}

void CCellCompoEx::writeRecord(CArchive& archive)
{
    CellRecordText::Write(archive, std::string(kRecordTag) + "\r\n\tNumber\t" + std::to_string(Number) +
                                       "\t" + std::to_string(m_secondNumber) + "\r\n\tAbout\t" + About +
                                       "\r\n");
    // The qualified call writes the inner compound record; a plain Serialize would come back to
    // this class and never end.
    CCellCompo::Serialize(archive);
    CellRecordText::Write(archive, std::string(kRecordTag) + "_end\n");
}

void CCellCompoEx::readRecord(CArchive& archive)
{
    std::string line;
    CellRecordText::ReadLine(archive, line);
    CRecordLine numbers(line);
    // A line without a readable number also clears the second one, so such a symbol gets no
    // background box.
    if (numbers.Int(1, Number))
        numbers.Int(2, m_secondNumber);
    else
        m_secondNumber = 0;
    CellRecordText::ReadLine(archive, line);
    CRecordLine(line).Word(1, About);
    // CCellCompo reads from behind its tag, so that line must be consumed here.
    CellRecordText::ReadLine(archive, line); // the compound record's tag line
    CCellCompo::Serialize(archive);
}

std::array<CVector2F, 4> CCellCompoEx::backgroundCorners(const CVector2F& offset) const
{
    // The corners run round the box in order; swapping two would make the polygon cross itself.
    return {PlaceUnitPoint({-0.5, -0.5}, offset), PlaceUnitPoint({0.5, -0.5}, offset),
            PlaceUnitPoint({0.5, 0.5}, offset), PlaceUnitPoint({-0.5, 0.5}, offset)};
}

void CCellCompoEx::drawBackgroundBox(CDC& dc, const CViewTransform& view, const CVector2F& offset,
                                     int pass) const
{
    std::array<CPoint, 4> device;
    std::array<CVector2F, 4> corners = backgroundCorners(offset);
    for (size_t i = 0; i < corners.size(); ++i)
        view.WorldToDevice(corners[i], device[i]);

    CSavedDeviceState saved(dc);
    // With the colour switch on, the box keeps its pen style and width but turns black. It is
    // filled white in pass 0 and left hollow in the outline passes, so that it covers nothing
    // there.
    if (view.ColourSwitch != 0) {
        dc.SelectPen(MakePen(Pen.lopnStyle, Pen.lopnWidth.x, 0x000000));
        dc.SelectStockBrush(pass == 0 ? WHITE_BRUSH : HOLLOW_BRUSH);
    } else {
        dc.SelectPen(Pen);
        dc.SelectBrush(Brush);
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(Rop);
    dc.Polygon(device);
}

void CCellCompoEx::Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass)
{
    if (!Visible)
        return;
    // The box goes first, because its fill would cover children drawn before it.
    if (hasBackgroundBox())
        drawBackgroundBox(dc, view, offset, pass);
    CCellCompo::Draw(dc, view, offset, pass);
}

void CCellCompoEx::DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset)
{
    if (!Visible)
        return;
    // The white pen is set in the cells themselves and stays after the draw; shared cells are
    // replaced by copies on the way. The background box is not drawn here.
    if (GetOwnColorFlag() == 0)
        SetPenColor(0xFFFFFF, false);
    CCellCompo::DrawAt(dc, view, offset);
}

std::unique_ptr<CCell> CCellCompoEx::Clone() const
{
    return std::make_unique<CCellCompoEx>(*this);
}

void CCellCompoEx::WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset,
                            int level)
{
    // The base class makes the same two tests for the children, so its call below needs no
    // condition.
    if (Visible && level == 0 && hasBackgroundBox()) {
        std::array<CPoint, 4> corners;
        std::array<CVector2F, 4> world = backgroundCorners(offset);
        for (size_t i = 0; i < world.size(); ++i)
            corners[i] = {TruncateToInt(world[i].x), TruncateToInt(world[i].y)};
        writer.WritePolyline(corners, kBackgroundBoxLayer, Pen.lopnColor, 0);
    }
    CCellCompo::WriteDxf(writer, view, offset, level);
}

void CCellCompoEx::ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform& view,
                                 const CVector2F& offset, int level)
{
    // The box can reach beyond the children, so its corners are taken in separately.
    if (Visible && level == 0 && hasBackgroundBox())
        for (const CVector2F& corner : backgroundCorners(offset))
            TakeInPoint(min, max, corner);
    CCellCompo::ExtendExtents(min, max, view, offset, level);
}
