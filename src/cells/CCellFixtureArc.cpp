/*
 * Draws a fixture figure of evenly spread spokes, each a line from 0.2 to 0.7 along its direction,
 * placed on the device by DevicePoint.
 */
#include "CCellFixtureArc.h"

#include "CDC.h"

#include <cmath>
#include <numbers>

std::unique_ptr<CCell> CCellFixtureArc::Clone() const
{
    return std::make_unique<CCellFixtureArc>(*this);
}

void CCellFixtureArc::DrawFigure(CDC& dc, const CViewTransform& view, const CVector2F& offset) const
{
    DrawSpokes(dc, view, offset, kSpokeCount);
}

void CCellFixtureArc::DrawSpokes(CDC& dc, const CViewTransform& view, const CVector2F& offset,
                                 int count) const
{
    // A count of 0 never reaches the division. Counts that do not divide 360 leave a wider last
    // gap: 7 gives steps of 51 degrees and a gap of 54.
    for (int k = 0; k < count; ++k) {
        // Whole degrees: 90, 210 and 330 for three spokes.
        const double degrees = 90 + k * (360 / count);
        const double radians = degrees * std::numbers::pi / 180.0;
        const CVector2F direction(std::cos(radians), std::sin(radians));
        dc.MoveTo(DevicePoint(view, direction * 0.2, offset));
        dc.LineTo(DevicePoint(view, direction * 0.7, offset));
    }
}
