#pragma once

#include "CVector2F.h"

#include <functional>
#include <span>

class CPointList2F;
class CPointPtrArray;

// The stateless calculator behind the point arrays, the polylines and the solid
// shape library. Point arrays and point lists are read as closed outlines (the
// last point joins the first); null entries are skipped. Lengths are
// millimetres, cross products square millimetres.
class CGeomCalc {
public:
    // Used by the ear tests and the corner offset.
    static constexpr double kTolerance = 0.05;
    // Segment-box margin, collinearity limit, point-segment distance limits.
    static constexpr double kMargin = 0.1;
    // Cross products below this count as 0.
    static constexpr double kCrossZero = 1e-8;
    // Minimum point distance and edge length of a usable outline.
    static constexpr double kMinimumEdge = 1.0;

    constexpr CGeomCalc() = default;
    virtual ~CGeomCalc() = default;

    static double GetTolerance() { return kTolerance; }

    // Containment by ear clipping, in the list's own order, every cross product zeroed below 1e-8.
    virtual bool IsPointInPointList(const CPointList2F& list, CVector2F p) const;
    // Containment by ear clipping; the boundary counts as inside.
    virtual bool IsPointInPolygon(const CPointPtrArray& points, const CVector2F& p) const;
    virtual bool SegmentCrossesPolygon(const CPointPtrArray& points, const CVector2F& a,
                                       const CVector2F& b) const;
    virtual bool SegmentCrossesPolyline(const CPointPtrArray& points, const CVector2F& a,
                                        const CVector2F& b) const;
    // A proper crossing: each segment has the other's ends strictly on both sides.
    virtual bool SegmentsCross(const CVector2F& p1, const CVector2F& p2, const CVector2F& p3,
                               const CVector2F& p4) const;
    // Q within the coordinate extent of segment A–B.
    virtual bool IsPointBetween(const CVector2F& a, const CVector2F& b, const CVector2F& q) const;
    virtual double CrossProductZero(CVector2F u, CVector2F v) const;
    // Whether A–C crosses an edge of the closed list or runs through one of its vertices.
    virtual bool SegmentCrossesPointList(const CPointList2F& list, CVector2F a, CVector2F c) const;
    virtual double DistancePointSegment(CVector2F a, CVector2F b, CVector2F q) const;
    // Q inside the box of A and B grown by 0.1 on every side.
    virtual bool IsPointInSegmentBox(const CVector2F& a, const CVector2F& b, const CVector2F& q) const;
    // True for a clockwise outline and for an empty one.
    virtual bool IsClockwise(const CPointPtrArray& points) const;
    virtual bool IsClockwiseList(const CPointList2F& list) const;
    virtual double Distance(const CVector2F& p, const CVector2F& q) const;
    // Points closer than 1, edges shorter than 1 or crossing the outline.
    virtual bool IsBadPolygon(const CPointList2F& list) const;
    // The centre of the points' bounding box; (0, 0) for an empty array.
    virtual CVector2F GetBoxCentre(const CPointPtrArray& points) const;
    // Moves the corners by d, inward for a negative d, carrying along the points
    // of the second array that lie on a corner. Returns 0.
    virtual int OffsetPolygonWith(CPointPtrArray& points, CPointPtrArray& carried, double d) const;
    // Moves every corner outward so that right-angled edges move by |d|. Returns 0.
    virtual int OffsetPolygon(CPointPtrArray& points, double d) const;
    virtual bool HasNearPoints(const CPointList2F& list, double minimum) const;
    // Strictly between the ends and closer to the line than t.
    virtual bool IsPointOnSegment(const CVector2F& a, const CVector2F& b, const CVector2F& q, double t) const;
    virtual bool IsPointInTriangle(const CVector2F& a, const CVector2F& b, const CVector2F& c,
                                   const CVector2F& p, double t) const;
    // On true, out holds the crossing of A–B and C–D. On false out may hold the
    // crossing of the lines or be untouched: callers must not read it.
    virtual bool IntersectSegments(CVector2F& out, const CVector2F& a, const CVector2F& b, const CVector2F& c,
                                   const CVector2F& d, double t) const;
    // Some edge of the closed list crosses the outline.
    virtual bool HasCrossingEdge(const CPointList2F& list) const;

    // The same tests over plain outlines, shared with the polylines.
    bool IsClockwiseOutline(std::span<const CVector2F> outline) const;
    bool SegmentCrossesOutline(std::span<const CVector2F> outline, const CVector2F& a,
                               const CVector2F& c) const;

    // Whether the segment crossing test of the point arrays (a segment end on
    // the edge's line still tries the crossing) or of the polylines (it does not).
    enum EdgeTouch { kTouchingTriesCrossing, kTouchingIsApart };
    // Whether segment a–b crosses the edge q–s, or runs through q or s where that
    // vertex lies on the line a–b within tol (measured as a cross product).
    bool SegmentCrossesEdge(const CVector2F& q, const CVector2F& s, const CVector2F& a, const CVector2F& b,
                            double tol, EdgeTouch touch) const;

    // Walks a ring of points clipping ears (b with its neighbours a and c, d
    // after c) and answers whether an ear holds what `earHolds` looks for.
    // False when fewer than 3 points remain or a whole pass clips nothing.
    using EarTest =
        std::function<bool(const CVector2F& a, const CVector2F& b, const CVector2F& c, const CVector2F& d)>;
    using EarHolds = std::function<bool(const CVector2F& a, const CVector2F& b, const CVector2F& c)>;
    static bool ClipEars(std::vector<CVector2F> ring, const EarTest& isEar, const EarHolds& earHolds);
    // Every ear ClipEars would clip, in order: the ears do not depend on what
    // is looked for, so a caller asking about many points clips them once.
    struct Ear {
        CVector2F a, b, c;
    };
    static std::vector<Ear> EarsOf(std::vector<CVector2F> ring, const EarTest& isEar);

private:
    bool isPointInPolygonValues(const std::vector<CVector2F>& points, const CVector2F& p) const;
    std::vector<CVector2F> offsetDisplacements(const std::vector<CVector2F>& corners, double d,
                                               bool probeInward) const;
};

// The calculator of the point arrays.
extern CGeomCalc g_GeomCalc;
// The calculator of the polylines.
extern CGeomCalc g_GeomCalcPoly;

class CRect2F;
// How far P lies outside the rectangle (0 inside).
double DistancePointRect(const CVector2F& p, const CRect2F& rect);
