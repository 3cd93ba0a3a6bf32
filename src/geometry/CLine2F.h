#pragma once

#include "CLineEq2F.h"
#include "CVector2F.h"

// A 2D line with the point-based operations the calculator, outlines and tools use.
class CLine2F : public CLineEq2F {
public:
    // Magnitudes below this count as zero in the parallel test and the axis solves.
    static constexpr double kSmall = 0.01;

    CLine2F() = default;
    CLine2F(const CLine2F&) = default;
    CLine2F& operator=(const CLine2F&) = default;
    CLine2F(const CLineEq2F& other) : CLineEq2F(other) {}
    CLine2F(double a, double b, double c) : CLineEq2F(a, b, c) {}

    using CLineEq2F::Perpendicular;
    using CLineEq2F::SetThrough;

    virtual void Assign(const CLineEq2F& other);
    // False for a line whose a and b are both exactly 0.
    virtual bool IsPointOnLine(const CVector2F& point, double tolerance) const;
    // False, leaving `out` untouched, when the determinant is smaller than the tolerance.
    virtual bool IntersectWithin(CVector2F& out, const CLine2F& other, double tolerance) const;
    // Parallel lines give a far point instead of a division by zero.
    virtual CVector2F Intersect(const CLine2F& other) const;
    virtual bool IsParallel(const CLine2F& other) const;
    virtual double XAtYZero() const;
    virtual double YAtXZero() const;
    virtual CLine2F Perpendicular(const CVector2F& point) const;
    virtual double DistanceTo(const CVector2F& point) const;
    virtual void SetThrough(const CVector2F& p1, const CVector2F& p2);
    // Signed: a·x + b·y + c.
    virtual double Evaluate(const CVector2F& point) const;
    // False only when the points lie on opposite sides, each at least 1 from the line.
    virtual bool IsNotSeparating(const CVector2F& p1, const CVector2F& p2) const;
    // The crossing and the sum of the two normals; false when the lines do not cross.
    virtual bool Bisect(const CLine2F& other, CVector2F& outPoint, CVector2F& outVector) const;
    virtual CVector2F GetNormal() const;
};
