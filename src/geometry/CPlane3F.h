#pragma once

#include "CPlaneEq3F.h"
#include "CVector2F.h"
#include "CVector3F.h"

class CLineEq2F;

// A plane with the vector-based operations the solid shape library uses.
class CPlane3F : public CPlaneEq3F {
public:
    static constexpr double kSmall = 0.01;

    CPlane3F() = default;
    CPlane3F(const CPlane3F&) = default;
    CPlane3F& operator=(const CPlane3F&) = default;
    CPlane3F(const CPlaneEq3F& other) : CPlaneEq3F(other) {}
    CPlane3F(double a, double b, double c, double d) : CPlaneEq3F(a, b, c, d) {}

    using CPlaneEq3F::Distance;
    using CPlaneEq3F::SetNormalToLine;

    virtual void Assign(const CPlaneEq3F& other);
    virtual bool ContainsPoint(const CVector3F& p) const;
    virtual void SetFromNormal(const CVector3F& normal, const CVector3F& p);
    virtual void SetNormalToLine(const CLineEq3F& line, const CVector3F& p);
    virtual void SetThroughPoints(const CVector3F& p1, const CVector3F& p2, const CVector3F& p3);
    virtual double SolveZAt(const CVector2F& p) const;
    virtual CVector3F GetNormal() const;
    virtual double Distance(const CVector3F& p) const;
    // True when p lies strictly on the side into which v points.
    virtual bool IsOnSideOf(const CVector3F& v, const CVector3F& p) const;
    virtual CVector3F GetPointOnPlane() const;
    // Signed: a·x + b·y + c·z + d.
    virtual double Evaluate(const CVector3F& p) const;
    // Also true for the same plane with all four values negated.
    virtual bool IsSamePlane(const CPlane3F& other) const;
    // The vertical plane standing on a 2D line.
    virtual void SetFromLine2F(const CLineEq2F& line);
};
