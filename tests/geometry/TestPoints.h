/*
 * Builds point containers from literal lists and compares points coordinate by coordinate.
 * SamePoints does not use the == of CVector2F, which takes points almost 0.1 apart for equal and
 * would hide small errors.
 */
#pragma once

#include "CPointPtrArray.h"
#include "CVector2F.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// Small helpers for building point containers and comparing them in tests.

template <typename Array = CPointPtrArray> Array MakeArray(std::initializer_list<CVector2F> points)
{
    Array array;
    for (const CVector2F& p : points)
        array.Add(p);
    return array;
}

inline ::testing::AssertionResult SamePoints(const std::vector<CVector2F>& actual,
                                             const std::vector<CVector2F>& expected, double tolerance = 1e-9)
{
    // The sizes are compared first, so the loop cannot read past the end of expected. A coordinate
    // that is not a number fails, as comparing it is false.
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i)
        same = std::abs(actual[i].x - expected[i].x) <= tolerance &&
               std::abs(actual[i].y - expected[i].y) <= tolerance;
    if (same)
        return ::testing::AssertionSuccess();
    auto result = ::testing::AssertionFailure() << "got";
    for (const CVector2F& p : actual)
        result << " (" << p.x << "," << p.y << ")";
    result << " expected";
    for (const CVector2F& p : expected)
        result << " (" << p.x << "," << p.y << ")";
    return result;
}
