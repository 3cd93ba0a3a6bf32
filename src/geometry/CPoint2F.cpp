/*
 * Implements sums, differences, lengths and the conversion to an integer point for a 2D point.
 */
#include "CPoint2F.h"

#include "TruncateToInt.h"

#include <cmath>

double CPoint2F::SquaredLength() const
{
    return x * x + y * y;
}

void CPoint2F::Set(const CPoint2F& o)
{
    x = o.x;
    y = o.y;
}

CPoint2F CPoint2F::operator-(const CPoint2F& o) const
{
    return {x - o.x, y - o.y};
}

CPoint2F CPoint2F::operator+(const CPoint2F& o) const
{
    return {x + o.x, y + o.y};
}

CPoint CPoint2F::ToPoint() const
{
    return {TruncateToInt(x), TruncateToInt(y)};
}

double CPoint2F::SetDifference(const CPoint2F& a, const CPoint2F& b)
{
    // Each coordinate is read before it is overwritten, so this object may itself be a or b.
    x = b.x - a.x;
    y = b.y - a.y;
    return std::sqrt(SquaredLength());
}

double CPoint2F::Distance(const CPoint2F& o) const
{
    double dx = x - o.x;
    double dy = y - o.y;
    return std::sqrt(dx * dx + dy * dy);
}
