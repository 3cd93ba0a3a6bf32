#pragma once

#include "CVector2F.h"

#include <utility>
#include <vector>

class CPointPtrArray;
class CRect2F;

// Angle, direction, intersection, area and circle functions shared by the
// elements, tools and geometry types. Angles are radians in [0, 2π) unless a
// function says otherwise. Non-finite angles come back as NaN.

// Into [0, 2π) in place.
double& NormalizeRadian(double& angle);
// Into [0, 2π]: 2π itself stays.
double NormalizeRadianClosed(double angle);
// Into [0, 360) in place.
double& NormalizeDegree(double& angle);
int& NormalizeDegreeInt(int& angle);
// A turn in radians as degrees; a turn by whole degrees comes back as exactly
// those degrees, not a rounding short of them that truncation would lose.
double TurnInDegrees(double radians);

// The direction of b seen from a; the axis directions are exact.
double GetDirectionAngle(const CVector2F& a, const CVector2F& b);
// atan2(dy, dx), snapped to an axis when a component is below 0.1; in [0, 2π].
double GetAxisSnappedAngle(double dy, double dx);
// The unsigned angle in [0, π] between the rays apex→p1 and apex→p2.
double AngleBetweenLines(const CVector2F& apex, const CVector2F& p1, const CVector2F& p2);
// Whether the first n points form a counter-clockwise polygon.
bool IsCounterClockwisePoints(const CPointPtrArray& points, int n);
// Never negative.
double GetPolygonArea(const CPointPtrArray& points);
// Twice the area of the closed polygon, positive when it runs counter-clockwise.
double TwiceSignedArea(const std::vector<CVector2F>& corners);
// The distance from the point to the segment a-b (to a when they are one point).
double DistanceToSegment(const CVector2F& point, const CVector2F& a, const CVector2F& b);
// Whether segments lying along first-second, each given by its two ends and
// joined end to end with gaps of at most `gap`, cover the whole of it to
// within `gap`; a short one too needs a segment within `gap` of it.
bool SegmentsCoverSegment(const CVector2F& first, const CVector2F& second,
                          const std::vector<std::pair<CVector2F, CVector2F>>& along, double gap);

// Results of IntersectSegments.
enum SegmentIntersection {
    kSegmentsCross = 0,
    kSegmentsApart = -1, // the same, degenerate or parallel segments: out is (0, 0)
    kCrossingOutsideSecond = -2,
    kCrossingOutsideFirst = -3,
    kCrossingOutsideBoth = -4,
    kSegmentsShareEnd = -5,
};
// The crossing of segments p1–p2 and p3–p4 (or of their lines) into out.
int IntersectSegments(CVector2F& out, const CVector2F& p1, const CVector2F& p2, const CVector2F& p3,
                      const CVector2F& p4);
// The crossings of the line p1–p2 with the rectangle's edges: out1 and out2
// are written only as far as the count says.
int IntersectLineRect(const CVector2F& p1, const CVector2F& p2, const CRect2F& rect, CVector2F& out1,
                      CVector2F& out2);
// The point of the line p1–p2 nearest to q.
CVector2F FootOfPerpendicular(const CVector2F& p1, const CVector2F& p2, const CVector2F& q);
// Moves a point onto the horizontal or vertical through a reference point; returns 1.
int SnapToAxis(const CVector2F& p0, const CVector2F& p1, const CVector2F& p2, CVector2F& out);

// Results of CircleThroughPoints.
enum CircleResult {
    kCircleNone = -1, // collinear points or too large a circle: radius and centre are not valid
    kCircleCounterClockwise = 1,
    kCircleClockwise = 2,
};
int CircleThroughPoints(double& radius, const CVector2F& p1, const CVector2F& p2, const CVector2F& p3,
                        CVector2F& centre);
void SwapVectors(CVector2F& a, CVector2F& b);
