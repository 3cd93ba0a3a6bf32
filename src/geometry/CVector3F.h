/*
 * Holds three coordinates, zero by default, with the arithmetic on them and the step to and from a
 * plan vector, which drops or adds z. Two floors keep very small lengths and divisors from blowing
 * a result up.
 */
#pragma once

#include "CGeomBase.h"
#include "CVector2F.h"

// A 3D point or vector in millimetres, z up.
class CVector3F final : public CGeomBase {
public:
    // Normal leaves a cross product of this length or shorter as it is.
    static constexpr double kNormalLengthFloor = 0.001;
    // Smallest divisor size that the copying division accepts; the in-place division does not use
    // it.
    static constexpr double kDivisorFloor = 1e-6;

    CVector3F() = default;
    CVector3F(double x, double y, double z) : x(x), y(y), z(z) {}
    CVector3F(const CVector3F&) = default;
    CVector3F& operator=(const CVector3F&) = default;

    virtual void Set(const CVector2F& xy, double z);
    virtual void Set(double x, double y, double z);
    virtual double Length() const;
    virtual CVector2F ToVector2F() const;
    // The cross product this × o, made unit length when it is longer than 0.001.
    virtual CVector3F Normal(const CVector3F& o) const;
    virtual CVector3F& operator/=(double s);
    virtual CVector3F& operator*=(double s);
    virtual CVector3F& operator-=(const CVector3F& o);
    virtual CVector3F& operator+=(const CVector3F& o);
    virtual CVector3F operator+(const CVector3F& o) const;
    virtual CVector3F operator-(const CVector3F& o) const;
    virtual double Dot(const CVector3F& o) const;
    virtual CVector3F operator*(double s) const;
    virtual CVector3F operator/(double s) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
