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

    virtual double Length() const;
    virtual void Set(const CVector2F& o);
    virtual double Cross(const CVector2F& o) const;
    virtual CVector2F operator-(const CVector2F& o) const;
    virtual CVector2F operator+(const CVector2F& o) const;
    virtual CVector2F Multiply(const CVector2F& o) const;
    virtual CVector2F operator*(double s) const;
    virtual double Dot(const CVector2F& o) const;
    virtual CVector2F Divide(const CVector2F& o) const;
    virtual CVector2F operator/(double s) const;
    virtual CVector2F& operator+=(const CVector2F& o);
    virtual CVector2F& operator-=(const CVector2F& o);
    virtual void MultiplyBy(const CVector2F& o);
    virtual CVector2F& operator*=(double s);
    virtual void DivideBy(const CVector2F& o);
    virtual CVector2F& operator/=(double s);
    virtual bool operator==(const CVector2F& o) const;
    virtual bool operator!=(const CVector2F& o) const;
    virtual CVector2F& operator=(const CVector2F& o);
    virtual CPoint ToPoint() const;
    virtual std::pair<double, double> ToDoubles() const;

    void Transform(double a, double b, double c, double d);
    CVector2F RotatePointAbout(const CVector2F& p, double angle) const;
    CVector2F RotateAbout(const CVector2F& centre, double angle) const;

    double x = 0.0;
    double y = 0.0;
};
