#pragma once

#include "CGeomBase.h"
#include "CRect.h"
#include "CVector2F.h"

#include <span>

class CPointPtrArray;

// An axis-aligned rectangle in millimetres. `top` is meant as the larger y, but
// nothing enforces the order: the containment tests use minimum and maximum.
class CRect2F final : public CGeomBase {
public:
    CRect2F() = default;
    CRect2F(const CRect2F&) = default;
    CRect2F& operator=(const CRect2F&) = default;
    CRect2F(double left, double right, double top, double bottom)
        : left(left), right(right), top(top), bottom(bottom)
    {
    }
    // a is meant as the lower-left corner and b as the upper-right; no reordering.
    CRect2F(const CVector2F& a, const CVector2F& b) : left(a.x), right(b.x), top(b.y), bottom(a.y) {}
    // The bounding box of the points; there must be at least one.
    explicit CRect2F(std::span<const CVector2F> points) { SetFromPoints(points); }
    // The bounding box of the array's points; an empty array leaves all bounds 0.
    explicit CRect2F(const CPointPtrArray& points) { SetFromPoints(points); }

    virtual double SquaredDiagonal() const;
    virtual void SetFromPoints(std::span<const CVector2F> points);
    // Null entries are skipped; an array without points changes nothing.
    virtual void SetFromPoints(const CPointPtrArray& points);
    virtual void Set(const CRect2F& o);
    virtual CRect2F operator-(const CRect2F& o) const;
    virtual CRect2F operator+(const CRect2F& o) const;
    virtual CRect ToRect() const;
    // Strictly inside: a point on an edge is not.
    virtual bool IsInside(const CVector2F& p) const;
    // Inside or within 0.1 mm of an edge.
    virtual bool ContainsPoint(const CVector2F& p) const;

    // Grows the box by one point, as SetFromPoints does for each further point.
    void Include(const CVector2F& p);

    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};
