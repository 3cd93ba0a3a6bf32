/*
 * Turns the cursor into square vertices and checks and tidies the outline they form. Outlines are
 * treated as rings: indices wrap, so the last point joins the first without a closing repeat. The
 * crossing test and the removal of needless corners share one distance tolerance, below which a
 * point counts as lying on an edge.
 */
#include "PolygonInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kSame = 0.1;
constexpr double kParallel = 1e-9;

// Whether the direction from a to b lies within 45 degrees of the x axis.
bool nearHorizontal(const CVector2F& a, const CVector2F& b)
{
    double angle = std::atan2(b.y - a.y, b.x - a.x);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    const double quarter = std::numbers::pi / 4;
    // Each range includes its lower bound and not its upper: 45 degrees counts as vertical, 135 as
    // horizontal. Equal points give angle 0, hence horizontal.
    return angle < quarter || angle >= 7 * quarter || (angle >= 3 * quarter && angle < 5 * quarter);
}

double cross(const CVector2F& u, const CVector2F& v)
{
    return u.x * v.y - u.y * v.x;
}

double distanceToSegment(const CVector2F& p, const CVector2F& a, const CVector2F& b)
{
    CVector2F ab = b - a;
    double length2 = ab.x * ab.x + ab.y * ab.y;
    // Clamping keeps the nearest point within the segment; one without length is measured from
    // `a`, which avoids a division by zero.
    double t = length2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0, 1.0) : 0.0;
    return (p - (a + ab * t)).Length();
}

bool segmentsMeet(const CVector2F& a, const CVector2F& b, const CVector2F& c, const CVector2F& d)
{
    CVector2F r = b - a, s = d - c;
    double denominator = cross(r, s);
    // Parallel edges have no single crossing and are left to the distance test below, which also
    // finds overlaps and near touches. For (0,0)-(10,0) and (5,-5)-(5,5) the denominator is 100
    // and t and u are both 0.5: they cross.
    if (std::fabs(denominator) > kParallel) {
        double t = cross(c - a, s) / denominator;
        double u = cross(c - a, r) / denominator;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
            return true;
    }
    return distanceToSegment(a, c, d) < kSame || distanceToSegment(b, c, d) < kSame ||
           distanceToSegment(c, a, b) < kSame || distanceToSegment(d, a, b) < kSame;
}

} // namespace

CVector2F ClassifyDirection(const CVector2F& previous, const CVector2F& latest, const CVector2F& cursor)
{
    // Equal points mean there is no last edge yet to be square to.
    if (previous == latest)
        return nearHorizontal(latest, cursor) ? CVector2F(cursor.x, latest.y) : CVector2F(latest.x, cursor.y);
    // After an edge from (0, 0) to (3000, 0), a cursor at (3200, 1500) gives (3000, 1500).
    return nearHorizontal(previous, latest) ? CVector2F(latest.x, cursor.y) : CVector2F(cursor.x, latest.y);
}

bool HasSelfCrossing(const std::vector<CVector2F>& outline)
{
    const size_t count = outline.size();
    // With three edges or fewer, every pair shares a corner.
    if (count < 4)
        return false;
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            // The last edge ends where the first begins, so these two are neighbours as well.
            bool neighbours = j == i + 1 || (i == 0 && j == count - 1);
            if (neighbours)
                continue;
            if (segmentsMeet(outline[i], outline[(i + 1) % count], outline[j], outline[(j + 1) % count]))
                return true;
        }
    }
    return false;
}

std::vector<CVector2F> OutlineCorners(const std::vector<CVector2F>& points)
{
    std::vector<CVector2F> distinct;
    for (const CVector2F& p : points)
        if (distinct.empty() || !(distinct.back() == p))
            distinct.push_back(p);
    while (distinct.size() > 1 && distinct.front() == distinct.back())
        distinct.pop_back();
    bool removed = true;
    // An erase changes the neighbours and invalidates the references, so the scan starts again. Of
    // (0,0), (1000,0), (2000,0), (2000,1000) the second is dropped; three points are never reduced
    // further.
    while (removed && distinct.size() > 3) {
        removed = false;
        for (size_t i = 0; i < distinct.size(); ++i) {
            const CVector2F& before = distinct[(i + distinct.size() - 1) % distinct.size()];
            const CVector2F& after = distinct[(i + 1) % distinct.size()];
            if (distanceToSegment(distinct[i], before, after) < kSame) {
                distinct.erase(distinct.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
    }
    return distinct;
}

void MakeCounterClockwise(std::vector<CVector2F>& points)
{
    // With y up, a negative area means clockwise. Reversing also makes the last point the first; a
    // zero area keeps its order.
    if (TwiceSignedArea(points) < 0)
        std::reverse(points.begin(), points.end());
}
