/*
 * Puts vectors in front of the a, b, c, d plane equation and adds side, containment and comparison
 * tests. SetFromNormal stores the normal at its given length, and Evaluate returns the raw
 * equation value. ContainsPoint therefore compares a real distance only when the normal has length
 * 1.
 */
#include "CPlane3F.h"

#include "CLineEq2F.h"

#include <cmath>

void CPlane3F::Assign(const CPlaneEq3F& other)
{
    double values[4];
    other.Get(values[0], values[1], values[2], values[3]);
    Set(values[0], values[1], values[2], values[3]);
}

bool CPlane3F::ContainsPoint(const CVector3F& p) const
{
    return std::fabs(Evaluate(p)) < kSmall;
}

void CPlane3F::SetFromNormal(const CVector3F& normal, const CVector3F& p)
{
    // Choosing d this way makes p satisfy the equation: normal (0, 0, 2) at height 5 gives d =
    // -10.
    Set(normal.x, normal.y, normal.z, -normal.Dot(p));
}

void CPlane3F::SetNormalToLine(const CLineEq3F& line, const CVector3F& p)
{
    CPlaneEq3F::SetNormalToLine(line, p.x, p.y, p.z);
}

void CPlane3F::SetThroughPoints(const CVector3F& p1, const CVector3F& p2, const CVector3F& p3)
{
    CVector3F normal = (p1 - p3).Normal(p2 - p3);
    SetFromNormal(normal, p1);
}

double CPlane3F::SolveZAt(const CVector2F& p) const
{
    return SolveZ(p.x, p.y);
}

CVector3F CPlane3F::GetNormal() const
{
    return {a, b, c};
}

double CPlane3F::Distance(const CVector3F& p) const
{
    return Distance(p.x, p.y, p.z);
}

bool CPlane3F::IsOnSideOf(const CVector3F& v, const CVector3F& p) const
{
    // The probe starts on the plane, so its value comes down to the normal's dot product with v;
    // equal signs then mean the same side.
    CVector3F probe = GetPointOnPlane() + v;
    return Evaluate(p) * Evaluate(probe) > 0.0;
}

CVector3F CPlane3F::GetPointOnPlane() const
{
    // A plane parallel to an axis has no single crossing with it, so the first axis with a large
    // enough coefficient supplies the point.
    if (std::fabs(a) > kSmall)
        return {SolveX(0.0, 0.0), 0.0, 0.0};
    if (std::fabs(b) > kSmall)
        return {0.0, SolveY(0.0, 0.0), 0.0};
    if (std::fabs(c) > kSmall)
        return {0.0, 0.0, SolveZ(0.0, 0.0)};
    return {};
}

double CPlane3F::Evaluate(const CVector3F& p) const
{
    return a * p.x + b * p.y + c * p.z + d;
}

bool CPlane3F::IsSamePlane(const CPlane3F& other) const
{
    double length = NormalLength();
    double otherLength = other.NormalLength();
    if (length == 0.0 || otherLength == 0.0)
        return false;
    CPlane3F unit(*this);
    CPlane3F otherUnit(other);
    unit.Divide(length);
    otherUnit.Divide(otherLength);
    // The absolute value accepts opposite normals, and the 0.01 margin lets directions differ by
    // about 8 degrees.
    if (std::fabs(std::fabs(unit.GetNormal().Dot(otherUnit.GetNormal())) - 1.0) >= kSmall)
        return false;
    double offset = unit.d * otherUnit.d >= 0.0 ? unit.d - otherUnit.d : unit.d + otherUnit.d;
    return std::fabs(offset) < kSmall;
}

void CPlane3F::SetFromLine2F(const CLineEq2F& line)
{
    // With a zero z coefficient height drops out, and the line's c becomes the plane's d.
    Set(line.GetA(), line.GetB(), 0.0, line.GetC());
}
