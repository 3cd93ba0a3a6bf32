/*
 * Checks the polygon operations of a point array, the trees that order points by one coordinate,
 * and the sort and search helpers for 3D points. The polygon tests mostly use a square of side 10
 * with a tolerance of 0.1. The trees and the 3D sort work on pointers to points owned by the test,
 * so their results are compared by address.
 */
#include "CPointArray2F.h"
#include "CPointTreeNodeX.h"
#include "CPointTreeNodeY.h"
#include "PointArray3D.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

namespace {

CPointArray2F square10()
{
    return MakeArray<CPointArray2F>({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
}

} // namespace

TEST(CPointArray2F, ClipLineOrdersCrossingsFromAToB)
{
    // The crossing nearest b comes first: with a at x -5 and b at 15, x 10 precedes x 0, and
    // swapping a and b swaps them. In the last case the crossing at 10 lies 0.05 from the given
    // 10.05, so the given point stays and the new one is dropped.
    struct Case {
        CVector2F a, b;
        std::vector<CVector2F> before, after;
    };
    const Case cases[] = {
        {{-5.0, 5.0}, {15.0, 5.0}, {}, {{10.0, 5.0}, {0.0, 5.0}}},
        {{15.0, 5.0}, {-5.0, 5.0}, {}, {{0.0, 5.0}, {10.0, 5.0}}},
        // vertical: the y form
        {{5.0, -5.0}, {5.0, 15.0}, {}, {{5.0, 10.0}, {5.0, 0.0}}},
        // a segment ending inside keeps only the crossing on it
        {{5.0, 5.0}, {15.0, 5.0}, {}, {{10.0, 5.0}}},
        // points already given join the order; a duplicate of one is dropped
        {{-5.0, 5.0}, {15.0, 5.0}, {{3.0, 5.0}, {10.05, 5.0}}, {{10.05, 5.0}, {3.0, 5.0}, {0.0, 5.0}}},
    };
    CPointArray2F square = square10();
    for (const Case& c : cases) {
        CPointPtrArray points;
        for (const CVector2F& p : c.before)
            points.Add(p);
        EXPECT_EQ(square.ClipLine(points, c.a, c.b, 0.1), 1);
        EXPECT_TRUE(SamePoints(points.Values(), c.after)) << c.a.x << "," << c.a.y;
    }
}

TEST(CPointArray2F, PolygonTests)
{
    CPointArray2F square = square10();
    // A non-null start value, never dereferenced, so that the null check below proves the method
    // resets it when nothing is found.
    CVector2F* found = reinterpret_cast<CVector2F*>(1);
    EXPECT_EQ(square.FindPointNear(found, {0.0, 0.1}, 0.1), 0); // exactly 0.1 away
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(square.FindPointNear(found, {10.0, 10.05}, 0.1), 1);
    EXPECT_EQ(found, square.GetAt(2));

    EXPECT_TRUE(square.ContainsPoint({5.0, 5.0}));
    EXPECT_FALSE(square.ContainsPoint({15.0, 5.0}));
    EXPECT_FALSE(square.IsClockwise());
    square.Reverse();
    EXPECT_TRUE(square.IsClockwise());

    EXPECT_EQ(square.IsCrossedBySegment({5.0, 5.0}, {15.0, 5.0}, 0.1), 1);
    EXPECT_EQ(square.IsCrossedBySegment({2.0, 2.0}, {8.0, 8.0}, 0.1), 0);
    EXPECT_EQ(square.HasBadEdge(0.1), 0);
    // The sides (0,0)-(10,10) and (10,0)-(0,10) cross at (5, 5). The next array fails for another
    // reason: one side is 0.05 long, shorter than the tolerance.
    EXPECT_EQ(MakeArray<CPointArray2F>({{0.0, 0.0}, {10.0, 10.0}, {10.0, 0.0}, {0.0, 10.0}}).HasBadEdge(0.1),
              1);
    EXPECT_EQ(MakeArray<CPointArray2F>({{0.0, 0.0}, {10.0, 0.0}, {10.0, 0.05}, {0.0, 10.0}}).HasBadEdge(0.1),
              1);

    CVector2F centre;
    EXPECT_TRUE(SamePoints({square.GetBoxCentre(centre)}, {{5.0, 5.0}}));
    CPointArray2F grown = square10();
    grown.Offset(1.0);
    EXPECT_TRUE(SamePoints(grown.Values(), {{-1.0, -1.0}, {11.0, -1.0}, {11.0, 11.0}, {-1.0, 11.0}}));
    // This is 0.1 held as a float and widened to double, so a comparison with the double 0.1 would
    // fail.
    EXPECT_DOUBLE_EQ(CPointArray2F::GetTolerance(), 0.100000001490116119384765625);
    EXPECT_NE(dynamic_cast<CPointArray2F*>(square.Clone().get()), nullptr);
}

TEST(CPointTreeNode, CollectsLargestFirstAndEqualsInReverse)
{
    // p3 and q3 share x 3; the one inserted later must come out first.
    CVector2F p1(1.0, 9.0), p3(3.0, 1.0), p2(2.0, 5.0), q3(3.0, 7.0);
    CPointTreeNodeX byX;
    for (CVector2F* p : {&p1, &p3, &p2, &q3})
        byX.Insert(p);
    std::vector<CVector2F*> out;
    byX.Collect(out);
    EXPECT_EQ(out, (std::vector<CVector2F*>{&q3, &p3, &p2, &p1}));

    CPointTreeNodeY byY;
    for (CVector2F* p : {&p1, &p3, &p2, &q3})
        byY.Insert(p);
    out.clear();
    byY.Collect(out);
    EXPECT_EQ(out, (std::vector<CVector2F*>{&p1, &q3, &p2, &p3}));
    EXPECT_EQ(byY.GetSmaller()->GetParent(), &byY);
}

TEST(PointArray3D, SortsLexicographicallyAndFindsNearPoints)
{
    // x decides first, then y, then z: c has the smallest x, a the largest y of the rest, and z 4
    // puts d before b.
    CVector3F a(1, 2, 3), b(1, 1, 5), c(0, 9, 9), d(1, 1, 4);
    std::vector<CVector3F*> points{&a, &b, &c, &d};
    SortPointsLexicographic(points);
    EXPECT_EQ(points, (std::vector<CVector3F*>{&c, &d, &b, &a}));
    EXPECT_TRUE(HasPointNear3D(points, CVector3F(0, 9, 9.05), 0.1));
    EXPECT_FALSE(HasPointNear3D(points, CVector3F(0, 9, 9.2), 0.1));
}
