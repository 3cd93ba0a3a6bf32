#include "ElementPlacement.h"

#include "CArchiBaseAccessory.h"
#include "CArchiBaseEx.h"
#include "CArchiSet.h"
#include "CDrawArc.h"
#include "CDrawLine.h"
#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPointPtrArray.h"
#include "CPolylist2F.h"
#include "CRoomFinish.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "FittingsLeftOnNoWall.h"
#include "GeometryFunctions.h"
#include "HouseElementIndex.h"
#include "OpenStepWalls.h"
#include "WallEndIndex.h"
#include "WallSideRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

double normalizedDegrees(double degrees)
{
    NormalizeDegree(degrees);
    return degrees;
}

void straightenOutline(CArchiBase& element)
{
    std::vector<CVector2F*> points;
    element.GetPointArray(points);
    CPointPtrArray corners;
    for (CVector2F* point : points)
        corners.Add(*point);
    corners.RemoveCollinear();
    std::vector<CVector2F*> kept;
    for (int i = 0; i < corners.GetSize(); ++i)
        kept.push_back(corners.GetAt(i));
    element.SetPointArray(&kept);
}

void rebuild(CArchiBase& element)
{
    element.BuildShape();
    element.AfterUpdate();
}

// Closer than this, two fittings' anchors and sizes are the same.
constexpr double kSameFitting = 0.5;

bool sameDegrees(double a, double b)
{
    const double apart = std::fabs(normalizedDegrees(a) - normalizedDegrees(b));
    return apart < 1e-6 || std::fabs(apart - 360.0) < 1e-6;
}

// The same part at the same place, of the same sizes and turned alike: a
// fitting that lies exactly on the other adds nothing to the plan.
bool sameFitting(CArchiBaseAccessory& a, CArchiBaseAccessory& b)
{
    CVector2F anchorA, anchorB;
    a.GetAnchor(anchorA);
    b.GetAnchor(anchorB);
    auto same = [](double x, double y) { return std::fabs(x - y) < kSameFitting; };
    return a.GetType() == b.GetType() && a.m_nPartCode == b.m_nPartCode &&
           (anchorA - anchorB).Length() < kSameFitting && same(a.m_dWidth, b.m_dWidth) &&
           same(a.m_dHeight, b.m_dHeight) && same(a.m_dDepth, b.m_dDepth) &&
           same(a.m_dElevation, b.m_dElevation) && sameDegrees(a.m_dAngle, b.m_dAngle) &&
           (a.m_ptReference - b.m_ptReference).Length() < kSameFitting;
}

// How far off a room's edge a wall still lies on it: pasted and turned
// copies land a hair off the grid.
constexpr double kOnEdgeTolerance = 1.0;

// Whether an alive wall runs under the point.
bool aWallRunsUnder(CHouse& house, CStoryData* story, const CVector2F& point)
{
    HouseElementIndex::Query query = HouseElementIndex::Near(point, kOnEdgeTolerance);
    query.story = story;
    query.type = [](int type) { return type == kTypeWall; };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(house, query)) {
        CVector2F start, end;
        auto* wall = dynamic_cast<CWallEx*>(element);
        if (wall && wall->GetEndPoints(start, end) && DistanceToSegment(point, start, end) < kOnEdgeTolerance)
            return true;
    }
    return false;
}

// The room found beside a wall is probed a little way off its middle, so a
// wall running a few millimetres beside the room's edge finds it too. It is
// that room's wall where it lies on the room's outline, or where it has the
// two ends of an edge with no wall of its own as its own, as near as reading
// a drawing tells ends apart, as the room tools take it for that edge's wall.
// The point of the outline it lies along: its middle, or that edge's.
std::optional<CVector2F> placeAlongOutlineOf(CHouse& house, CStoryData* story, CWallEx& wall,
                                             CArchiBase& room)
{
    CVector2F middle, start, end;
    wall.GetMidPoint(&middle);
    CPolylist2F* outline = room.GetOutline();
    if (!outline)
        return std::nullopt;
    if (outline->IsPointOnOutline(middle, kOnEdgeTolerance))
        return middle;
    if (!wall.GetEndPoints(start, end) || start == end)
        return std::nullopt;
    // The outline test leaves the corners out, a straight one where a wall
    // met the edge too: a wall whose middle lies on a corner is probed a
    // little along it.
    const CVector2F alongTheWall = middle + (end - start) * (kOnEdgeTolerance / (end - start).Length());
    if (outline->HasVertexNear(middle, kOnEdgeTolerance) &&
        outline->IsPointOnOutline(alongTheWall, kOnEdgeTolerance))
        return alongTheWall;
    const std::vector<CVector2F> points = outline->Values();
    for (size_t i = 0; i < points.size(); ++i) {
        const CVector2F& a = points[i];
        const CVector2F& b = points[(i + 1) % points.size()];
        const CVector2F edgeMiddle = (a + b) * 0.5;
        if (WallEndIndex::SameEnds(start, end, a, b) && !aWallRunsUnder(house, story, edgeMiddle))
            return edgeMiddle;
    }
    return std::nullopt;
}

// How far off the point of its outline the wall lies along a room is looked
// for: within a strip of a room narrower than the probe that finds a wall's
// rooms, which lands beyond it. That probe counts a point a little outside a
// room as in it; this one asks for a point inside by a hair.
constexpr double kStripProbe = 2.0 * kOnEdgeTolerance;
constexpr double kInsideByAHair = 0.1;
// A strip narrower than kStripProbe is looked for this far off the outline
// itself: narrower still, its far edge lies within the tolerance of the wall.
constexpr double kNarrowStripProbe = kOnEdgeTolerance / 2.0;

// The point of the outline nearest the given point.
CVector2F nearestOnOutline(const std::vector<CVector2F>& outline, const CVector2F& point)
{
    CVector2F nearest = point;
    double best = -1.0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const CVector2F& a = outline[i];
        const CVector2F& b = outline[(i + 1) % outline.size()];
        const double distance = DistanceToSegment(point, a, b);
        if (best >= 0.0 && distance >= best)
            continue;
        best = distance;
        const CVector2F foot = FootOfPerpendicular(a, b, point);
        if (DistanceToSegment(foot, a, b) < kInsideByAHair)
            nearest = foot;
        else
            nearest = (point - a).Length() < (point - b).Length() ? a : b;
    }
    return nearest;
}

// Whether the room lies on the side of its outline point the offset points
// to, by the usual probe or, for a narrow strip, by a short one from the
// outline itself.
bool roomOnSide(CArchiBase& room, const CVector2F& onOutline, const CVector2F& normal, double side)
{
    const CPolylist2F& outline = *room.GetOutline();
    if (outline.IsPointInside(onOutline + normal * (side * kStripProbe), kInsideByAHair))
        return true;
    const CVector2F foot = nearestOnOutline(outline.Values(), onOutline);
    return outline.IsPointInside(foot + normal * (side * kNarrowStripProbe), kInsideByAHair);
}

// The sides of a wall (1 and 2, as CWallEx names them) and the rooms beside
// each: those the wall's own probes find, and every room whose outline the
// wall lies on, however narrow. On a side where a room the step takes lay
// along the wall, a probe landing beyond that room, as beyond a strip
// narrower than the probe, finds a room the wall never bounded: there only a
// room along the wall counts.
struct RoomsBeside {
    bool anyOnSide[2] = {false, false};
    bool outlineOnSide[2] = {false, false};
};

RoomsBeside roomsBeside(CHouse& house, CStoryData* story, CWallEx& wall,
                        const std::vector<CArchiBase*>& roomsTaken)
{
    RoomsBeside beside;
    CArchiBase* probed[2] = {wall.GetRoom1(), wall.GetRoom2()};
    CVector2F middle, normal;
    wall.GetMidPoint(&middle);
    const bool hasDirection = wall.GetLeftNormal(&normal);
    HouseElementIndex::Query query = HouseElementIndex::Near(middle, WallEndIndex::kSameEnd);
    query.story = story;
    query.type = [](int type) { return type == kTypeRoom; };
    std::vector<std::pair<CArchiBase*, CVector2F>> onOutline;
    if (hasDirection)
        for (CArchiBase* room : HouseElementIndex::AliveChildren(house, query))
            if (const std::optional<CVector2F> along = placeAlongOutlineOf(house, story, wall, *room))
                onOutline.emplace_back(room, *along);
    std::vector<std::pair<CArchiBase*, CVector2F>> takenAlong;
    if (hasDirection)
        for (CArchiBase* room : roomsTaken)
            if (const std::optional<CVector2F> along = placeAlongOutlineOf(house, story, wall, *room))
                takenAlong.emplace_back(room, *along);
    const auto anyRoomOnSide = [&normal](const std::vector<std::pair<CArchiBase*, CVector2F>>& rooms,
                                         int side) {
        return std::any_of(rooms.begin(), rooms.end(), [&](const auto& room) {
            return roomOnSide(*room.first, room.second, normal, side == 0 ? 1.0 : -1.0);
        });
    };
    for (int side = 0; side < 2; ++side) {
        beside.outlineOnSide[side] = anyRoomOnSide(onOutline, side);
        const bool probedBeyondATakenRoom = anyRoomOnSide(takenAlong, side);
        beside.anyOnSide[side] =
            (probed[side] != nullptr && !probedBeyondATakenRoom) || beside.outlineOnSide[side];
    }
    return beside;
}

} // namespace

ElementPlacement::ElementPlacement(CHouse& house, CHouseEditor& history, CStoryData* story, Reshape reshape)
    : m_house(house), m_history(history), m_story(story), m_reshape(std::move(reshape))
{
    m_history.DeferFittingsInRooms();
}

ElementPlacement::~ElementPlacement()
{
    // EraseFittingsLeftOffWalls settled them in the step: the history is
    // never left deferring.
    m_history.SettleFittingsInRooms();
}

std::unique_ptr<CArchiBase> ElementPlacement::AliveClone(CArchiBase& element, CStoryData* story)
{
    std::unique_ptr<CArchiBase> copy = element.Clone();
    if (copy) {
        // A hidden original's children were hidden with it: a room's floor and
        // ceiling come back alive with the copy, or the saved drawing loses them.
        copy->SetErased(false);
        SetStoryOfTree(*copy, story);
    }
    return copy;
}

void ElementPlacement::SetStoryOfTree(CArchiBase& element, CStoryData* story)
{
    element.SetStory(story);
    auto* holder = dynamic_cast<CArchiBaseEx*>(&element);
    if (!holder)
        return;
    for (auto position = holder->GetHeadChildPosition(); position;)
        if (CArchiBase* child = holder->GetNextChild(position))
            SetStoryOfTree(*child, story);
}

void ElementPlacement::MoveAndTurn(CArchiBase& element, const CVector2F& delta, const CVector2F& centre,
                                   double degrees)
{
    element.Move(delta);
    double turn = normalizedDegrees(degrees);
    if (turn == 0.0)
        return;
    element.Rotate(centre, turn * std::numbers::pi / 180.0);
    if (auto* accessory = dynamic_cast<CArchiBaseAccessory*>(&element))
        accessory->RotateBy(turn);
    else if (auto* line = dynamic_cast<CDrawLine*>(&element))
        line->RotateMarks(turn);
    else if (auto* arc = dynamic_cast<CDrawArc*>(&element)) {
        arc->startAngle = normalizedDegrees(arc->startAngle + turn);
        arc->endAngle = normalizedDegrees(arc->endAngle + turn);
    }
}

CArchiBase* ElementPlacement::add(std::unique_ptr<CArchiBase> element)
{
    CArchiBase* raw = element.get();
    m_house.AddChild(std::move(element));
    return raw;
}

void ElementPlacement::replaceOriginal(CArchiBase& element)
{
    if (m_replacingOriginals)
        m_history.Record(&element, CObjectEntry::kErased);
}

void ElementPlacement::LeaveOuterWall(CWallEx& wall, const std::vector<CArchiBase*>& roomsTaken)
{
    const RoomsBeside beside = roomsBeside(m_house, m_story, wall, roomsTaken);
    const bool onSide1 = beside.anyOnSide[0];
    if (onSide1 == beside.anyOnSide[1] || !beside.outlineOnSide[onSide1 ? 0 : 1])
        return;
    std::unique_ptr<CArchiBase> copy = AliveClone(wall, m_story);
    auto* outer = dynamic_cast<CWallEx*>(copy.get());
    if (!outer)
        return;
    outer->GetFinish1()->SetExterior(onSide1 ? 0 : 1);
    outer->GetFinish2()->SetExterior(onSide1 ? 1 : 0);
    m_history.PlaceOnStory(outer, m_story, 0);
    add(std::move(copy));
    outer->UpdateKindFromRooms();
    rebuild(*outer);
    m_history.Record(outer, CObjectEntry::kCreated);
}

bool ElementPlacement::TakesWallsAlone(int classification)
{
    return classification == CArchiSet::kOneWall || classification == CArchiSet::kWalls ||
           classification == CArchiSet::kWallsWithFittings || classification == CArchiSet::kWallsWithText;
}

void ElementPlacement::LeaveOuterWalls(const std::vector<CArchiBase*>& elements, int classification)
{
    if (TakesWallsAlone(classification))
        return;
    std::vector<CArchiBase*> roomsTaken;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(roomsTaken),
                 [](CArchiBase* element) { return element->GetType() == kTypeRoom; });
    for (CArchiBase* element : elements)
        if (auto* wall = dynamic_cast<CWallEx*>(element))
            LeaveOuterWall(*wall, roomsTaken);
}

CArchiBase* ElementPlacement::PlaceRoom(CArchiBase& room, bool straighten)
{
    std::unique_ptr<CArchiBase> copy = AliveClone(room, m_story);
    if (!copy)
        return nullptr;
    if (straighten)
        straightenOutline(*copy);
    m_reshape(*copy);
    copy->SetStory(m_story);
    replaceOriginal(room);
    CArchiBase* placed = copy.get();
    m_history.PlaceOnStory(placed, m_story, 0);
    add(std::move(copy));
    placed->PropagateToChildren();
    rebuild(*placed);
    m_history.Record(placed, CObjectEntry::kCreated);
    return placed;
}

CWallEx* ElementPlacement::PlaceWall(CArchiBase& wall, WallRule rule, bool rederiveKind)
{
    std::unique_ptr<CArchiBase> copy = AliveClone(wall, m_story);
    auto* placed = dynamic_cast<CWallEx*>(copy.get());
    if (!placed)
        return nullptr;
    replaceOriginal(wall);
    WallSideRules::RoomsBefore before = WallSideRules::RoomsBeside(*placed);
    m_reshape(*placed);
    placed->SetStory(m_story);
    m_history.PlaceOnStory(placed, m_story, 0);
    m_placedWalls.insert(placed);
    add(std::move(copy));
    if (m_story) {
        if (rule == WallRule::Moved)
            WallSideRules::DeriveFromRooms(*placed, *m_story, &before);
        else
            WallSideRules::DeriveCopiedFromRooms(*placed, *m_story, before);
    }
    if (rederiveKind)
        placed->UpdateKindFromRooms();
    rebuild(*placed);
    m_history.Record(placed, CObjectEntry::kCreated);
    return placed;
}

void ElementPlacement::HoldFittingsToWalls(const std::vector<CArchiBase*>& elements, Held which)
{
    for (CArchiBase* element : elements)
        if (auto* fitting = dynamic_cast<CFittingEx*>(element);
            fitting && m_story &&
            (which == Held::Every || FittingsLeftOnNoWall::StandsOnSomeWall(m_house, *m_story, *fitting)))
            m_heldFittings.insert(fitting);
}

bool ElementPlacement::landsOffWalls(CArchiBase& original, CArchiBase& copy)
{
    auto* fitting = dynamic_cast<CFittingEx*>(&copy);
    return fitting && m_story && m_heldFittings.count(&original) &&
           !FittingsLeftOnNoWall::StandsWhollyOnWalls(m_house, *m_story, *fitting);
}

CArchiBase* ElementPlacement::PlaceOther(CArchiBase& element)
{
    std::unique_ptr<CArchiBase> copy = AliveClone(element, m_story);
    if (!copy)
        return nullptr;
    m_reshape(*copy);
    copy->SetStory(m_story);
    if (landsOffWalls(element, *copy)) {
        // Moved without the walls under it: it stays on them.
        if (m_replacingOriginals)
            element.SetErased(false);
        return nullptr;
    }
    CArchiBase* placed = copy.get();
    rebuild(*placed);
    add(std::move(copy));
    m_history.Record(placed, CObjectEntry::kCreated);
    replaceOriginal(element);
    replaceSameFittings(*placed);
    return placed;
}

void ElementPlacement::replaceSameFittings(CArchiBase& placed)
{
    auto* fitting = dynamic_cast<CArchiBaseAccessory*>(&placed);
    if (!fitting || placed.GetType() != kTypeFitting)
        return;
    HouseElementIndex::Query query = HouseElementIndex::NearElement(&placed);
    query.story = m_story;
    query.type = [](int type) { return type == kTypeFitting; };
    for (CArchiBase* other : HouseElementIndex::AliveChildren(m_house, query)) {
        auto* same = dynamic_cast<CArchiBaseAccessory*>(other);
        if (other == &placed || !same || !sameFitting(*fitting, *same))
            continue;
        other->SetHighlight(0);
        other->SetErased(true);
        m_history.Record(other, CObjectEntry::kErased);
    }
}

std::vector<CWallEx*> ElementPlacement::wallsCreatedInStep()
{
    std::vector<CWallEx*> created;
    for (auto position = m_history.GetOpenStepHead(); position;) {
        CObjectEntry* entry = m_history.GetOpenStepNext(position);
        auto* wall = entry && entry->GetKind() == CObjectEntry::kCreated
                         ? dynamic_cast<CWallEx*>(entry->GetObject())
                         : nullptr;
        if (wall)
            created.push_back(wall);
    }
    return created;
}

CWallEx* ElementPlacement::wallWithSameEnds(CWallEx& wall)
{
    CVector2F start, end;
    if (!wall.GetEndPoints(start, end))
        return nullptr;
    HouseElementIndex::Query query = HouseElementIndex::Near(start, WallEndIndex::kSameEnd);
    query.story = m_story;
    query.type = [](int type) { return type == kTypeWall; };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(m_house, query)) {
        auto* other = dynamic_cast<CWallEx*>(element);
        CVector2F otherStart, otherEnd;
        if (other && other != &wall && other->GetEndPoints(otherStart, otherEnd) &&
            WallEndIndex::SameEnds(start, end, otherStart, otherEnd))
            return other;
    }
    return nullptr;
}

// Two walls a few millimetres apart, cut at the same place by a placed wall,
// leave pieces whose ends lie within the same-end distance of each other:
// reading the drawing would take them for one wall and drop one. As the
// room tools take such a wall for the one beside it, one piece goes; a
// placed wall stays over a piece.
void ElementPlacement::dropPiecesReadingDoubles()
{
    for (CWallEx* wall : wallsCreatedInStep()) {
        if (!wall->IsAlive())
            continue;
        CWallEx* other = wallWithSameEnds(*wall);
        if (!other)
            continue;
        const bool placed = m_placedWalls.count(wall) > 0;
        if (placed && m_placedWalls.count(other))
            continue;
        CWallEx* piece = placed ? other : wall;
        piece->SetHighlight(0);
        piece->SetErased(true);
        m_history.Record(piece, CObjectEntry::kErased);
    }
}

void ElementPlacement::RederiveCutWalls()
{
    if (!m_story)
        return;
    dropPiecesReadingDoubles();
    for (CWallEx* wall : wallsCreatedInStep()) {
        if (!wall->IsAlive() || m_placedWalls.count(wall))
            continue;
        WallSideRules::DeriveFromRooms(*wall, *m_story, nullptr);
        rebuild(*wall);
    }
}

// Only a fitting near a wall the step erased can have lost walls under it;
// the walls it stood on are those of the house at the step's start.
void ElementPlacement::EraseFittingsLeftOffWalls()
{
    m_history.SettleFittingsInRooms();
    const OpenStepWalls step(m_history);
    HouseElementIndex::Query query;
    if (!m_story || !OpenStepWalls::NearWalls(step.Erased(), query))
        return;
    query.story = m_story;
    query.type = [](int type) { return type == kTypeFitting; };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(m_house, query)) {
        auto* fitting = dynamic_cast<CFittingEx*>(element);
        if (!fitting || step.Made(fitting) || fitting->GetStory() != m_story)
            continue;
        const std::vector<CWallEx*> before = step.WallsAtStartNear(m_house, m_story, *fitting);
        const std::vector<CWallEx*> now = FittingsLeftOnNoWall::AliveWallsNear(m_house, *m_story, *fitting);
        const bool leftOnNone = FittingsLeftOnNoWall::StandsOnWalls(*fitting, before) &&
                                !FittingsLeftOnNoWall::StandsOnWalls(*fitting, now);
        const bool leftPartly = FittingsLeftOnNoWall::StandsWhollyOn(*fitting, before) &&
                                !FittingsLeftOnNoWall::StandsWhollyOn(*fitting, now);
        if (!leftOnNone && !leftPartly)
            continue;
        fitting->SetHighlight(0);
        fitting->SetErased(true);
        m_history.Record(fitting, CObjectEntry::kErased);
    }
}
