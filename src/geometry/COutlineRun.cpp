#include "COutlineRun.h"

#include "CPolylist2F.h"
#include "GeometryFunctions.h"

#include <algorithm>

// The point of the run farthest off the other's outline, of its edges'
// middles and its corners, unless none lies farther than tol (then the first
// edge's middle): a run whose first edge is a hair short, or runs a hair
// beside the other's edge or straight out from one of its corners, may still
// go on deep inside or outside it, and its farthest point tells which more
// surely than a point a tolerance off the outline. An end counts only where
// the outline's first point, off the other's outline, split the run there.
CVector2F COutlineRun::sidePoint(const CPolylist2F& other, double tol) const
{
    CVector2F farthest = (points[0] + points[1]) * 0.5;
    double farthestDistance = tol;
    const auto consider = [&](const CVector2F& p) {
        const double distance = other.DistanceToPoint(p, true);
        if (distance > farthestDistance) {
            farthestDistance = distance;
            farthest = p;
        }
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        consider(points[i]);
        consider((points[i] + points[i + 1]) * 0.5);
    }
    consider(points.back());
    return farthest;
}

bool COutlineRun::IsInside(const CPolylist2F& other, double tol) const
{
    if (points.size() < 2)
        return false;
    CVector2F m = sidePoint(other, tol);
    return other.IsPointInside(m, tol) && !other.IsPointOnOutline(m, tol);
}

namespace {

// The index of the outline's corner nearest p within tol, or the outline's size.
size_t CornerNear(const std::vector<CVector2F>& outline, const CVector2F& p, double tol)
{
    size_t nearest = outline.size();
    double best = tol;
    for (size_t i = 0; i < outline.size(); ++i)
        if ((outline[i] - p).Length() < best) {
            best = (outline[i] - p).Length();
            nearest = i;
        }
    return nearest;
}

} // namespace

bool COutlineRun::CutsAcrossCorner(const CPolylist2F& other, double tol) const
{
    if (points.size() != 2 || (points[1] - points[0]).Length() <= tol)
        return false;
    const std::vector<CVector2F> outline = other.Values();
    const size_t n = outline.size();
    const size_t from = CornerNear(outline, points[0], tol);
    const size_t to = CornerNear(outline, points[1], tol);
    if (from == n || to == n || from == to)
        return false;
    // The corners of the other between the run's ends, the shorter way round.
    const size_t forward = (to + n - from) % n;
    const size_t first = forward <= n - forward ? from : to;
    const size_t steps = std::min(forward, n - forward);
    bool farCorner = false;
    for (size_t k = 1; k < steps; ++k)
        farCorner = farCorner || DistanceToSegment(outline[(first + k) % n], points[0], points[1]) > tol;
    const CVector2F middle = (points[0] + points[1]) * 0.5;
    return farCorner && other.IsPointInside(middle, kSamePoint) &&
           !other.IsPointOnOutline(middle, kSamePoint);
}

bool COutlineRun::IsOnOutline(const CPolylist2F& other, double tol) const
{
    if (points.size() < 2)
        return false;
    return other.IsPointOnOutline(sidePoint(other, tol), tol);
}

namespace {

// Where the straight stretch of the outline starting with the edge from its
// corner `first` ends: corners lying on the line on to the next corner change
// nothing of the outline's shape, and a run along the stretch passes them.
CVector2F endOfStraightStretch(const std::vector<CVector2F>& outline, size_t first)
{
    const size_t count = outline.size();
    const CVector2F& from = outline[first];
    size_t end = (first + 1) % count;
    for (size_t passed = 1; passed + 1 < count; ++passed) {
        const size_t next = (end + 1) % count;
        if (DistanceToSegment(outline[end], from, outline[next]) >= COutlineRun::kSamePoint)
            break;
        end = next;
    }
    return outline[end];
}

// The point of the run telling which way it sets off: its second, or where
// its first edges are no longer than a few times tol, as a corner poking a
// hair out past the other's edge makes them, the first point that far on.
const CVector2F& probePoint(const std::vector<CVector2F>& points, double tol)
{
    constexpr double kProbeTolerances = 10.0;
    for (size_t i = 1; i < points.size(); ++i)
        if ((points[i] - points[0]).Length() >= kProbeTolerances * tol)
            return points[i];
    return points[1];
}

} // namespace

bool COutlineRun::FollowsEdge(const CPolylist2F& other, double tol) const
{
    if (points.size() < 2)
        return false;
    const CVector2F& probe = probePoint(points, tol);
    const CVector2F direction = probe - points[0];
    std::vector<CVector2F> outline = other.Values();
    for (size_t i = 0; i < outline.size(); ++i) {
        const CVector2F& r = outline[i];
        const CVector2F& s = outline[(i + 1) % outline.size()];
        if ((r - points[0]).Length() < kSamePoint && (s - points[1]).Length() < kSamePoint)
            return true;
        const CVector2F straightEnd = endOfStraightStretch(outline, i);
        if (direction.Dot(s - r) > 0.0 && DistanceToSegment(points[0], r, straightEnd) < tol &&
            DistanceToSegment(probe, r, straightEnd) < tol)
            return true;
    }
    return false;
}

bool COutlineRun::StartsAt(const CVector2F& p) const
{
    return !points.empty() && !used && (points[0] - p).Length() < kSamePoint;
}

void COutlineRun::AppendAllButLast(const COutlineRun& run)
{
    if (!run.points.empty())
        points.insert(points.end(), run.points.begin(), run.points.end() - 1);
}

std::list<COutlineRun>::iterator COutlineRun::Following(std::list<COutlineRun>& runs, const CVector2F& end,
                                                        const CVector2F& chainStart, double gap)
{
    auto next =
        std::find_if(runs.begin(), runs.end(), [&](const COutlineRun& run) { return run.StartsAt(end); });
    if (next != runs.end())
        return next;
    double nearest = std::min(gap, (chainStart - end).Length());
    for (auto it = runs.begin(); it != runs.end(); ++it) {
        if (it->used || it->points.empty())
            continue;
        const double distance = (it->points[0] - end).Length();
        if (distance < nearest) {
            nearest = distance;
            next = it;
        }
    }
    return next;
}
