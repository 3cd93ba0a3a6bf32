/*
 * Keeps an outline as a linked list of owned points together with a bounding box, and tests,
 * splits and combines such outlines. Walks over the segments skip null entries and add the closing
 * segment when asked; the geometry of a single segment is left to the calculator from GetCalc().
 * Subtract marks a copy of the other outline with null separators and splices the runs it finds
 * into this one; UnionRuns and the run subtractions split both outlines at shared vertices and
 * stitch the chosen runs together. Neither way inserts crossings, so InsertAllCrossings must have
 * given both outlines their shared points first.
 */
#include "CPolylist2F.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CGeomCalc.h"
#include "CLine2F.h"
#include "CPlane3F.h"
#include "CPointPtrArray.h"
#include "CPointTreeNodeX.h"
#include "CPointTreeNodeY.h"
#include "GeometryFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The answer of the distance functions when there is nothing to measure to; larger than any
// distance compared with it.
constexpr double kNoDistance = std::numeric_limits<double>::max();
// Closer than this to a segment counts as on it.
constexpr double kOnSegment = 0.1;

double distance(const CVector2F& p, const CVector2F& q)
{
    return (p - q).Length();
}

// Whether e, f, g is an ear of the outline that a point inside may lie in: it
// turns clockwise and its closing side crosses no edge.
CGeomCalc::EarTest earsInside(const CPolylist2F& outline, double tol)
{
    // The test holds the outline by reference, so the outline must outlive it. A clockwise turn
    // has a negative cross product: (0, 0), (0, 1), (1, 1) gives 0·1 - 1·1 = -1.
    return [&outline, tol](const CVector2F& e, const CVector2F& f, const CVector2F& g, const CVector2F&) {
        return (f - e).Cross(g - e) < 0.0 && !outline.IsCrossedBySegment(e, g, tol);
    };
}

// Calls visit(a, b) for each segment between the points, in order, then for
// the closing segment when asked and there are two points or more; answers
// true as soon as a call does. The relation tests of large plans call this
// for every element: it walks the points without copying them.
template <class Visit> bool anySegment(const CPolylist2F& list, bool withClosing, Visit visit)
{
    const CVector2F* first = nullptr;
    const CVector2F* previous = nullptr;
    for (const auto& point : list) {
        if (!point)
            continue;
        if (!first)
            first = point.get();
        else if (visit(*previous, *point))
            return true;
        previous = point.get();
    }
    // With a single point previous is still first, and with none both are null, so neither case
    // gets a closing segment.
    return withClosing && previous != first && visit(*previous, *first);
}

} // namespace

// ----- storage and corners -----

void CPolylist2F::widenCorners(const CVector2F& p)
{
    minCorner.x = std::min(minCorner.x, p.x);
    minCorner.y = std::min(minCorner.y, p.y);
    maxCorner.x = std::max(maxCorner.x, p.x);
    maxCorner.y = std::max(maxCorner.y, p.y);
}

void CPolylist2F::AddTail(std::unique_ptr<CVector2F> point)
{
    if (point) {
        // An empty list starts its box afresh, since clearing the points leaves the old corners in
        // place.
        if (m_points.empty()) {
            minCorner = *point;
            maxCorner = *point;
        } else {
            widenCorners(*point);
        }
    }
    m_points.push_back(std::move(point));
}

void CPolylist2F::AddPoint(double x, double y)
{
    AddTail(std::make_unique<CVector2F>(x, y));
}

void CPolylist2F::replacePoints(const std::vector<CVector2F>& points)
{
    DeleteAllPoints();
    for (const CVector2F& p : points)
        AddPoint(p.x, p.y);
}

int CPolylist2F::DeleteAllPoints()
{
    bool hadPoints = !m_points.empty();
    m_points.clear();
    return hadPoints ? 1 : 0;
}

int CPolylist2F::TakePoints(CPointPtrArray& points)
{
    DeleteAllPoints();
    for (auto& point : points.ReleaseAll())
        AddTail(std::move(point));
    return 1;
}

CPolylist2F& CPolylist2F::Assign(const CPolylist2F& other)
{
    // Without this test the source would be emptied before it is copied.
    if (&other == this)
        return *this;
    DeleteAllPoints();
    for (const auto& point : other.m_points)
        AddTail(point ? std::make_unique<CVector2F>(*point) : nullptr);
    // The closed flag comes along here; CopyFrom and TakePoints leave it as it was.
    closed = other.closed;
    return *this;
}

int CPolylist2F::CopyFrom(const CPointPtrArray& points)
{
    DeleteAllPoints();
    for (int i = 0; i < points.GetSize(); ++i)
        AddTail(points.GetAt(i) ? std::make_unique<CVector2F>(*points.GetAt(i)) : nullptr);
    return 1;
}

void CPolylist2F::AppendPolyline(CPolylist2F& other)
{
    // Widened even when this list is empty, so its old corners stay in the box.
    widenCorners(other.minCorner);
    widenCorners(other.maxCorner);
    // Moves the nodes without copying, so pointers to the points stay valid and the other list
    // ends up empty.
    m_points.splice(m_points.end(), other.m_points);
}

void CPolylist2F::RecomputeCorners()
{
    // Without a single non-null point the corners keep their old values.
    bool first = true;
    for (const auto& point : m_points) {
        if (!point)
            continue;
        if (first) {
            minCorner = maxCorner = *point;
            first = false;
        } else {
            widenCorners(*point);
        }
    }
}

void CPolylist2F::Translate(const CVector2F& offset)
{
    for (auto& point : m_points)
        if (point)
            *point += offset;
    // A shift does not change the shape of the box, so its corners move along and no rescan is
    // needed.
    minCorner += offset;
    maxCorner += offset;
}

int CPolylist2F::Rotate(const CVector2F& centre, double angle)
{
    for (auto& point : m_points)
        if (point)
            *point = centre.RotatePointAbout(*point, angle);
    return 1;
}

void CPolylist2F::Reverse()
{
    m_points.reverse();
}

CGeomCalc& CPolylist2F::GetCalc() const
{
    return g_GeomCalcPoly;
}

// ----- the record -----

void CPolylist2F::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        ArchiveWriteString(archive, kRecordTag);
        int32_t count = GetCount();
        ArchiveWriteLong(archive, &count);
        for (const auto& point : m_points) {
            // A null entry is written as 0, 0, so that the number of pairs matches the count
            // written before them.
            double x = point ? point->x : 0.0;
            double y = point ? point->y : 0.0;
            ArchiveWriteDouble(archive, &x);
            ArchiveWriteDouble(archive, &y);
        }
        ArchiveWriteString(archive, "END");
        return;
    }
    ArchiveCheckTag(archive, kRecordTag);
    int32_t count = 0;
    ArchiveReadLong(archive, &count);
    // A damaged count must not make the reader run on past the record.
    const uint64_t pointBytes = 16;
    // A point is two doubles of 8 bytes, so a count of 5 needs 80 bytes still to come. The
    // negative test goes first because the cast would turn such a count into a huge one, and the
    // 64-bit product cannot overflow.
    if (count < 0 || static_cast<uint64_t>(count) * pointBytes > archive.Remaining())
        throw CArchiveException(CArchiveException::badIndex, kRecordTag);
    for (int32_t i = 0; i < count; ++i) {
        double x = 0.0, y = 0.0;
        ArchiveReadDouble(archive, &x);
        ArchiveReadDouble(archive, &y);
        AddPoint(x, y);
    }
    ArchiveCheckEnd(archive, kRecordTag);
}

int CPolylist2F::GetArchiveSize() const
{
    // Has to mirror the storing branch of Serialize item by item: tag, count, two doubles for each
    // entry, nulls included, and the end tag.
    int size = 0;
    AddStringSize(size, kRecordTag);
    AddLongSize(size);
    for (int i = 0; i < GetCount(); ++i) {
        AddDoubleSize(size);
        AddDoubleSize(size);
    }
    AddStringSize(size, "END");
    return size;
}

// ----- segments -----

std::vector<CPolylist2F::Segment> CPolylist2F::segments(bool withClosing)
{
    // List iterators survive insertions elsewhere in the list, so callers may insert points while
    // they go through the segments returned here.
    std::vector<iterator> positions;
    for (auto it = m_points.begin(); it != m_points.end(); ++it)
        if (*it)
            positions.push_back(it);
    std::vector<Segment> result;
    for (size_t i = 0; i + 1 < positions.size(); ++i)
        result.push_back({positions[i], positions[i + 1], false});
    if (withClosing && positions.size() > 1)
        result.push_back({positions.back(), positions.front(), true});
    return result;
}

std::vector<std::pair<CVector2F, CVector2F>> CPolylist2F::segmentValues(bool withClosing) const
{
    std::vector<CVector2F> p = Values();
    std::vector<std::pair<CVector2F, CVector2F>> result;
    for (size_t i = 0; i + 1 < p.size(); ++i)
        result.emplace_back(p[i], p[i + 1]);
    if (withClosing && p.size() > 1)
        result.emplace_back(p.back(), p.front());
    return result;
}

void CPolylist2F::insertInto(const Segment& segment, const CVector2F& p)
{
    // The closing segment runs from the last point to the first, so a point on it goes before the
    // first one and becomes the new start; on other segments it goes before the segment's end.
    auto position = segment.closing ? m_points.begin() : segment.to;
    m_points.insert(position, std::make_unique<CVector2F>(p));
}

double CPolylist2F::NearestSegmentPoint(CVector2F& out, const CVector2F& p) const
{
    double best = kNoDistance;
    std::pair<CVector2F, CVector2F> nearest;
    // Looks at the segments between consecutive points but not at the closing one, whatever the
    // closed flag says.
    for (const auto& [a, b] : segmentValues(false)) {
        double d = GetCalc().DistancePointSegment(a, b, p);
        if (d < best) {
            best = d;
            nearest = {a, b};
        }
    }
    // With fewer than two points there is no segment, and out is left untouched.
    if (best == kNoDistance)
        return best;
    if (best >= kOnSegment) {
        CLine2F line;
        line.SetThrough(nearest.first, nearest.second);
        out = line.Intersect(line.Perpendicular(p));
    } else {
        out = (nearest.first + nearest.second) * 0.5;
    }
    return best;
}

double CPolylist2F::DistanceToPoint(const CVector2F& p, bool closedOutline) const
{
    const CGeomCalc& calc = GetCalc();
    double best = kNoDistance;
    int segmentCount = 0;
    anySegment(*this, closedOutline, [&](const CVector2F& a, const CVector2F& b) {
        best = std::min(best, calc.DistancePointSegment(a, b, p));
        ++segmentCount;
        // False keeps the walk going, so that each segment is measured.
        return false;
    });
    if (segmentCount > 0)
        return best;
    // A single point, or none.
    for (const auto& point : *this)
        if (point)
            return distance(*point, p);
    return kNoDistance;
}

int CPolylist2F::IsCrossedBySegment(const CVector2F& a, const CVector2F& b, double tol) const
{
    const CGeomCalc& calc = GetCalc();
    return anySegment(*this, closed != 0,
                      [&](const CVector2F& q, const CVector2F& s) {
                          return calc.SegmentCrossesEdge(q, s, a, b, tol, CGeomCalc::kTouchingIsApart);
                      })
               ? 1
               : 0;
}

int CPolylist2F::CrossesPolyline(const CPolylist2F& other, double tol) const
{
    int crossed = 0;
    anySegment(*this, closed != 0, [&](const CVector2F& a, const CVector2F& b) {
        crossed = other.IsCrossedBySegment(a, b, tol);
        return crossed != 0;
    });
    return crossed;
}

bool CPolylist2F::IsPointOnOutline(const CVector2F& p, double tol) const
{
    const CGeomCalc& calc = GetCalc();
    return anySegment(*this, closed != 0, [&](const CVector2F& a, const CVector2F& b) {
        return calc.IsPointOnSegment(a, b, p, tol);
    });
}

int CPolylist2F::FindSegmentCrossings(const CVector2F& a, const CVector2F& b, CVector2F& first,
                                      CVector2F& second, double tol) const
{
    int found = 0;
    for (const auto& [s, t] : segmentValues(closed != 0)) {
        CVector2F c;
        if (!GetCalc().IntersectSegments(c, a, b, s, t, tol))
            continue;
        // Crossings at the ends of a–b are not counted, so a segment that starts on the outline
        // reports only where it meets it further on.
        if (distance(c, a) < tol || distance(c, b) < tol)
            continue;
        (found == 0 ? first : second) = c;
        // There is room for two results, so the search ends at the second; with one crossing,
        // second keeps the value the caller gave it.
        if (++found == 2)
            break;
    }
    return found;
}

// ----- extent, vertices, containment -----

bool CPolylist2F::ExtentContainsPoint(const CVector2F& p) const
{
    // The border of the box counts as inside.
    return minCorner.x <= p.x && p.x <= maxCorner.x && minCorner.y <= p.y && p.y <= maxCorner.y;
}

bool CPolylist2F::ExtentsOverlap(const CPolylist2F& other) const
{
    return maxCorner.x >= other.minCorner.x && minCorner.x <= other.maxCorner.x &&
           maxCorner.y >= other.minCorner.y && minCorner.y <= other.maxCorner.y;
}

int CPolylist2F::FindVertexNear(CVector2F*& out, const CVector2F& p, double tol) const
{
    for (const auto& point : m_points) {
        if (point && distance(*point, p) < tol) {
            // The point still belongs to this list; the pointer is good only while the point stays
            // in it.
            out = point.get();
            return 1;
        }
    }
    out = nullptr;
    return 0;
}

bool CPolylist2F::HasVertexNear(const CVector2F& p, double tol) const
{
    CVector2F* found = nullptr;
    return FindVertexNear(found, p, tol) != 0;
}

int CPolylist2F::IsClockwise() const
{
    // An open list answers 0 whichever way its points run.
    if (closed == 0)
        return 0;
    return GetCalc().IsClockwiseOutline(Values()) ? 1 : 0;
}

// The first point is always kept: an outline may well start at the origin.
std::vector<CVector2F> CPolylist2F::clockwiseRing() const
{
    std::vector<CVector2F> ring;
    // Repeated neighbours are dropped, because a corner with two equal points has a zero cross
    // product and cannot pass the ear test.
    for (const CVector2F& p : Values())
        if (ring.empty() || p != ring.back())
            ring.push_back(p);
    // The ear test accepts clockwise corners only, so a ring running the other way is turned round
    // first.
    if (!GetCalc().IsClockwiseOutline(ring))
        std::reverse(ring.begin(), ring.end());
    return ring;
}

bool CPolylist2F::IsPointInside(const CVector2F& p, double tol) const
{
    // Spares the costly clipping for points outside the box. It relies on the corners enclosing
    // all points, so code that moves points must keep the corners in step.
    if (!ExtentContainsPoint(p))
        return false;
    const CGeomCalc& calc = GetCalc();
    auto holds = [&](const CVector2F& e, const CVector2F& f, const CVector2F& g) {
        return calc.IsPointInTriangle(e, f, g, p, tol);
    };
    return CGeomCalc::ClipEars(clockwiseRing(), earsInside(*this, tol), holds);
}

bool CPolylist2F::ContainsPolyline(const CPolylist2F& other, double tol) const
{
    // The ears do not depend on the point asked about: clipped once, they
    // answer for every corner and middle of the other.
    std::optional<std::vector<CGeomCalc::Ear>> ears;
    const auto inside = [&](const CVector2F& p) {
        if (!ExtentContainsPoint(p))
            return false;
        if (!ears)
            ears = CGeomCalc::EarsOf(clockwiseRing(), earsInside(*this, tol));
        const CGeomCalc& calc = GetCalc();
        return std::any_of(ears->begin(), ears->end(), [&](const CGeomCalc::Ear& ear) {
            return calc.IsPointInTriangle(ear.a, ear.b, ear.c, p, tol);
        });
    };
    // The corners go first, as the cheaper test. An empty other has no corner and no segment that
    // could fail, so it counts as contained.
    for (const CVector2F& p : other.Values())
        if (!inside(p))
            return false;
    // A segment between two points on the outline crosses no edge even where
    // it runs outside, across a notch: its middle tells.
    return !anySegment(other, closed != 0, [&](const CVector2F& a, const CVector2F& b) {
        return IsCrossedBySegment(a, b, tol) != 0 || !inside((a + b) * 0.5);
    });
}

int CPolylist2F::GetCutPlaneAt(CPlane3F& plane, const CVector2F& p) const
{
    std::vector<CVector2F> points = Values();
    const size_t n = points.size();
    if (n < 3)
        return 0;
    for (size_t i = 0; i < n; ++i) {
        const CVector2F& d = points[i];
        if (distance(d, p) >= kOnSegment)
            continue;
        // Adding n before the modulus keeps the unsigned index from wrapping below zero: for i = 0
        // and n = 4 the previous point is 3.
        const CVector2F& l = points[(i + n - 1) % n];
        const CVector2F& m = points[(i + 1) % n];
        CVector3F u(l.x - d.x, l.y - d.y, 0.0);
        CVector3F v(m.x - d.x, m.y - d.y, 0.0);
        // A neighbour this close gives no usable direction, so the corner yields no plane and the
        // edges are not tried either.
        if (u.Length() < kOnSegment || v.Length() < kOnSegment)
            return 0;
        u /= u.Length();
        v /= v.Length();
        // Two unit vectors add up to the bisector: neighbours to the right and above give (1, 1,
        // 0). At a straight corner they cancel out, and the plane is set square to the edge
        // instead. The point at height 1 keeps the bisector plane upright.
        CVector3F w = u + v;
        CVector3F corner(d.x, d.y, 0.0);
        if (w.Length() >= kOnSegment) // along the corner's bisector
            plane.SetThroughPoints(corner, CVector3F(d.x, d.y, 1.0), corner + w);
        else // a straight corner
            plane.SetFromNormal(u, corner);
        return 1;
    }
    // No corner was near p, so the edges are tried, the closing one included; the plane goes
    // through p with the edge's direction as its normal.
    for (const auto& [l, f] : segmentValues(true)) {
        if (GetCalc().DistancePointSegment(l, f, p) < kOnSegment && distance(l, f) >= kOnSegment) {
            plane.SetFromNormal(CVector3F(f.x - l.x, f.y - l.y, 0.0), CVector3F(p.x, p.y, 0.0));
            return 1;
        }
    }
    return 0;
}

// ----- inserting shared points -----

void CPolylist2F::InsertPointOnOutline(const CVector2F& p, double tol)
{
    for (const Segment& segment : segments(closed != 0)) {
        const CVector2F& a = **segment.from;
        const CVector2F& b = **segment.to;
        // A point equal to an end is a vertex already, and the search ends with the first
        // insertion, so one call adds at most one point.
        if (GetCalc().IsPointOnSegment(a, b, p, tol) && p != a && p != b) {
            insertInto(segment, p);
            return;
        }
    }
}

// The crossing of a–b and s–t where each has its ends on either side of the
// other's line, farther than tol from it. The calculator takes lines meeting
// at an angle whose sine is below its tolerance for parallel; two edges that
// cross at a few degrees still cross, and a cut must take its outline apart
// there.
namespace {
std::optional<CVector2F> CrossingAtANarrowAngle(const CVector2F& a, const CVector2F& b, const CVector2F& s,
                                                const CVector2F& t, double tol)
{
    const auto side = [](const CVector2F& from, const CVector2F& to, const CVector2F& p) {
        const CVector2F direction = to - from;
        const double length = direction.Length();
        // The signed distance of p from the line, its sign telling the side. A line of no length
        // gives 0, which the test below rejects.
        return length > 0.0 ? direction.Cross(p - from) / length : 0.0;
    };
    const auto across = [tol](double first, double second) {
        return first * second < 0.0 && std::fabs(first) > tol && std::fabs(second) > tol;
    };
    const double sideOfS = side(a, b, s);
    const double sideOfT = side(a, b, t);
    if (!across(sideOfS, sideOfT) || !across(side(s, t, a), side(s, t, b)))
        return std::nullopt;
    // The distances divide s–t in proportion: 2 and -6 give 2 / 8, a quarter of the way from s to
    // t. Their signs differ, so the divisor cannot be zero.
    return s + (t - s) * (sideOfS / (sideOfS - sideOfT));
}
} // namespace

void CPolylist2F::InsertCrossings(CPolylist2F& out, const CVector2F& a, const CVector2F& b, double tol)
{
    for (const Segment& segment : segments(closed != 0)) {
        const CVector2F s = **segment.from;
        const CVector2F t = **segment.to;
        CVector2F c;
        if (!GetCalc().IntersectSegments(c, a, b, s, t, tol)) {
            const std::optional<CVector2F> narrow = CrossingAtANarrowAngle(a, b, s, t, tol);
            if (!narrow)
                continue;
            c = *narrow;
        }
        // The two tests are independent: a crossing at a vertex of this outline adds nothing here
        // but may still be reported in out, and one at an end of a–b is inserted here but not
        // reported.
        if (distance(c, s) >= tol && distance(c, t) >= tol)
            insertInto(segment, c);
        if (distance(c, a) >= tol && distance(c, b) >= tol)
            out.AddPoint(c.x, c.y);
    }
    out.SortAlongDirection(b - a);
}

int CPolylist2F::InsertAllCrossings(CPolylist2F& other, double tol)
{
    // A copy taken up front; the other's own list does not change until the second loop.
    std::vector<CVector2F> otherPoints = other.Values();
    for (size_t i = 0; i < otherPoints.size(); ++i) {
        const CVector2F& v = otherPoints[i];
        InsertPointOnOutline(v, tol);
        // The last point has a successor only in a closed outline of two points or more; the
        // modulus then leads back to the first.
        bool hasSuccessor = i + 1 < otherPoints.size() || (other.closed != 0 && otherPoints.size() > 1);
        if (hasSuccessor) {
            // Only the insertion into this outline is wanted, so the collected crossings are
            // thrown away.
            CPolylist2F crossings;
            InsertCrossings(crossings, v, otherPoints[(i + 1) % otherPoints.size()], tol);
        }
    }
    // This outline now has the crossings among its vertices, so offering its points to the other
    // gives both the same coordinates at the places they share.
    for (const CVector2F& p : Values())
        other.InsertPointOnOutline(p, tol);
    return 1;
}

void CPolylist2F::InsertAllCrossingsOfPoints(const CPointPtrArray& points, double tol)
{
    // Works on a temporary copy of the points, so the array itself gets none of the crossings.
    CPolylist2F other;
    other.CopyFrom(points);
    InsertAllCrossings(other, tol);
}

void CPolylist2F::SortAlongDirection(const CVector2F& direction)
{
    std::vector<std::unique_ptr<CVector2F>> pool;
    // Moves the points into a pool, which keeps their addresses for the tree; null entries are
    // lost here.
    for (auto& point : m_points)
        if (point)
            pool.push_back(std::move(point));
    m_points.clear();

    // For a nearly vertical direction x would hardly tell the points apart, so y is used.
    const bool byY = std::fabs(direction.x) < CGeomCalc::kTolerance;
    std::unique_ptr<CPointTreeNode> tree;
    if (byY)
        tree = std::make_unique<CPointTreeNodeY>();
    else
        tree = std::make_unique<CPointTreeNodeX>();
    for (const auto& point : pool)
        tree->Insert(point.get());
    std::vector<CVector2F*> ordered; // largest coordinate first
    tree->Collect(ordered);
    bool largestFirst = byY ? direction.y > 0.0 : direction.x < 0.0;
    if (!largestFirst)
        std::reverse(ordered.begin(), ordered.end());

    for (CVector2F* point : ordered) {
        auto owner =
            std::find_if(pool.begin(), pool.end(), [point](const auto& p) { return p.get() == point; });
        // The list was cleared above, so the first call also starts the box afresh.
        AddTail(std::move(*owner));
    }
}

// ----- cutting by marked runs -----

void CPolylist2F::MarkRunsInside(CPolylist2F& other, double tol) const
{
    bool onVertex = false;
    for (auto it = other.m_points.begin(); it != other.m_points.end(); ++it) {
        CVector2F* found = nullptr;
        if (*it && IsPointInside(**it, tol)) {
            onVertex = false;
        } else if (*it && FindVertexNear(found, **it, tol)) {
            if (onVertex)
                it = other.m_points.insert(std::next(it), nullptr);
            onVertex = true;
        } else {
            // A point neither inside this outline nor near one of its vertices turns into a null,
            // which ExtractRun reads as a separator.
            it->reset();
            onVertex = false;
        }
    }
}

bool CPolylist2F::ExtractRun(CPolylist2F& out)
{
    out.DeleteAllPoints();
    // Collecting starts after the first separator and wraps past the end, so a run lying over the
    // start of the list comes out whole: A, B, null, C, D gives C, D, A, B.
    bool collecting = false;
    bool wrapped = false;
    int addedThisPass = 0;
    auto it = m_points.begin();
    for (;;) {
        if (it == m_points.end()) {
            if (!collecting)
                return false; // no separator at all
            // A pass after the wrap that added nothing has met no point, so only separators are
            // left and the caller's loop can end.
            if (wrapped && addedThisPass == 0)
                return !out.IsEmpty();
            wrapped = true;
            addedThisPass = 0;
            it = m_points.begin();
            continue;
        }
        if (!*it) {
            if (!out.IsEmpty())
                return true;
            collecting = true;
            ++it;
            continue;
        }
        if (!collecting) {
            ++it;
            continue;
        }
        out.AddTail(std::move(*it));
        // The emptied node must go, since a null left in its place would be read as a separator by
        // the next call. The real separators stay.
        it = m_points.erase(it);
        ++addedThisPass;
    }
}

void CPolylist2F::SpliceRun(const CPolylist2F& run, double tol)
{
    std::vector<CVector2F> points = run.Values();
    if (points.empty())
        return;
    auto position = m_points.end();
    // Searches to the end on purpose of the last match: with several vertices near the run's
    // start, the run goes behind the last of them, and with none it goes to the end of the list.
    for (auto it = m_points.begin(); it != m_points.end(); ++it)
        if (*it && distance(**it, points.front()) < tol)
            position = std::next(it);
    // The ends of a run stand for vertices this outline already has, so only the points between
    // are inserted. Inserting before one fixed position keeps them in order.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        m_points.insert(position, std::make_unique<CVector2F>(points[i]));
}

int CPolylist2F::Subtract(CPolylist2F& other, double tol)
{
    // Both outlines have to run clockwise for the reversal of the runs below to fit; the caller's
    // other outline may be turned round for good.
    if (!other.IsClockwise())
        other.Reverse();
    if (!IsClockwise())
        Reverse();
    CPolylist2F area;
    area.Assign(other);
    CPolylist2F marked;
    marked.Assign(other);
    // Has to come before the removal below, because it tests against this outline while that is
    // still whole. It works on a copy, since marking and extracting use the points up.
    MarkRunsInside(marked, tol);

    m_points.remove_if([&](const std::unique_ptr<CVector2F>& p) { return p && area.IsPointInside(*p, tol); });

    CPolylist2F run;
    while (marked.ExtractRun(run)) {
        // The border of the cut is walked against the other's own direction, so that what remains
        // of this outline still runs one way round.
        run.Reverse();
        SpliceRun(run, tol);
        run.DeleteAllPoints();
    }
    return 1;
}

// ----- union and cutting by runs -----

// Every shared point (a vertex of the other) ends one run and begins the next;
// the last run closes back to the first point.
std::list<COutlineRun> CPolylist2F::splitIntoRuns(const CPolylist2F& other, double tol) const
{
    std::list<COutlineRun> runs;
    std::vector<CVector2F> points = Values();
    for (const CVector2F& p : points) {
        // With S and T shared, the points A, S, B, T, C give the runs A S, S B T and T C A. The
        // shared point is stored twice, so that each run carries both of its ends.
        if (other.HasVertexNear(p, tol)) {
            if (!runs.empty())
                runs.back().points.push_back(p);
            runs.emplace_back().points.push_back(p);
            continue;
        }
        if (runs.empty())
            runs.emplace_back();
        runs.back().points.push_back(p);
    }
    if (!runs.empty())
        runs.back().points.push_back(points.front());
    return runs;
}

// Marks each run used whose judgement says so. An outline starting between
// two shared points splits the run over its start in two, the last run and
// the first: they are judged as the one run they are, so that neither half
// goes alone, as a stretch along the other's edge that the rest of the run
// leaves for the outside.
namespace {
template <typename Judge>
void markRunsJudgedWhole(std::list<COutlineRun>& runs, const CPolylist2F& other, double tol, Judge used)
{
    const bool startsBetween = runs.size() > 1 && !runs.front().points.empty() &&
                               !other.HasVertexNear(runs.front().points.front(), tol);
    for (COutlineRun& run : runs)
        run.used = used(run);
    if (!startsBetween)
        return;
    COutlineRun whole;
    // Joined in outline order with the common start point taken once: T C A and A S are judged as
    // T C A S.
    whole.AppendAllButLast(runs.back());
    whole.points.insert(whole.points.end(), runs.front().points.begin(), runs.front().points.end());
    runs.front().used = runs.back().used = used(whole);
}
} // namespace

bool CPolylist2F::stitchRuns(std::list<COutlineRun>& runs, double gap)
{
    // A used run is one to leave out, so the outline starts with the first run not marked. If
    // there is none, the answer is false and the points stay as they were.
    auto start = std::find_if(runs.begin(), runs.end(), [](const COutlineRun& run) { return !run.used; });
    if (start == runs.end())
        return false;
    COutlineRun result;
    result.AppendAllButLast(*start);
    CVector2F open = start->points.back();
    runs.erase(start);
    // The place the outline has to come back to. A starting run of one point adds nothing to the
    // result, so its only point serves.
    const CVector2F first = result.points.empty() ? open : result.points.front();

    for (;;) {
        auto next = COutlineRun::Following(runs, open, first, gap);
        if (next == runs.end())
            break;
        result.AppendAllButLast(*next);
        open = next->points.back();
        // Runs built into the outline leave the list, so after SubtractRunsInto the caller still
        // holds the others.
        runs.erase(next);
        // The closing point is not in the result, because each run went in without its last point;
        // the list therefore does not repeat its start.
        if (distance(open, first) < COutlineRun::kSamePoint)
            break; // the outline has closed
    }
    replacePoints(result.points);
    return true;
}

bool CPolylist2F::UnionRuns(const CPolylist2F& other, double tol)
{
    if (other.Values().empty())
        return false;
    // With no points here the union is simply the other outline, and there is nothing to split.
    if (Values().empty()) {
        replacePoints(other.Values());
        return true;
    }
    std::list<COutlineRun> runs = splitIntoRuns(other, tol);
    std::list<COutlineRun> otherRuns = other.splitIntoRuns(*this, tol);
    // The border of a union is made of the stretches of each outline outside the other. Ours that
    // lie inside are marked and stay in the list; the other's are simply not added.
    for (COutlineRun& run : runs)
        if (run.IsInside(other, tol))
            run.used = true;
    for (COutlineRun& run : otherRuns)
        if (!run.IsInside(*this, tol))
            runs.push_back(std::move(run));
    return stitchRuns(runs, COutlineRun::kSamePoint);
}

bool CPolylist2F::SubtractRuns(const CPolylist2F& other, double tol)
{
    // Runs left after the first outline is stitched are dropped with this list; SubtractRunsInto
    // leaves them to the caller.
    std::list<COutlineRun> runs;
    return subtractRuns(other, tol, runs);
}

bool CPolylist2F::SubtractRunsInto(const CPolylist2F& other, double tol, std::list<COutlineRun>& runs)
{
    return subtractRuns(other, tol, runs);
}

// A run along an edge of the other in the same direction is dropped, so that
// a cut sharing an edge leaves no sliver there; a run of the other cutting a
// corner off this outline is kept, however near the outline its middle lies,
// and one of ours cutting a corner off the other goes as one inside it.
// The other's runs join ours only where both outlines run the same way round:
// one running the other way is cut by as turned.
bool CPolylist2F::subtractRuns(const CPolylist2F& other, double tol, std::list<COutlineRun>& runs)
{
    const double ours = TwiceSignedArea(Values());
    const double theirs = TwiceSignedArea(other.Values());
    // Areas of opposite sign mean opposite directions. The turned copy runs our way round, so the
    // call repeats only once; a zero area does not count as opposite.
    if (ours * theirs < 0.0) {
        CPolylist2F turned;
        turned.Assign(other);
        turned.Reverse();
        return subtractRuns(turned, tol, runs);
    }
    std::list<COutlineRun> ourRuns = splitIntoRuns(other, tol);
    markRunsJudgedWhole(ourRuns, other, tol, [&](const COutlineRun& run) {
        return run.IsInside(other, tol) || run.CutsAcrossCorner(other, tol) ||
               (run.IsOnOutline(other, tol) && run.FollowsEdge(other, tol));
    });
    // Moves all our runs over, marked ones included, behind those the caller's list already holds.
    runs.splice(runs.end(), ourRuns);
    std::list<COutlineRun> otherRuns = other.splitIntoRuns(*this, tol);
    for (COutlineRun& run : otherRuns) {
        const bool inside = run.IsInside(*this, tol) || run.CutsAcrossCorner(*this, tol);
        bool used = !inside || (run.IsOnOutline(*this, tol) && run.FollowsEdge(*this, tol));
        if (used)
            continue;
        // Inside this outline the border of the cut is walked backwards: cutting a corner at (10,
        // 10), the stretch (10, 5), (5, 5), (5, 10) becomes (5, 10), (5, 5), (10, 5), leading on
        // from our run that ends at (5, 10).
        std::reverse(run.points.begin(), run.points.end());
        runs.push_back(std::move(run));
    }
    return stitchRuns(runs, tol);
}
