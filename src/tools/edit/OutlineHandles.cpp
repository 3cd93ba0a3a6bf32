/*
 * Finds which edge midpoint or corner of a closed outline a point grabs, and answers questions
 * about the outline's shape. The pick functions scan the points in index order and return at the
 * first handle in reach, filling an EdgeHit for the caller. The run searches share one walker that
 * differs only in the step function, forward or backward. Nothing is kept between calls, and the
 * points are only read.
 */
#include "OutlineHandles.h"

#include "CGeomCalc.h"
#include "CPolylist2F.h"
#include "GeometryFunctions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OutlineHandles {

namespace {

constexpr double kSameDirection = std::numbers::pi / 360.0;
constexpr double kSamePoint = 0.1;

// Distance from the point to the square of kGrabDistance about the centre; 0 inside.
double distanceToSquare(const CVector2F& centre, const CVector2F& point)
{
    // Inside the square both differences are negative and become 0. The reach is therefore the
    // square widened by another kGrabDistance with rounded corners: an offset of (200, 0) still
    // hits, (170, 170) gives about 99 and hits, (180, 180) gives about 113 and misses.
    double dx = std::max(0.0, std::fabs(point.x - centre.x) - kGrabDistance);
    double dy = std::max(0.0, std::fabs(point.y - centre.y) - kGrabDistance);
    return std::hypot(dx, dy);
}

bool withinReach(const CVector2F& centre, const CVector2F& point)
{
    return distanceToSquare(centre, point) <= kGrabDistance;
}

int next(int index, int count)
{
    return (index + 1) % count;
}

int previous(int index, int count)
{
    // Adding count first keeps the remainder from going negative: before index 0 of 4 comes (0 + 4
    // - 1) % 4 = 3.
    return (index + count - 1) % count;
}

double directionDifference(double a, double b)
{
    // Directions just either side of the full turn are close, though their plain difference is
    // nearly 2π, so the shorter way round counts.
    double difference = std::fabs(a - b);
    return std::min(difference, 2.0 * std::numbers::pi - difference);
}

bool samePoint(const CVector2F& a, const CVector2F& b)
{
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint;
}

// Walks from `from` by `step` while the points stay in the direction of the reference.
int walkRun(const std::vector<CVector2F>& points, int origin, int from, int (*step)(int, int))
{
    int count = static_cast<int>(points.size());
    // Each candidate is measured from the origin against this first direction, not from the point
    // before it, so small bends cannot add up unnoticed. For (0,0), (100,0), (200,0), (200,100)
    // with origin 0 and from 1, point 2 fits, point 3 lies about 27 degrees off, and the result is
    // 2.
    double reference = GetDirectionAngle(points[origin], points[from]);
    int last = from;
    for (int walked = 0; walked < count; ++walked) {
        int candidate = step(last, count);
        if (candidate == origin || samePoint(points[origin], points[candidate]))
            break;
        if (directionDifference(GetDirectionAngle(points[origin], points[candidate]), reference) >
            kSameDirection)
            break;
        last = candidate;
    }
    return last;
}

bool validIndex(const std::vector<CVector2F>& points, int index)
{
    return index >= 0 && index < static_cast<int>(points.size());
}

} // namespace

bool PickOutlineEdge(const std::vector<CVector2F>& points, const CVector2F& point, EdgeHit& hit)
{
    int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        int j = next(i, count);
        if (!withinReach((points[i] + points[j]) / 2.0, point))
            continue;
        hit.start = points[i];
        hit.end = points[j];
        hit.runFirst = i;
        hit.runLast = j;
        return true;
    }
    return false;
}

int PickOutlineCorner(const std::vector<CVector2F>& points, const CVector2F& point, EdgeHit& hit)
{
    int count = static_cast<int>(points.size());
    for (int k = 0; k < count; ++k) {
        if (!withinReach(points[k], point))
            continue;
        // Only the direction points are set here; runFirst and runLast keep what the caller had in
        // them.
        hit.start = points[next(k, count)];
        hit.end = points[previous(k, count)];
        if (k % 2 != 0) // the lower-numbered neighbour first
            std::swap(hit.start, hit.end);
        return k;
    }
    return -1;
}

int FindCollinearRun(const std::vector<CVector2F>& points, int a, int b)
{
    // An index outside the outline gives 0, the same value as a run that ends at point 0.
    if (!validIndex(points, a) || !validIndex(points, b))
        return 0;
    return walkRun(points, a, b, next);
}

int FindCollinearRunBack(const std::vector<CVector2F>& points, int b, int a)
{
    if (!validIndex(points, a) || !validIndex(points, b))
        return 0;
    return walkRun(points, b, a, previous);
}

bool CheckOutline(const std::vector<CVector2F>& points)
{
    CPolylist2F outline;
    for (const CVector2F& point : points)
        outline.AddPoint(point.x, point.y);
    return CGeomCalc().HasCrossingEdge(outline);
}

bool HasMatchingEdge(const std::vector<CVector2F>& points, int a, int b)
{
    if (!validIndex(points, a) || !validIndex(points, b))
        return false;
    int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        // Edge i starts at point i, so this leaves out the edge between a and b itself, whichever
        // of the two comes first.
        if (i == a || i == b)
            continue;
        const CVector2F& p = points[i];
        const CVector2F& q = points[next(i, count)];
        // Both directions are compared, since a neighbouring stretch may run the other way.
        if ((samePoint(p, points[a]) && samePoint(q, points[b])) ||
            (samePoint(p, points[b]) && samePoint(q, points[a])))
            return true;
    }
    return false;
}

} // namespace OutlineHandles
