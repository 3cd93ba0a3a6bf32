/*
 * Checks how CProjectiveTransform is solved from four corner pairs and then applied. Solve(a, b)
 * finds the coefficients that carry points of b onto a, while Apply runs the other way, from a to
 * b, so the tests build first-frame points with toFirstFrame and expect Apply to undo it. Input
 * that fixes no mapping has to be reported by false or NaN.
 */
#include "CProjectiveTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Quad = CProjectiveTransform::Quad;

// x = (c1 X + c2 Y + c3) / (1 − c7 X − c8 Y), y likewise: the mapping that
// carries a second-frame point onto the first frame.
CVector2F toFirstFrame(const double c[8], const CVector2F& p)
{
    // The divisor must stay away from zero; for the coefficients used below it runs from 0.92 at
    // (800, 0) to 1.12 at (0, 600).
    const double w = 1 - c[6] * p.x - c[7] * p.y;
    return {(c[0] * p.x + c[1] * p.y + c[2]) / w, (c[3] * p.x + c[4] * p.y + c[5]) / w};
}

} // namespace

TEST(CProjectiveTransform, EqualQuadrilateralsSolveToTheIdentity)
{
    const Quad quad = {CVector2F(12.0, 30.0), CVector2F(610.0, 18.0), CVector2F(640.0, 470.0),
                       CVector2F(5.0, 455.0)};
    CProjectiveTransform transform;
    ASSERT_TRUE(transform.Solve(quad, quad));
    const double identity[8] = {1, 0, 0, 0, 1, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(transform.c[i], identity[i], 1e-9) << "c" << i + 1;
    for (const CVector2F& p : {CVector2F(0.0, 0.0), CVector2F(321.5, 77.25), CVector2F(639.0, 479.0)}) {
        const CVector2F mapped = transform.Apply(p);
        EXPECT_NEAR(mapped.x, p.x, 1e-9);
        EXPECT_NEAR(mapped.y, p.y, 1e-9);
    }
}

TEST(CProjectiveTransform, RecoversAPerspectiveMappingAndAppliesItsInverse)
{
    const double c[8] = {0.9, 0.1, 12.0, -0.05, 1.1, -7.0, 1e-4, -2e-4};
    const Quad b = {CVector2F(0.0, 0.0), CVector2F(800.0, 0.0), CVector2F(800.0, 600.0),
                    CVector2F(0.0, 600.0)};
    Quad a;
    for (int i = 0; i < 4; ++i)
        a[i] = toFirstFrame(c, b[i]);
    CProjectiveTransform transform;
    ASSERT_TRUE(transform.Solve(a, b));
    // The tolerance grows with large coefficients only: 1.2e-6 for 12.0, but still 1e-7 for 1e-4.
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(transform.c[i], c[i], 1e-7 * std::max(1.0, std::fabs(c[i]))) << "c" << i + 1;
    // Apply goes from the first frame to the second.
    const CVector2F inside(431.0, 217.0);
    const CVector2F back = transform.Apply(toFirstFrame(c, inside));
    EXPECT_NEAR(back.x, inside.x, 1e-6);
    EXPECT_NEAR(back.y, inside.y, 1e-6);
}

TEST(CProjectiveTransform, SingularSystemsAreRefused)
{
    // Four coincident corners repeat the same equations, too few for eight unknowns.
    const Quad point = {CVector2F(3.0, 3.0), CVector2F(3.0, 3.0), CVector2F(3.0, 3.0), CVector2F(3.0, 3.0)};
    CProjectiveTransform transform;
    EXPECT_FALSE(transform.Solve(point, point));

    // A mapping that is degenerate at the point gives no finite answer.
    CProjectiveTransform flat;
    const CVector2F mapped = flat.Apply(CVector2F(1.0, 2.0));
    EXPECT_TRUE(std::isnan(mapped.x) && std::isnan(mapped.y));

    // A NaN pivot fails every ordered comparison, so a plain too-small test would let it through.
    double nanMatrix[2 * 3] = {NAN, 1, 1, 1, 1, 1};
    EXPECT_FALSE(CProjectiveTransform::Eliminate(nanMatrix, 2));
}
