/*
 * Draws a ring around the cell's placed origin, taking its extent from the cell's size and handing
 * it to the device as a box of whole pixels.
 */
#include "CCellFixtureArc2.h"

#include "CDC.h"
#include "CViewTransform.h"
#include "TruncateToInt.h"

#include <algorithm>

std::unique_ptr<CCell> CCellFixtureArc2::Clone() const
{
    return std::make_unique<CCellFixtureArc2>(*this);
}

void CCellFixtureArc2::DrawFigure(CDC& dc, const CViewTransform& view, const CVector2F& offset) const
{
    DrawCentreRing(dc, view, offset);
}

void CCellFixtureArc2::DrawCentreRing(CDC& dc, const CViewTransform& view, const CVector2F& offset) const
{
    const CVector2F centre = PlacedOrigin(offset);
    // Half the ring's extent: a burner 500 across gives 100, so the ring is 200 across.
    const CVector2F half(0.2 * GetSize().x, 0.2 * GetSize().y);
    CVector2F first;
    CVector2F second;
    // The view may flip an axis, so opposite corners are mapped here and sorted afterwards.
    view.WorldToDeviceVector(centre + half, first);
    view.WorldToDeviceVector(centre - half, second);
    const CPoint c1{TruncateToInt(first.x), TruncateToInt(first.y)};
    const CPoint c2{TruncateToInt(second.x), TruncateToInt(second.y)};
    // An arc that starts and ends at the same point is the whole ellipse.
    dc.Arc({std::min(c1.x, c2.x), std::min(c1.y, c2.y), std::max(c1.x, c2.x), std::max(c1.y, c2.y)}, c1, c1);
}
