/*
 * Fills polylines from point lists and compares closed outlines whose starting point does not
 * matter.
 */
#pragma once

#include "CPolylist2F.h"
#include "TestPoints.h"

#include <vector>

// Appends to what the polyline already holds; nothing is cleared first.
inline void FillPolyline(CPolylist2F& polyline, const std::vector<CVector2F>& points)
{
    for (const CVector2F& p : points)
        polyline.AddPoint(p.x, p.y);
}

// The same points in the same cyclic order, from any start.
inline ::testing::AssertionResult SameCycle(const std::vector<CVector2F>& actual,
                                            const std::vector<CVector2F>& expected)
{
    for (size_t start = 0; start < actual.size(); ++start) {
        std::vector<CVector2F> rotated(actual.begin() + start, actual.end());
        rotated.insert(rotated.end(), actual.begin(), actual.begin() + start);
        if (SamePoints(rotated, expected, 1e-6))
            return ::testing::AssertionSuccess();
    }
    // Reached when no rotation fits, to report the difference, or when actual is empty, which
    // matches only an empty expected.
    return SamePoints(actual, expected, 1e-6);
}
