#pragma once

#include "CVector2F.h"

#include <vector>

class CHouse;

// How far a counter drawn as a polygon must move out of the walls of its
// story so that it stands against their faces: the corners of its bounding
// box are tested against the walls' outlines, and the deepest corner of the
// first wall edge found (then of a second one) is pushed back onto the wall's
// face. The counter moves by minus the answer; (0, 0) when no wall holds an edge.
CVector2F ComputeWallOffset(const std::vector<CVector2F>& polygon, CHouse& house, int storyNumber);

// The direction (radians, in [-π, π)) of the unit normal of the edge L→M
// that points to P's side.
double InwardNormalAngle(const CVector2F& l, const CVector2F& m, const CVector2F& p);
