#pragma once

#include "CGeomBase.h"
#include "CPoint.h"

#include <utility>

// A 2D point or vector in millimetres, y up. Two vectors are equal when both
// coordinates differ by less than 0.1 mm.
class CVector2F : public CGeomBase {
public:
    static constexpr double kCoincidence = 0.1;

    CVector2F() = default;
    CVector2F(const CVector2F&) = default;
    CVector2F(double x, double y) : x(x), y(y) {}
    CVector2F(int x, int y) : x(x), y(y) {}

    double Length() const;
    void Set(const CVector2F& o)
    {
        x = o.x;
        y = o.y;
    }
    double Cross(const CVector2F& o) const { return x * o.y - y * o.x; }
    CVector2F operator-(const CVector2F& o) const { return {x - o.x, y - o.y}; }
    CVector2F operator+(const CVector2F& o) const { return {x + o.x, y + o.y}; }
    CVector2F Multiply(const CVector2F& o) const { return {x * o.x, y * o.y}; }
    CVector2F operator*(double s) const { return {x * s, y * s}; }
    double Dot(const CVector2F& o) const { return x * o.x + y * o.y; }
    // Unchanged when either coordinate of o is zero.
    CVector2F Divide(const CVector2F& o) const;
    CVector2F operator/(double s) const { return {x / s, y / s}; }
    CVector2F& operator+=(const CVector2F& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    CVector2F& operator-=(const CVector2F& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    void MultiplyBy(const CVector2F& o)
    {
        x *= o.x;
        y *= o.y;
    }
    CVector2F& operator*=(double s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    // Unchanged when either coordinate of o is zero.
    void DivideBy(const CVector2F& o);
    // Unchanged by zero.
    CVector2F& operator/=(double s);
    bool operator==(const CVector2F& o) const;
    bool operator!=(const CVector2F& o) const { return !(*this == o); }
    CVector2F& operator=(const CVector2F& o) = default;
    CPoint ToPoint() const;
    std::pair<double, double> ToDoubles() const { return {x, y}; }

    void Transform(double a, double b, double c, double d);
    CVector2F RotatePointAbout(const CVector2F& p, double angle) const;
    CVector2F RotateAbout(const CVector2F& centre, double angle) const;
    // The unit vector at the angle (radians), exact for a multiple of a right
    // angle as the turns above are.
    static CVector2F UnitAt(double angle);

    double x = 0.0;
    double y = 0.0;
};
