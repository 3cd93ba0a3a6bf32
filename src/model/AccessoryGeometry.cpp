/*
 * Widens an outline's box by a turned rectangle and maps outlines to a new place and scale,
 * without keeping any state.
 */
#include "AccessoryGeometry.h"

#include "CPointPtrArray.h"
#include "CPolylist2F.h"
#include "GeometryFunctions.h"

#include <cmath>
#include <numbers>

namespace AccessoryGeometry {

double DegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

void GetTurnedExtents(const CPolylist2F& outline, double width, double depth, double angleDegrees,
                      CVector2F& minimum, CVector2F& maximum)
{
    const double angle = DegreesToRadians(angleDegrees);
    const double w = width / 2.0;
    const double h = depth / 2.0;
    const double c = std::abs(std::cos(angle));
    const double s = std::abs(std::sin(angle));
    // Half the turned rectangle's box: 100 × 40 at 90 degrees has c = 0 and s = 1, so the reach is
    // (20, 50).
    const CVector2F reach(s * h + c * w, s * w + c * h);
    minimum = outline.minCorner - reach;
    maximum = outline.maxCorner + reach;
}

void TransformOutline(CPolylist2F& outline, const CVector2F& source, const CVector2F& target,
                      const CVector2F& scale)
{
    CPointPtrArray points;
    for (const CVector2F& point : outline.Values())
        points.Add(CVector2F((point.x - source.x) * scale.x, (point.y - source.y) * scale.y) + target);
    // Tested after scaling, because one negative scale component mirrors the outline and flips its
    // direction.
    if (IsCounterClockwisePoints(points, points.GetSize())) {
        CPointPtrArray reversed;
        for (int i = points.GetSize() - 1; i >= 0; --i)
            reversed.Add(*points.GetAt(i));
        outline.CopyFrom(reversed);
    } else {
        outline.CopyFrom(points);
    }
    // GetTurnedExtents reads the stored corners, so they must match the new points.
    outline.RecomputeCorners();
}

} // namespace AccessoryGeometry
