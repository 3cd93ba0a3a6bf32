#pragma once

#include "CLineEq2F.h"

class CPlaneEq3F;

// The 3D line through (x0, y0, z0) along (dx, dy, dz).
class CLineEq3F {
public:
    static constexpr double kTolerance = 0.0001;

    CLineEq3F() = default;
    CLineEq3F(const CLineEq3F&) = default;
    CLineEq3F& operator=(const CLineEq3F&) = default;
    virtual ~CLineEq3F() = default;

    virtual void Set(double x0, double y0, double z0, double dx, double dy, double dz);
    virtual void GetPoint(double& x, double& y, double& z) const;
    virtual void GetDirection(double& outDx, double& outDy, double& outDz) const;
    // The direction runs from the second point to the first, made unit length.
    virtual void SetThrough(double x1, double y1, double z1, double x2, double y2, double z2);
    // The line where two planes meet; false, leaving the line unchanged, for parallel planes.
    virtual bool FromPlanes(const CPlaneEq3F& plane1, const CPlaneEq3F& plane2);
    // The normalised 2D line below this one.
    virtual CLineEq2F ProjectXY() const;
    virtual void IntersectPlane(const CPlaneEq3F& plane, double& x, double& y, double& z) const;
    virtual bool IsParallelToPlane(const CPlaneEq3F& plane) const;

protected:
    double x0 = 0.0;
    double y0 = 0.0;
    double z0 = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    double dz = 0.0;
};
