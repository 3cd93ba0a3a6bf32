/*
 * Exercises free functions for angles, polygons, segment and line crossings, snapping, circles and
 * coverage, mostly through tables of input and expected result. Many cases sit close to a limit,
 * such as points 0.05 apart or a gap equal to the slack, because these functions treat nearly
 * equal input as equal. Outputs passed by reference are often preset to odd values, so that a
 * write, a reset or an untouched result can be told apart.
 */
#include "GeometryFunctions.h"
#include "CPointPtrArray.h"
#include "CRect2F.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
} // namespace

TEST(AngleFunctions, NormaliseRadiansAndDegrees)
{
    struct Case {
        double angle, expected;
    };
    // The result lies from 0 up to but not including a full turn, so 2π becomes 0 and 7π becomes
    // π. The 1e12 case asks for a direct remainder, as stepping by 2π would take over a hundred
    // billion steps.
    const Case radians[] = {{-0.5, 2 * kPi - 0.5}, {2 * kPi, 0.0},
                            {7 * kPi, kPi},        {0.0, 0.0},
                            {-4 * kPi, 0.0},       {1e12, std::fmod(1e12, 2 * kPi)}};
    for (const Case& c : radians) {
        double angle = c.angle;
        // The argument is changed in place as well as returned, so a copy is passed and its range
        // is checked afterwards.
        EXPECT_NEAR(NormalizeRadian(angle), c.expected, 1e-9) << c.angle;
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 2 * kPi);
    }
    // The closed variant keeps a full turn as 2π instead of folding it to 0, and 4π also ends
    // there.
    EXPECT_DOUBLE_EQ(NormalizeRadianClosed(2 * kPi), 2 * kPi);
    EXPECT_DOUBLE_EQ(NormalizeRadianClosed(4 * kPi), 2 * kPi);
    EXPECT_NEAR(NormalizeRadianClosed(-kPi / 2), 1.5 * kPi, 1e-12);

    double degrees = -30.0;
    EXPECT_DOUBLE_EQ(NormalizeDegree(degrees), 330.0);
    degrees = 720.0;
    EXPECT_DOUBLE_EQ(NormalizeDegree(degrees), 0.0);
    // The smallest int leaves a remainder of -128, and adding 360 gives 232. Negating it first
    // would overflow, which is why it has its own case.
    const int ints[][2] = {{-720, 0}, {725, 5}, {-1, 359}, {std::numeric_limits<int>::min(), 232}};
    for (const auto& c : ints) {
        int angle = c[0];
        EXPECT_EQ(NormalizeDegreeInt(angle), c[1]) << c[0];
    }
}

TEST(AngleFunctions, NormalisingEndsForNonFiniteInput)
{
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        // A loop adding or subtracting 2π would never bring an infinity into range. The angle is
        // reset before the second call because the first one has already overwritten it.
        double angle = bad;
        EXPECT_TRUE(std::isnan(NormalizeRadian(angle)));
        angle = bad;
        EXPECT_TRUE(std::isnan(NormalizeDegree(angle)));
        // For the closed variant either NaN or 2π is accepted here; positive infinity is held to
        // NaN after the loop.
        EXPECT_TRUE(std::isnan(NormalizeRadianClosed(bad)) || NormalizeRadianClosed(bad) == 2 * kPi);
    }
    EXPECT_TRUE(std::isnan(NormalizeRadianClosed(std::numeric_limits<double>::infinity())));
}

TEST(AngleFunctions, DirectionsAreExactOnTheAxes)
{
    struct Case {
        CVector2F a, b;
        double expected;
    };
    // The angle runs counterclockwise from the positive x axis, from the first point to the
    // second. Two equal points have no direction and give 0.
    const Case cases[] = {
        {{0.0, 0.0}, {0.0, -5.0}, 1.5 * kPi},   {{5.0, 0.0}, {0.0, 0.0}, kPi},
        {{1.0, 1.0}, {1.0, 1.0}, 0.0},          {{0.0, 0.0}, {0.0, 3.0}, kPi / 2},
        {{0.0, 0.0}, {-1.0, -1.0}, 1.25 * kPi},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetDirectionAngle(c.a, c.b), c.expected) << c.b.x << "," << c.b.y;

    // The y difference comes first, then x. An x of 0.05 counts as zero, so the direction is
    // straight down, 1.5π.
    EXPECT_DOUBLE_EQ(GetAxisSnappedAngle(-5.0, 0.05), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(GetAxisSnappedAngle(0.05, -3.0), kPi);
    // The shared corner comes first. The result is the smaller angle without a sign: a quarter
    // turn, not three quarters.
    EXPECT_DOUBLE_EQ(AngleBetweenLines({0.0, 0.0}, {1.0, 0.0}, {0.0, -1.0}), kPi / 2);
    EXPECT_DOUBLE_EQ(AngleBetweenLines({0.0, 0.0}, {1.0, 0.0}, {-1.0, 0.0}), kPi);
    // The ends are 0.05 apart, so the two directions count as one, although the true angle is
    // about 0.008 radians.
    EXPECT_DOUBLE_EQ(AngleBetweenLines({0.0, 0.0}, {3.0, 3.0}, {3.05, 3.0}), 0.0);
}

TEST(AngleFunctions, OrientationAndArea)
{
    CPointPtrArray square = MakeArray({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    CPointPtrArray reversed = MakeArray({{0.0, 10.0}, {10.0, 10.0}, {10.0, 0.0}, {0.0, 0.0}});
    EXPECT_TRUE(IsCounterClockwisePoints(square, 4));
    EXPECT_FALSE(IsCounterClockwisePoints(reversed, 4));
    EXPECT_DOUBLE_EQ(GetPolygonArea(square), 100.0);
    // The area does not depend on the winding, unlike the orientation test above it, and an empty
    // array gives 0.
    EXPECT_DOUBLE_EQ(GetPolygonArea(reversed), 100.0);
    EXPECT_DOUBLE_EQ(GetPolygonArea(CPointPtrArray()), 0.0);
}

TEST(AngleFunctions, SegmentIntersectionCodes)
{
    struct Case {
        CVector2F p1, p2, p3, p4;
        int code;
        CVector2F point;
    };
    // The three "outside" codes still return where the extended lines meet, such as 20,0 beyond a
    // first segment that ends at 10. Ends 0.05 apart count as shared, and the point returned is
    // the first segment's end. The same segment reversed counts as parallel even though its ends
    // coincide.
    const Case cases[] = {
        {{0.0, 0.0}, {10.0, 0.0}, {5.0, -5.0}, {5.0, 5.0}, kSegmentsCross, {5.0, 0.0}},
        {{0.0, 0.0}, {10.0, 0.0}, {10.0, 0.05}, {20.0, 5.0}, kSegmentsShareEnd, {10.0, 0.0}},
        {{0.0, 0.0}, {10.0, 0.0}, {0.05, 0.0}, {-5.0, 5.0}, kSegmentsShareEnd, {0.0, 0.0}},
        {{0.0, 0.0}, {10.0, 0.0}, {20.0, -5.0}, {20.0, 5.0}, kCrossingOutsideFirst, {20.0, 0.0}},
        {{0.0, 0.0}, {10.0, 0.0}, {5.0, 5.0}, {5.0, 10.0}, kCrossingOutsideSecond, {5.0, 0.0}},
        {{0.0, 0.0}, {10.0, 0.0}, {20.0, 5.0}, {20.0, 10.0}, kCrossingOutsideBoth, {20.0, 0.0}},
        {{0.0, 0.0}, {10.0, 0.0}, {0.0, 5.0}, {10.0, 5.0}, kSegmentsApart, {0.0, 0.0}},  // parallel
        {{0.0, 0.0}, {10.0, 0.0}, {10.0, 0.0}, {0.0, 0.0}, kSegmentsApart, {0.0, 0.0}},  // the same segment
        {{0.0, 0.0}, {10.0, 0.0}, {3.0, 3.0}, {3.05, 3.05}, kSegmentsApart, {0.0, 0.0}}, // degenerate
    };
    for (const Case& c : cases) {
        // Starting from 99,99 shows that the output is set to 0,0 when the segments are apart, so
        // callers must look at the code before using the point.
        CVector2F out(99.0, 99.0);
        EXPECT_EQ(IntersectSegments(out, c.p1, c.p2, c.p3, c.p4), c.code) << c.p3.x << "," << c.p3.y;
        EXPECT_NEAR(out.x, c.point.x, 1e-9);
        EXPECT_NEAR(out.y, c.point.y, 1e-9);
    }
}

TEST(AngleFunctions, LineThroughRectangle)
{
    // The arguments are left, top, right, bottom with y upwards, giving a square from 0,0 to
    // 10,10.
    CRect2F rect(0.0, 10.0, 10.0, 0.0);
    CVector2F a, b;
    EXPECT_EQ(IntersectLineRect({-5.0, 5.0}, {15.0, 5.0}, rect, a, b), 2);
    EXPECT_TRUE(SamePoints({a, b}, {{0.0, 5.0}, {10.0, 5.0}}));
    // A line through a corner only: the corner counts once.
    CVector2F untouched(-1.0, -1.0);
    // The corner 0,0 lies on two sides but must be reported once, and the second output must keep
    // its old value; the returned count tells which outputs are valid.
    a = untouched;
    b = untouched;
    EXPECT_EQ(IntersectLineRect({-5.0, 5.0}, {5.0, -5.0}, rect, a, b), 1);
    EXPECT_TRUE(SamePoints({a, b}, {{0.0, 0.0}, untouched}));
    EXPECT_EQ(IntersectLineRect({-5.0, 20.0}, {15.0, 20.0}, rect, a, b), 0);
}

TEST(AngleFunctions, FeetSnapsAndCircles)
{
    // A line rising only 0.05 is treated as horizontal, so the foot takes x from the point and y
    // from the line's first point. The next case does the same for a nearly vertical line.
    EXPECT_TRUE(SamePoints({FootOfPerpendicular({0.0, 0.0}, {10.0, 0.05}, {3.0, 7.0})}, {{3.0, 0.0}}));
    EXPECT_TRUE(SamePoints({FootOfPerpendicular({4.0, 0.0}, {4.05, 10.0}, {3.0, 7.0})}, {{4.0, 7.0}}));
    EXPECT_TRUE(SamePoints({FootOfPerpendicular({0.0, 0.0}, {10.0, 10.0}, {0.0, 10.0})}, {{5.0, 5.0}}));

    CVector2F out;
    EXPECT_EQ(SnapToAxis({0.0, 0.0}, {0.0, 0.0}, {10.0, 3.0}, out), 1);
    EXPECT_TRUE(SamePoints({out}, {{10.0, 0.0}}));
    // From 3,10 to 7,7 the move is 4 across and 3 down; the result takes x from the third point
    // and y from the second.
    SnapToAxis({0.0, 0.0}, {3.0, 10.0}, {7.0, 7.0}, out);
    EXPECT_TRUE(SamePoints({out}, {{7.0, 10.0}}));

    double radius = -1.0;
    CVector2F centre;
    EXPECT_EQ(CircleThroughPoints(radius, {0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, centre),
              kCircleCounterClockwise);
    EXPECT_TRUE(SamePoints({centre}, {{5.0, 5.0}}));
    EXPECT_DOUBLE_EQ(radius, std::sqrt(50.0));
    // The same three points in the other order give the clockwise code, so the code describes the
    // order of the points. Points on one line have no circle.
    EXPECT_EQ(CircleThroughPoints(radius, {0.0, 0.0}, {0.0, 10.0}, {10.0, 0.0}, centre), kCircleClockwise);
    EXPECT_EQ(CircleThroughPoints(radius, {0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}, centre), kCircleNone);

    CVector2F a(1, 2), b(3, 4);
    SwapVectors(a, b);
    EXPECT_TRUE(SamePoints({a, b}, {{3.0, 4.0}, {1.0, 2.0}}));
}

// Segments joined with gaps up to the slack cover one; a segment shorter than
// twice the slack is covered only by one coming within the slack of it.
TEST(AngleFunctions, SegmentsCoverASegmentWithinTheSlack)
{
    // Stretches along the x axis, from and to.
    using Stretches = std::vector<std::pair<double, double>>;
    struct Case {
        const char* name;
        double length;
        Stretches along;
        // The slack is 10 in every case. Ends at 495 and 505 leave a gap of exactly 10, which is
        // covered even when rounding makes it slightly larger; 480 to 505 leaves 25, which is not.
        // A segment of 0.46 has both ends within the slack of each other, so without the rule for
        // short ones an empty list would seem to cover it.
        bool covered;
    } cases[] = {
        {"two joined with a small gap", 1000.0, {{-50.0, 495.0}, {505.0, 1050.0}}, true},
        {"a gap wider than the slack", 1000.0, {{-50.0, 480.0}, {505.0, 1050.0}}, false},
        {"a gap of the slack itself, one end a rounding short",
         1000.0,
         {{-50.0, 494.99999999999994}, {505.0, 1050.0}},
         true},
        {"short of the far end by the slack and a rounding", 1000.0, {{0.0, 989.99999999999989}}, true},
        {"short of the far end by the slack", 1000.0, {{0.0, 990.0}}, true},
        {"a short one on a segment", 0.46, {{-455.0, 0.46}}, true},
        {"a short one a few millimetres past a segment's end", 0.46, {{-455.0, -5.0}}, true},
        {"a short one with nothing under it", 0.46, {}, false},
        {"a short one far past a segment's end", 5.0, {{-455.0, -50.0}}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<CVector2F, CVector2F>> along;
        for (const auto& [from, to] : c.along)
            along.emplace_back(CVector2F(from, 0.0), CVector2F(to, 0.0));
        EXPECT_EQ(SegmentsCoverSegment(CVector2F(0.0, 0.0), CVector2F(c.length, 0.0), along, 10.0), c.covered)
            << c.name;
    }
}
