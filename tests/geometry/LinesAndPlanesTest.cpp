/*
 * Checks lines and planes held as equation coefficients, lines in space held as a point and a
 * direction, and a solver for three linear equations. Objects are built from points, planes or
 * coefficients and then asked for distances, crossings and projections with known answers. Much of
 * the attention goes to degenerate input, such as coincident points, parallel planes and vertical
 * lines. The types answer it differently: some return false, some become zero, and some give back
 * a fallback value.
 */
#include "CLine2F.h"
#include "CLine3F.h"
#include "CLineEq2F.h"
#include "CLineEq3F.h"
#include "CLinearSystem3.h"
#include "CPlane3F.h"
#include "CPlaneEq3F.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CLineEq2F, ThroughTwoPointsIsNormalised)
{
    CLineEq2F line;
    line.SetThrough(0, 0, 1000, 0);
    // The line is a*x + b*y + c = 0 with a normal of length 1, so putting a point into it gives
    // the distance directly. Here it is y = 0.
    EXPECT_DOUBLE_EQ(line.GetA(), 0.0);
    EXPECT_DOUBLE_EQ(line.GetB(), 1.0);
    EXPECT_DOUBLE_EQ(line.GetC(), 0.0);
    EXPECT_DOUBLE_EQ(line.Distance(500, 20), 20.0);
    EXPECT_TRUE(line.IsOnLine(300, 0.0005));

    line.SetThrough(3, 4, 3, 4);
    // Two equal points define no line, and all coefficients become zero instead of being divided
    // by a zero length.
    EXPECT_TRUE(line.IsZero());
    // Without a normal there is no length to divide by, and the distance falls back to the size of
    // c.
    EXPECT_DOUBLE_EQ(CLineEq2F(0, 0, -7).Distance(1, 1), 7.0);
}

TEST(CLineEq2F, AxisSolvesFallBackToTheArgument)
{
    CLineEq2F horizontal(0, 1, -5);
    // On y = 5 no single x belongs to y = 42, so the argument itself comes back. Callers cannot
    // tell this from a real solution.
    EXPECT_DOUBLE_EQ(horizontal.SolveX(42.0), 42.0);
    EXPECT_DOUBLE_EQ(horizontal.SolveY(3.0), 5.0);
    CLineEq2F vertical(1, 0, -5);
    EXPECT_DOUBLE_EQ(vertical.SolveY(17.0), 17.0);
    EXPECT_DOUBLE_EQ(vertical.SolveX(3.0), 5.0);
    EXPECT_DOUBLE_EQ(vertical.GetAt(2), -5.0);
    // Indexes 0 to 2 select a, b and c; 3 is past the end and reads as 0.
    EXPECT_DOUBLE_EQ(vertical.GetAt(3), 0.0);
}

TEST(CLine2F, CrossingOfParallelLinesNeverDividesByZero)
{
    CLine2F a(0, 1, -5), b(0, 1, -10);
    CVector2F out(7, 7);
    EXPECT_FALSE(a.IntersectWithin(out, b, 0.001));
    EXPECT_DOUBLE_EQ(out.x, 7.0); // untouched
    // Unlike the checked version above, this one always returns a point. For parallel lines the
    // zero determinant is replaced, and the numerator -5 + 10 = 5 becomes 500, far from both
    // lines.
    CVector2F far = a.Intersect(b);
    // numerators b2·c1 − c2·b1 and c2·a1 − c1·a2, times 100
    EXPECT_DOUBLE_EQ(far.x, (1 * -5 - (-10) * 1) * 100.0);
    EXPECT_DOUBLE_EQ(far.y, 0.0);
    EXPECT_TRUE(a.IsParallel(b));

    CLine2F v;
    v.SetThrough(CVector2F(5.0, -100.0), CVector2F(5.0, 100.0));
    EXPECT_TRUE(a.IntersectWithin(out, v, 0.01));
    EXPECT_NEAR(out.x, 5.0, 1e-9);
    EXPECT_NEAR(out.y, 5.0, 1e-9);
    EXPECT_FALSE(a.IsParallel(v));
}

TEST(CLine2F, ParallelTestCases)
{
    struct Case {
        CLine2F first, second;
        bool parallel;
    };
    const Case cases[] = {
        {{0.001, 1, 0}, {0.005, 1, 3}, true}, // both horizontal
        {{0.001, 1, 0}, {1, 1, 3}, false},    // only the first horizontal
        {{1, 1, 0}, {0.001, 1, 3}, false},    // only the second horizontal
        {{1, 0.001, 0}, {2, 0.005, 3}, true}, // both vertical
        {{1, 0.001, 0}, {2, 1, 3}, false},    // only the first vertical
        {{1, 2, 0}, {2, 4, 9}, true},         // same slope
        {{1, 2, 0}, {1, 2.5, 9}, false},      // different slope
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.first.IsParallel(c.second), c.parallel) << c.first.GetA() << " " << c.second.GetA();
}

TEST(CLine2F, PointTestsAndHelpers)
{
    CLine2F degenerate(0, 0, 0);
    EXPECT_FALSE(degenerate.IsPointOnLine(CVector2F(0.0, 0.0), 1.0));

    CLine2F line;
    line.SetThrough(CVector2F(0.0, 0.0), CVector2F(10.0, 10.0));
    EXPECT_TRUE(line.IsPointOnLine(CVector2F(5.0, 5.0), 0.01));
    // True means that the line does not clearly part the two points. The point 0,1 is on the other
    // side from 10,0 but only about 0.7 from the line, so it does not count as separated.
    EXPECT_FALSE(line.IsNotSeparating(CVector2F(0.0, 10.0), CVector2F(10.0, 0.0)));
    EXPECT_TRUE(line.IsNotSeparating(CVector2F(0.0, 1.0), CVector2F(10.0, 0.0)));  // one too close
    EXPECT_TRUE(line.IsNotSeparating(CVector2F(0.0, 10.0), CVector2F(0.0, 20.0))); // same side

    CLine2F foot = line.Perpendicular(CVector2F(0.0, 10.0));
    CVector2F crossing = line.Intersect(foot);
    EXPECT_NEAR(crossing.x, 5.0, 1e-9);
    EXPECT_NEAR(crossing.y, 5.0, 1e-9);

    CLine2F vertical;
    vertical.SetThrough(CVector2F(5.0, 0.0), CVector2F(5.0, 10.0));
    CVector2F point, direction;
    // The crossing must exist before the outputs can be read, hence the assertion. The direction
    // is the sum of the two normals, and a line paired with itself has no single crossing, so that
    // call fails.
    ASSERT_TRUE(line.Bisect(vertical, point, direction));
    EXPECT_NEAR(point.x, 5.0, 1e-9);
    EXPECT_NEAR(direction.x, line.GetA() + vertical.GetA(), 1e-12);
    EXPECT_FALSE(line.Bisect(line, point, direction));
    EXPECT_NEAR(vertical.XAtYZero(), 5.0, 1e-9);
}

TEST(CLineEq3F, LineWhereTwoPlanesMeet)
{
    CLineEq3F line;
    ASSERT_TRUE(line.FromPlanes(CPlaneEq3F(0, 0, 1, 0), CPlaneEq3F(1, 0, 0, 0)));
    double x, y, z, dx, dy, dz;
    line.GetPoint(x, y, z);
    line.GetDirection(dx, dy, dz);
    EXPECT_DOUBLE_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_DOUBLE_EQ(z, 0.0);
    // The planes z = 0 and x = 0 meet in the y axis. Which way along it the direction points is
    // left open, so only its size is checked.
    EXPECT_DOUBLE_EQ(std::fabs(dy), 1.0);
    EXPECT_DOUBLE_EQ(dx, 0.0);
    EXPECT_DOUBLE_EQ(dz, 0.0);

    CLineEq3F unchanged;
    unchanged.Set(1, 2, 3, 0, 0, 1);
    // The normals 0,0,1 and 0,0,2 are parallel, so the call fails and the line keeps its earlier
    // point.
    EXPECT_FALSE(unchanged.FromPlanes(CPlaneEq3F(0, 0, 1, 0), CPlaneEq3F(0, 0, 2, -5)));
    unchanged.GetPoint(x, y, z);
    EXPECT_DOUBLE_EQ(x, 1.0);

    // Planes x = 100 and y = 200: a vertical line whose 2D projection is degenerate.
    CLineEq2F projected(9, 9, 9);
    projected.SetFromPlanes(CPlaneEq3F(1, 0, 0, -100), CPlaneEq3F(0, 1, 0, -200));
    EXPECT_TRUE(projected.IsZero());
    projected.SetFromPlanes(CPlaneEq3F(0, 0, 1, 0), CPlaneEq3F(0, 0, 1, -5));
    EXPECT_TRUE(projected.IsZero());
    // Planes y = 50 and z = 0: the 2D line y = 50.
    projected.SetFromPlanes(CPlaneEq3F(0, 1, 0, -50), CPlaneEq3F(0, 0, 1, 0));
    EXPECT_NEAR(projected.Distance(123, 50), 0.0, 1e-9);
    EXPECT_NEAR(projected.Distance(123, 60), 10.0, 1e-9);
}

TEST(CLineEq3F, CrossingWithAPlane)
{
    struct Case {
        CVector3F from, to;
        CPlaneEq3F plane;
        CVector3F expected;
    };
    // The cases zero out different direction components, so the solution cannot always divide by
    // the same one. The first crossing, at height 1000, lies far beyond the two given points
    // because the line has no ends.
    const Case cases[] = {
        {{5, 6, 0}, {5, 6, 10}, {0, 0, 1, -1000}, {5, 6, 1000}}, // vertical line
        {{0, 3, 4}, {10, 3, 4}, {1, 0, 0, -7}, {7, 3, 4}},       // along x
        {{0, 0, 0}, {10, 10, 10}, {0, 0, 1, -5}, {5, 5, 5}},     // oblique
        {{1, 0, 0}, {1, 10, 10}, {0, 1, 0, -4}, {1, 4, 4}},      // dx = 0
        {{0, 0, 2}, {10, 20, 2}, {1, 1, 0, -30}, {10, 20, 2}},   // dz = 0
    };
    for (const Case& c : cases) {
        CLine3F line;
        line.SetThrough(c.from, c.to);
        CVector3F p = line.IntersectPlane(c.plane);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9);
        EXPECT_NEAR(p.z, c.expected.z, 1e-9);
    }
}

TEST(CLine3F, HeightDistanceAndProjection)
{
    CLine3F line;
    line.SetThrough(CVector3F(0, 0, 0), CVector3F(100, 0, 100));
    EXPECT_NEAR(line.ZAt(CVector2F(30.0, 0.0)), 30.0, 1e-9);
    EXPECT_NEAR(line.Distance(CVector3F(50, 10, 50)), 10.0, 1e-9);
    CLineEq2F below;
    EXPECT_TRUE(line.ProjectXYRaw(below));
    CLine3F vertical;
    vertical.SetThrough(CVector3F(1, 1, 0), CVector3F(1, 1, 5));
    EXPECT_FALSE(vertical.ProjectXYRaw(below));
    // A vertical line has no single height over a point of the plan, so 0 is returned.
    EXPECT_DOUBLE_EQ(vertical.ZAt(CVector2F(9.0, 9.0)), 0.0);
}

TEST(CLinearSystem3, PivotsAndSolves)
{
    CLinearSystem3 system;
    // First pivot 0: rows must be exchanged.  x = 1, y = 2, z = 3
    system.Set(0, 1, 1, 5, 1, 0, 1, 4, 1, 1, 0, 3);
    double x, y, z;
    system.Solve(x, y, z);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
    EXPECT_NEAR(z, 3.0, 1e-12);

    CLinearSystem3 empty;
    EXPECT_DOUBLE_EQ(*empty.GetAt(1, 3), 1.0);
    empty.Solve(x, y, z);
    // A default system has no usable solution, and at least one result is then not finite. Callers
    // have to test the results themselves before using them.
    EXPECT_FALSE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
}

TEST(CPlaneEq3F, ThroughThreePointsOnAHeight)
{
    CPlaneEq3F plane;
    plane.SetThrough3(0, 0, 1000, 500, 0, 1000, 0, 700, 1000);
    EXPECT_NEAR(plane.GetA(), 0.0, 1e-15);
    EXPECT_NEAR(plane.GetB(), 0.0, 1e-15);
    // The plane is scaled so that d is 1, not to a unit normal: -0.001 * z + 1 = 0 at z = 1000.
    // The distance therefore has to divide by the normal's length: at 1250 it is 0.25 / 0.001 =
    // 250.
    EXPECT_NEAR(plane.GetC(), -0.001, 1e-15);
    EXPECT_DOUBLE_EQ(plane.GetD(), 1.0);
    EXPECT_NEAR(plane.Distance(3, 4, 1250), 250.0, 1e-9);
    EXPECT_NEAR(plane.SolveZ(10, 10), 1000.0, 1e-9);
}

TEST(CPlane3F, SamePlaneAndSides)
{
    CPlane3F plane(1, 2, 3, 4);
    CPlane3F negated(-1, -2, -3, -4);
    // Coefficients describe the same plane when they differ only by a factor, negative ones
    // included. A zero normal describes no plane and never matches this one.
    EXPECT_TRUE(plane.IsSamePlane(negated));
    EXPECT_TRUE(plane.IsSamePlane(CPlane3F(2, 4, 6, 8)));
    EXPECT_FALSE(plane.IsSamePlane(CPlane3F(1, 2, 3, 40)));
    EXPECT_FALSE(plane.IsSamePlane(CPlane3F(0, 0, 0, 4)));

    CPlane3F floor;
    floor.SetThroughPoints(CVector3F(0, 0, 10), CVector3F(10, 0, 10), CVector3F(0, 10, 10));
    EXPECT_TRUE(floor.ContainsPoint(CVector3F(55, -3, 10)));
    EXPECT_NEAR(floor.Distance(CVector3F(1, 1, 15)), 5.0, 1e-9);
    // The first vector says which side is meant, so the answer does not depend on which way the
    // plane's own normal happens to point.
    EXPECT_TRUE(floor.IsOnSideOf(CVector3F(0, 0, 1), CVector3F(0, 0, 20)));
    EXPECT_FALSE(floor.IsOnSideOf(CVector3F(0, 0, 1), CVector3F(0, 0, 0)));
    CVector3F onPlane = floor.GetPointOnPlane();
    // Any x and y would do on a level plane, so only the height is checked.
    EXPECT_NEAR(onPlane.z, 10.0, 1e-9);

    CLineEq2F line(0, 1, -5);
    CPlane3F wall;
    wall.SetFromLine2F(line);
    // The plan line y = 5 becomes an upright plane, so the height 999 has no effect.
    EXPECT_TRUE(wall.ContainsPoint(CVector3F(100, 5, 999)));
}
