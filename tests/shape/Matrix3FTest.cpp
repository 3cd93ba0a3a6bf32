/*
 * Checks a 4 × 4 matrix that acts on points as columns: the shift stands in column 3, and a
 * product applies its right-hand factor first. The setters replace the whole matrix, so one object
 * can be set again and again.
 */
#include "Matrix3F.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
void ExpectPoint(const CVector3F& actual, double x, double y, double z)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
    EXPECT_NEAR(actual.z, z, 1e-9);
}
} // namespace

TEST(Matrix3FTest, ANewMatrixIsAllZeros)
{
    Matrix3F matrix;
    // A new matrix is zero and not the identity, so it sends each point to the origin until it is
    // set.
    ExpectPoint(matrix.TransformPoint({3, 4, 5}), 0, 0, 0);
    EXPECT_EQ(matrix.Get(3, 3), 0.0);
}

TEST(Matrix3FTest, RotationsAboutEachAxis)
{
    struct Case {
        int axis;
        CVector3F from;
        CVector3F to;
    };
    // Positive turns follow the right-hand rule: x goes to y about axis 2, y to z about axis 0,
    // and z to x about axis 1.
    const double quarter = std::numbers::pi / 2;
    for (Case c :
         {Case{2, {1, 0, 0}, {0, 1, 0}}, Case{0, {0, 1, 0}, {0, 0, 1}}, Case{1, {0, 0, 1}, {1, 0, 0}}}) {
        Matrix3F matrix;
        EXPECT_TRUE(matrix.SetRotation(quarter, c.axis));
        ExpectPoint(matrix.Apply(c.from), c.to.x, c.to.y, c.to.z);
    }
    Matrix3F matrix;
    // Axis 3 does not exist. The call answers false but leaves the identity, so points stay where
    // they are.
    EXPECT_FALSE(matrix.SetRotation(quarter, 3));
    ExpectPoint(matrix.Apply({1, 2, 3}), 1, 2, 3);
}

TEST(Matrix3FTest, SetAlignToZ)
{
    Matrix3F matrix;
    EXPECT_TRUE(matrix.SetAlignToZ({0, 0, 5}));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(matrix.Get(i, j), i == j ? 1.0 : 0.0);
    EXPECT_TRUE(matrix.SetAlignToZ({1, 0, 0}));
    ExpectPoint(matrix.Apply({1, 0, 0}), 0, 0, 1);
    // The length is the root of 9 + 16 + 144, which is 13, and the turn keeps it.
    EXPECT_TRUE(matrix.SetAlignToZ({3, -4, 12}));
    ExpectPoint(matrix.Apply({3, -4, 12}), 0, 0, 13);
    Matrix3F kept;
    kept.SetScale(2);
    // A vector this short gives no usable direction, so the earlier scale must survive the
    // refusal.
    EXPECT_FALSE(kept.SetAlignToZ({0, 0, 0.001}));
    EXPECT_EQ(kept.Get(0, 0), 2.0);
}

TEST(Matrix3FTest, TranslationScaleAndProducts)
{
    Matrix3F move;
    move.SetTranslation({10, 20, 30});
    ExpectPoint(move.Apply({1, 1, 1}), 11, 21, 31);
    Matrix3F scale;
    scale.SetScale(2);
    ExpectPoint(scale.Apply({1, 1, 1}), 2, 2, 2);
    // The scale also stands in the corner element, yet Apply gives 2 and not 1, so it does not
    // divide by that element.
    EXPECT_EQ(scale.Get(3, 3), 2.0);

    Matrix3F turn;
    turn.SetRotation(std::numbers::pi / 2, 2);
    // this × other applies the other first: rotate, then move.
    ExpectPoint(move.Product(turn).Apply({1, 0, 0}), 10, 21, 30);
    // Multiply changes the matrix itself but keeps the same order: (1, 0, 0) turns into (0, 1, 0)
    // and then moves to (10, 21, 30).
    Matrix3F inPlace(move);
    inPlace.Multiply(turn);
    ExpectPoint(inPlace.Apply({1, 0, 0}), 10, 21, 30);

    Matrix3F sum = move.Plus(scale);
    EXPECT_EQ(sum.Get(0, 0), 3.0);
    EXPECT_EQ(sum.Get(0, 3), 10.0);
    EXPECT_EQ(sum.Minus(scale).Get(0, 0), 1.0);
    EXPECT_EQ(move.Times(3).Get(1, 3), 60.0);
    Matrix3F halved(move);
    halved.Divide(2);
    EXPECT_EQ(halved.Get(2, 3), 15.0);
    std::vector<CVector3F> points = {{0, 0, 0}, {1, 2, 3}};
    move.TransformList(points);
    ExpectPoint(points[1], 11, 22, 33);
}
