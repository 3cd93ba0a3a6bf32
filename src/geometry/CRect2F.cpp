/*
 * Axis-aligned box arithmetic with y pointing up, so top holds the larger y. Include grows the box
 * and relies on ordered edges, while both containment tests also accept swapped ones.
 */
#include "CRect2F.h"

#include "CPointPtrArray.h"
#include "TruncateToInt.h"

#include <algorithm>
#include <vector>

double CRect2F::SquaredDiagonal() const
{
    double height = top - bottom;
    double width = right - left;
    return height * height + width * width;
}

void CRect2F::SetFromPoints(std::span<const CVector2F> points)
{
    // With no points the box keeps its previous edges.
    if (points.empty())
        return;
    // Starting from a zero-size box at the first point discards the old extent and gives Include
    // ordered edges.
    left = right = points.front().x;
    top = bottom = points.front().y;
    for (const CVector2F& p : points.subspan(1))
        Include(p);
}

void CRect2F::SetFromPoints(const CPointPtrArray& points)
{
    std::vector<CVector2F> values = points.Values();
    SetFromPoints(std::span<const CVector2F>(values));
}

void CRect2F::Include(const CVector2F& p)
{
    // The else is enough only while left <= right, since no x can then lie beyond both.
    if (p.x < left)
        left = p.x;
    else if (p.x > right)
        right = p.x;
    if (p.y < bottom)
        bottom = p.y;
    else if (p.y > top)
        top = p.y;
}

void CRect2F::Set(const CRect2F& o)
{
    *this = o;
}

CRect2F CRect2F::operator-(const CRect2F& o) const
{
    // Works edge by edge: x edges 4..10 minus 1..3 give 3..7.
    return {left - o.left, right - o.right, top - o.top, bottom - o.bottom};
}

CRect2F CRect2F::operator+(const CRect2F& o) const
{
    return {left + o.left, right + o.right, top + o.top, bottom + o.bottom};
}

CRect CRect2F::ToRect() const
{
    return {TruncateToInt(left), TruncateToInt(top), TruncateToInt(right), TruncateToInt(bottom)};
}

bool CRect2F::IsInside(const CVector2F& p) const
{
    // Strict comparisons leave out the edges, so a zero-width box contains nothing.
    return std::min(left, right) < p.x && p.x < std::max(left, right) && std::min(top, bottom) < p.y &&
           p.y < std::max(top, bottom);
}

bool CRect2F::ContainsPoint(const CVector2F& p) const
{
    // Edges count here, even for a zero-width box.
    const double tolerance = CVector2F::kCoincidence;
    return std::min(left, right) - tolerance <= p.x && p.x <= std::max(left, right) + tolerance &&
           std::min(top, bottom) - tolerance <= p.y && p.y <= std::max(top, bottom) + tolerance;
}
