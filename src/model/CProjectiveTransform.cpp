/*
 * Fits a projective mapping to four point pairs and carries points back through it. Solve() and
 * Apply() both write linear equations, add them up as normal equations and let Eliminate() solve
 * them in place; Solve() finds the eight coefficients, Apply() the two coordinates of one point.
 * Solve() has to succeed before Apply() gives useful results. A degenerate mapping travels on as
 * NaN through ApplyToQuad() into the extent.
 */
#include "CProjectiveTransform.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Adds the outer product of one equation row to the normal matrix, which has
// `unknowns` rows and one more column for the right-hand side.
void addNormalRow(double* normal, const double* row, int unknowns)
{
    const int columns = unknowns + 1;
    for (int i = 0; i < unknowns; ++i)
        for (int k = 0; k < columns; ++k)
            normal[i * columns + k] += row[i] * row[k];
}

} // namespace

bool CProjectiveTransform::Solve(const Quad& a, const Quad& b)
{
    double normal[8 * 9] = {};
    for (int p = 0; p < 4; ++p) {
        // Multiplying out the quotient for x gives x = c1·X + c2·Y + c3 + c7·X·x + c8·Y·x, which
        // is linear in the coefficients; c[0] holds c1.
        const double x = a[p].x, y = a[p].y, X = b[p].x, Y = b[p].y;
        const double rowX[9] = {X, Y, 1, 0, 0, 0, X * x, Y * x, x};
        const double rowY[9] = {0, 0, 0, X, Y, 1, X * y, Y * y, y};
        addNormalRow(normal, rowX, 8);
        addNormalRow(normal, rowY, 8);
    }
    if (!Eliminate(normal, 8))
        return false;
    for (int i = 0; i < 8; ++i)
        c[i] = normal[i * 9 + 8];
    return true;
}

CVector2F CProjectiveTransform::Apply(const CVector2F& p) const
{
    double normal[2 * 3] = {};
    // The same equations, now solved for X and Y. With c = {1, 0, 10, 0, 1, 20, 0, 0} the point
    // (15, 27) gives the rows {1, 0, 5} and {0, 1, 7}, so the result is (5, 7).
    const double rowX[3] = {c[0] + p.x * c[6], c[1] + p.x * c[7], p.x - c[2]};
    const double rowY[3] = {c[3] + p.y * c[6], c[4] + p.y * c[7], p.y - c[5]};
    addNormalRow(normal, rowX, 2);
    addNormalRow(normal, rowY, 2);
    if (!Eliminate(normal, 2)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    return {normal[2], normal[5]};
}

CProjectiveTransform::Quad CProjectiveTransform::ApplyToQuad(const Quad& points, CVector2F& minimum,
                                                             CVector2F& maximum) const
{
    Quad mapped;
    for (int i = 0; i < 4; ++i)
        mapped[i] = Apply(points[i]);
    // A NaN that reaches the extent stays there, since every comparison with it is false.
    minimum = maximum = mapped[0];
    for (const CVector2F& p : mapped) {
        // Written so that a NaN coordinate spreads into the extent.
        minimum.x = p.x < minimum.x || std::isnan(p.x) ? p.x : minimum.x;
        minimum.y = p.y < minimum.y || std::isnan(p.y) ? p.y : minimum.y;
        maximum.x = p.x > maximum.x || std::isnan(p.x) ? p.x : maximum.x;
        maximum.y = p.y > maximum.y || std::isnan(p.y) ? p.y : maximum.y;
    }
    return mapped;
}

bool CProjectiveTransform::Eliminate(double* matrix, int n)
{
    const int columns = n + 1;
    auto at = [&](int row, int column) -> double& { return matrix[row * columns + column]; };
    for (int i = 0; i < n; ++i) {
        int pivotRow = i;
        for (int j = i + 1; j < n; ++j)
            if (std::fabs(at(j, i)) > std::fabs(at(pivotRow, i)))
                pivotRow = j;
        const double pivot = at(pivotRow, i);
        if (pivot == 0.0 || std::isnan(pivot))
            return false;
        for (int k = 0; k < columns; ++k)
            std::swap(at(i, k), at(pivotRow, k));
        for (int k = i; k < columns; ++k)
            at(i, k) /= pivot;
        for (int row = 0; row < n; ++row) {
            if (row == i)
                continue;
            // Read before the loop, whose first step turns this very entry into zero.
            const double factor = at(row, i);
            for (int k = i; k < columns; ++k)
                at(row, k) -= factor * at(i, k);
        }
    }
    return true;
}
