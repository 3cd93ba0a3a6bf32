/*
 * Does component-wise arithmetic on 3D points and vectors: the in-place operators change the
 * object and return it, the others build a new value. Normal combines several of them, taking a
 * cross product, measuring it with Length and scaling it with the in-place division.
 */
#include "CVector3F.h"

#include <cmath>

void CVector3F::Set(const CVector2F& xy, double newZ)
{
    x = xy.x;
    y = xy.y;
    z = newZ;
}

void CVector3F::Set(double newX, double newY, double newZ)
{
    x = newX;
    y = newY;
    z = newZ;
}

double CVector3F::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

CVector2F CVector3F::ToVector2F() const
{
    return {x, y};
}

CVector3F CVector3F::Normal(const CVector3F& o) const
{
    CVector3F cross(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
    double length = cross.Length();
    // Parallel or zero inputs give a product near zero, which is returned unscaled; (2, 0, 0) with
    // (0, 3, 0) gives (0, 0, 6), scaled to (0, 0, 1).
    if (length > kNormalLengthFloor)
        cross /= length;
    return cross;
}

CVector3F& CVector3F::operator/=(double s)
{
    if (s != 0.0) {
        x /= s;
        y /= s;
        z /= s;
    }
    return *this;
}

CVector3F& CVector3F::operator*=(double s)
{
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

CVector3F& CVector3F::operator-=(const CVector3F& o)
{
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
}

CVector3F& CVector3F::operator+=(const CVector3F& o)
{
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
}

CVector3F CVector3F::operator+(const CVector3F& o) const
{
    return {x + o.x, y + o.y, z + o.z};
}

CVector3F CVector3F::operator-(const CVector3F& o) const
{
    return {x - o.x, y - o.y, z - o.z};
}

double CVector3F::Dot(const CVector3F& o) const
{
    return x * o.x + y * o.y + z * o.z;
}

CVector3F CVector3F::operator*(double s) const
{
    return {x * s, y * s, z * s};
}

CVector3F CVector3F::operator/(double s) const
{
    // A divisor smaller than 1e-6 in size, or NaN, gives the vector back unchanged, whereas the
    // in-place form skips only an exact zero.
    if (std::fabs(s) >= kDivisorFloor)
        return {x / s, y / s, z / s};
    return *this;
}
