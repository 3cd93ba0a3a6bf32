/*
 * Feeds plain points into stairs and their parts and reads the results back for tests to compare.
 * SetStairOutline hands points to an element and PointsOf fetches them again, while PartsOf gives
 * the child parts. For drawn output, LineCells and TextCells pick a group's cells by class, and
 * PlanPoints turns a polygon cell's relative points into plan coordinates that SameStairPoints can
 * check.
 */
#pragma once

#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellText.h"
#include "CStairPolyEx.h"
#include "CStairRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Stairs and parts built from plain points, and their cells read back in
// plan coordinates.

inline std::vector<CVector2F> PointsOf(CArchiBase& element)
{
    return element.GetOutline()->Values();
}

// Points are matched by index, so the same polygon starting at another corner or running the other
// way round fails.
inline ::testing::AssertionResult SameStairPoints(const std::vector<CVector2F>& actual,
                                                  const std::vector<CVector2F>& expected,
                                                  double tolerance = 1e-6)
{
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i)
        same = std::fabs(actual[i].x - expected[i].x) <= tolerance &&
               std::fabs(actual[i].y - expected[i].y) <= tolerance;
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "got";
    for (const auto& p : actual)
        failure << " (" << p.x << ", " << p.y << ")";
    return failure;
}

inline std::vector<CStairRect*> PartsOf(CStairPolyEx& stair)
{
    std::vector<CStairRect*> parts;
    // A child that is no CStairRect gives a null entry, so the indexes still match the child list.
    for (auto& child : *stair.GetChildList())
        parts.push_back(dynamic_cast<CStairRect*>(child.get()));
    return parts;
}

// The plan points of a polygon cell directly in the group.
inline std::vector<CVector2F> PlanPoints(const CCellCompo& group, const CCellPoly& cell)
{
    std::vector<CVector2F> points;
    for (int i = 0; i < cell.Points.GetSize(); ++i) {
        const CVector2F& u = *cell.Points.GetAt(i);
        // With a group origin x of 1000, a cell origin x of 100 and a width of 200, u.x = 0.5
        // gives 1000 + 100 + 100 = 1200.
        points.emplace_back(group.GetOrigin().x + cell.GetOrigin().x + u.x * cell.GetSize().x,
                            group.GetOrigin().y + cell.GetOrigin().y + u.y * cell.GetSize().y);
    }
    return points;
}

// The polygon cells of the group after its outline and handles: the treads,
// break symbols and walking line in the order they were added.
inline std::vector<CCellPoly*> LineCells(const CCellCompo& group)
{
    std::vector<CCellPoly*> cells;
    for (int i = 2; i < group.GetChildCount(); ++i)
        if (auto* cell = dynamic_cast<CCellPoly*>(group.GetChild(i)))
            cells.push_back(cell);
    return cells;
}

inline std::vector<CCellText*> TextCells(const CCellCompo& group)
{
    std::vector<CCellText*> cells;
    for (int i = 0; i < group.GetChildCount(); ++i)
        if (auto* cell = dynamic_cast<CCellText*>(group.GetChild(i)))
            cells.push_back(cell);
    return cells;
}

inline void SetStairOutline(CArchiBase& element, const std::vector<CVector2F>& points)
{
    // The copies live only until this function returns, so SetPointArray must not keep the
    // addresses. They are taken once the vector is full, as growing it would move the points.
    std::vector<CVector2F> copies = points;
    std::vector<CVector2F*> pointers;
    for (auto& point : copies)
        pointers.push_back(&point);
    element.SetPointArray(&pointers);
}
