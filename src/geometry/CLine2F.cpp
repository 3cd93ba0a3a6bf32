/*
 * Adds point-based queries to the a, b, c line equation. Evaluate supplies the raw signed value
 * behind the on-line and side tests, while the crossing methods apply Cramer's rule to two
 * equations. The normal (a, b) may have any length, so a raw value is a distance only when that
 * length is 1.
 */
#include "CLine2F.h"

#include <cmath>

void CLine2F::Assign(const CLineEq2F& other)
{
    Set(other.GetA(), other.GetB(), other.GetC());
}

bool CLine2F::IsPointOnLine(const CVector2F& point, double tolerance) const
{
    if (a == 0.0 && b == 0.0)
        return false;
    return std::fabs(Evaluate(point)) / std::sqrt(a * a + b * b) < tolerance;
}

bool CLine2F::IntersectWithin(CVector2F& out, const CLine2F& other, double tolerance) const
{
    // Cramer's rule with all signs flipped: x = 2 as (1, 0, -2) and y = 3 as (0, 1, -3) give det
    // -1 and the point (2, 3).
    double det = b * other.a - other.b * a;
    if (std::fabs(det) < tolerance)
        return false;
    out = CVector2F((other.b * c - other.c * b) / det, (other.c * a - c * other.a) / det);
    return true;
}

CVector2F CLine2F::Intersect(const CLine2F& other) const
{
    double det = b * other.a - other.b * a;
    double nx = other.b * c - other.c * b;
    double ny = other.c * a - c * other.a;
    if (std::fabs(det) >= kSmall)
        return {nx / det, ny / det};
    // Acts like a det of +0.01 whatever its real sign; identical lines have zero numerators and
    // give (0, 0).
    return {nx * 100.0, ny * 100.0};
}

bool CLine2F::IsParallel(const CLine2F& other) const
{
    auto small = [](double v) { return std::fabs(v) < kSmall; };
    if (small(a))
        return small(other.a);
    if (small(other.a))
        return false;
    if (small(b))
        return small(other.b);
    if (small(other.b))
        return false;
    return std::fabs(a / b - other.a / other.b) < kSmall;
}

double CLine2F::XAtYZero() const
{
    double divisor = std::fabs(a) < kSmall ? kSmall : a;
    return -c / divisor;
}

double CLine2F::YAtXZero() const
{
    return -c / b;
}

CLine2F CLine2F::Perpendicular(const CVector2F& point) const
{
    return CLineEq2F::Perpendicular(point.x, point.y);
}

double CLine2F::DistanceTo(const CVector2F& point) const
{
    return Distance(point.x, point.y);
}

void CLine2F::SetThrough(const CVector2F& p1, const CVector2F& p2)
{
    SetThrough(p1.x, p1.y, p2.x, p2.y);
}

double CLine2F::Evaluate(const CVector2F& point) const
{
    return a * point.x + b * point.y + c;
}

bool CLine2F::IsNotSeparating(const CVector2F& p1, const CVector2F& p2) const
{
    double e1 = Evaluate(p1);
    double e2 = Evaluate(p2);
    // The limit of 1 applies to raw values: 5 and -3 separate, 0.5 and -3 do not.
    return !(e1 * e2 <= 0.0 && std::fabs(e1) >= 1.0 && std::fabs(e2) >= 1.0);
}

bool CLine2F::Bisect(const CLine2F& other, CVector2F& outPoint, CVector2F& outVector) const
{
    if (!IntersectWithin(outPoint, other, kSmall))
        return false;
    // The sum halves the angle between the normals only if both have the same length.
    outVector = CVector2F(a + other.a, b + other.b);
    return true;
}

CVector2F CLine2F::GetNormal() const
{
    return {a, b};
}
