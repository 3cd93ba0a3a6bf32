#include "COutlineRun.h"

#include "CPolylist2F.h"
#include "GeometryFunctions.h"

#include <algorithm>

namespace {

// Within tol of an edge of the other or of one of its corners: a point a hair
// straight out from a corner lies beside neither edge, and tells no more of
// the side a run goes to than one beside an edge.
bool LiesOnOutline(const CPolylist2F& other, const CVector2F& p, double tol)
{
    return other.IsPointOnOutline(p, tol) || other.HasVertexNear(p, tol);
}

} // namespace

// The midpoint of the first edge, unless that lies on the other's outline
// and a later edge's does not: a run whose first edge is a hair short and
// runs within the tolerance of the other's edge may still go on deep inside
// or outside it, and its later edges tell which.
CVector2F COutlineRun::sidePoint(const CPolylist2F& other, double tol) const
{
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const CVector2F middle = (points[i] + points[i + 1]) * 0.5;
        if (!LiesOnOutline(other, middle, tol))
            return middle;
    }
    return (points[0] + points[1]) * 0.5;
}

bool COutlineRun::IsInside(const CPolylist2F& other, double tol) const
{
    if (points.size() < 2)
        return false;
    CVector2F m = sidePoint(other, tol);
    return other.IsPointInside(m, tol) && !other.IsPointOnOutline(m, tol);
}

bool COutlineRun::IsOnOutline(const CPolylist2F& other, double tol) const
{
    if (points.size() < 2)
        return false;
    return other.IsPointOnOutline(sidePoint(other, tol), tol);
}

bool COutlineRun::FollowsEdge(const CPolylist2F& other, double tol) const
{
    if (points.size() < 2)
        return false;
    const CVector2F direction = points[1] - points[0];
    std::vector<CVector2F> outline = other.Values();
    for (size_t i = 0; i < outline.size(); ++i) {
        const CVector2F& r = outline[i];
        const CVector2F& s = outline[(i + 1) % outline.size()];
        if ((r - points[0]).Length() < kSamePoint && (s - points[1]).Length() < kSamePoint)
            return true;
        if (direction.Dot(s - r) > 0.0 && DistanceToSegment(points[0], r, s) < tol &&
            DistanceToSegment(points[1], r, s) < tol)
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
