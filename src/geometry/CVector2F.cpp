#include "CVector2F.h"

#include "TruncateToInt.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The cosine and sine of the angle, exact for a multiple of a right angle: a
// quarter turn then keeps whole coordinates whole, so points that met before
// the turn (a fitting's anchor on a wall's end) meet exactly after it.
std::pair<double, double> cosineAndSine(double angle)
{
    const double quarters = angle / (std::numbers::pi / 2.0);
    const double whole = std::round(quarters);
    // An angle that is not a number (a damaged drawing's) goes this way too.
    if (!(std::fabs(quarters) <= 1e6) || !(std::fabs(quarters - whole) <= 1e-12))
        return {std::cos(angle), std::sin(angle)};
    switch (((static_cast<long long>(whole) % 4) + 4) % 4) {
    case 1:
        return {0.0, 1.0};
    case 2:
        return {-1.0, 0.0};
    case 3:
        return {0.0, -1.0};
    default:
        return {1.0, 0.0};
    }
}

} // namespace

double CVector2F::Length() const
{
    return std::sqrt(x * x + y * y);
}

CVector2F CVector2F::Divide(const CVector2F& o) const
{
    if (o.x != 0.0 && o.y != 0.0)
        return {x / o.x, y / o.y};
    return *this;
}

void CVector2F::DivideBy(const CVector2F& o)
{
    if (o.x != 0.0 && o.y != 0.0) {
        x /= o.x;
        y /= o.y;
    }
}

CVector2F& CVector2F::operator/=(double s)
{
    if (s != 0.0) {
        x /= s;
        y /= s;
    }
    return *this;
}

bool CVector2F::operator==(const CVector2F& o) const
{
    return std::fabs(x - o.x) < kCoincidence && std::fabs(y - o.y) < kCoincidence;
}

CPoint CVector2F::ToPoint() const
{
    return {TruncateToInt(x), TruncateToInt(y)};
}

void CVector2F::Transform(double a, double b, double c, double d)
{
    double oldX = x;
    x = a * oldX + b * y;
    y = c * oldX + d * y;
}

CVector2F CVector2F::RotatePointAbout(const CVector2F& p, double angle) const
{
    return p.RotateAbout(*this, angle);
}

CVector2F CVector2F::RotateAbout(const CVector2F& centre, double angle) const
{
    double dx = x - centre.x;
    double dy = y - centre.y;
    const auto [c, s] = cosineAndSine(angle);
    return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

CVector2F CVector2F::UnitAt(double angle)
{
    const auto [c, s] = cosineAndSine(angle);
    return {c, s};
}
