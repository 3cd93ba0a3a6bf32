#pragma once

#include "CVector3F.h"

#include <algorithm>
#include <vector>

// Ordering helpers over arrays of 3D point pointers (raw or owning), used by
// the solid shape library.

// Ascending in x, then y, then z; entries that compare equal keep their order.
// Three stable passes, by z, by y and by x.
template <typename Pointer> void SortPointsLexicographic(std::vector<Pointer>& points)
{
    auto byCoordinate = [](double CVector3F::*coordinate) {
        return
            [coordinate](const Pointer& a, const Pointer& b) { return (*a).*coordinate < (*b).*coordinate; };
    };
    std::stable_sort(points.begin(), points.end(), byCoordinate(&CVector3F::z));
    std::stable_sort(points.begin(), points.end(), byCoordinate(&CVector3F::y));
    std::stable_sort(points.begin(), points.end(), byCoordinate(&CVector3F::x));
}

// Whether some entry lies closer than tol to p.
template <typename Pointer>
bool HasPointNear3D(const std::vector<Pointer>& points, const CVector3F& p, double tol)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const Pointer& point) { return point && (*point - p).Length() < tol; });
}
