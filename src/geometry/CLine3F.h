#pragma once

#include "CLineEq3F.h"
#include "CVector2F.h"
#include "CVector3F.h"

// A 3D line with the vector-based operations the solid shape library uses.
class CLine3F : public CLineEq3F {
public:
    static constexpr double kSmall = 0.01;

    CLine3F() = default;
    CLine3F(const CLine3F&) = default;
    CLine3F& operator=(const CLine3F&) = default;
    CLine3F(const CLineEq3F& other) : CLineEq3F(other) {}

    using CLineEq3F::GetDirection;
    using CLineEq3F::IntersectPlane;
    using CLineEq3F::SetThrough;

    // Redeclared beside the vector forms; behaves as the base operation.
    bool FromPlanes(const CPlaneEq3F& plane1, const CPlaneEq3F& plane2) override;
    virtual void SetThrough(const CVector3F& p1, const CVector3F& p2);
    virtual CVector3F IntersectPlane(const CPlaneEq3F& plane) const;
    // The unnormalised 2D line below this one; false for a vertical line.
    virtual bool ProjectXYRaw(CLineEq2F& out) const;
    // The height of the line above a 2D point, measured along x or else y.
    virtual double ZAt(const CVector2F& p) const;
    // Distance of a point from the line, the direction taken as a unit vector.
    virtual double Distance(const CVector3F& p) const;
    virtual void Assign(const CLineEq3F& other);
    virtual CVector3F GetDirection() const;
};
