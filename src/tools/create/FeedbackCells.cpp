/*
 * Builds the cells that drawing tools use as rubber bands. Lines and polylines share one
 * exclusive-or raster operation, so drawing the same cell twice restores the screen.
 */
#include "FeedbackCells.h"

#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellPrim.h"

#include <cmath>

namespace {
constexpr int kXorPen = 7;
} // namespace

std::unique_ptr<CCellPrim> MakeXorLine(const CVector2F& a, const CVector2F& b)
{
    auto line = std::make_unique<CCellPrim>();
    line->SetType(CCellPrim::kLine);
    line->SetStartFromPoints(a, b);
    line->SetSizeXY(std::fabs(b.x - a.x), std::fabs(b.y - a.y), 0);
    // The size holds absolute extents and the origin the midpoint: (0,0) to (4,-2) gives 4 by 2 at
    // (2,-1). Only SetStartFromPoints sees which way the line slopes.
    line->SetOrigin((a + b) / 2.0);
    line->SetRop(kXorPen);
    return line;
}

std::unique_ptr<CCellPoly> MakeXorPolyline(const std::vector<CVector2F>& points, bool closed)
{
    auto poly = std::make_unique<CCellPoly>();
    for (const CVector2F& point : points)
        poly->Points.Add(std::make_unique<CVector2F>(point));
    poly->Close = closed;
    poly->SetSizeXY(1.0, 1.0, 0);
    poly->SetOriginXY(0.0, 0.0);
    poly->SetRop(kXorPen);
    return poly;
}

void ResetFeedback(CCellCompo& band)
{
    band.RemoveAll();
    band.SetSizeXY(1.0, 1.0, 0);
    band.SetOriginXY(0.0, 0.0);
}
