/*
 * Measures an outline's bounding box once and expresses plan points relative to it. A stair
 * constructs one box, makes its display cells through it and finally applies the same box to the
 * group, so that cells and group share one frame.
 */
#include "CStairCellBox.h"

#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CPolylist2F.h"

#include <algorithm>

CStairCellBox::CStairCellBox(const CPolylist2F& outline)
{
    std::vector<CVector2F> points = outline.Values();
    if (points.empty())
        return;
    // Starting from a real point rather than from zero keeps the origin out of the box when the
    // outline lies far from it.
    CVector2F minimum = points.front();
    CVector2F maximum = points.front();
    for (const CVector2F& point : points) {
        minimum = CVector2F(std::min(minimum.x, point.x), std::min(minimum.y, point.y));
        maximum = CVector2F(std::max(maximum.x, point.x), std::max(maximum.y, point.y));
    }
    m_centre = CVector2F((minimum.x + maximum.x) / 2.0, (minimum.y + maximum.y) / 2.0);
    m_size = CVector2F(maximum.x - minimum.x, maximum.y - minimum.y);
}

// For an outline from (0, 0) to (4000, 1000) the centre is (2000, 500), so the corner (4000, 0)
// becomes (0.5, -0.5). The test for size 0 avoids dividing by zero on a flat outline.
CVector2F CStairCellBox::Place(const CVector2F& point) const
{
    CVector2F placed(point.x - m_centre.x, point.y - m_centre.y);
    if (m_size.x != 0.0)
        placed.x /= m_size.x;
    if (m_size.y != 0.0)
        placed.y /= m_size.y;
    return placed;
}

void CStairCellBox::placeInto(CCellPoly& cell, const std::vector<CVector2F>& points) const
{
    for (const CVector2F& point : points)
        cell.Points.Add(Place(point));
}

std::unique_ptr<CCellPoly> CStairCellBox::MakePolyline(const std::vector<CVector2F>& points,
                                                       COLORREF penColour, COLORREF brushColour) const
{
    auto cell = std::make_unique<CCellPoly>();
    cell->Pen = LOGPEN{PS_SOLID, {1, 1}, penColour};
    cell->Brush = LOGBRUSH{BS_SOLID, brushColour, HS_CROSS};
    cell->Close = false;
    cell->Fill = false;
    cell->Rop = 13;
    placeInto(*cell, points);
    return cell;
}

std::unique_ptr<CCellPoly> CStairCellBox::MakeOutline(const std::vector<CVector2F>& points, bool fill,
                                                      COLORREF fillColour) const
{
    auto cell = std::make_unique<CCellPoly>();
    cell->Pen = LOGPEN{PS_SOLID, {1, 1}, kOutlineColour};
    cell->Brush = LOGBRUSH{BS_SOLID, fillColour, HS_CROSS};
    cell->Close = true;
    cell->Fill = fill;
    cell->Rop = 13;
    placeInto(*cell, points);
    return cell;
}

void CStairCellBox::ApplyTo(CCellCompo& group) const
{
    group.SetSize(m_size, 1);
    group.SetOrigin(m_centre);
}
