/*
 * Holds the four coefficients of a plane equation and uses them to solve for one coordinate,
 * measure distances and compare slopes. The coefficients are given directly or derived from a
 * line's direction or three points. Nothing normalises them, so multiples of one equation describe
 * the same plane with different numbers.
 */
#include "CPlaneEq3F.h"

#include "CLineEq3F.h"
#include "CLinearSystem3.h"

#include <cmath>

void CPlaneEq3F::Set(double newA, double newB, double newC, double newD)
{
    a = newA;
    b = newB;
    c = newC;
    d = newD;
}

double CPlaneEq3F::GetAt(int index) const
{
    switch (index) {
    case 0:
        return a;
    case 1:
        return b;
    case 2:
        return c;
    case 3:
        return d;
    default:
        return 0.0;
    }
}

void CPlaneEq3F::Get(double& outA, double& outB, double& outC, double& outD) const
{
    outA = a;
    outB = b;
    outC = c;
    outD = d;
}

bool CPlaneEq3F::IsZero() const
{
    // All four must be below the tolerance, so 0, 0, 0, 5 is not zero.
    return std::fabs(a) < kTolerance && std::fabs(b) < kTolerance && std::fabs(c) < kTolerance &&
           std::fabs(d) < kTolerance;
}

double CPlaneEq3F::SolveX(double y, double z) const
{
    return -(b * y + c * z + d) / a;
}

double CPlaneEq3F::SolveY(double x, double z) const
{
    return -(a * x + c * z + d) / b;
}

double CPlaneEq3F::SolveZ(double x, double y) const
{
    return -(a * x + b * y + d) / c;
}

bool CPlaneEq3F::IsParallel(const CPlaneEq3F& other) const
{
    return std::fabs(a / c - other.a / other.c) < kTolerance &&
           std::fabs(b / c - other.b / other.c) < kTolerance;
}

void CPlaneEq3F::SetNormalToLine(const CLineEq3F& line, double x, double y, double z)
{
    double nx = 0.0, ny = 0.0, nz = 0.0;
    line.GetDirection(nx, ny, nz);
    // This d makes the equation vanish at the given point: normal (0, 0, 1) through (1, 2, 3)
    // gives d = -3.
    Set(nx, ny, nz, -(nx * x + ny * y + nz * z));
}

void CPlaneEq3F::SetThrough3(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                             double y3, double z3)
{
    CLinearSystem3 system;
    // Each row is one point's equation a·x + b·y + c·z = -1.
    system.Set(x1, y1, z1, -1.0, x2, y2, z2, -1.0, x3, y3, z3, -1.0);
    system.Solve(a, b, c);
    d = 1.0;
}

double CPlaneEq3F::NormalLength() const
{
    return std::sqrt(a * a + b * b + c * c);
}

double CPlaneEq3F::Distance(double x, double y, double z) const
{
    double value = std::fabs(a * x + b * y + c * z + d);
    double normal = NormalLength();
    // Dividing cancels the scale: 0, 0, 2, -4 at the origin gives 4 / 2 = 2.
    return normal == 0.0 ? value : value / normal;
}

void CPlaneEq3F::Scale(double k)
{
    a *= k;
    b *= k;
    c *= k;
    d *= k;
}

void CPlaneEq3F::Divide(double k)
{
    if (k == 0.0)
        return;
    a /= k;
    b /= k;
    c /= k;
    d /= k;
}

void CPlaneEq3F::Copy(const CPlaneEq3F& other)
{
    other.Get(a, b, c, d);
}
