/*
 * Keeps a 2D line as three coefficients and derives other lines, coordinates and distances from
 * them. Scaling all three leaves the line the same, yet IsZero, SolveX and SolveY compare raw
 * coefficients with the tolerance, so their answers depend on scale. Distance, and IsOnLine
 * through it, divide the normal's length out.
 */
#include "CLineEq2F.h"

#include "CLineEq3F.h"

#include <cmath>

void CLineEq2F::Set(double newA, double newB, double newC)
{
    a = newA;
    b = newB;
    c = newC;
}

void CLineEq2F::Get(double& outA, double& outB, double& outC) const
{
    outA = a;
    outB = b;
    outC = c;
}

double CLineEq2F::GetAt(int index) const
{
    switch (index) {
    case 0:
        return a;
    case 1:
        return b;
    case 2:
        return c;
    default:
        return 0.0;
    }
}

bool CLineEq2F::IsZero() const
{
    return std::fabs(a) < kTolerance && std::fabs(b) < kTolerance && std::fabs(c) < kTolerance;
}

CLineEq2F CLineEq2F::Perpendicular(double x, double y) const
{
    // The normal makes a quarter turn and c makes (x, y) satisfy the equation: (0, 1, 0) at (2, 3)
    // gives (1, 0, -2), the line x = 2.
    return {b, -a, a * y - b * x};
}

CLineEq2F CLineEq2F::Parallel(double x, double y) const
{
    return {a, b, -(a * x + b * y)};
}

double CLineEq2F::SolveX(double y) const
{
    if (std::fabs(a) <= kTolerance)
        return y;
    return -(b * y + c) / a;
}

double CLineEq2F::SolveY(double x) const
{
    if (std::fabs(b) <= kTolerance)
        return x;
    return -(a * x + c) / b;
}

void CLineEq2F::SetFromPlanes(const CPlaneEq3F& plane1, const CPlaneEq3F& plane2)
{
    CLineEq3F line;
    if (!line.FromPlanes(plane1, plane2)) {
        Set(0.0, 0.0, 0.0);
        return;
    }
    // A vertical meeting line has no direction in XY, so its projection is (0, 0, 0) too.
    Copy(line.ProjectXY());
}

void CLineEq2F::SetThrough(double x1, double y1, double x2, double y2)
{
    a = y1 - y2;
    b = x2 - x1;
    // Uses the undivided a and b, as Divide then scales all three together: (0, 1) to (4, 1) gives
    // (0, 4, -4), then (0, 1, -1).
    c = -(x1 * a + y1 * b);
    double length = std::sqrt(a * a + b * b);
    if (length != 0.0)
        Divide(length);
}

bool CLineEq2F::IsOnLine(double x, double y) const
{
    return Distance(x, y) < kTolerance;
}

double CLineEq2F::Distance(double x, double y) const
{
    double normal = std::sqrt(a * a + b * b);
    if (normal == 0.0)
        return std::fabs(c);
    return std::fabs(a * x + b * y + c) / normal;
}

void CLineEq2F::Scale(double k)
{
    a *= k;
    b *= k;
    c *= k;
}

void CLineEq2F::Divide(double k)
{
    if (k == 0.0)
        return;
    a /= k;
    b /= k;
    c /= k;
}

void CLineEq2F::Copy(const CLineEq2F& other)
{
    other.Get(a, b, c);
}
