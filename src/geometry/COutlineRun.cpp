#include "COutlineRun.h"

#include "CPolylist2F.h"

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

bool COutlineRun::FollowsEdge(const CPolylist2F& other) const
{
    if (points.size() < 2)
        return false;
    std::vector<CVector2F> outline = other.Values();
    for (size_t i = 0; i < outline.size(); ++i) {
        const CVector2F& r = outline[i];
        const CVector2F& s = outline[(i + 1) % outline.size()];
        if ((r - points[0]).Length() < kSamePoint && (s - points[1]).Length() < kSamePoint)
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
