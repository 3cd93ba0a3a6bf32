#pragma once

#include "COutlineRun.h"
#include "CPointList2F.h"

#include <list>

class CArchive;
class CGeomCalc;
class CPlane3F;
class CPointPtrArray;

// The outline of every plan element: an ordered list of owned 2D points, a
// closed flag and the corners of the points' box. Tolerances (tol) are
// millimetres passed by the caller. Null entries appear only while the cutting
// operations use them as run separators.
class CPolylist2F : public CPointList2F {
public:
    static constexpr const char* kRecordTag = "CPolylist2F";

    CPolylist2F() = default;
    // Copies are explicit (Assign) because they duplicate every point.
    CPolylist2F(CPolylist2F&&) = default;
    CPolylist2F& operator=(CPolylist2F&&) = default;
    ~CPolylist2F() override = default;

    // The record: tag, entry count, x and y of each entry (0, 0 for a null
    // one), "END". The closed flag and corners are not stored.
    void Serialize(CArchive& archive) override;
    // The point of the open segments nearest to p into out: the segment's
    // midpoint when p lies on it. Returns the distance; with fewer than two
    // points out is untouched and the result is the largest double.
    virtual double NearestSegmentPoint(CVector2F& out, const CVector2F& p) const;
    // Replaces the points by the array's own point objects; the array is left empty.
    virtual int TakePoints(CPointPtrArray& points);
    virtual int& GetClosed() { return closed; }
    virtual CVector2F& GetMaxCorner() { return maxCorner; }
    virtual CVector2F& GetMinCorner() { return minCorner; }
    // Deep copies of the other's points and its closed flag.
    virtual CPolylist2F& Assign(const CPolylist2F& other);
    virtual CGeomCalc& GetCalc() const;
    // The first non-zero IsCrossedBySegment of the other by a segment of this one.
    virtual int CrossesPolyline(const CPolylist2F& other, double tol) const;
    virtual int IsCrossedBySegment(const CVector2F& a, const CVector2F& b, double tol) const;
    // Widens the corners by the other's, then moves the other's points over; the
    // other is left empty.
    virtual void AppendPolyline(CPolylist2F& other);
    virtual void AddPoint(double x, double y);
    // The first point added to an empty list sets both corners; later ones widen them.
    virtual void AddTail(std::unique_ptr<CVector2F> point);
    virtual bool ExtentContainsPoint(const CVector2F& p) const;
    // The corner boxes overlap or touch.
    virtual bool ExtentsOverlap(const CPolylist2F& other) const;
    virtual bool IsPointOnOutline(const CVector2F& p, double tol) const;
    // Every point of the other inside, and no segment of the other crossing.
    virtual bool ContainsPolyline(const CPolylist2F& other, double tol) const;
    // Point in polygon by ear clipping, in either orientation.
    virtual bool IsPointInside(const CVector2F& p, double tol) const;
    // 0 for an open polyline, 1 for an empty closed one.
    virtual int IsClockwise() const;
    virtual void Reverse();
    // Cuts the other polygon's area out of this one; both must already share
    // their crossing points (InsertAllCrossings). Both are made clockwise.
    virtual int Subtract(CPolylist2F& other, double tol);
    // Keeps the points of the other inside or on a vertex of this one, deleting
    // the rest into null separators.
    virtual void MarkRunsInside(CPolylist2F& other, double tol) const;
    // Inserts a copy of p into the first segment that holds it strictly inside.
    virtual void InsertPointOnOutline(const CVector2F& p, double tol);
    virtual void InsertAllCrossingsOfPoints(const CPointPtrArray& points, double tol);
    // Inserts the crossings of segment a–b into this polyline and appends those
    // away from a and b to out, sorted along a–b.
    virtual void InsertCrossings(CPolylist2F& out, const CVector2F& a, const CVector2F& b, double tol);
    // Makes both polylines share their crossing and touching points as vertices.
    virtual int InsertAllCrossings(CPolylist2F& other, double tol);
    virtual int FindVertexNear(CVector2F*& out, const CVector2F& p, double tol) const;
    // Moves the next run of points between null separators into out.
    virtual bool ExtractRun(CPolylist2F& out);
    // Inserts copies of the run's inner points after the last vertex near its first point.
    virtual void SpliceRun(const CPolylist2F& run, double tol);
    // By y when |direction.x| < 0.05, else by x.
    virtual void SortAlongDirection(const CVector2F& direction);
    // The smallest distance from p to the segments; the largest double when empty.
    virtual double DistanceToPoint(const CVector2F& p, bool closedOutline) const;
    virtual void Translate(const CVector2F& offset);
    // 0 when the list was already empty.
    virtual int DeleteAllPoints();
    // This outline with the other's area cut out; false when nothing results.
    virtual bool SubtractRuns(const CPolylist2F& other, double tol);
    // The outline of the union of both; false when nothing results.
    virtual bool UnionRuns(const CPolylist2F& other, double tol);
    // The vertical plane through the outline point p, across the outline;
    // returns 1 when p lies on the outline, else 0 and the plane is untouched.
    virtual int GetCutPlaneAt(CPlane3F& plane, const CVector2F& p) const;
    virtual bool HasVertexNear(const CVector2F& p, double tol) const;
    // As SubtractRuns, with this outline's runs made in the caller's list; the
    // runs not used for the result stay there.
    virtual bool SubtractRunsInto(const CPolylist2F& other, double tol, std::list<COutlineRun>& runs);
    virtual void RecomputeCorners();
    // The bytes Serialize writes: 26 + 16 per entry.
    virtual int GetArchiveSize() const;
    // Replaces the points by deep copies of the array's; the closed flag stays.
    virtual int CopyFrom(const CPointPtrArray& points);

    // Turns the outline counter-clockwise about the centre; the corners stay.
    int Rotate(const CVector2F& centre, double angle);
    // The first two crossings of segment a–b with the segments that lie at
    // least tol from a and b; returns how many were written (0, 1 or 2).
    int FindSegmentCrossings(const CVector2F& a, const CVector2F& b, CVector2F& first, CVector2F& second,
                             double tol) const;

    int closed = 1;
    CVector2F minCorner;
    CVector2F maxCorner;

private:
    struct Segment {
        iterator from;
        iterator to;
        bool closing;
    };
    // The segments between non-null entries, with the closing one when closed.
    std::vector<Segment> segments(bool withClosing);
    std::vector<std::pair<CVector2F, CVector2F>> segmentValues(bool withClosing) const;
    // Inserts a copy of p between the ends of a segment (at the head for the closing one).
    void insertInto(const Segment& segment, const CVector2F& p);
    void widenCorners(const CVector2F& p);
    void replacePoints(const std::vector<CVector2F>& points);
    // The points without consecutive repeats, made clockwise.
    std::vector<CVector2F> clockwiseRing() const;
    std::list<COutlineRun> splitIntoRuns(const CPolylist2F& other, double tol) const;
    // Runs joined within gap of each other where none starts at the open end.
    bool stitchRuns(std::list<COutlineRun>& runs, double gap);
    bool subtractRuns(const CPolylist2F& other, double tol, std::list<COutlineRun>& runs);
};
