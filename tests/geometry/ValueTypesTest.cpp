/*
 * Pins down the arithmetic of the point, vector and rectangle types, above all at its limits: the
 * tolerance for equal points, divisors too small to use, numbers that do not fit an integer, and
 * rectangles with swapped sides. Results that should be exact are compared with EXPECT_DOUBLE_EQ,
 * those that pass through sine and cosine with a small margin.
 */
#include "CPoint2F.h"
#include "CRect2F.h"
#include "CVector2F.h"
#include "CVector3F.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

TEST(CVector2F, EqualityUsesTheCoincidenceTolerance)
{
    struct Case {
        CVector2F a, b;
        bool equal;
    };
    // The tolerance applies to each axis and is exclusive: a difference of 0.1 in x is unequal,
    // while 0.0999 in both is equal although the points lie about 0.14 apart.
    const Case cases[] = {
        {{0.0, 0.0}, {0.1, 0.0}, false},
        {{0.0, 0.0}, {0.0999, 0.0999}, true},
        {{5.0, 5.0}, {5.0, 5.2}, false},
        {{-3.0, 2.0}, {-3.05, 2.05}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.b.x << "," << c.b.y;
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(CVector2F, GuardedDivisionsKeepTheValue)
{
    CVector2F v(6.0, 9.0);
    // One zero component in the divisor is enough to leave both coordinates as they were, so v is
    // still (6, 9) when the last division makes it (2, 3).
    CVector2F q = v.Divide(CVector2F(0.0, 5.0));
    EXPECT_DOUBLE_EQ(q.x, 6.0);
    EXPECT_DOUBLE_EQ(q.y, 9.0);
    v.DivideBy(CVector2F(3.0, 0.0));
    EXPECT_DOUBLE_EQ(v.x, 6.0);
    v /= 0.0;
    EXPECT_DOUBLE_EQ(v.y, 9.0);
    v.DivideBy(CVector2F(3.0, 3.0));
    EXPECT_DOUBLE_EQ(v.x, 2.0);
    EXPECT_DOUBLE_EQ(v.y, 3.0);
}

TEST(CVector2F, ConvertsToDevicePointsByTruncation)
{
    // Truncation goes towards zero, so -0.7 becomes 0, not -1.
    EXPECT_EQ(CVector2F(-0.7, 2.9).ToPoint(), (CPoint{0, 2}));
    // In C++ converting a double outside the integer's range is undefined, so such values end at
    // the nearest limit. Not a number gives 0, and the other coordinate is still converted.
    EXPECT_EQ(CVector2F(1e20, -1e20).ToPoint(), (CPoint{INT32_MAX, INT32_MIN}));
    EXPECT_EQ(CVector2F(NAN, 3.5).ToPoint(), (CPoint{0, 3}));
}

TEST(CVector2F, RotatesCounterClockwise)
{
    CVector2F turned = CVector2F(1.0, 0.0).RotateAbout(CVector2F(0.0, 0.0), std::numbers::pi / 2);
    EXPECT_NEAR(turned.x, 0.0, 1e-12);
    EXPECT_NEAR(turned.y, 1.0, 1e-12);
    // The roles are swapped here: the argument is the point that turns and the object is the
    // centre, so the result matches the one above.
    CVector2F same = CVector2F(0.0, 0.0).RotatePointAbout(CVector2F(1.0, 0.0), std::numbers::pi / 2);
    EXPECT_NEAR(same.x, 0.0, 1e-12);
    EXPECT_NEAR(same.y, 1.0, 1e-12);

    CVector2F m(1.0, 2.0);
    // x becomes 0*1 - 1*2 = -2 and y becomes 1*1 + 0*2 = 1. The new y needs the old x; with the
    // new one it would be -2.
    m.Transform(0.0, -1.0, 1.0, 0.0);
    EXPECT_DOUBLE_EQ(m.x, -2.0);
    EXPECT_DOUBLE_EQ(m.y, 1.0);
    EXPECT_DOUBLE_EQ(CVector2F(1.0, 0.0).Cross(CVector2F(0.0, 1.0)), 1.0);
}

// A damaged drawing may give an angle that is not a number, or a huge one:
// the point comes out as the cosine and sine make it, never through a cast
// the number does not fit.
TEST(CVector2F, AnAngleThatIsNotANumberOrHugeTurnsWithoutACast)
{
    EXPECT_TRUE(std::isnan(CVector2F(1.0, 0.0).RotateAbout(CVector2F(0.0, 0.0), NAN).x));
    EXPECT_TRUE(std::isnan(CVector2F(1.0, 0.0).RotateAbout(CVector2F(0.0, 0.0), INFINITY).x));
    // The direction after so large an angle is not checked, only that the length stays 1, as it
    // does for a cosine and sine of the same angle.
    const CVector2F far = CVector2F(1.0, 0.0).RotateAbout(CVector2F(0.0, 0.0), 1e300);
    EXPECT_NEAR(far.Length(), 1.0, 1e-9);
}

TEST(CVector3F, NormalOfParallelVectorsIsZero)
{
    CVector3F n = CVector3F(1, 0, 0).Normal(CVector3F(0, 1, 0));
    EXPECT_DOUBLE_EQ(n.z, 1.0);
    // The cross product has length 12 and is scaled to 1. For parallel vectors it is zero and
    // stays so, as there is no length to divide by.
    CVector3F scaled = CVector3F(3, 0, 0).Normal(CVector3F(0, 4, 0));
    EXPECT_DOUBLE_EQ(scaled.Length(), 1.0);
    CVector3F parallel = CVector3F(1, 2, 3).Normal(CVector3F(2, 4, 6));
    EXPECT_DOUBLE_EQ(parallel.Length(), 0.0);
}

TEST(CVector3F, DivisionBelowTheFloorReturnsACopy)
{
    CVector3F v(1, 2, 3);
    CVector3F same = v / 1e-7;
    EXPECT_DOUBLE_EQ(same.z, 3.0);
    CVector3F half = v / 2.0;
    EXPECT_DOUBLE_EQ(half.z, 1.5);
    v /= 0.0;
    EXPECT_DOUBLE_EQ(v.x, 1.0);
}

TEST(CPoint2F, MeasuresDistances)
{
    CPoint2F d;
    // Stores the second point minus the first, (3, 4), and returns its length.
    EXPECT_DOUBLE_EQ(d.SetDifference(CPoint2F(1, 1), CPoint2F(4, 5)), 5.0);
    EXPECT_DOUBLE_EQ(d.x, 3.0);
    EXPECT_DOUBLE_EQ(CPoint2F(0, 0).Distance(CPoint2F(3, 4)), 5.0);
    EXPECT_DOUBLE_EQ(CPoint2F(3, 4).SquaredLength(), 25.0);
}

TEST(CRect2F, ContainmentUsesMinimumAndMaximum)
{
    CRect2F reversed(10.0, 0.0, 0.0, 10.0); // left > right, top < bottom
    EXPECT_TRUE(reversed.IsInside(CVector2F(5.0, 5.0)));
    EXPECT_TRUE(reversed.ContainsPoint(CVector2F(5.0, 5.0)));

    // The arguments are left, top, right, bottom. IsInside leaves out the border itself, while
    // ContainsPoint allows 0.1 beyond it: 10.1 is in, 10.11 is out.
    CRect2F box(0.0, 10.0, 10.0, 0.0);
    EXPECT_FALSE(box.IsInside(CVector2F(10.0, 5.0)));
    EXPECT_TRUE(box.ContainsPoint(CVector2F(10.1, 5.0)));
    EXPECT_FALSE(box.ContainsPoint(CVector2F(10.11, 5.0)));
    EXPECT_TRUE(box.ContainsPoint(CVector2F(-0.1, -0.1)));
    EXPECT_FALSE(box.ContainsPoint(CVector2F(5.0, -0.11)));
}

TEST(CRect2F, BoundingBoxOfPoints)
{
    std::vector<CVector2F> one = {CVector2F(3.0, 4.0)};
    // A box that started from the origin instead of the first point would give left 0 here.
    CRect2F point(one);
    EXPECT_DOUBLE_EQ(point.left, 3.0);
    EXPECT_DOUBLE_EQ(point.right, 3.0);
    EXPECT_DOUBLE_EQ(point.SquaredDiagonal(), 0.0);

    std::vector<CVector2F> many = {CVector2F(3.0, 4.0), CVector2F(-1.0, 8.0), CVector2F(5.0, -2.0)};
    CRect2F box(many);
    EXPECT_DOUBLE_EQ(box.left, -1.0);
    EXPECT_DOUBLE_EQ(box.right, 5.0);
    EXPECT_DOUBLE_EQ(box.top, 8.0);
    EXPECT_DOUBLE_EQ(box.bottom, -2.0);
    EXPECT_EQ(box.ToRect(), (CRect{-1, 8, 5, -2}));
}
