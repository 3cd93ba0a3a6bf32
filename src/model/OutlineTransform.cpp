/*
 * Maps an outline into a separate point array, then copies it back in the winding required and
 * recomputes the corners from the new points.
 */
#include "OutlineTransform.h"

#include "CPointPtrArray.h"
#include "CPolylist2F.h"
#include "GeometryFunctions.h"

void TransformOutline(CPolylist2F& outline, const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                      const CVector2F& scale, bool keepClockwise)
{
    CPointPtrArray moved;
    for (const CVector2F& p : outline.Values())
        moved.Add(CVector2F((p.x - sourceOrigin.x) * scale.x, (p.y - sourceOrigin.y) * scale.y) +
                  targetOrigin);
    // Tests the moved points, not the scale's signs: (-1, 1) flips the winding, while (-1, -1)
    // keeps it.
    if (keepClockwise && IsCounterClockwisePoints(moved, moved.GetSize())) {
        CPointPtrArray reversed;
        for (int i = moved.GetSize() - 1; i >= 0; --i)
            reversed.Add(*moved.GetAt(i));
        outline.CopyFrom(reversed);
    } else {
        outline.CopyFrom(moved);
    }
    outline.RecomputeCorners();
}
