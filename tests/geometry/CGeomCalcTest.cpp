/*
 * Checks the plane geometry used on room outlines: containment, orientation, crossings, distances
 * and offsetting. Outlines are given as point arrays or as point lists, and several tests feed
 * both forms or both directions of travel to make sure the answer does not depend on them.
 * Clockwise is meant with y pointing up. Much of the expected behaviour is about tolerances, so
 * many cases lie just inside or just outside one.
 */
#include "CGeomCalc.h"
#include "CPointList2F.h"
#include "CPolylist2F.h"
#include "CPointPtrArray.h"
#include "CRect2F.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A point list filled through the array form, for the list operations.
class TestPointList : public CPointList2F {
public:
    TestPointList(std::initializer_list<CVector2F> points)
    {
        // Stores the points straight into the inherited list, exactly as given and in their order.
        for (const CVector2F& p : points)
            m_points.push_back(std::make_unique<CVector2F>(p));
    }
};

const CGeomCalc calc;

CPointPtrArray clockwiseSquare()
{
    return MakeArray({{0.0, 0.0}, {0.0, 1000.0}, {1000.0, 1000.0}, {1000.0, 0.0}});
}

CPointPtrArray counterClockwiseL()
{
    // The square from (10, 10) to (20, 20) is missing from the L, so (10, 10) is its one inward
    // corner.
    return MakeArray({{0.0, 0.0}, {20.0, 0.0}, {20.0, 10.0}, {10.0, 10.0}, {10.0, 20.0}, {0.0, 20.0}});
}

} // namespace

TEST(CGeomCalc, ContainmentByEarClippingInEitherOrientation)
{
    struct Case {
        CVector2F p;
        bool inside;
    };
    const Case square[] = {
        {{500.0, 500.0}, true},   {{0.0, 500.0}, true}, // on an edge
        {{1000.0, 1000.0}, true},                       // on a corner
        {{1000.5, 500.0}, false}, {{-3.0, -3.0}, false},
    };
    CPointPtrArray cw = clockwiseSquare();
    // The same four corners in reverse order; the answers must be the same for both.
    CPointPtrArray ccw = MakeArray({{1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}, {0.0, 0.0}});
    for (const Case& c : square) {
        EXPECT_EQ(calc.IsPointInPolygon(cw, c.p), c.inside) << c.p.x << "," << c.p.y;
        EXPECT_EQ(calc.IsPointInPolygon(ccw, c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    const Case ell[] = {{{5.0, 5.0}, true}, {{5.0, 15.0}, true}, {{15.0, 5.0}, true}, {{15.0, 15.0}, false}};
    CPointPtrArray l = counterClockwiseL();
    for (const Case& c : ell)
        EXPECT_EQ(calc.IsPointInPolygon(l, c.p), c.inside) << c.p.x << "," << c.p.y;

    // Two points enclose no area, so even a point lying between them is outside.
    EXPECT_FALSE(calc.IsPointInPolygon(MakeArray({{0.0, 0.0}, {10.0, 0.0}}), {5.0, 0.0}));
    TestPointList list{{0.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, {10.0, 0.0}};
    EXPECT_TRUE(calc.IsPointInPointList(list, {5.0, 5.0}));
    EXPECT_FALSE(calc.IsPointInPointList(list, {15.0, 5.0}));
}

// A room wrapped around a notch from below, its edges in line at the notch's
// foot and side. Clipping the ears of its ring once cut off a triangle whose
// diagonal ran below the room (crossing no edge), so points under the room,
// on the far side of that diagonal, counted as inside.
TEST(CGeomCalc, ContainmentOfARoomAroundANotchLeavesOutWhatLiesBelowIt)
{
    // (910, 0) and (1820, 0) are straight vertices, each in line with its neighbours. Left of x =
    // 1820 the room ends at y = 0, and only the part to the right reaches down to -1365.
    const std::vector<CVector2F> around = {{910, 0},     {1365, 0},     {1365, 910},   {1820, 910}, {1820, 0},
                                           {1820, -1365}, {3640, -1365}, {3640, 2730}, {0, 2730},   {0, 0}};
    struct Case {
        CVector2F p;
        bool inside;
    };
    // The first point is the midpoint of (0, 0) and (1820, -1365), the ends of the false diagonal,
    // so it catches a triangle cut off along that line.
    const Case cases[] = {
        {{910.0, -682.5}, false}, // on the line from the corner at the left to the notch's foot
        {{455.0, -100.0}, false},
        {{1592.5, 455.0}, false}, // in the notch
        {{1137.5, 455.0}, true},
        {{2730.0, 0.0}, true},
        {{455.0, 1365.0}, true},
    };
    for (const bool reversed : {false, true}) {
        std::vector<CVector2F> ring = around;
        if (reversed)
            std::reverse(ring.begin(), ring.end());
        CPointPtrArray array;
        for (const CVector2F& p : ring)
            array.Add(p);
        // The ring is also tested as a CPolylist2F, because both classes have to agree about the
        // same room.
        CPolylist2F polyline;
        for (const CVector2F& p : ring)
            polyline.AddPoint(p.x, p.y);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (reversed ? "clockwise " : "") << c.p.x << "," << c.p.y);
            EXPECT_EQ(calc.IsPointInPolygon(array, c.p), c.inside);
            EXPECT_EQ(polyline.IsPointInside(c.p, 0.1), c.inside);
        }
    }
}

TEST(CGeomCalc, Orientation)
{
    EXPECT_TRUE(calc.IsClockwise(clockwiseSquare()));
    EXPECT_FALSE(calc.IsClockwise(MakeArray({{1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}, {0.0, 0.0}})));
    // An outline without points counts as clockwise, so callers get an answer instead of an error.
    EXPECT_TRUE(calc.IsClockwise(CPointPtrArray()));
    EXPECT_FALSE(calc.IsClockwise(counterClockwiseL()));
    EXPECT_TRUE(calc.IsClockwiseList(TestPointList{{0.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}, {1.0, 0.0}}));
}

// A clockwise triangle whose long side holds many straight vertices, as left
// by inserting crossing points. Rounding takes the cosine at many of them just
// below −1; clamping that to −0.9 counted each as a turn of about 0.45 and
// made the outline read as counter-clockwise.
TEST(CGeomCalc, StraightVerticesDoNotTurnTheOrientation)
{
    const int steps = 40;
    CPointPtrArray clockwise;
    // Scaling by positive factors and shifting keep the direction and the straight side, but give
    // coordinates that binary fractions cannot hold exactly, which brings about the rounding.
    auto add = [&](double x, double y) { clockwise.Add(CVector2F(x * 1.1 + 0.13, y * 0.9 + 0.17)); };
    add(0.0, 0.0);
    add(0.0, 1000.0);
    // Adds 39 points along the side from (0, 1000) to (1000, 0), leaving out both ends, which are
    // added separately.
    for (int j = 1; j < steps; ++j)
        add(1000.0 * j / steps, 1000.0 - 1000.0 * j / steps);
    add(1000.0, 0.0);
    EXPECT_TRUE(calc.IsClockwise(clockwise));

    CPointPtrArray counterClockwise;
    // The same points backwards must read the other way, so an answer that is clockwise for
    // everything would fail here.
    for (int i = clockwise.GetSize() - 1; i >= 0; --i)
        counterClockwise.Add(*clockwise.GetAt(i));
    EXPECT_FALSE(calc.IsClockwise(counterClockwise));
}

TEST(CGeomCalc, CrossingTests)
{
    // The product is 5e-9, small enough to be returned as exactly zero; 2 × 3 is passed on
    // unchanged.
    EXPECT_DOUBLE_EQ(calc.CrossProductZero({1e-4, 0.0}, {0.0, 5e-5}), 0.0);
    EXPECT_DOUBLE_EQ(calc.CrossProductZero({2.0, 0.0}, {0.0, 3.0}), 6.0);

    // The first and third edges cross at (500, 500), which the same corners in square order do not
    // do.
    TestPointList bowTie{{0.0, 0.0}, {1000.0, 1000.0}, {1000.0, 0.0}, {0.0, 1000.0}};
    TestPointList square{{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}};
    EXPECT_TRUE(calc.HasCrossingEdge(bowTie));
    EXPECT_FALSE(calc.HasCrossingEdge(square));
    EXPECT_TRUE(calc.IsBadPolygon(bowTie));
    EXPECT_FALSE(calc.IsBadPolygon(square));
    // No edges cross here, but two corners lie only 0.5 apart, and that is enough to make the
    // polygon bad.
    EXPECT_TRUE(calc.IsBadPolygon(TestPointList{{0.0, 0.0}, {1000.0, 0.0}, {1000.5, 0.0}, {0.0, 1000.0}}));
    EXPECT_TRUE(calc.SegmentCrossesPointList(square, {-10.0, 500.0}, {500.0, 500.0}));
    // through the vertex (1000, 1000)
    EXPECT_TRUE(calc.SegmentCrossesPointList(square, {900.0, 900.0}, {1100.0, 1100.0}));
    // Both ends lie inside and no edge is reached, so being within the outline does not count as
    // crossing it.
    EXPECT_FALSE(calc.SegmentCrossesPointList(square, {100.0, 100.0}, {900.0, 900.0}));

    EXPECT_TRUE(calc.SegmentsCross({0.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}, {10.0, 0.0}));
    // The lines would meet at (15, 15), beyond the end of both segments.
    EXPECT_FALSE(calc.SegmentsCross({0.0, 0.0}, {10.0, 10.0}, {20.0, 10.0}, {30.0, 0.0}));
    CPointPtrArray open = MakeArray({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}});
    EXPECT_FALSE(calc.SegmentCrossesPolyline(open, {2.0, 5.0}, {8.0, 5.0}));
    // The edge from (10, 10) back to (0, 0) meets the segment at (5, 5); the open polyline above
    // has no such edge.
    EXPECT_TRUE(calc.SegmentCrossesPolygon(open, {2.0, 5.0}, {8.0, 5.0})); // the closing edge
}

TEST(CGeomCalc, DistancesAndSegmentTests)
{
    // A segment 0.05 long is treated as a point, which gives the 3-4-5 distance from its start.
    EXPECT_DOUBLE_EQ(calc.DistancePointSegment({0.0, 0.0}, {0.05, 0.0}, {3.0, 4.0}), 5.0);
    EXPECT_DOUBLE_EQ(calc.DistancePointSegment({0.0, 0.0}, {10.0, 0.0}, {5.0, 7.0}), 7.0);
    EXPECT_DOUBLE_EQ(calc.DistancePointSegment({0.0, 0.0}, {10.0, 0.0}, {13.0, 4.0}), 5.0); // nearer end
    // A distance of 0.05 is returned as exactly zero.
    EXPECT_DOUBLE_EQ(calc.DistancePointSegment({0.0, 0.0}, {10.0, 0.0}, {5.0, 0.05}), 0.0);

    // The end points themselves do not count as on the segment, so a segment of zero length
    // contains nothing, not even its own point.
    EXPECT_FALSE(calc.IsPointOnSegment({0.0, 0.0}, {10.0, 0.0}, {0.0, 0.0}, 0.1));
    EXPECT_FALSE(calc.IsPointOnSegment({0.0, 0.0}, {10.0, 0.0}, {10.0, 0.0}, 0.1));
    EXPECT_TRUE(calc.IsPointOnSegment({0.0, 0.0}, {10.0, 0.0}, {4.0, 0.05}, 0.1));
    EXPECT_FALSE(calc.IsPointOnSegment({3.0, 3.0}, {3.0, 3.0}, {3.0, 3.0}, 0.1));

    EXPECT_TRUE(calc.IsPointInTriangle({0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {2.0, 2.0}, 0.1));
    EXPECT_TRUE(calc.IsPointInTriangle({0.0, 0.0}, {0.0, 10.0}, {10.0, 0.0}, {2.0, 2.0}, 0.1));
    // A point on an edge counts as inside; (8, 8) lies beyond the slanted side, where x + y = 10.
    EXPECT_TRUE(calc.IsPointInTriangle({0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {5.0, 0.0}, 0.1));
    EXPECT_FALSE(calc.IsPointInTriangle({0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {8.0, 8.0}, 0.1));

    // The box is widened by 0.1 on its sides, so 10.09 is still in and 10.11 is out.
    EXPECT_TRUE(calc.IsPointInSegmentBox({0.0, 0.0}, {10.0, 0.0}, {10.09, 0.09}));
    EXPECT_FALSE(calc.IsPointInSegmentBox({0.0, 0.0}, {10.0, 0.0}, {10.11, 0.0}));
    EXPECT_TRUE(calc.IsPointBetween({5.0, 0.0}, {5.0, 10.0}, {5.0, 3.0}));
    EXPECT_FALSE(calc.IsPointBetween({5.0, 0.0}, {5.0, 10.0}, {5.0, 13.0}));
    // (3, 7) is not on the diagonal: the coordinate ranges are compared, not the distance to the
    // line.
    EXPECT_TRUE(calc.IsPointBetween({0.0, 0.0}, {10.0, 10.0}, {3.0, 7.0}));

    CVector2F out;
    EXPECT_TRUE(calc.IntersectSegments(out, {0.0, 0.0}, {10.0, 0.0}, {5.0, -5.0}, {5.0, 5.0}, 0.1));
    EXPECT_TRUE(SamePoints({out}, {{5.0, 0.0}}));
    // The lines meet at (20, 0), past the end of the first segment; the pair after it is parallel
    // and has no meeting point.
    EXPECT_FALSE(calc.IntersectSegments(out, {0.0, 0.0}, {10.0, 0.0}, {20.0, -5.0}, {20.0, 5.0}, 0.1));
    EXPECT_FALSE(calc.IntersectSegments(out, {0.0, 0.0}, {10.0, 0.0}, {0.0, 5.0}, {10.0, 5.0}, 0.1));

    // The second pair of limits is given here as 10, 0 and in the next case as 0, 10; the distance
    // is right for either order. A point inside the rectangle is at distance 0.
    EXPECT_DOUBLE_EQ(DistancePointRect({15.0, 5.0}, CRect2F(0.0, 10.0, 10.0, 0.0)), 5.0);
    EXPECT_DOUBLE_EQ(DistancePointRect({13.0, 14.0}, CRect2F(0.0, 10.0, 0.0, 10.0)), 5.0);
    EXPECT_DOUBLE_EQ(DistancePointRect({3.0, 4.0}, CRect2F(0.0, 10.0, 10.0, 0.0)), 0.0);
    EXPECT_TRUE(calc.HasNearPoints(TestPointList{{0.0, 0.0}, {5.0, 5.0}, {0.5, 0.0}}, 1.0));
}

TEST(CGeomCalc, OffsetMovesCornersOutward)
{
    CPointPtrArray square = clockwiseSquare();
    // A positive distance pushes the edges outward, so each corner moves by 100 in both x and y.
    EXPECT_EQ(calc.OffsetPolygon(square, 100.0), 0);
    EXPECT_TRUE(SamePoints(square.Values(),
                           {{-100.0, -100.0}, {-100.0, 1100.0}, {1100.0, 1100.0}, {1100.0, -100.0}}));

    // (500, 0) is a straight corner: it moves across the bottom edge only.
    CPointPtrArray withStraight =
        MakeArray({{0.0, 0.0}, {0.0, 1000.0}, {1000.0, 1000.0}, {1000.0, 0.0}, {500.0, 0.0}});
    calc.OffsetPolygon(withStraight, 100.0);
    EXPECT_TRUE(SamePoints({*withStraight.GetAt(4)}, {{500.0, -100.0}}));

    CPointPtrArray inward = clockwiseSquare();
    // The first carried point coincides with a corner and follows it to (900, 900); the second
    // matches no corner and stays where it is.
    CPointPtrArray carried = MakeArray({{1000.0, 1000.0}, {500.0, 500.0}});
    calc.OffsetPolygonWith(inward, carried, -100.0);
    EXPECT_TRUE(
        SamePoints(inward.Values(), {{100.0, 100.0}, {100.0, 900.0}, {900.0, 900.0}, {900.0, 100.0}}));
    EXPECT_TRUE(SamePoints(carried.Values(), {{900.0, 900.0}, {500.0, 500.0}}));

    // The centre is that of the bounding box, 0 to 20 in both directions, not the centre of the
    // L's area. An empty array gives the origin.
    EXPECT_TRUE(SamePoints({calc.GetBoxCentre(counterClockwiseL())}, {{10.0, 10.0}}));
    EXPECT_TRUE(SamePoints({calc.GetBoxCentre(CPointPtrArray())}, {{0.0, 0.0}}));
}
