#pragma once

#include "CVector2F.h"
#include "GeometryFunctions.h"

#include <vector>

// Geometry of the polygon input of rooms.

// The next vertex when the user confirms with Enter: square to the last
// edge (or, after the first vertex, horizontal or vertical by the nearer
// axis), at the cursor's coordinate.
CVector2F ClassifyDirection(const CVector2F& previous, const CVector2F& latest, const CVector2F& cursor);

// Whether two edges of the closed outline cross or touch other than at the
// corner they share.
bool HasSelfCrossing(const std::vector<CVector2F>& outline);

// The outline's corners: points equal to their predecessor (the closing
// repeat included) and points where the direction does not change are dropped.
std::vector<CVector2F> OutlineCorners(const std::vector<CVector2F>& points);

// The points in counter-clockwise order (y up).
void MakeCounterClockwise(std::vector<CVector2F>& points);
