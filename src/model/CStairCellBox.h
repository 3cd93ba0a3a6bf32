#pragma once

#include "CVector2F.h"
#include "Colorref.h"

#include <memory>
#include <vector>

class CCellCompo;
class CCellPoly;
class CPolylist2F;

// The box in which a stair or one of its parts places its display cells: the
// bounding box of an outline. Points are stored relative to its centre and
// divided by its size, so that the compound given this box (origin at the
// centre, size the extent) puts them back where they are in the plan.
class CStairCellBox {
public:
    explicit CStairCellBox(const CPolylist2F& outline);

    const CVector2F& Centre() const { return m_centre; }
    const CVector2F& Size() const { return m_size; }
    // A plan point in the unit box; an axis of size 0 is left undivided.
    CVector2F Place(const CVector2F& point) const;

    // An open polyline of width 1 through the points.
    std::unique_ptr<CCellPoly> MakePolyline(const std::vector<CVector2F>& points, COLORREF penColour,
                                            COLORREF brushColour) const;
    // The closed outline drawn in dark grey, filled in the colour when asked.
    std::unique_ptr<CCellPoly> MakeOutline(const std::vector<CVector2F>& points, bool fill,
                                           COLORREF fillColour) const;
    // Gives the compound this box: its size with the children refitted, then its origin.
    void ApplyTo(CCellCompo& group) const;

    static constexpr COLORREF kOutlineColour = 0x303030;

private:
    void placeInto(CCellPoly& cell, const std::vector<CVector2F>& points) const;

    CVector2F m_centre;
    CVector2F m_size;
};
