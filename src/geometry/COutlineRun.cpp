#include "COutlineRun.h"

#include "CPolylist2F.h"

#include <algorithm>

CVector2F COutlineRun::firstMidpoint() const
{
    return (points[0] + points[1]) * 0.5;
}

bool COutlineRun::IsInside(const CPolylist2F& other, double tol) const
{
    if (points.size() < 2)
        return false;
    CVector2F m = firstMidpoint();
    return other.IsPointInside(m, tol) && !other.IsPointOnOutline(m, tol);
}

bool COutlineRun::IsOnOutline(const CPolylist2F& other, double tol) const
{
    if (points.size() < 2)
        return false;
    return other.IsPointOnOutline(firstMidpoint(), tol);
}

namespace {

double DistanceToSegment(const CVector2F& p, const CVector2F& a, const CVector2F& b)
{
    const CVector2F ab = b - a;
    const double lengthSquared = ab.Dot(ab);
    const double t = lengthSquared > 0.0 ? std::clamp((p - a).Dot(ab) / lengthSquared, 0.0, 1.0) : 0.0;
    return (p - (a + ab * t)).Length();
}

} // namespace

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
