#pragma once

class CPolylist2F;
class CVector2F;

// Moves every outline point from the source origin to the target origin,
// scaled component by component about it: (p - source) * scale + target.
// An area outline (keepClockwise) is reversed when a mirroring scale has left
// it counter-clockwise, so that it keeps the winding the relation tests expect.
void TransformOutline(CPolylist2F& outline, const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                      const CVector2F& scale, bool keepClockwise);
