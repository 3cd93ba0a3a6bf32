#pragma once

#include "CVector2F.h"

#include <vector>

class CPolylist2F;

// A stretch of an outline between two points it shares with another outline,
// as the union and cutting operations of the polylines use it.
class COutlineRun {
public:
    // Closer than this (length of the difference) counts as the same point.
    static constexpr double kSamePoint = 0.1;

    // The run lies inside the other and not on its outline, told by its point
    // farthest off the outline (or the midpoint of its first edge).
    bool IsInside(const CPolylist2F& other, double tol) const;
    // No point of the run lies farther than tol off the other's outline.
    bool IsOnOutline(const CPolylist2F& other, double tol) const;
    // The run starts along an edge of the other, in the same direction: its
    // first two points are the edge's ends, or lie within tol of the edge.
    bool FollowsEdge(const CPolylist2F& other, double tol) const;
    // Not yet used, and the first point lies within 0.1 of p.
    bool StartsAt(const CVector2F& p) const;
    void AppendAllButLast(const COutlineRun& run);

    std::vector<CVector2F> points;
    bool used = false;

private:
    CVector2F sidePoint(const CPolylist2F& other, double tol) const;
};
