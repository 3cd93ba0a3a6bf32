/*
 * Recovers a face's outline from the one edge it stores by walking the edges' wing links, then
 * answers geometric questions about that outline. Separate walks yield the edges, the spots and
 * the positions, and LoopPoints copies the positions. GetPlane fits a plane whose normal may point
 * either way, GetNormal turns it to the outside, and Contains flattens the loop along that normal
 * to test a point in two dimensions. Nothing is cached, so a query walks the loop again and sees
 * spots that have moved.
 */
#include "Face3F.h"

#include "CAlert.h"
#include "CGeomCalc.h"
#include "CLine3F.h"
#include "CPlane3F.h"
#include "CPointArray2F.h"
#include "CPointPtrArray.h"
#include "CVector2F.h"
#include "CVector3F.h"
#include "CrossPointArray.h"
#include "DumpFormat.h"
#include "Edge3F.h"
#include "Field3F.h"
#include "IdSlots.h"
#include "Matrix3F.h"
#include "ShapeTolerance.h"
#include "Spot3F.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kLinkFault = "FaceとEdgeの参照関係の異常";

[[noreturn]] void ThrowLinkFault(int line)
{
    ThrowAlert(kFaceSource, line, kLinkFault, 1, 1);
}

template <class T> T* Require(T* element, int line)
{
    if (!element)
        ThrowLinkFault(line);
    return element;
}
} // namespace

Face3F::Face3F(Field3F* field) : Element3F(field)
{
    TakeId(0);
}

Face3F::~Face3F()
{
    ReleaseId();
}

int Face3F::TakeId(int fieldId)
{
    Field3F* field = GetField();
    if (!field)
        return 0;
    SetFieldId(fieldId);
    int index = IdSlots::TakeFree(field->GetFaceArray(), this, Field3F::kFaceCapacity);
    if (index < 0)
        ThrowAlert(kFaceSource, __LINE__, "IDが一杯");
    SetId(Field3F::kFaceBase + index);
    return GetId();
}

int Face3F::ReleaseId()
{
    Field3F* field = GetField();
    if (!field)
        return 0;
    IdSlots::Free(field->GetFaceArray(), Field3F::SlotOf(GetId(), Field3F::kFaceKind), this);
    return GetId();
}

// The edge must have this face on its left or right, because the walks pick their starting
// direction from that side.
void Face3F::SetEdge(const Edge3F* edge)
{
    m_nEdge = edge ? edge->GetId() : 0;
}

Edge3F* Face3F::GetEdge() const
{
    return GetField() ? GetField()->GetEdge(m_nEdge) : nullptr;
}

// Follows the head wing where the face is on an edge's left and the foot wing where it is on the
// right, or the other wing if that one is missing. With edges A, B and C that have the face on
// their left, it starts with A, adds B and C, and stops when C's wing leads back to A. A first
// edge that has no wings or does not border the face is returned alone.
void Face3F::GetEdgeLoop(std::vector<Edge3F*>& edges) const
{
    edges.clear();
    try {
        Edge3F* first = Require(GetEdge(), __LINE__);
        edges.push_back(first);
        Spot3F* start = nullptr;
        Edge3F* current = nullptr;
        if (first->GetLeftFace() == this) {
            start = first->GetHeadSpot();
            current = first->GetHeadLeftEdge() ? first->GetHeadLeftEdge() : first->GetFootRightEdge();
        } else if (first->GetRightFace() == this) {
            start = first->GetFootSpot();
            current = first->GetFootRightEdge() ? first->GetFootRightEdge() : first->GetHeadLeftEdge();
        } else {
            return;
        }
        if (!current)
            return;
        Edge3F* previous = first;
        Spot3F* exit = current->GetOtherSpot(start);
        // The field cannot be null here, since GetEdge found an edge through it.
        std::size_t limit = GetField()->WalkLimit();
        std::size_t steps = 0;
        while (current != first && exit != start) {
            // Wings can form a cycle that bypasses the first edge; the limit turns an endless walk
            // into an alert.
            if (++steps > limit)
                ThrowAlert(kFaceSource, __LINE__, "Faceのループの異常", 1, 1);
            edges.push_back(current);
            Edge3F* next = nullptr;
            bool leftSide = current->GetLeftFace() == this;
            if (leftSide) {
                next = current->GetHeadLeftEdge() ? current->GetHeadLeftEdge() : current->GetFootRightEdge();
                // An edge with this face on both sides is passed twice. If its head wing is the
                // edge just left, the walk came in at the head and has to go out by the foot wing.
                if (current->GetRightFace() == this && next == previous)
                    next = current->GetFootRightEdge();
            } else if (current->GetRightFace() == this) {
                next = current->GetFootRightEdge() ? current->GetFootRightEdge() : current->GetHeadLeftEdge();
            } else {
                ThrowLinkFault(__LINE__);
            }
            Require(next, __LINE__);
            exit = leftSide ? next->GetHeadSpot() : next->GetFootSpot();
            previous = current;
            current = next;
        }
    } catch (const CAlert& alert) {
        // A partial loop is not handed out. The new message also replaces that of the step limit,
        // while the recorded line still tells which check failed.
        edges.clear();
        throw alert.WithMessage(kLinkFault);
    }
}

// Lists the spots in walking order. With edges P to Q, Q to R and R to P that have the face on
// their left, it records Q, R and P, and ends back on the first edge with P as the last spot. A
// stored edge that does not border the face throws here, where GetEdgeLoop returns it.
void Face3F::GetSpotLoop(std::vector<Spot3F*>& spots) const
{
    spots.clear();
    try {
        Edge3F* first = Require(GetEdge(), __LINE__);
        Spot3F* current = nullptr;
        Spot3F* stop = nullptr;
        Edge3F* edge = nullptr;
        // Keeps current and the list in step, because the end test looks at the last recorded
        // spot. A spot missing from the field is a fault.
        auto record = [&](Spot3F* spot) {
            current = Require(spot, __LINE__);
            spots.push_back(current);
        };
        if (first->GetLeftFace() == this) {
            record(first->GetHeadSpot());
            stop = first->GetFootSpot();
            edge = first->GetHeadLeftEdge();
            // Without its preferred wing, the first edge contributes both of its ends before the
            // walk goes on by the other wing.
            if (!edge) {
                record(first->GetFootSpot());
                stop = first->GetHeadSpot();
                edge = first->GetFootRightEdge();
            }
        } else if (first->GetRightFace() == this) {
            record(first->GetFootSpot());
            stop = first->GetHeadSpot();
            edge = first->GetFootRightEdge();
            if (!edge) {
                record(first->GetHeadSpot());
                stop = first->GetFootSpot();
                edge = first->GetHeadLeftEdge();
            }
        } else {
            ThrowLinkFault(__LINE__);
        }
        if (!edge)
            return;
        Edge3F* previous = first;
        std::size_t limit = GetField()->WalkLimit();
        std::size_t steps = 0;
        // Being back at the first edge is not enough, since an edge with this face on both sides
        // can be reached twice; the last spot tells the two passes apart.
        while (!(edge == first && current == stop)) {
            if (++steps > limit)
                ThrowLinkFault(__LINE__);
            Edge3F* next = nullptr;
            if (edge->GetLeftFace() == this) {
                record(edge->GetHeadSpot());
                next = edge->GetHeadLeftEdge();
                if (edge->GetRightFace() == this && next && next == previous)
                    next = previous->GetFootRightEdge();
                if (!edge->GetHeadLeftEdge()) {
                    next = Require(edge->GetFootRightEdge(), __LINE__);
                    record(next->GetFootSpot());
                }
            } else if (edge->GetRightFace() == this) {
                record(edge->GetFootSpot());
                next = edge->GetFootRightEdge();
                if (!next) {
                    next = Require(edge->GetHeadLeftEdge(), __LINE__);
                    record(next->GetHeadSpot());
                }
            } else {
                return;
            }
            Require(next, __LINE__);
            previous = edge;
            edge = next;
        }
    } catch (const CAlert& alert) {
        spots.clear();
        throw alert.WithMessage(kLinkFault);
    }
}

// Collects the addresses of the spots' own positions, so they hold only while the spots exist, and
// writing through them moves the spots. Where GetSpotLoop throws for a missing edge, wing or spot,
// this walk ends with the points found so far.
void Face3F::GetPointLoop(std::vector<CVector3F*>& points) const
{
    points.clear();
    Edge3F* first = GetEdge();
    if (!first)
        return;
    Spot3F* current = nullptr;
    Spot3F* stop = nullptr;
    Edge3F* edge = nullptr;
    // A spot missing from the field ends the loop: there is no position to record.
    auto record = [&](Spot3F* spot) {
        current = spot;
        if (spot)
            points.push_back(&spot->GetPosition());
        return spot != nullptr;
    };
    if (first->GetLeftFace() == this) {
        if (!record(first->GetHeadSpot()))
            return;
        stop = first->GetFootSpot();
        edge = first->GetHeadLeftEdge();
        if (!edge) {
            if (!record(first->GetFootSpot()))
                return;
            stop = first->GetHeadSpot();
            edge = first->GetFootRightEdge();
        }
    } else if (first->GetRightFace() == this) {
        if (!record(first->GetFootSpot()))
            return;
        stop = first->GetHeadSpot();
        edge = first->GetFootRightEdge();
        if (!edge) {
            if (!record(first->GetHeadSpot()))
                return;
            stop = first->GetFootSpot();
            edge = first->GetHeadLeftEdge();
        }
    } else {
        return;
    }
    std::size_t limit = GetField()->WalkLimit();
    std::size_t steps = 0;
    while (edge && !(edge == first && current == stop)) {
        if (++steps > limit) {
            points.clear();
            ThrowLinkFault(__LINE__);
        }
        Edge3F* next = nullptr;
        // The spot reached last gives the direction, which separates the two passes over an edge
        // with the face on both sides: from the foot it goes to the head, otherwise to the foot.
        if (edge->GetLeftFace() == this && current == edge->GetFootSpot()) {
            if (!record(edge->GetHeadSpot()))
                return;
            next = edge->GetHeadLeftEdge();
            if (!next) {
                next = edge->GetFootRightEdge();
                if (next && !record(next->GetFootSpot()))
                    return;
            }
        } else {
            if (!record(edge->GetFootSpot()))
                return;
            next = edge->GetFootRightEdge();
            if (!next) {
                next = edge->GetHeadLeftEdge();
                if (next && !record(next->GetHeadSpot()))
                    return;
            }
        }
        edge = next;
    }
}

// Hands out copies, so callers can transform them without moving the spots.
bool Face3F::LoopPoints(std::vector<CVector3F>& points) const
{
    std::vector<CVector3F*> loop;
    GetPointLoop(loop);
    points.clear();
    for (const CVector3F* point : loop)
        points.push_back(*point);
    return !points.empty();
}

bool Face3F::HasSpot(const Spot3F* spot) const
{
    std::vector<Spot3F*> spots;
    GetSpotLoop(spots);
    return std::find(spots.begin(), spots.end(), spot) != spots.end();
}

int Face3F::GetSpotCount() const
{
    std::vector<Spot3F*> spots;
    GetSpotLoop(spots);
    return static_cast<int>(spots.size());
}

// An edge names just its follower in the left and the right loop. That answers for the head with
// the face on the left and for the foot with the face on the right. Otherwise the wanted edge
// comes before this one, so the ring around the spot is searched for an edge whose wing is this
// one.
Edge3F* Face3F::GetNeighbourEdge(const Edge3F* edge, const Spot3F* spot) const
{
    if (!edge || !edge->IsOnFace(this) || !spot)
        return nullptr;
    bool atHead = edge->GetHeadSpot() == spot;
    bool atFoot = edge->GetFootSpot() == spot;
    if (atHead && edge->GetLeftFace() == this)
        return edge->GetHeadLeftEdge();
    if (atFoot && edge->GetRightFace() == this)
        return edge->GetFootRightEdge();
    if (!atHead && !atFoot)
        return nullptr;
    std::vector<Edge3F*> ring;
    spot->GetEdgeRing(ring);
    for (Edge3F* candidate : ring) {
        if (candidate->GetHeadLeftEdge() == edge || candidate->GetFootRightEdge() == edge)
            return candidate;
    }
    return nullptr;
}

void Face3F::GetBox(CVector3F& max, CVector3F& min) const
{
    std::vector<CVector3F> points;
    max.Set(0.0, 0.0, 0.0);
    min.Set(0.0, 0.0, 0.0);
    if (!LoopPoints(points))
        return;
    // Starting from a real point keeps the origin out: points at x 5 and 8 give 5 to 8, not 0 to
    // 8. A face without points keeps both corners at the origin.
    max = points.front();
    min = points.front();
    for (const CVector3F& p : points) {
        max.Set(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
        min.Set(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
    }
}

namespace {
bool Overlaps(const CVector3F& maxA, const CVector3F& minA, const CVector3F& maxB, const CVector3F& minB)
{
    return minA.x <= maxB.x && minB.x <= maxA.x && minA.y <= maxB.y && minB.y <= maxA.y && minA.z <= maxB.z &&
           minB.z <= maxA.z;
}
} // namespace

bool Face3F::BoxOverlapsFace(const Face3F* face) const
{
    if (!face)
        return false;
    CVector3F maxA, minA, maxB, minB;
    GetBox(maxA, minA);
    face->GetBox(maxB, minB);
    return Overlaps(maxA, minA, maxB, minB);
}

bool Face3F::BoxOverlapsEdge(const Edge3F* edge) const
{
    if (!edge)
        return false;
    CVector3F maxA, minA, maxB, minB;
    GetBox(maxA, minA);
    edge->GetBox(maxB, minB);
    return Overlaps(maxA, minA, maxB, minB);
}

bool Face3F::BoxHasPoint(const CVector3F& point) const
{
    CVector3F max, min;
    GetBox(max, min);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Face3F::BoxHasSpot(const Spot3F* spot) const
{
    return spot && BoxHasPoint(spot->GetPosition());
}

bool Face3F::BoxHasXY(const CVector2F& point) const
{
    CVector3F max, min;
    GetBox(max, min);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// The area is measured in the XY projection, so a vertical face counts as small whatever its
// height.
bool Face3F::IsSmall() const
{
    std::vector<CVector3F*> points;
    GetPointLoop(points);
    if (points.size() < 3)
        return true;
    return std::fabs(GetXYArea()) < 10.0 * ShapeTolerance::FNZERO;
}

// Adds up signed trapezoids between the loop and the Y axis. Counter-clockwise loops come out
// negative: the unit square (0,0), (1,0), (1,1), (0,1) has one non-zero term, (0 - 1) * (1 + 1) =
// -2, so the result is -1.
double Face3F::GetXYArea() const
{
    std::vector<CVector3F*> points;
    GetPointLoop(points);
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CVector3F& a = *points[i];
        const CVector3F& b = *points[(i + 1) % points.size()];
        sum += (a.y - b.y) * (b.x + a.x);
    }
    return sum / 2.0;
}

bool Face3F::IsPointLike() const
{
    std::vector<CVector3F*> points;
    GetPointLoop(points);
    for (const CVector3F* p : points) {
        if ((*p - *points.front()).Length() > ShapeTolerance::FNZERO)
            return false;
    }
    return true;
}

// Picks the first level edge in loop order. An edge with a missing end spot is passed over, and
// edge stays null when none fits.
bool Face3F::FindLevelEdge(Edge3F*& edge) const
{
    edge = nullptr;
    std::vector<Edge3F*> edges;
    GetEdgeLoop(edges);
    for (Edge3F* candidate : edges) {
        Spot3F* head = candidate->GetHeadSpot();
        Spot3F* foot = candidate->GetFootSpot();
        if (head && foot &&
            std::fabs(head->GetPosition().z - foot->GetPosition().z) < ShapeTolerance::FNZERO) {
            edge = candidate;
            return true;
        }
    }
    return false;
}

// Scales about the coordinate origin, not about the face. Spots are shared through the field, so
// neighbouring faces that use them change as well.
void Face3F::ScaleSpots(double factor, bool scaleX, bool scaleY, bool scaleZ)
{
    std::vector<Spot3F*> spots;
    GetSpotLoop(spots);
    for (Spot3F* spot : spots) {
        CVector3F& p = spot->GetPosition();
        if (scaleX)
            p.x *= factor;
        if (scaleY)
            p.y *= factor;
        if (scaleZ)
            p.z *= factor;
    }
}

void Face3F::LiftSpots(double dz)
{
    std::vector<Spot3F*> spots;
    GetSpotLoop(spots);
    for (Spot3F* spot : spots)
        spot->GetPosition().z += dz;
}

// Geometry of the face's loop.

namespace {
std::vector<CVector2F> ToXY(const std::vector<CVector3F>& points)
{
    std::vector<CVector2F> xy;
    xy.reserve(points.size());
    for (const CVector3F& p : points)
        xy.emplace_back(p.x, p.y);
    return xy;
}

bool IsPointInOutline(const std::vector<CVector2F>& outline, const CVector2F& point)
{
    CPointPtrArray polygon;
    for (const CVector2F& p : outline)
        polygon.Add(p);
    return g_GeomCalc.IsPointInPolygon(polygon, point);
}

std::vector<CVector3F> Transformed(const Matrix3F& matrix, std::vector<CVector3F> points)
{
    matrix.TransformList(points);
    return points;
}

CVector3F Unit(const CVector3F& v)
{
    double length = v.Length();
    return length > 0.0 ? v / length : v;
}
} // namespace

// Takes the first point, the next one farther from it than the tolerance, and a third that is
// apart from both and out of line with them. With (0,0,0), (5,0,0), (10,0,0), (10,5,0) and a
// tolerance below 1, the third point is skipped because the cosine has size 1, and the fourth is
// used because (1 - 0.707) * 1000 is about 293. With fewer than three points the plane is left
// untouched.
bool Face3F::GetPlane(CPlane3F& plane) const
{
    std::vector<CVector3F> points;
    LoopPoints(points);
    if (points.size() < 3)
        return false;
    const double tolerance = ShapeTolerance::FNZERO;
    const CVector3F& a = points[0];
    std::size_t bIndex = 0;
    while (bIndex < points.size() && (points[bIndex] - a).Length() <= tolerance)
        ++bIndex;
    if (bIndex < points.size()) {
        const CVector3F& b = points[bIndex];
        CVector3F u = Unit(a - b);
        for (std::size_t i = bIndex + 1; i < points.size(); ++i) {
            const CVector3F& c = points[i];
            if ((c - b).Length() <= tolerance || (c - a).Length() <= tolerance)
                continue;
            CVector3F v = Unit(c - b);
            if (std::fabs(std::fabs(u.Dot(v)) - 1.0) * 1000.0 > tolerance) {
                plane.SetThroughPoints(a, b, c);
                return true;
            }
        }
    }
    // A loop without a proper corner still gets a level plane through its first point, although
    // the result is false.
    plane.SetThroughPoints(a, a + CVector3F(10.0, 0.0, 0.0), a + CVector3F(0.0, 10.0, 0.0));
    return false;
}

void Face3F::GetNormal(CVector3F& normal) const
{
    CPlane3F plane;
    GetPlane(plane);
    // The three points behind the plane may sit at a notch and turn against the loop as a whole,
    // so this sign is provisional. The loop is turned until n lies along Z, and its winding in XY
    // then decides.
    CVector3F n = plane.GetNormal();
    Matrix3F align;
    align.SetAlignToZ(n);
    std::vector<CVector3F> points;
    LoopPoints(points);
    // The makers wind every loop counter-clockwise seen from outside the body,
    // so the side from which the loop turns counter-clockwise is the outside.
    bool clockwise = g_GeomCalc.IsClockwiseOutline(ToXY(Transformed(align, points)));
    normal = clockwise ? n * -1.0 : n;
}

bool Face3F::Contains(const CVector3F& point) const
{
    CPlane3F plane;
    GetPlane(plane);
    if (!plane.ContainsPoint(point))
        return false;
    CVector3F normal;
    GetNormal(normal);
    // Point and loop go through the same matrix; a test in plain XY would flatten a vertical face
    // to a line.
    Matrix3F align;
    align.SetAlignToZ(normal);
    std::vector<CVector3F> points;
    LoopPoints(points);
    CVector3F moved = align.Apply(point);
    return IsPointInOutline(ToXY(Transformed(align, points)), CVector2F(moved.x, moved.y));
}

bool Face3F::ContainsXY(const CVector2F& point) const
{
    if (!BoxHasXY(point))
        return false;
    std::vector<CVector3F> points;
    LoopPoints(points);
    return IsPointInOutline(ToXY(points), point);
}

// Compares the turn at the spot with the winding of the whole outline, so it does not matter which
// way the plane's normal points. In the counter-clockwise square (0,0), (4,0), (4,4), (0,4), the
// corner (4,0) has the cross product of (4,0) and (4,4), which is 16, so both turn the same way
// and the corner is convex.
bool Face3F::IsConvexAt(const Spot3F* spot) const
{
    CPlane3F plane;
    GetPlane(plane);
    Matrix3F align;
    align.SetAlignToZ(plane.GetNormal());
    std::vector<Spot3F*> spots;
    GetSpotLoop(spots);
    auto at = std::find(spots.begin(), spots.end(), spot);
    if (!spot || at == spots.end())
        return false;
    std::vector<CVector3F> points;
    for (const Spot3F* s : spots)
        points.push_back(s->GetPosition());
    std::vector<CVector2F> outline = ToXY(Transformed(align, points));
    std::size_t n = outline.size();
    std::size_t i = static_cast<std::size_t>(at - spots.begin());
    // Adding n before subtracting keeps the unsigned index from wrapping below zero at the first
    // spot.
    const CVector2F& a = outline[(i + n - 1) % n];
    const CVector2F& b = outline[i];
    const CVector2F& c = outline[(i + 1) % n];
    bool turnsClockwise = g_GeomCalc.CrossProductZero(b - a, c - a) < 0.0;
    return g_GeomCalc.IsClockwiseOutline(outline) ? turnsClockwise : !turnsClockwise;
}

// Steps from the point along the outward normal and sees whether the plane comes nearer. With a
// unit normal and an unsigned distance, a point 3 behind goes from 3 to 2 and passes the first
// test, while one 0.2 behind goes to 0.8 and needs the second. A point on the plane counts as
// behind; one 0.5 in front goes to 1.5 and fails both.
bool Face3F::IsBehind(const CVector3F& point) const
{
    CVector3F normal;
    GetNormal(normal);
    CPlane3F plane;
    GetPlane(plane);
    double here = plane.Distance(point);
    double ahead = plane.Distance(point + normal);
    return ahead <= here || ahead <= normal.Length();
}

// Spots whose plane value is at most 0.1 in size have no say. If that covers the whole loop, the
// face lies in the plane and its outward normal decides: pointing against the direction means the
// solid lies on that side.
bool Face3F::IsOnSide(const CPlane3F& plane, const CVector3F& direction) const
{
    std::vector<Spot3F*> spots;
    GetSpotLoop(spots);
    bool onSide = true;
    bool offPlane = false;
    for (const Spot3F* spot : spots) {
        if (std::fabs(plane.Evaluate(spot->GetPosition())) > 0.1) {
            offPlane = true;
            if (!plane.IsOnSideOf(direction, spot->GetPosition()))
                onSide = false;
        }
    }
    if (offPlane)
        return onSide;
    CVector3F normal;
    GetNormal(normal);
    return normal.Dot(direction) < 0.0;
}

bool Face3F::IsParallel(const Face3F* face) const
{
    if (!face)
        return false;
    CVector3F u;
    CVector3F w;
    GetNormal(u);
    face->GetNormal(w);
    return std::fabs(std::fabs(Unit(u).Dot(Unit(w))) - 1.0) < ShapeTolerance::FNZERO;
}

bool Face3F::FacesDown() const
{
    CVector3F normal;
    GetNormal(normal);
    // The sign matters here, unlike in IsParallel: a level face looking up gives a product of -1
    // and a difference of 2.
    return std::fabs(Unit(normal).Dot(CVector3F(0.0, 0.0, -1.0)) - 1.0) < ShapeTolerance::FNZERO;
}

// Cuts the face plane with z = 0 to get a level line, then with the plane at right angles to that
// line through the head of the stored edge. The second cut is the steepest line of the face, with
// its sign left as FromPlanes gives it. A level face has no first cut.
bool Face3F::GetFallDirection(CVector3F& direction) const
{
    CPlane3F plane;
    GetPlane(plane);
    CPlane3F ground;
    ground.SetThroughPoints(CVector3F(100.0, 100.0, 0.0), CVector3F(0.0, 100.0, 0.0),
                            CVector3F(100.0, 0.0, 0.0));
    CLine3F level;
    if (!level.FromPlanes(plane, ground))
        return false;
    Edge3F* edge = GetEdge();
    Spot3F* head = edge ? edge->GetHeadSpot() : nullptr;
    if (!head)
        return false;
    CPlane3F across;
    across.SetNormalToLine(level, head->GetPosition());
    CLine3F fall;
    if (!fall.FromPlanes(across, plane))
        return false;
    direction = fall.GetDirection();
    return true;
}

// The slope is the drop per unit of horizontal run: d = (3, 4, -5) gives 5 / 5 = 1. A vertical
// fall line has no run and fails. If the direction fails, top and bottom hold the first point's
// height.
bool Face3F::GetSlope(double& slope, double& top, double& bottom) const
{
    std::vector<CVector3F> points;
    if (!LoopPoints(points))
        return false;
    top = bottom = points.front().z;
    CVector3F d;
    if (!GetFallDirection(d))
        return false;
    double run = d.x * d.x + d.y * d.y;
    if (!(run > 0.0))
        return false;
    slope = -d.z / std::sqrt(run);
    for (const CVector3F& p : points) {
        top = std::max(top, p.z);
        bottom = std::min(bottom, p.z);
    }
    return true;
}

double Face3F::SolveZ(const CVector2F& point) const
{
    CPlane3F plane;
    if (!GetPlane(plane))
        return 0.0;
    return plane.SolveZ(point.x, point.y);
}

bool Face3F::GetLowestLevelEdge(CVector2F& a, CVector2F& b) const
{
    double slope = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    // A level face makes GetSlope fail, but bottom then holds the first point's height, which is
    // that of the whole face.
    GetSlope(slope, top, bottom);
    std::vector<CVector3F> points;
    LoopPoints(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CVector3F& p = points[i];
        const CVector3F& q = points[(i + 1) % points.size()];
        // With bottom at 2.0, an edge from 2.05 to 2.12 is accepted, as its ends differ by 0.07
        // and it starts 0.05 above the bottom.
        if (std::fabs(p.z - q.z) <= 0.1 && p.z - bottom < 0.1) {
            a = CVector2F(p.x, p.y);
            b = CVector2F(q.x, q.y);
            return true;
        }
    }
    return false;
}

// True means the two boxes overlap, not that a crossing was found; the array tells that. Its
// former contents are gone even when the result is false.
bool Face3F::Intersect(CrossPointArray& crossings, Face3F* other)
{
    crossings.Clear();
    if (!other || !BoxOverlapsFace(other))
        return false;
    auto collect = [&crossings](const Face3F* edgesOf, Face3F* crossed) {
        std::vector<Edge3F*> loop;
        edgesOf->GetEdgeLoop(loop);
        for (Edge3F* edge : loop) {
            CVector3F point;
            if (edge->CrossFace(point, crossed))
                crossings.Add(point, crossed, edge);
        }
    };
    // Where a small face pokes through a large one, perhaps just the small one's edges cross, so
    // both directions are tried.
    collect(other, this);
    collect(this, other);
    return true;
}

// The line meets the unbounded plane of the first three points, so the result can lie outside the
// outline.
bool Face3F::CrossLine(CVector3F& point, const CLine3F& line) const
{
    std::vector<CVector3F> points;
    LoopPoints(points);
    if (points.size() < 3)
        return false;
    CPlane3F plane;
    plane.SetThroughPoints(points[0], points[1], points[2]);
    point = line.IntersectPlane(plane);
    return true;
}

bool Face3F::TestEdge(const Edge3F*) const
{
    return true;
}

// Moves the points along the normal onto the face's plane and stops at the first that lands
// outside the outline. An empty list gives true if the face has a plane.
bool Face3F::ProjectsInside(const std::vector<CVector3F>& points) const
{
    CPlane3F plane;
    if (!GetPlane(plane))
        return false;
    CVector3F normal;
    GetNormal(normal);
    for (const CVector3F& point : points) {
        CLine3F line;
        line.SetThrough(point, point + normal);
        if (!Contains(line.IntersectPlane(plane)))
            return false;
    }
    return true;
}

bool Face3F::Dump(std::FILE* file) const
{
    DumpFormat::ToEnd(file);
    DumpFormat::Line(file, "\t\tFACE3F\n");
    DumpFormat::Id(file, "\t\t\tINST:\t", GetId());
    DumpFormat::Id(file, "\t\t\tUSER:\t", GetUser());
    DumpFormat::Id(file, "\t\t\tEDGE:\t", m_nEdge);
    DumpFormat::Line(file, "\t\tENDFACE3F\n");
    return true;
}

// Heights are dropped, so the outline is judged as seen along Z.
bool Face3F::HasBadOutline() const
{
    std::vector<CVector3F> points;
    LoopPoints(points);
    CPointArray2F outline;
    for (const CVector3F& p : points)
        outline.Add(CVector2F(p.x, p.y));
    return outline.HasBadEdge(CPointArray2F::GetTolerance()) != 0;
}
