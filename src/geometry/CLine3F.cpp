/*
 * Wraps the coordinate-based 3D line in vector types and adds projection, height and distance
 * queries, read from the stored point and direction.
 */
#include "CLine3F.h"

#include <cmath>

bool CLine3F::FromPlanes(const CPlaneEq3F& plane1, const CPlaneEq3F& plane2)
{
    return CLineEq3F::FromPlanes(plane1, plane2);
}

void CLine3F::SetThrough(const CVector3F& p1, const CVector3F& p2)
{
    SetThrough(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z);
}

CVector3F CLine3F::IntersectPlane(const CPlaneEq3F& plane) const
{
    CVector3F result;
    IntersectPlane(plane, result.x, result.y, result.z);
    return result;
}

bool CLine3F::ProjectXYRaw(CLineEq2F& out) const
{
    if (std::fabs(dy) < kSmall && std::fabs(dx) < kSmall)
        return false;
    out.Set(dy, -dx, dx * y0 - dy * x0);
    return true;
}

double CLine3F::ZAt(const CVector2F& p) const
{
    double t = 0.0;
    if (std::fabs(dx) >= kSmall)
        t = (p.x - x0) / dx;
    else if (std::fabs(dy) >= kSmall)
        t = (p.y - y0) / dy;
    // With neither dx nor dy usable, t stays 0 and the base point's height is the answer.
    return z0 + t * dz;
}

double CLine3F::Distance(const CVector3F& p) const
{
    CVector3F v = p - CVector3F(x0, y0, z0);
    double along = v.Dot(GetDirection());
    // Pythagoras on the offset: (3, 4, 0) against direction (1, 0, 0) leaves 25 - 9 = 16, so 4.
    // Rounding can push the difference just below zero, hence fabs before the root.
    double radicand = v.Dot(v) - along * along;
    return std::sqrt(std::fabs(radicand));
}

void CLine3F::Assign(const CLineEq3F& other)
{
    other.GetPoint(x0, y0, z0);
    other.GetDirection(dx, dy, dz);
}

CVector3F CLine3F::GetDirection() const
{
    return {dx, dy, dz};
}
