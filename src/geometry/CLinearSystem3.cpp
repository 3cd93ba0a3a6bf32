/*
 * Solves three equations by reducing the matrix to upper triangular form and then substituting
 * back from z to x. Solve works in place, so the matrix must be filled again before another solve.
 */
#include "CLinearSystem3.h"

#include <cmath>
#include <utility>

CLinearSystem3::CLinearSystem3()
{
    for (auto& row : m) {
        row[0] = row[1] = row[2] = 0.0;
        row[3] = 1.0;
    }
}

double* CLinearSystem3::GetAt(int row, int col)
{
    return &m[row][col];
}

void CLinearSystem3::Solve(double& x, double& y, double& z)
{
    for (int i = 0; i < 3; ++i) {
        // Rows are exchanged only when the diagonal entry is too small to divide by: with y = 3
        // above x = 2, the second row moves up first.
        if (std::fabs(m[i][i]) < kTolerance)
            Pivot(i);
        if (i == 2)
            break;
        for (int r = i + 1; r < 3; ++r) {
            double factor = m[r][i] / m[i][i];
            // Starting at i + 1 leaves stale entries below the diagonal, which no later step
            // reads.
            for (int j = i + 1; j < 4; ++j)
                m[r][j] -= factor * m[i][j];
        }
    }
    z = m[2][3] / m[2][2];
    y = (m[1][3] - z * m[1][2]) / m[1][1];
    x = (m[0][3] - y * m[0][1] - z * m[0][2]) / m[0][0];
}

void CLinearSystem3::Pivot(int row)
{
    if (row >= 2)
        return;
    double bestMagnitude = std::fabs(m[row][row]);
    int bestRow = row;
    for (int r = row + 1; r < 3; ++r) {
        double magnitude = std::fabs(m[r][row]);
        // When no lower entry reaches the tolerance, the row stays where it is.
        if (magnitude > bestMagnitude && magnitude >= kTolerance) {
            bestMagnitude = magnitude;
            bestRow = r;
        }
    }
    if (bestRow != row)
        std::swap(m[row], m[bestRow]);
}

void CLinearSystem3::Set(double m00, double m01, double m02, double m03, double m10, double m11, double m12,
                         double m13, double m20, double m21, double m22, double m23)
{
    const double values[3][4] = {{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = values[r][c];
}

void CLinearSystem3::Copy(const CLinearSystem3& other)
{
    *this = other;
}
