#pragma once

#include "CVector2F.h"

#include <vector>

// The handle searches and checks of an outline being reshaped: the selection
// box and the wall move share them. Indices are into the outline's points,
// which close back to the first.
namespace OutlineHandles {

// The grab distance around an edge midpoint or a corner.
constexpr double kGrabDistance = 100.0;

struct EdgeHit {
    CVector2F start; // the two points that give the direction of the grabbed edge
    CVector2F end;
    int runFirst = 0; // the points the drag moves, cyclic
    int runLast = 0;
};

// The first edge whose midpoint is within reach of the point.
bool PickOutlineEdge(const std::vector<CVector2F>& points, const CVector2F& point, EdgeHit& hit);
// The first corner within reach, -1 when none; the hit holds the diagonal
// through its neighbours.
int PickOutlineCorner(const std::vector<CVector2F>& points, const CVector2F& point, EdgeHit& hit);
// The last index of the run of points after b that stay in the direction a→b.
int FindCollinearRun(const std::vector<CVector2F>& points, int a, int b);
// The same walking backwards from a, in the direction b→a.
int FindCollinearRunBack(const std::vector<CVector2F>& points, int b, int a);
// True when the closed outline crosses itself.
bool CheckOutline(const std::vector<CVector2F>& points);
// True when another edge joins the same two points as points a and b.
bool HasMatchingEdge(const std::vector<CVector2F>& points, int a, int b);

} // namespace OutlineHandles
