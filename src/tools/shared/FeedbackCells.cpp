/*
 * Builds rubber-band cells for a band that ResetFeedback has emptied. Lines and polylines get the
 * XOR pen mode, under which drawing the same cell twice restores the pixels beneath; copies of
 * drawings get fixed colours instead.
 */
#include "FeedbackCells.h"

#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellPrim.h"

#include <cmath>

namespace {
constexpr int kXorPen = 7;
constexpr COLORREF kCopyPen = 0x0000FF00;   // green
constexpr COLORREF kCopyBrush = 0x000000FF; // red
} // namespace

std::unique_ptr<CCellPrim> MakeXorLine(const CVector2F& a, const CVector2F& b)
{
    auto line = std::make_unique<CCellPrim>();
    line->SetType(CCellPrim::kLine);
    // The size below is absolute and loses the direction, so the start is set from the points
    // themselves. From (1000, 2000) to (4000, 0) the size is 3000 by 2000 and the origin (2500,
    // 1000).
    line->SetStartFromPoints(a, b);
    line->SetSizeXY(std::fabs(b.x - a.x), std::fabs(b.y - a.y), 0);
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

std::unique_ptr<CCellCompo> MakeXorCopy(const CCellCompo& drawing)
{
    std::unique_ptr<CCell> copy = drawing.Clone();
    auto* group = dynamic_cast<CCellCompo*>(copy.get());
    if (!group)
        return nullptr;
    // Released only once the cast has succeeded: until then `copy` frees the clone, afterwards
    // `band` does.
    copy.release();
    std::unique_ptr<CCellCompo> band(group);
    band->SetPenColor(kCopyPen, false);
    band->SetBrushColor(kCopyBrush, false);
    band->SetOwnColorFlag(1);
    return band;
}

void AddXorCopy(CCellCompo& band, const CCellCompo* drawing)
{
    if (!drawing)
        return;
    if (std::unique_ptr<CCellCompo> copy = MakeXorCopy(*drawing))
        band.AddChild(std::move(copy));
}

std::unique_ptr<CCellPoly> MakeXorBox(const CVector2F& a, const CVector2F& b)
{
    // The corners go round the box, not across it; closing adds the fourth edge.
    return MakeXorPolyline({a, CVector2F(b.x, a.y), b, CVector2F(a.x, b.y)}, true);
}

void ResetFeedback(CCellCompo& band)
{
    band.RemoveAll();
    band.SetSizeXY(1.0, 1.0, 0);
    band.SetOriginXY(0.0, 0.0);
}
