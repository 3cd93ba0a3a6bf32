#pragma once

class CPolylist2F;
class CVector2F;

// Plan geometry that fittings and fixtures share.
namespace AccessoryGeometry {

// The outline's corners widened by the box a width × depth rectangle covers
// when turned by the angle (degrees) about its centre.
void GetTurnedExtents(const CPolylist2F& outline, double width, double depth, double angleDegrees,
                      CVector2F& minimum, CVector2F& maximum);
// Every point P becomes (P - source) scaled component-wise, plus the target;
// the points are stored in reverse when they then run counter-clockwise.
void TransformOutline(CPolylist2F& outline, const CVector2F& source, const CVector2F& target,
                      const CVector2F& scale);
double DegreesToRadians(double degrees);

} // namespace AccessoryGeometry
