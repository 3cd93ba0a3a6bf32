#include "CRoomEx.h"

#include "ArchiveEncoding.h"
#include "CArchiBaseAccessory.h"
#include "CArchiSet.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CFixtureEx.h"
#include "CPointPtrArray.h"
#include "CPropertyDlg.h"
#include "CRoomData.h"
#include "CRoomShapeBuilder.h"
#include "CTypedArray.h"
#include "CWallEx.h"
#include "GeometryFunctions.h"
#include "IRoomDialog.h"
#include "ModelServices.h"
#include "OutlineTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Outlines touching or crossing by less than this count as crossing rooms.
constexpr double kRoomCrossingTolerance = 0.5;
// Points and edges of two outlines closer than this are the same.
constexpr double kSameEdgeTolerance = 0.1;
// Runs of a cut are taken apart at shared vertices this close.
constexpr double kCutTolerance = 1.0;
// Square millimetres to tatami mats of 1.6562 m².
constexpr double kTatamiPerSquareMillimetre = 0.000001 * 0.6037918125830214;

using Edge = std::pair<CVector2F, CVector2F>;

std::vector<Edge> EdgesOf(const std::vector<CVector2F>& points, bool withClosing)
{
    std::vector<Edge> edges;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        edges.emplace_back(points[i], points[i + 1]);
    if (withClosing && points.size() > 1)
        edges.emplace_back(points.back(), points.front());
    return edges;
}

bool SameEdge(const Edge& a, const Edge& b)
{
    return (a.first == b.first && a.second == b.second) || (a.first == b.second && a.second == b.first);
}

// A wall's end points are its first two outline points.
bool WallEnds(CArchiBase* wall, CVector2F& start, CVector2F& end)
{
    const std::vector<CVector2F> points = wall->GetOutline()->Values();
    if (points.size() < 2)
        return false;
    start = points[0];
    end = points[1];
    return true;
}

std::unique_ptr<CPolylist2F> OnePointList(const CVector2F& point)
{
    auto list = std::make_unique<CPolylist2F>();
    list->AddPoint(point.x, point.y);
    return list;
}

bool IsRoom(CArchiBase* element)
{
    return element && element->GetType() == kTypeRoom;
}
bool IsWall(CArchiBase* element)
{
    return element && element->GetType() == kTypeWall;
}

bool IsNear(const CVector2F& a, const CVector2F& b)
{
    return (a - b).Length() < COutlineRun::kSamePoint;
}

// A closed chain's corners: the repeated join points and the closing repeat
// of the first point dropped.
std::vector<CVector2F> CornersOfChain(const std::vector<CVector2F>& chain)
{
    std::vector<CVector2F> kept;
    for (const CVector2F& p : chain)
        if (kept.empty() || !IsNear(kept.back(), p))
            kept.push_back(p);
    if (kept.size() > 1 && IsNear(kept.back(), kept.front()))
        kept.pop_back();
    return kept;
}

// The corners without the tips of spikes narrower at their base than the
// cut tells edges apart: a room's corner a hair past the cutter's edge, as
// off the grid, is drawn onto the cutter's corner, and the piece's outline
// runs out to it and straight back. No one sees such a spike, and a later
// step reshaping the edge it doubles would carry it over the room beside.
std::vector<CVector2F> WithoutSpikes(std::vector<CVector2F> corners)
{
    for (size_t i = 0; corners.size() > 3 && i < corners.size();) {
        const size_t count = corners.size();
        const CVector2F back = corners[(i + count - 1) % count] - corners[i];
        const CVector2F on = corners[(i + 1) % count] - corners[i];
        const double longer = std::max(back.Length(), on.Length());
        if (back.Dot(on) > 0.0 && std::fabs(back.Cross(on)) < kCutTolerance * longer) {
            corners.erase(corners.begin() + static_cast<long>(i));
            i = i > 0 ? i - 1 : 0;
        } else {
            ++i;
        }
    }
    return corners;
}

std::unique_ptr<CPolylist2F> OutlineOf(const std::vector<CVector2F>& corners)
{
    auto outline = std::make_unique<CPolylist2F>();
    for (const CVector2F& p : corners)
        outline->AddPoint(p.x, p.y);
    return outline;
}

// The outline's points replaced, the outline staying closed or open.
void ReplaceCorners(CPolylist2F& outline, const std::vector<CVector2F>& corners)
{
    const int closed = outline.GetClosed();
    outline.DeleteAllPoints();
    for (const CVector2F& point : corners)
        outline.AddPoint(point.x, point.y);
    outline.GetClosed() = closed;
}

// A cut leaves pieces that meet only at a corner as one outline passing that
// corner twice; such an outline is no room's, and no later cut can take it
// apart. The loops that turn the way the whole outline turns are pieces of
// their own; a loop turning the other way is a hole and stays in the outline.
std::vector<std::vector<CVector2F>> SplitAtCornersPassedTwice(const std::vector<CVector2F>& corners)
{
    std::vector<std::vector<CVector2F>> loops;
    const bool wholeTurnsLeft = TwiceSignedArea(corners) > 0.0;
    std::vector<CVector2F> rest;
    for (const CVector2F& p : corners) {
        auto again = std::find_if(rest.begin(), rest.end(), [&](const CVector2F& q) { return IsNear(p, q); });
        if (again != rest.end()) {
            std::vector<CVector2F> loop(again, rest.end());
            const double area = TwiceSignedArea(loop);
            if (loop.size() >= 3 && area != 0.0 && (area > 0.0) == wholeTurnsLeft) {
                loops.push_back(std::move(loop));
                rest.erase(std::next(again), rest.end());
                continue;
            }
        }
        rest.push_back(p);
    }
    loops.insert(loops.begin(), std::move(rest));
    return loops;
}

bool IsOnOutlineOrCorner(const CPolylist2F& outline, const CVector2F& point, double tol = kCutTolerance)
{
    return outline.HasVertexNear(point, tol) || outline.IsPointOnOutline(point, tol);
}

// Every corner and every edge middle of the chain lies on the outline.
bool LiesAlong(const std::vector<CVector2F>& chain, const CPolylist2F& outline)
{
    for (size_t i = 0; i < chain.size(); ++i) {
        if (!IsOnOutlineOrCorner(outline, chain[i]))
            return false;
        if (i + 1 < chain.size() && !IsOnOutlineOrCorner(outline, (chain[i] + chain[i + 1]) * 0.5))
            return false;
    }
    return true;
}

// The cutter's corner nearest the point within the cut's tolerance, if any:
// the cutter may have two corners that close, and the room's corner on one of
// them must not move to the other.
std::optional<CVector2F> NearestCorner(const std::vector<CVector2F>& corners, const CVector2F& point)
{
    std::optional<CVector2F> nearest;
    double best = kCutTolerance;
    for (const CVector2F& corner : corners) {
        const double distance = (corner - point).Length();
        if (distance < best) {
            best = distance;
            nearest = corner;
        }
    }
    return nearest;
}

// A point of the cutter's edge within the cut's tolerance of the point, away
// from the edge's ends, as the edge's index and the fraction along it.
struct PointOnEdge {
    size_t edge;
    double along;
    CVector2F point;
};

std::optional<PointOnEdge> NearestPointOnEdges(const std::vector<CVector2F>& corners, const CVector2F& point)
{
    std::optional<PointOnEdge> nearest;
    double best = kCutTolerance;
    for (size_t i = 0; i < corners.size(); ++i) {
        const CVector2F& from = corners[i];
        const CVector2F direction = corners[(i + 1) % corners.size()] - from;
        const double length = direction.Length();
        if (length < kCutTolerance)
            continue;
        const double along = (point - from).Dot(direction) / (length * length);
        const CVector2F foot = from + direction * along;
        const double distance = (foot - point).Length();
        if (along * length > kCutTolerance && (1.0 - along) * length > kCutTolerance && distance < best) {
            best = distance;
            nearest = PointOnEdge{i, along, foot};
        }
    }
    return nearest;
}

// The corners with the points added on their edges, each point at its edge's
// place along the outline.
std::vector<CVector2F> WithPointsOnEdges(const std::vector<CVector2F>& corners,
                                         std::vector<PointOnEdge> added)
{
    std::sort(added.begin(), added.end(), [](const PointOnEdge& a, const PointOnEdge& b) {
        return a.edge != b.edge ? a.edge < b.edge : a.along < b.along;
    });
    std::vector<CVector2F> points;
    auto next = added.begin();
    for (size_t i = 0; i < corners.size(); ++i) {
        points.push_back(corners[i]);
        for (; next != added.end() && next->edge == i; ++next)
            if (!IsNear(next->point, points.back()))
                points.push_back(next->point);
    }
    return points;
}

// Corners of the room this close inside an edge of the cutter go onto that
// edge, which gets a corner there: where the room leaves the cutter's edge for
// its inside, the cut must take the room's outline apart, or it keeps the
// stretch inside along with the stretch beside the edge. Corners outside stay.
void SnapCornersToEdges(std::vector<CVector2F>& points, CPolylist2F& cutter)
{
    const std::vector<CVector2F> corners = cutter.Values();
    std::vector<PointOnEdge> added;
    for (CVector2F& point : points) {
        if (NearestCorner(corners, point) || !cutter.IsPointInside(point, kSameEdgeTolerance))
            continue;
        if (const std::optional<PointOnEdge> onEdge = NearestPointOnEdges(corners, point)) {
            point = onEdge->point;
            added.push_back(*onEdge);
        }
    }
    if (added.empty())
        return;
    const int closed = cutter.GetClosed();
    cutter.DeleteAllPoints();
    for (const CVector2F& point : WithPointsOnEdges(corners, std::move(added)))
        cutter.AddPoint(point.x, point.y);
    cutter.GetClosed() = closed;
}

// Whether the cutter's edge from its corner to the next one sets off along
// the room's outline, within the cut's tolerance of it.
bool SetsOffAlong(const CVector2F& corner, const CVector2F& next, const CPolylist2F& room)
{
    // Near the corner: an edge that runs along the room's only for a stretch
    // still sets off along it.
    constexpr double kProbe = 10.0 * kCutTolerance;
    const CVector2F direction = next - corner;
    const double length = direction.Length();
    if (length < kCutTolerance)
        return false;
    const CVector2F probe = corner + direction * (std::min(length / 2.0, kProbe) / length);
    return room.IsPointOnOutline(probe, kCutTolerance);
}

// Corners of the cutter this close inside an edge of the room, where the
// cutter's edge runs along the room's and turns into the room, become corners
// of the room: the cut must take the room's outline apart there, or the
// stretch beside the cutter's edge and the one before it stay one run, and
// the room keeps the part under the cutter.
void AddCutterCornersBesideEdges(std::vector<CVector2F>& points, const CPolylist2F& room,
                                 const std::vector<CVector2F>& corners)
{
    std::vector<PointOnEdge> added;
    for (size_t i = 0; i < corners.size(); ++i) {
        const CVector2F& corner = corners[i];
        if (NearestCorner(points, corner) || !room.IsPointInside(corner, kSameEdgeTolerance))
            continue;
        const CVector2F& before = corners[(i + corners.size() - 1) % corners.size()];
        const CVector2F& after = corners[(i + 1) % corners.size()];
        if (!SetsOffAlong(corner, before, room) && !SetsOffAlong(corner, after, room))
            continue;
        if (std::optional<PointOnEdge> onEdge = NearestPointOnEdges(points, corner)) {
            onEdge->point = corner;
            added.push_back(*onEdge);
        }
    }
    if (!added.empty())
        points = WithPointsOnEdges(points, std::move(added));
}

// Corners of the cutter on a straight stretch of its outline, a hair from a
// corner of the room that lies on another of the cutter's corners, go from
// the cutter: the cut would take its runs apart at both, and no run of the
// room would join the hair-long run between them to the rest. They change
// nothing of the cutter's shape.
void DropStraightCornersBeside(CPolylist2F& cutter, const std::vector<CVector2F>& points)
{
    std::vector<CVector2F> corners = cutter.Values();
    bool dropped = false;
    for (size_t i = 0; corners.size() > 3 && i < corners.size();) {
        const CVector2F& corner = corners[i];
        const CVector2F& before = corners[(i + corners.size() - 1) % corners.size()];
        const CVector2F& after = corners[(i + 1) % corners.size()];
        const bool beside = std::any_of(points.begin(), points.end(), [&](const CVector2F& point) {
            return !IsNear(point, corner) && (point - corner).Length() < kCutTolerance;
        });
        if (beside && DistanceToSegment(corner, before, after) < kSameEdgeTolerance) {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
            dropped = true;
        } else {
            ++i;
        }
    }
    if (dropped)
        ReplaceCorners(cutter, corners);
}

// Corners of the room this close to a corner of the cutter become that
// corner: the cut takes the runs apart at both as at one shared point, and the
// hair-long edge between them would keep a sliver of the room along the
// cutter's edge, under the new room.
void SnapCornersTo(CPolylist2F& outline, CPolylist2F& cutter)
{
    const std::vector<CVector2F> points = outline.Values();
    const std::vector<CVector2F> corners = cutter.Values();
    std::vector<CVector2F> snapped;
    for (CVector2F point : points) {
        if (const std::optional<CVector2F> corner = NearestCorner(corners, point))
            point = *corner;
        if (snapped.empty() || !(snapped.back() == point))
            snapped.push_back(point);
    }
    DropStraightCornersBeside(cutter, snapped);
    SnapCornersToEdges(snapped, cutter);
    AddCutterCornersBesideEdges(snapped, outline, cutter.Values());
    while (snapped.size() > 1 && snapped.back() == snapped.front())
        snapped.pop_back();
    if (snapped != points)
        ReplaceCorners(outline, snapped);
}

// The room's outline and the cutter's, which a cut's runs come from.
struct CutOutlines {
    const CPolylist2F& room;
    const CPolylist2F& cutter;
};

// A chain along one outline that does not close, whose closing edge runs
// along the other and which bounds less than a strip of the cut's tolerance
// along that edge.
bool BoundsASliverBetween(const std::vector<CVector2F>& chain, const CPolylist2F& along,
                          const CPolylist2F& closingAlong)
{
    const double closing = (chain.back() - chain.front()).Length();
    return chain.size() > 2 && LiesAlong(chain, along) && LiesAlong({chain.back(), chain.front()}, closingAlong) &&
           std::fabs(TwiceSignedArea(chain)) / 2.0 < kCutTolerance * closing;
}

// The sliver of the room beside a corner of the cutter poking a hair past the
// room's edge, where the room's own run there went as running along the
// cutter's edge; or beside a corner of the room poking a hair past the
// cutter's edge, where the cutter's run there went as running along the
// room's. The cut takes that sliver away.
bool BoundsASliverAlongTheRoom(const std::vector<CVector2F>& chain, const CutOutlines& cut)
{
    return BoundsASliverBetween(chain, cut.cutter, cut.room) || BoundsASliverBetween(chain, cut.room, cut.cutter);
}

// Joins the runs not yet used into chains, in list order, each run whole
// after the one it starts at. Closed chains go to `outlines` when given.
// Answers whether every chain closed. When the two outlines of a cut are
// given, a chain that runs along both all the way need not close: it bounds
// no more than a sliver between them within the cut's tolerance (where the
// cutter's edge runs a hair inside the room's, that edge is taken as the
// room's and leaves no run to close by), and the cut takes that sliver away.
bool StitchPieces(std::list<COutlineRun>& runs, CTypedArray* outlines, const CutOutlines* cut = nullptr)
{
    bool allClosed = true;
    for (;;) {
        auto start = std::find_if(runs.begin(), runs.end(),
                                  [](const COutlineRun& run) { return !run.used && !run.points.empty(); });
        if (start == runs.end())
            return allClosed;
        start->used = true;
        std::vector<CVector2F> chain = start->points;
        // A piece of the room split off where it touched itself comes as one
        // run that closes by itself; a run of the cutter that does lies
        // wholly inside the room and would leave a hole.
        bool closed =
            chain.size() > 3 && IsNear(chain.back(), chain.front()) && (!cut || LiesAlong(chain, cut->room));
        while (!closed) {
            auto next = COutlineRun::Following(runs, chain.back(), chain.front(), kCutTolerance);
            if (next == runs.end()) {
                // A gap of a hair closes the chain; none at all was judged
                // above. Three corners are enough: the gap is the third edge.
                const double gap = (chain.back() - chain.front()).Length();
                closed = CornersOfChain(chain).size() >= 3 && !IsNear(chain.back(), chain.front()) &&
                         gap < kCutTolerance;
                break;
            }
            next->used = true;
            chain.insert(chain.end(), next->points.begin(), next->points.end());
            closed = IsNear(chain.back(), chain.front());
        }
        if (closed) {
            if (outlines)
                for (const std::vector<CVector2F>& loop :
                     SplitAtCornersPassedTwice(WithoutSpikes(CornersOfChain(chain))))
                    outlines->Add(OutlineOf(loop));
        } else if (!cut || ((!LiesAlong(chain, cut->room) || !LiesAlong(chain, cut->cutter)) &&
                            !BoundsASliverAlongTheRoom(chain, *cut))) {
            allClosed = false;
        }
    }
}

// Every edge of a piece must run along one of the two outlines it was cut
// from; a closing edge that does not was made up by a chain that never closed.
bool PieceFollowsOutlines(const CPolylist2F& piece, const CPolylist2F& room, const CPolylist2F& cutter)
{
    for (const Edge& edge : EdgesOf(piece.Values(), true)) {
        const CVector2F middle = (edge.first + edge.second) * 0.5;
        if (!room.IsPointOnOutline(middle, kCutTolerance) && !cutter.IsPointOnOutline(middle, kCutTolerance))
            return false;
    }
    return true;
}

// Every corner and every edge middle of the outline lies inside the cutter or
// within the cut's tolerance of its outline: a room whose corner lies a hair
// outside the cutter's edge lies under it all the same.
bool LiesWithin(const CPolylist2F& outline, const CPolylist2F& cutter)
{
    const auto held = [&](const CVector2F& point) {
        return cutter.IsPointInside(point, kSameEdgeTolerance) || IsOnOutlineOrCorner(cutter, point);
    };
    for (const Edge& edge : EdgesOf(outline.Values(), true))
        if (!held(edge.first) || !held((edge.first + edge.second) * 0.5))
            return false;
    return true;
}

} // namespace

KV_IMPLEMENT_SERIAL(CRoomEx, CArchiBaseEx, 3)

CRoomEx::CRoomEx() : m_pRoomData(std::make_unique<CRoomData>()) {}

CRoomEx::CRoomEx(const CRoomEx& other)
    : CArchiBaseEx(other), IRoomPlacement(other),
      m_pRoomData(std::make_unique<CRoomData>(*other.m_pRoomData)), m_nAngle(other.m_nAngle)
{
}

CRoomEx::~CRoomEx() = default;

// --- record -----------------------------------------------------------------

void CRoomEx::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        ArchiveWriteString(archive, kRecordTag);
        ArchiveWriteLong(archive, &m_nAngle);
    } else {
        ArchiveCheckTag(archive, kRecordTag);
        m_nAngle = 0;
        if (archive.GetFileVersion() >= kFirstFormatWithAngle)
            ArchiveReadLong(archive, &m_nAngle);
    }
    m_pRoomData->Serialize(archive);
    CArchiBaseEx::Serialize(archive);
}

int CRoomEx::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kRecordTag);
    AddLongSize(size);
    return size + m_pRoomData->GetArchiveSize() + CArchiBaseEx::GetArchiveSize();
}

// --- identity -----------------------------------------------------------------

bool CRoomEx::IsAdjoinType(CArchiBase* element)
{
    if (!element)
        return false;
    const int type = element->GetType();
    return type == kTypeRoom || type == kTypeWall || type == kTypePost || type == kTypeFitting;
}

int CRoomEx::GetType()
{
    return kTypeRoom;
}

std::string CRoomEx::GetRoomTypeName()
{
    return m_pRoomData->Name;
}

void CRoomEx::SetRoomData(const CRoomData& data)
{
    m_pRoomData->Copy(data);
}

void CRoomEx::CopyFrom(CRoomEx* other)
{
    if (!other || other == this)
        return;
    CArchiBase::CopyFrom(other);
    m_pRoomData->Copy(*other->m_pRoomData);
}

void CRoomEx::SetStory(CStoryData* story)
{
    CArchiBase::SetStory(story);
    for (auto& child : *GetChildList())
        child->SetStory(story);
}

bool CRoomEx::SetErased(bool erased)
{
    CArchiBase::SetErased(erased);
    for (auto& child : *GetChildList())
        child->SetErased(erased);
    return true;
}

void CRoomEx::PropagateToChildren()
{
    for (auto& child : *GetChildList()) {
        child->CopyPointsFrom(this);
        child->TakeFromRoom(this);
    }
}

std::unique_ptr<CArchiBase> CRoomEx::Clone()
{
    auto copy = std::make_unique<CRoomEx>(*this);
    for (auto& child : *GetChildList())
        copy->AddChild(child->Clone());
    copy->AfterUpdate();
    return copy;
}

// --- dialogs ---------------------------------------------------------------------

std::unique_ptr<CPropertyDlg> CRoomEx::CreatePropertyDlg()
{
    return ModelServices::Get().CreateRoomSetupDlg(*this);
}

bool CRoomEx::ApplyPropertyDlg(CPropertyDlg* dialog)
{
    auto* roomDialog = dynamic_cast<IRoomDialog*>(dialog);
    if (!roomDialog)
        return false;
    const bool result = roomDialog->ApplyToRoom(*this);
    for (auto& child : *GetChildList())
        child->TakeFromRoom(this);
    return result;
}

// --- relation tests -------------------------------------------------------------

namespace {

// Whether an edge of the outline runs through the inside of the other one.
// Outlines that only touch never cross, so this is what tells a room whose
// edge runs from corner to corner of another across it, and has to cut it.
bool anEdgeRunsInside(const std::vector<CVector2F>& outline, const CPolylist2F& other)
{
    for (const Edge& edge : EdgesOf(outline, true)) {
        const CVector2F middle = (edge.first + edge.second) * 0.5;
        if (other.IsPointInside(middle, kSameEdgeTolerance) &&
            !other.IsPointOnOutline(middle, kSameEdgeTolerance))
            return true;
    }
    return false;
}

} // namespace

bool CRoomEx::CrossesElement(CArchiBase* other)
{
    if (!other)
        return false;
    if (IsWall(other)) {
        if (CArchiBase::CrossesElement(other))
            return true;
        CVector2F start, end;
        return WallEnds(other, start, end) && (m_pOutline->IsPointOnOutline(start, kRelationTolerance) ||
                                               m_pOutline->IsPointOnOutline(end, kRelationTolerance));
    }
    if (IsRoom(other)) {
        CPolylist2F& theirs = *other->GetOutline();
        return m_pOutline->CrossesPolyline(theirs, kRoomCrossingTolerance) != 0 ||
               other->IsInsideElement(this) ||
               theirs.CrossesPolyline(*m_pOutline, kRoomCrossingTolerance) != 0 ||
               anEdgeRunsInside(m_pOutline->Values(), theirs) ||
               anEdgeRunsInside(theirs.Values(), *m_pOutline);
    }
    return CArchiBase::CrossesElement(other);
}

bool CRoomEx::IsBoundedByWall(CArchiBase* element)
{
    CVector2F start, end;
    if (!IsWall(element) || !WallEnds(element, start, end) || start == end)
        return false;
    CVector2F probe = (start + end) * 0.5;
    // The containment test leaves the outline's corners out, a straight one
    // where a wall met the edge too: a wall whose middle lies on a corner is
    // probed a little along it.
    const std::vector<CVector2F> corners = m_pOutline->Values();
    if (std::any_of(corners.begin(), corners.end(), [&probe](const CVector2F& corner) {
            return (corner - probe).Length() < kSameEdgeTolerance;
        }))
        probe += (end - start) * (kCutTolerance / (end - start).Length());
    // A probe on an edge of the outline may lie a rounding error outside the
    // outline's box, which the containment test asks first.
    return ContainsPolyline(OnePointList(probe).get()) || m_pOutline->IsPointOnOutline(probe, kSameEdgeTolerance);
}

// The middle of a run leaving a slanting edge for the outside lies within the
// tolerance of the edge while the run is short; its far end does not, unless
// the run is too short to stay a wall. A run leaving the outline at a shallow
// angle keeps its far end within the tolerance too, yet is not the room's.
bool CRoomEx::endsHeld(CArchiBase* wall)
{
    CVector2F start, end;
    if (!WallEnds(wall, start, end))
        return false;
    if (CWallEx::IsTooShort(start, end))
        return true;
    auto held = [this](const CVector2F& point) {
        return ContainsPolyline(OnePointList(point).get()) ||
               IsOnOutlineOrCorner(*m_pOutline, point, kRelationTolerance);
    };
    return held(start) && held(end) && !leavesForTheOutside(start, end);
}

// A run from a point of the outline whose middle lies outside it, by more
// than a cut rounds off, bounds the room beyond, however near the edge it runs.
bool CRoomEx::leavesForTheOutside(const CVector2F& start, const CVector2F& end) const
{
    const CVector2F middle = (start + end) * 0.5;
    return (IsOnOutlineOrCorner(*m_pOutline, start, kSameEdgeTolerance) ||
            IsOnOutlineOrCorner(*m_pOutline, end, kSameEdgeTolerance)) &&
           !m_pOutline->IsPointInside(middle, kSameEdgeTolerance) &&
           m_pOutline->DistanceToPoint(middle, true) > kCutTolerance;
}

bool CRoomEx::ContainsElement(CArchiBase* other)
{
    if (!other)
        return false;
    if (IsWall(other))
        return IsBoundedByWall(other) && endsHeld(other) && !other->IsOnPolyline(m_pOutline.get());
    if (IsRoom(other)) {
        if (!CArchiBase::ContainsElement(other))
            return false;
        const std::vector<CVector2F> points = other->GetOutline()->Values();
        if (points.empty())
            return true;
        CVector2F sum(0.0, 0.0);
        for (const CVector2F& p : points)
            sum += p;
        return m_pOutline->IsPointInside(sum / static_cast<double>(points.size()), kSameEdgeTolerance);
    }
    return CArchiBase::ContainsElement(other);
}

bool CRoomEx::IsInsideElement(CArchiBase* other)
{
    if (!other || other->IsErased())
        return false;
    if (!IsRoom(other))
        return CArchiBase::IsInsideElement(other);
    if (CArchiBase::IsInsideElement(other))
        return true;
    const CPolylist2F& theirs = *other->GetOutline();
    for (const Edge& edge : EdgesOf(m_pOutline->Values(), true)) {
        const CVector2F& v = edge.first;
        const bool vertexHeld =
            IsOnOutlineOrCorner(theirs, v, kSameEdgeTolerance) || theirs.IsPointInside(v, kSameEdgeTolerance);
        if (!vertexHeld || !theirs.IsPointInside((edge.first + edge.second) * 0.5, kSameEdgeTolerance))
            return false;
    }
    return true;
}

bool CRoomEx::IsOnPolyline(CPolylist2F* list)
{
    if (!list)
        return false;
    const std::vector<Edge> ours = EdgesOf(m_pOutline->Values(), true);
    for (const Edge& theirs : EdgesOf(list->Values(), list->closed != 0))
        for (const Edge& edge : ours)
            if (SameEdge(theirs, edge))
                return true;
    return false;
}

bool CRoomEx::IsOnElement(CArchiBase* other)
{
    return other && IsOnPolyline(other->GetOutline());
}

// --- moves ----------------------------------------------------------------------

bool CRoomEx::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin, const CVector2F& scale)
{
    for (auto& child : *GetChildList())
        child->Transform(sourceOrigin, targetOrigin, scale);
    TransformOutline(*m_pOutline, sourceOrigin, targetOrigin, scale, true);
    return true;
}

void CRoomEx::Rotate(const CVector2F& centre, double angle)
{
    int degrees = static_cast<int>(TurnInDegrees(angle) + m_nAngle);
    m_nAngle = NormalizeDegreeInt(degrees);
    CArchiBaseEx::Rotate(centre, angle);
}

void CRoomEx::MirrorHorizontal(const CVector2F& point)
{
    CArchiBaseEx::MirrorHorizontal(point);
    m_pRoomData->SetLabelPosition(m_pRoomData->LabelOffsetX, -m_pRoomData->LabelOffsetY);
}

void CRoomEx::MirrorVertical(const CVector2F& point)
{
    CArchiBaseEx::MirrorVertical(point);
    m_pRoomData->SetLabelPosition(-m_pRoomData->LabelOffsetX, m_pRoomData->LabelOffsetY);
}

// --- cutting by overlap -------------------------------------------------------------

bool CRoomEx::MergeOutlineInto(CArchiBase* other)
{
    if (!other)
        return true;
    CPolylist2F cutter;
    other->CopyPointsTo(&cutter);
    m_pOutline->InsertAllCrossings(cutter, kSameEdgeTolerance);
    // A placed wall is not split into a sliver by a corner lying a few
    // millimetres from its end: nothing would take that piece away.
    if (IsWall(other))
        CWallEx::DropCutsLeavingShortRuns(cutter, [](const CVector2F&, const CVector2F&) { return false; });
    other->GetOutline()->Assign(cutter);
    m_runs.clear();
    m_loops.clear();
    m_cutAway = false;
    if (IsRoom(other)) {
        SnapCornersTo(*m_pOutline, cutter);
        CPolylist2F firstPiece;
        firstPiece.Assign(*m_pOutline);
        std::list<COutlineRun> runs;
        const bool cut = firstPiece.SubtractRunsInto(cutter, kCutTolerance, runs);
        // Where a run of the room and one of the cutter meet a hair apart, the
        // piece passes the corner twice in a row: it keeps it once, or the
        // edge of no length between would lie on neither outline. Nor does it
        // keep a spike a hair wide.
        if (cut)
            ReplaceCorners(firstPiece, WithoutSpikes(CornersOfChain(firstPiece.Values())));
        std::list<COutlineRun> trial = runs;
        // A cut whose pieces do not close would lose part of the room: the
        // room stays whole instead.
        const CutOutlines outlines{*m_pOutline, cutter};
        if (cut && (!PieceFollowsOutlines(firstPiece, *m_pOutline, cutter) ||
                    !StitchPieces(trial, nullptr, &outlines)))
            return false;
        if (cut)
            m_pOutline->Assign(firstPiece);
        else
            m_cutAway = LiesWithin(*m_pOutline, cutter);
        m_runs = std::move(runs);
        if (cut)
            splitOffLoops();
    }
    return true;
}

void CRoomEx::splitOffLoops()
{
    std::vector<std::vector<CVector2F>> loops = SplitAtCornersPassedTwice(m_pOutline->Values());
    if (loops.size() < 2)
        return;
    ReplaceCorners(*m_pOutline, loops.front());
    m_loops.assign(std::make_move_iterator(std::next(loops.begin())), std::make_move_iterator(loops.end()));
}

void CRoomEx::BuildPiecePolygons(CTypedArray& outlines)
{
    for (const std::vector<CVector2F>& loop : m_loops)
        outlines.Add(OutlineOf(loop));
    m_loops.clear();
    StitchPieces(m_runs, &outlines);
    m_runs.clear();
}

// --- size and label -------------------------------------------------------------------

double CRoomEx::GetTatamiBySize()
{
    const CVector2F size = m_pOutline->maxCorner - m_pOutline->minCorner;
    const int longSide = static_cast<int>(std::max(size.x, size.y));
    const int shortSide = static_cast<int>(std::min(size.x, size.y));
    if (longSide < 1272)
        return 0.5;
    if (longSide <= 2203)
        return 1.0;
    if (longSide <= 3117)
        return shortSide < 1272 ? 1.5 : shortSide <= 2203 ? 3.0 : 4.5;
    if (longSide <= 4023)
        return shortSide < 2204 ? 0.5 : shortSide <= 3117 ? 6.0 : 8.0;
    if (longSide <= 4928)
        return shortSide < 2204 ? 0.5 : shortSide <= 3117 ? 7.5 : 10.0;
    if (longSide <= 5832)
        return shortSide < 3118 ? 0.5 : 12.0;
    return 0.0;
}

double CRoomEx::GetTatamiByArea()
{
    CPointPtrArray points;
    for (const CVector2F& p : m_pOutline->Values())
        points.Add(p);
    const double area = std::fabs(GetPolygonArea(points));
    return area > 0.0 ? area * kTatamiPerSquareMillimetre : area;
}

std::string CRoomEx::MakeLabelText()
{
    std::string text = m_pRoomData->RoomNameOnOff != 0 ? GetName() : std::string();
    const char* format = nullptr;
    double count = 0.0;
    switch (m_pRoomData->AutoJyousuu) {
    case 2:
        count = GetTatamiBySize();
        if (count <= 0.5)
            count = GetTatamiByArea();
        format = " %.1f帖";
        break;
    case 3:
        format = " %.1f帖";
        break;
    case 4:
        format = " %.2f帖";
        break;
    case 5:
        format = " %.f帖";
        break;
    default:
        return text;
    }
    if (m_pRoomData->AutoJyousuu != 2)
        count = GetTatamiByArea();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, count);
    return text + buffer;
}

// --- drawing ---------------------------------------------------------------------------

CCellCompo* CRoomEx::BuildShape()
{
    CRoomShapeBuilder builder(*m_pRoomData, *m_pOutline, m_nAngle);
    builder.Build(*m_pDisplayGroup, MakeLabelText());
    return m_pDisplayGroup.get();
}

void CRoomEx::GetShapeExtents(CViewTransform* view, CVector2F& minimum, CVector2F& maximum)
{
    minimum = CVector2F(10000000.0, 10000000.0);
    maximum = CVector2F(-10000000.0, -10000000.0);
    CArchiBase::GetShapeExtents(minimum, maximum, view, CVector2F(0.0, 0.0), 0);
}

// --- room style ---------------------------------------------------------------------------

void CRoomEx::ApplyRoomStyle(CPlotView*, CArchiSet* elements)
{
    if (!elements || m_pRoomData->Name != "和室")
        return;
    std::vector<CArchiBaseAccessory*> fixtures;
    for (auto position = elements->GetHeadPosition(); position;) {
        auto* fixture = dynamic_cast<CArchiBaseAccessory*>(elements->GetNext(position));
        if (fixture && fixture->GetType() == kTypeFixture &&
            CFixtureEx::IsRoomDependentCode(fixture->m_nPartCode))
            fixtures.push_back(fixture);
    }
    for (CArchiBaseAccessory* fixture : fixtures) {
        CArchiBase* house = fixture->GetParent();
        std::unique_ptr<CArchiBase> clone = fixture->Clone();
        if (!house || !clone)
            continue;
        fixture->SetHighlight(0);
        auto* added = dynamic_cast<CArchiBaseAccessory*>(house->AddChild(std::move(clone)));
        fixture->SetErased(true);
        if (!added)
            continue;
        added->BuildShape();
        added->AfterUpdate();
        added->m_bDisplay = m_pRoomData->SheetViewOnOff;
    }
}
