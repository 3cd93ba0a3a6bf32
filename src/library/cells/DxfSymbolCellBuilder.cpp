/*
 * Builds display cells from the groups of a read symbol. CopyTo lets the reader fill a local list
 * of groups and hands it to AddGroups, which makes one compound per group and fills it through
 * MakeCell, the switch that picks a maker by the cell's kind. Ownership moves upwards, from child
 * to compound and from compound to target, and nothing is kept between calls.
 */
#include "DxfSymbolCellBuilder.h"

#include "CCellArc.h"
#include "CCellCompoEx.h"
#include "CCellPoly.h"
#include "CCellPrim.h"
#include "CDxfSymbolReader.h"

#include <memory>

namespace DxfSymbolCellBuilder {

namespace {

LOGPEN SolidPen(COLORREF colour)
{
    return LOGPEN{PS_SOLID, {1, 1}, colour};
}

// Symbol brushes carry the cross hatch value that cells get by default; the
// solid style is what draws.
LOGBRUSH SolidBrush(COLORREF colour)
{
    return LOGBRUSH{BS_SOLID, colour, HS_CROSS};
}

std::unique_ptr<CCell> MakeLine(const CDxfSymbolCell& cell)
{
    auto line = std::make_unique<CCellPrim>();
    // A line cell must carry at least two points; further ones are ignored.
    line->SetStartFromPoints(cell.points[0], cell.points[1]);
    line->Pen = SolidPen(cell.penColour);
    line->SetSize(cell.size, 0);
    line->SetOrigin(cell.origin);
    return line;
}

// Serves arcs as well as polygons, since MakeArc passes its cell as a CCellPoly. It leaves points,
// size and origin to the caller.
void FillPolygon(CCellPoly& polygon, const CDxfSymbolCell& cell)
{
    polygon.Pen = SolidPen(cell.penColour);
    polygon.Brush = SolidBrush(cell.brushColour);
    polygon.Close = cell.closed;
    polygon.Fill = cell.filled;
    polygon.SetRop(cell.rasterOperation);
}

std::unique_ptr<CCell> MakePolygon(const CDxfSymbolCell& cell)
{
    auto polygon = std::make_unique<CCellPoly>();
    for (const CVector2F& point : cell.points)
        polygon->Points.Add(point);
    FillPolygon(*polygon, cell);
    polygon->SetSize(cell.size, 0);
    polygon->SetOrigin(cell.origin);
    return polygon;
}

std::unique_ptr<CCell> MakeArc(const CDxfSymbolCell& cell)
{
    auto arc = std::make_unique<CCellArc>();
    // The arc takes its shape from size, origin and the two angles; cell.points is not read.
    arc->SetSize(cell.size, 0);
    arc->SetOrigin(cell.origin);
    arc->SetAngles(cell.startAngle, cell.endAngle, nullptr, nullptr);
    FillPolygon(*arc, cell);
    return arc;
}

std::unique_ptr<CCell> MakeCell(const CDxfSymbolCell& cell)
{
    switch (cell.kind) {
    case DxfSymbolCellKind::Line:
        return MakeLine(cell);
    case DxfSymbolCellKind::Polygon:
        return MakePolygon(cell);
    case DxfSymbolCellKind::Arc:
        return MakeArc(cell);
    }
    // Reached for a kind outside the three cases; AddGroups then leaves that cell out instead of
    // adding a null child.
    return nullptr;
}

} // namespace

void AddGroups(const std::vector<CDxfSymbolGroup>& groups, CCellCompo& target)
{
    for (const CDxfSymbolGroup& group : groups) {
        auto compound = std::make_unique<CCellCompoEx>();
        // Without its own pen and brush the compound keeps those it was constructed with.
        if (group.hasOwnPenAndBrush) {
            compound->Pen = SolidPen(group.penColour);
            compound->Brush = SolidBrush(group.brushColour);
        }
        for (const CDxfSymbolCell& cell : group.cells) {
            if (auto child = MakeCell(cell))
                compound->AddChild(std::move(child));
        }
        compound->SetSizeXY(group.size.x, group.size.y, 0);
        compound->SetTransformMode(group.transformMode);
        // A group that yielded no child is still added, as an empty compound.
        target.AddChild(std::move(compound));
    }
}

void CopyTo(CDxfSymbolReader& reader, CCellCompo& target)
{
    std::vector<CDxfSymbolGroup> groups;
    reader.CopyTo(groups);
    AddGroups(groups, target);
}

} // namespace DxfSymbolCellBuilder
