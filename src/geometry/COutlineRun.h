#pragma once

#include "CVector2F.h"

#include <list>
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
    // The run is one straight edge longer than tol between two corners of the
    // other, with a corner of the other between them (the shorter way round)
    // farther than tol off it, and its middle inside the other: it cuts that
    // corner off, however near the other's outline its middle lies.
    bool CutsAcrossCorner(const CPolylist2F& other, double tol) const;
    // No point of the run lies farther than tol off the other's outline.
    bool IsOnOutline(const CPolylist2F& other, double tol) const;
    // The run starts along an edge of the other, in the same direction: its
    // first two points are the edge's ends, or lie within tol of the edge.
    bool FollowsEdge(const CPolylist2F& other, double tol) const;
    // Not yet used, and the first point lies within 0.1 of p.
    bool StartsAt(const CVector2F& p) const;
    void AppendAllButLast(const COutlineRun& run);
    // The run that goes on from the end of a chain starting at chainStart:
    // the first not yet used that starts at end; when none does, the one
    // starting nearest end within gap, unless chainStart lies nearer (the
    // chain then closes, and the result is runs.end()). Two outlines crossing
    // a hair beside a corner of one leave a run ending there that no other
    // starts at.
    static std::list<COutlineRun>::iterator Following(std::list<COutlineRun>& runs, const CVector2F& end,
                                                      const CVector2F& chainStart, double gap);

    std::vector<CVector2F> points;
    bool used = false;

private:
    CVector2F sidePoint(const CPolylist2F& other, double tol) const;
};
