/*
 * Declares a 2D point with public double coordinates that start at zero; its operators return new
 * points, while Set and SetDifference overwrite the object.
 */
#pragma once

#include "CGeomBase.h"
#include "CPoint.h"
#include "CVector2F.h"

// A 2D point with distance operations.
class CPoint2F final : public CGeomBase {
public:
    CPoint2F() = default;
    CPoint2F(double x, double y) : x(x), y(y) {}
    // Explicit, so that a CVector2F does not turn into a point unnoticed.
    explicit CPoint2F(const CVector2F& v) : x(v.x), y(v.y) {}
    CPoint2F(const CPoint2F&) = default;
    CPoint2F& operator=(const CPoint2F&) = default;

    virtual double SquaredLength() const;
    virtual void Set(const CPoint2F& o);
    virtual CPoint2F operator-(const CPoint2F& o) const;
    virtual CPoint2F operator+(const CPoint2F& o) const;
    virtual CPoint ToPoint() const;
    // Sets this to b − a and returns its length.
    virtual double SetDifference(const CPoint2F& a, const CPoint2F& b);
    virtual double Distance(const CPoint2F& o) const;

    double x = 0.0;
    double y = 0.0;
};
