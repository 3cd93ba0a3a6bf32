/*
 * Draws a burner as an open polyline plus the figure its subclass adds in DrawFigure. The outline
 * comes from a temporary arc cell, whose points and box SetAngles takes over. Drawing maps each
 * unit point through the cell's placement and then through the view.
 */
#include "CCellBurner.h"

#include "CArchive.h"
#include "CCellArc.h"
#include "CDC.h"
#include "CDrawContext.h"
#include "CRecordLine.h"
#include "CSavedDeviceState.h"
#include "CViewTransform.h"
#include "CellRecordText.h"

#include <vector>

namespace {

constexpr const char* kRecordTag = "CellArc";

} // namespace

CCellBurner::CCellBurner(const CCellBurner& other) : CCell(other), Start(other.Start), End(other.End)
{
    other.Points.CopyTo(Points);
}

// Same layout as the arc cell's record, but with the base cell's record inside in place of the
// polygon's. Since no points are read, the outline has to be built by SetAngles.
void CCellBurner::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        CellRecordText::Write(archive, std::string(kRecordTag) + "\r\n\tStart\t" +
                                           CellRecordText::FormatDouble(Start) + "\r\n\tEnd\t" +
                                           CellRecordText::FormatDouble(End) + "\r\n");
        CCell::Serialize(archive);
        CellRecordText::Write(archive, std::string(kRecordTag) + "_end\r\n");
    } else {
        CellRecordText::ReadNumberLine(archive, Start);
        CellRecordText::ReadNumberLine(archive, End);
        std::string tagLine;
        CellRecordText::ReadLine(archive, tagLine);
        CCell::Serialize(archive);
    }
}

void CCellBurner::SetAngles(double start, double end, CVector2F* minOut, CVector2F* maxOut)
{
    // The arc cell builds the outline; the burner takes its points and box.
    CCellArc arc;
    arc.SetSize(GetSize(), 0);
    arc.SetOrigin(GetOrigin());
    // Set after the size, so the circle's box is copied unaltered and the mode acts only when the
    // arc fits its own box.
    arc.SetTransformMode(GetTransformMode());
    arc.SetAngles(start, end, minOut, maxOut);
    if (arc.Points.IsEmpty())
        return; // angles the arc cell refuses leave the burner as it was
    Points.DeleteAll();
    arc.Points.CopyTo(Points);
    SetSize(arc.GetSize(), 1);
    SetOrigin(arc.GetOrigin());
}

CPoint CCellBurner::DevicePoint(const CViewTransform& view, const CVector2F& unit,
                                const CVector2F& offset) const
{
    CPoint device;
    view.WorldToDevice(PlaceUnitPoint(unit, offset), device);
    return device;
}

// A set colour switch comes first: wall shade with structure colours on, otherwise black. Without
// the switch, structure colours give the wall colour, and only when both are off does the cell's
// own pen colour count.
void CCellBurner::selectPen(CDC& dc, const CViewTransform& view) const
{
    const CDrawContext& context = CDrawContext::Current();
    COLORREF colour = Pen.lopnColor;
    if (view.ColourSwitch != 0)
        colour = context.m_bStructureColor ? context.WallShade() : 0x000000;
    else if (context.m_bStructureColor)
        colour = context.m_clrWallColor;
    // Burners keep their pen width on printers and in embedded drawings.
    dc.SelectPen(MakePen(Pen.lopnStyle, Pen.lopnWidth.x, colour));
}

void CCellBurner::Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int)
{
    if (!Visible)
        return;
    CSavedDeviceState saved(dc);
    selectPen(dc, view);
    // Keeps the gaps of a dashed pen from being filled with the background colour.
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(Rop);
    std::vector<CPoint> outline;
    for (const CVector2F& unit : Points.Values())
        outline.push_back(DevicePoint(view, unit, offset));
    // A full circle closes by itself: its first and last points coincide.
    if (!outline.empty())
        dc.Polyline(outline);
    // Runs even when there is no outline, and relies on the pen and raster operation selected
    // above.
    DrawFigure(dc, view, offset);
}

// Goes through Draw, so the visibility test holds here too; the pass value is ignored there.
void CCellBurner::DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset)
{
    Draw(dc, view, offset, 0);
}
