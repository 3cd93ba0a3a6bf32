/*
 * Answers questions about points, segments and closed outlines, and moves polygon corners outward
 * or inward. Array and list arguments are first copied into plain vectors. The tests for a point
 * in an outline share ClipEars, which cuts the outline into triangles and asks about each; the
 * offset methods use such a test to learn which side of a corner is inside. Many decisions rest on
 * the sign of a cross product, negative for a right turn, and CrossProductZero first flattens tiny
 * values to zero.
 */
#include "CGeomCalc.h"

#include "CLine2F.h"
#include "CPointList2F.h"
#include "CPointPtrArray.h"
#include "CRect2F.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CGeomCalc g_GeomCalc;
CGeomCalc g_GeomCalcPoly;

namespace {

double cross(const CVector2F& u, const CVector2F& v)
{
    return u.Cross(v);
}

// Visits every edge of the closed outline: (p0, p1), …, (pn−1, p0).
template <typename Visit> bool anyEdge(std::span<const CVector2F> outline, Visit visit)
{
    // The modulo joins the last point to the first. An empty outline has no edges, and a single
    // point has one edge, to itself.
    for (size_t i = 0; i < outline.size(); ++i)
        if (visit(outline[i], outline[(i + 1) % outline.size()]))
            return true;
    return false;
}

bool isDistinct(const CVector2F& p, const CVector2F& q)
{
    return (p - q).Length() > 0.0;
}

// Non-null point entries of an array, for moving them in place.
std::vector<CVector2F*> cornersOf(CPointPtrArray& points)
{
    std::vector<CVector2F*> corners;
    for (int i = 0; i < points.GetSize(); ++i)
        if (points.GetAt(i))
            corners.push_back(points.GetAt(i));
    return corners;
}

// Keeps the order of the pointers, so index k means the same corner in both, and moving corners
// through the pointers leaves these copies alone.
std::vector<CVector2F> valuesOf(const std::vector<CVector2F*>& corners)
{
    std::vector<CVector2F> values;
    for (const CVector2F* corner : corners)
        values.push_back(*corner);
    return values;
}

// Whether another point of the ring lies inside the ear a–b–c or on its
// diagonal a–c: the diagonal then runs outside the ring (or through its
// boundary) although it crosses no edge, and clipping the ear would take in
// what lies outside.
bool earTakesInAPoint(const std::vector<CVector2F>& ring, const CVector2F& a, const CVector2F& b,
                      const CVector2F& c)
{
    // Carries the ear's orientation, so the side tests below work for either turning direction.
    const double turn = cross(b - a, c - a) < 0.0 ? -1.0 : 1.0;
    for (const CVector2F& p : ring) {
        // The ear's own corners, and other ring points at the same place, must not block it.
        if (!isDistinct(p, a) || !isDistinct(p, b) || !isDistinct(p, c))
            continue;
        // For a (0,0), b (0,4), c (4,0), the point (2,2) lies on side b–c and does not block the
        // ear, since that test is strict. The point (2,0) lies on the diagonal a–c and does.
        if (cross(b - a, p - a) * turn > 0.0 && cross(c - b, p - b) * turn > 0.0 &&
            cross(a - c, p - c) * turn >= 0.0)
            return true;
    }
    return false;
}

} // namespace

// Cuts corner b off the ring whenever a, b, c form an ear, and stops with true as soon as earHolds
// accepts one. A convex square is cut into two triangles; then two points remain and the result is
// false. The ring is a copy, so the caller's outline stays whole.
bool CGeomCalc::ClipEars(std::vector<CVector2F> ring, const EarTest& isEar, const EarHolds& earHolds)
{
    size_t position = 0;
    size_t lastPassCount = 0;
    for (;;) {
        if (ring.size() < 3)
            return false;
        if (position >= ring.size()) {
            // A full pass that cut nothing cannot be followed by a better one, so this ends the
            // loop for rings without ears.
            if (ring.size() == lastPassCount)
                return false;
            lastPassCount = ring.size();
            position = 0;
        }
        const size_t n = ring.size();
        const size_t ib = (position + 1) % n;
        const size_t ic = (position + 2) % n;
        const CVector2F a = ring[position];
        const CVector2F b = ring[ib];
        const CVector2F c = ring[ic];
        const CVector2F d = ring[(position + 3) % n];
        ++position; // at b, or past the tail when a was the tail
        if (!isEar(a, b, c, d) || earTakesInAPoint(ring, a, b, c))
            continue;
        if (earHolds(a, b, c))
            return true;
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ib));
        // Erasing b shifts c down by one unless c had wrapped to the front. With five points and a
        // at 2, c moves from 4 to 3; with a at 3, b is the last point and c stays at 0.
        position = ic > ib ? ic - 1 : ic; // continue at c
    }
}

std::vector<CGeomCalc::Ear> CGeomCalc::EarsOf(std::vector<CVector2F> ring, const EarTest& isEar)
{
    std::vector<Ear> ears;
    ClipEars(std::move(ring), isEar, [&](const CVector2F& a, const CVector2F& b, const CVector2F& c) {
        ears.push_back({a, b, c});
        // False keeps ClipEars going, so all ears are collected. If clipping gets stuck, the ears
        // found so far are returned.
        return false;
    });
    return ears;
}

bool CGeomCalc::IsPointInPointList(const CPointList2F& list, CVector2F p) const
{
    std::vector<CVector2F> outline = list.Values();
    // Only right turns count as ears and the list is used in its own order, so it has to run
    // clockwise. Crossings are tested against the whole outline, not the shrinking ring.
    auto isEar = [&](const CVector2F& a, const CVector2F& b, const CVector2F& c, const CVector2F&) {
        return CrossProductZero(b - a, c - a) < 0.0 && !SegmentCrossesOutline(outline, a, c);
    };
    auto holds = [&](const CVector2F& a, const CVector2F& b, const CVector2F& c) {
        // Points on the border count as inside. The tolerance applies to the cross product, so the
        // distance it allows shrinks as the edge gets longer.
        auto near = [](double v) { return v < 0.0 || std::fabs(v) < kTolerance; };
        return near(CrossProductZero(b - a, p - a)) && near(CrossProductZero(c - b, p - b)) &&
               near(CrossProductZero(a - c, p - c));
    };
    return ClipEars(outline, isEar, holds);
}

bool CGeomCalc::IsPointInPolygon(const CPointPtrArray& points, const CVector2F& p) const
{
    return isPointInPolygonValues(points.Values(), p);
}

bool CGeomCalc::isPointInPolygonValues(const std::vector<CVector2F>& points, const CVector2F& p) const
{
    std::vector<CVector2F> ring = points;
    // Either direction is accepted: the ring is turned clockwise here because the ear test below
    // wants right turns.
    if (!IsClockwiseOutline(points))
        std::reverse(ring.begin(), ring.end());
    // Beyond the right turn and the free diagonal, the point d after c must not lie on b's side of
    // the diagonal. When three points are left, d is a itself and the product is zero, which
    // passes.
    auto isEar = [&](const CVector2F& a, const CVector2F& b, const CVector2F& c, const CVector2F& d) {
        return cross(b - a, c - a) < 0.0 && !SegmentCrossesOutline(ring, a, c) && cross(a - c, d - c) >= 0.0;
    };
    auto holds = [&](const CVector2F& a, const CVector2F& b, const CVector2F& c) {
        auto near = [](double v) { return v < 0.0 || std::fabs(v) < kTolerance; };
        return near(cross(b - a, p - a)) && near(cross(c - b, p - b)) && near(cross(a - c, p - c));
    };
    return ClipEars(ring, isEar, holds);
}

bool CGeomCalc::SegmentCrossesPolygon(const CPointPtrArray& points, const CVector2F& a,
                                      const CVector2F& b) const
{
    std::vector<CVector2F> p = points.Values();
    if (p.size() < 2)
        return false;
    // The polyline test leaves out the closing edge from the last point to the first, so it is
    // added here.
    return SegmentCrossesPolyline(points, a, b) || SegmentsCross(p.back(), p.front(), a, b);
}

bool CGeomCalc::SegmentCrossesPolyline(const CPointPtrArray& points, const CVector2F& a,
                                       const CVector2F& b) const
{
    std::vector<CVector2F> p = points.Values();
    for (size_t i = 0; i + 1 < p.size(); ++i)
        if (SegmentsCross(p[i], p[i + 1], a, b))
            return true;
    return false;
}

bool CGeomCalc::SegmentsCross(const CVector2F& p1, const CVector2F& p2, const CVector2F& p3,
                              const CVector2F& p4) const
{
    double d1 = CrossProductZero(p2 - p1, p3 - p1);
    double d2 = CrossProductZero(p2 - p1, p4 - p1);
    double d3 = CrossProductZero(p4 - p3, p1 - p3);
    double d4 = CrossProductZero(p4 - p3, p2 - p3);
    // Each segment must have its ends strictly on both sides of the other, so touching or
    // collinear segments do not cross. (0,0)–(4,4) and (0,4)–(4,0) give products of 16 and −16
    // both times and do.
    return d1 * d2 < 0.0 && d3 * d4 < 0.0;
}

bool CGeomCalc::IsPointBetween(const CVector2F& a, const CVector2F& b, const CVector2F& q) const
{
    auto within = [](double u, double v) { return std::fabs(u - v) < kMargin; };
    double f = 0.0;
    // On a nearly vertical or horizontal segment the differences along the short axis are mere
    // rounding noise, so only the long axis decides. Otherwise this is a box test that does not
    // ask whether q is on the line: (2,1) passes for (0,0)–(4,4).
    if (within(a.x, q.x) && within(b.x, q.x))
        f = (a.y - q.y) * (b.y - q.y);
    else if (within(a.y, q.y) && within(b.y, q.y))
        f = (a.x - q.x) * (b.x - q.x);
    else
        return (a.x - q.x) * (b.x - q.x) <= 0.0 && (a.y - q.y) * (b.y - q.y) <= 0.0;
    return f < 0.0 || std::fabs(f) < kMargin;
}

double CGeomCalc::CrossProductZero(CVector2F u, CVector2F v) const
{
    double value = cross(u, v);
    // Nearly collinear points give exactly zero, so callers can multiply two results and compare
    // signs without rounding deciding the case.
    return std::fabs(value) < kCrossZero ? 0.0 : value;
}

bool CGeomCalc::SegmentCrossesPointList(const CPointList2F& list, CVector2F a, CVector2F c) const
{
    return SegmentCrossesOutline(list.Values(), a, c);
}

bool CGeomCalc::SegmentCrossesOutline(std::span<const CVector2F> outline, const CVector2F& a,
                                      const CVector2F& c) const
{
    return anyEdge(outline, [&](const CVector2F& p, const CVector2F& q) {
        double d1 = CrossProductZero(p - q, a - q);
        double d2 = CrossProductZero(p - q, c - q);
        // The edge's ends must lie strictly on both sides of a–c, while a or c may rest on the
        // edge. An edge that starts or ends at a or c gives zero here, so a diagonal between two
        // corners does not cross the edges that meet it.
        if (d1 * d2 <= 0.0 && CrossProductZero(a - c, p - c) * CrossProductZero(a - c, q - c) < 0.0)
            return true;
        // A–C runs through the vertex P or Q.
        if (isDistinct(p, a) && isDistinct(p, c) && std::fabs(CrossProductZero(p - c, a - c)) < kMargin &&
            d1 * d2 < 0.0)
            return true;
        return isDistinct(q, a) && isDistinct(q, c) && std::fabs(CrossProductZero(q - c, a - c)) < kMargin &&
               CrossProductZero(q - p, a - p) * CrossProductZero(q - p, c - p) < 0.0;
    });
}

bool CGeomCalc::SegmentCrossesEdge(const CVector2F& q, const CVector2F& s, const CVector2F& a,
                                   const CVector2F& b, double tol, EdgeTouch touch) const
{
    double d1 = CrossProductZero(a - s, q - s);
    double d2 = CrossProductZero(b - s, q - s);
    // Decides whether an end of a–b lying on the line q–s may still count as a crossing. The two
    // tests below handle a–b running through q or s, with `tol` measured on the cross product.
    bool straddles = touch == kTouchingTriesCrossing ? d1 * d2 <= 0.0 : d1 * d2 < 0.0;
    if (straddles && CrossProductZero(q - b, a - b) * CrossProductZero(s - b, a - b) < 0.0)
        return true;
    if (isDistinct(q, a) && isDistinct(q, b) && std::fabs(CrossProductZero(a - b, q - b)) < tol &&
        d1 * d2 < 0.0)
        return true;
    return isDistinct(s, a) && isDistinct(s, b) && std::fabs(CrossProductZero(a - b, s - b)) < tol &&
           CrossProductZero(a - q, s - q) * CrossProductZero(b - q, s - q) < 0.0;
}

double CGeomCalc::DistancePointSegment(CVector2F a, CVector2F b, CVector2F q) const
{
    // Ends this close give no usable line, so the segment is treated as a point.
    if ((a - b).Length() < kMargin)
        return (a - q).Length();
    CLine2F line;
    line.SetThrough(a, b);
    double h = line.DistanceTo(q);
    if (h < kMargin)
        h = 0.0;
    // The perpendicular distance holds only while its foot is on the segment. For (0,0)–(10,0),
    // the point (3,4) gives 4; for (13,4) the foot is past the end and the nearer end gives 5.
    CVector2F foot = line.Intersect(line.Perpendicular(q));
    if (IsPointInSegmentBox(a, b, foot))
        return h;
    return std::min((a - q).Length(), (b - q).Length());
}

bool CGeomCalc::IsPointInSegmentBox(const CVector2F& a, const CVector2F& b, const CVector2F& q) const
{
    // The margin widens the box, so that a horizontal or vertical segment, whose box has no
    // thickness, still takes in points on it.
    return !(q.x - std::max(a.x, b.x) >= kMargin || std::min(a.x, b.x) - q.x >= kMargin ||
             q.y - std::max(a.y, b.y) >= kMargin || std::min(a.y, b.y) - q.y >= kMargin);
}

bool CGeomCalc::IsClockwise(const CPointPtrArray& points) const
{
    return IsClockwiseOutline(points.Values());
}

bool CGeomCalc::IsClockwiseList(const CPointList2F& list) const
{
    return IsClockwiseOutline(list.Values());
}

// Sums the turning angles: −2π for a counter-clockwise outline, 2π for a
// clockwise one.
bool CGeomCalc::IsClockwiseOutline(std::span<const CVector2F> outline) const
{
    const size_t n = outline.size();
    double sum = 0.0;
    for (size_t k = 0; k < n; ++k) {
        const CVector2F& a = outline[k];
        const CVector2F& b = outline[(k + 1) % n];
        const CVector2F& c = outline[(k + 2) % n];
        double cosine = (c - b).Dot(a - b);
        // Coincident neighbours have length zero; skipping the division keeps NaN out of the sum.
        if (double length = Distance(c, b); length != 0.0)
            cosine /= length;
        if (double length = Distance(a, b); length != 0.0)
            cosine /= length;
        // Rounding can take the cosine of a straight corner just past ±1.
        cosine = std::clamp(cosine, -1.0, 1.0);
        // A straight corner adds nothing; each corner of a square adds a quarter turn, and four
        // make 2π.
        double turn = std::numbers::pi - std::acos(cosine);
        if (CrossProductZero(b - a, c - a) >= 0.0)
            sum -= turn;
        else
            sum += turn;
    }
    return sum >= 0.0;
}

double CGeomCalc::Distance(const CVector2F& p, const CVector2F& q) const
{
    return std::sqrt((p - q).Dot(p - q));
}

bool CGeomCalc::IsBadPolygon(const CPointList2F& list) const
{
    if (HasNearPoints(list, kMinimumEdge))
        return true;
    std::vector<CVector2F> outline = list.Values();
    return anyEdge(outline, [&](const CVector2F& p, const CVector2F& q) {
        // Neighbouring edges do not count as crossing, because the shared corner makes the
        // deciding product zero.
        return SegmentCrossesOutline(outline, p, q) || Distance(p, q) < kMinimumEdge;
    });
}

CVector2F CGeomCalc::GetBoxCentre(const CPointPtrArray& points) const
{
    std::vector<CVector2F> p = points.Values();
    if (p.empty())
        return {0.0, 0.0};
    CRect2F box(p);
    return {(box.left + box.right) / 2.0, (box.bottom + box.top) / 2.0};
}

// The displacement of each corner, all from the positions before any moves.
std::vector<CVector2F> CGeomCalc::offsetDisplacements(const std::vector<CVector2F>& corners, double d,
                                                      bool probeInward) const
{
    const size_t n = corners.size();
    auto scaledUnit = [d](CVector2F v) {
        double length = v.Length();
        if (length > kTolerance)
            v /= length;
        return v * d;
    };
    std::vector<CVector2F> moves;
    for (size_t k = 0; k < n; ++k) {
        const CVector2F& p = corners[k];
        // Both vectors point from a neighbour to the corner with length d. At corner (0,0) with
        // neighbours (0,4) and (4,0) and d = 1 they sum to (−1,−1), which moves both edges out by
        // 1.
        CVector2F r = scaledUnit(p - corners[(k + n - 1) % n]);
        CVector2F s = scaledUnit(p - corners[(k + 1) % n]);
        CVector2F q = r + s;
        if (q.Length() < kTolerance) // a straight corner
            q = CVector2F(r.y, r.x);
        CVector2F t = q;
        if (double length = q.Length(); length != 0.0)
            t /= length;
        // A probe one unit away tells which side is inside, since the sum points inward at a
        // reflex corner. With probeInward false, an inside probe turns the move outward, whatever
        // the sign of d; with a negative d and true, the moves go inward.
        CVector2F probe = probeInward ? p - t : p + t;
        moves.push_back(isPointInPolygonValues(corners, probe) ? q * -1.0 : q);
    }
    return moves;
}

int CGeomCalc::OffsetPolygonWith(CPointPtrArray& points, CPointPtrArray& carried, double d) const
{
    std::vector<CVector2F*> corners = cornersOf(points);
    std::vector<CVector2F> moves = offsetDisplacements(valuesOf(corners), d, d < 0.0);
    std::vector<CVector2F*> others = cornersOf(carried);
    for (size_t k = 0; k < corners.size(); ++k) {
        // Carried points are matched with the corner's old place, so they have to move before the
        // corner does.
        for (CVector2F* other : others)
            if (*other == *corners[k])
                *other += moves[k];
        *corners[k] += moves[k];
    }
    return 0;
}

int CGeomCalc::OffsetPolygon(CPointPtrArray& points, double d) const
{
    std::vector<CVector2F*> corners = cornersOf(points);
    // The false makes corners move outward for a negative d too; OffsetPolygonWith is the one that
    // shrinks.
    std::vector<CVector2F> moves = offsetDisplacements(valuesOf(corners), d, false);
    for (size_t k = 0; k < corners.size(); ++k)
        *corners[k] += moves[k];
    return 0;
}

bool CGeomCalc::HasNearPoints(const CPointList2F& list, double minimum) const
{
    std::vector<CVector2F> p = list.Values();
    // Compares all pairs, not just neighbours, so with a positive minimum a list that repeats its
    // first point at the end is reported.
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if (Distance(p[i], p[j]) < minimum)
                return true;
    return false;
}

bool CGeomCalc::IsPointOnSegment(const CVector2F& a, const CVector2F& b, const CVector2F& q, double t) const
{
    CLine2F line;
    line.SetThrough(a, b);
    if (line.GetA() == 0.0 && line.GetB() == 0.0)
        return false;
    // The dot product is negative only while q lies between the ends, so the ends themselves do
    // not count as on the segment.
    return line.DistanceTo(q) < t && (a - q).Dot(b - q) < 0.0;
}

bool CGeomCalc::IsPointInTriangle(const CVector2F& a, const CVector2F& b, const CVector2F& c,
                                  const CVector2F& p, double t) const
{
    double c1 = CrossProductZero(b - a, p - a);
    double c2 = CrossProductZero(c - b, p - b);
    double c3 = CrossProductZero(a - c, p - c);
    // Equal signs mean inside for either turning direction; points on a side are left to the tests
    // below.
    if ((c1 > 0.0 && c2 > 0.0 && c3 > 0.0) || (c1 < 0.0 && c2 < 0.0 && c3 < 0.0))
        return true;
    return IsPointOnSegment(a, b, p, t) || IsPointOnSegment(b, c, p, t) || IsPointOnSegment(c, a, p, t);
}

bool CGeomCalc::IntersectSegments(CVector2F& out, const CVector2F& a, const CVector2F& b, const CVector2F& c,
                                  const CVector2F& d, double t) const
{
    CLine2F first, second;
    first.SetThrough(a, b);
    second.SetThrough(c, d);
    if (!first.IntersectWithin(out, second, t))
        return false;
    auto inGrownBox = [&](const CVector2F& p, const CVector2F& q) {
        return out.x >= std::min(p.x, q.x) - t && out.x <= std::max(p.x, q.x) + t &&
               out.y >= std::min(p.y, q.y) - t && out.y <= std::max(p.y, q.y) + t;
    };
    // The point found belongs to the endless lines, so it must also lie in both segments' boxes,
    // grown by t. `out` already holds it even when this gives false.
    return inGrownBox(a, b) && inGrownBox(c, d);
}

bool CGeomCalc::HasCrossingEdge(const CPointList2F& list) const
{
    std::vector<CVector2F> outline = list.Values();
    return anyEdge(outline, [&](const CVector2F& p, const CVector2F& q) {
        return SegmentCrossesOutline(outline, p, q);
    });
}

double DistancePointRect(const CVector2F& p, const CRect2F& rect)
{
    auto outside = [](double v, double low, double high) {
        if (v < low)
            return low - v;
        return v > high ? v - high : 0.0;
    };
    // min and max accept a rectangle whose sides are swapped. Inside it both distances are zero;
    // for sides at 0 and 10, the point (13,14) gives 3 and 4, hence 5.
    double dx = outside(p.x, std::min(rect.left, rect.right), std::max(rect.left, rect.right));
    double dy = outside(p.y, std::min(rect.bottom, rect.top), std::max(rect.bottom, rect.top));
    if (dy == 0.0)
        return dx;
    if (dx == 0.0)
        return dy;
    return std::sqrt(dx * dx + dy * dy);
}
