#include "MovedWallNeighbours.h"

#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPolylist2F.h"
#include "CRoomEx.h"
#include "CRoomWallBuilder.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "GeometryFunctions.h"
#include "HouseElementIndex.h"
#include "OpenStepWalls.h"
#include "WallEndIndex.h"
#include "WallThickness.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Corners and wall ends closer than this are the same (mm).
constexpr double kSamePoint = 0.1;
// Walls overlapping a stretch by less than this part of it leave it bare.
constexpr double kPartSlack = 0.001;

void addRecorded(CHouse& house, CHouseEditor& history, std::unique_ptr<CArchiBase> element)
{
    CArchiBase* added = house.AddChild(std::move(element));
    added->BuildShape();
    added->AfterUpdate();
    history.Record(added, CObjectEntry::kCreated);
}

void eraseRecorded(CHouseEditor& history, CArchiBase& element)
{
    element.SetHighlight(0);
    element.SetErased(true);
    history.Record(&element, CObjectEntry::kErased);
}

bool hasCornerAt(CPolylist2F& outline, const CVector2F& point)
{
    for (const CVector2F& corner : outline.Values())
        if ((corner - point).Length() < kSamePoint)
            return true;
    return false;
}

int& reachAt(CWallEx& wall, bool atStart)
{
    return atStart ? wall.m_nStartExtension : wall.m_nEndExtension;
}

} // namespace

MovedWallNeighbours::MovedWallNeighbours(CHouse& house, CHouseEditor& history, CStoryData& story)
    : m_house(house), m_history(history), m_story(story)
{
}

CWallEx* MovedWallNeighbours::MoveWall(CWallEx& wall, const CVector2F& offset)
{
    std::unique_ptr<CWallEx> moved = CloneAs(wall);
    if (!moved)
        return nullptr;
    // A room beside whose edge has no wall of its own, the wall a few
    // millimetres off with the edge's ends standing in for it, keeps a copy
    // of the wall in its old place.
    if (closesAnEdgeBeside(wall))
        if (std::unique_ptr<CWallEx> kept = CloneAs(wall))
            addCopy(std::move(kept));
    eraseRecorded(m_history, wall);
    moved->Move(offset);
    return addCopy(std::move(moved));
}

// Whether an edge of a room the wall does not lie on has the wall's ends, as
// near as reading a drawing tells ends apart.
bool MovedWallNeighbours::closesAnEdgeBeside(CWallEx& wall)
{
    CVector2F start, end;
    if (!wall.GetEndPoints(start, end))
        return false;
    const CVector2F middle = (start + end) / 2.0;
    const CVector2F reach(WallEndIndex::kSameEnd, WallEndIndex::kSameEnd);
    for (CArchiBase* room : aliveNear(kTypeRoom, start - reach, end + reach)) {
        const std::vector<CVector2F> outline = room->GetOutline()->Values();
        if (room->GetOutline()->IsPointOnOutline(middle, kSamePoint))
            continue;
        for (size_t i = 0; i < outline.size(); ++i)
            if (WallEndIndex::SameEnds(outline[i], outline[(i + 1) % outline.size()], start, end))
                return true;
    }
    return false;
}

void MovedWallNeighbours::SettleInLine(CWallEx& movedWall)
{
    CVector2F start, end;
    if (!movedWall.GetEndPoints(start, end) || start == end)
        return;
    double covered = 0.0;
    for (const auto& [from, to] : partsInLine(start, end, &movedWall))
        if (from <= covered + kPartSlack)
            covered = std::max(covered, to);
    if (covered >= 1.0 - kPartSlack) {
        eraseRecorded(m_history, movedWall);
        return;
    }
    // Otherwise it takes the place of what it lands on, as a wall drawn there would.
    std::vector<std::pair<CVector2F, CVector2F>> reachedOver;
    for (CWallEx* wall : aliveWallsNear(start, end))
        if (wall != &movedWall)
            cutUnder(*wall, start, end, reachedOver);
    // A piece too short for a drawing to keep goes; the moved wall reaches
    // over its stretch to the end of the wall it was part of.
    CWallEx* moved = &movedWall;
    for (const auto& [from, to] : reachedOver)
        if (moved)
            moved = replaceEnd(*moved, from, to);
}

void MovedWallNeighbours::cutUnder(CWallEx& wall, const CVector2F& a, const CVector2F& b,
                                   std::vector<std::pair<CVector2F, CVector2F>>& reachedOver)
{
    CVector2F start, end;
    const std::optional<std::pair<double, double>> part = partAlong(wall, a, b);
    if (!part || !wall.GetEndPoints(start, end) || std::min(part->first, part->second) >= 1.0 - kPartSlack ||
        std::max(part->first, part->second) <= kPartSlack)
        return;
    const auto [atStart, atEnd] = *part;
    rememberFittingsOf(wall);
    eraseRecorded(m_history, wall);
    // The pieces standing out past the moved wall's ends stay.
    for (const CVector2F& kept : {start, end}) {
        const double at = kept == start ? atStart : atEnd;
        const CVector2F* cut = at < -kPartSlack ? &a : at > 1.0 + kPartSlack ? &b : nullptr;
        if (cut && CWallEx::IsTooShort(kept, *cut))
            reachedOver.emplace_back(*cut, kept);
        else if (cut)
            addPiece(wall, kept, *cut);
    }
}

void MovedWallNeighbours::addPiece(CWallEx& wall, const CVector2F& kept, const CVector2F& cut)
{
    std::unique_ptr<CWallEx> piece = CloneAs(wall);
    CVector2F start, end;
    if (!piece || !wall.GetEndPoints(start, end))
        return;
    const bool keepsStart = kept == start;
    piece->GetOutline()->DeleteAllPoints();
    piece->AddPoint(std::make_unique<CVector2F>(keepsStart ? start : cut));
    piece->AddPoint(std::make_unique<CVector2F>(keepsStart ? cut : end));
    // The cut end meets the moved wall in line: it reaches into nothing.
    reachAt(*piece, !keepsStart) = 0;
    addCopy(std::move(piece));
}

void MovedWallNeighbours::FitArms(CRoomEx& room, const CWallEx& movedWall, const CVector2F& oldCorner,
                                  const CVector2F& movedCorner)
{
    const CVector2F shift = movedCorner - oldCorner;
    if (shift.Length() < kSamePoint)
        return;
    for (CWallEx* wall : aliveWallsNear(oldCorner, oldCorner)) {
        CVector2F start, end;
        if (wall == &movedWall || !wall->GetEndPoints(start, end))
            continue;
        if (!(start == oldCorner) && !(end == oldCorner))
            continue;
        const CVector2F farEnd = start == oldCorner ? end : start;
        const CVector2F along = farEnd - oldCorner;
        const bool runsWithTheMove =
            std::fabs(along.x * shift.y - along.y * shift.x) < kSamePoint * along.Length();
        if (!runsWithTheMove || !room.GetOutline()->IsPointOnOutline(oldCorner + along / 2.0, kSamePoint))
            continue;
        if (shift.Dot(along) > 0.0) {
            giveUp(room, *wall, oldCorner, movedCorner);
        } else if (!isCornerAcross(room, oldCorner, movedCorner, along)) {
            // Lengthened rather than continued by a piece, but only over the
            // bare stretch next to the old corner: walls an earlier move left
            // in line further on stay as they are, and the room refits them.
            // Where a room across keeps the old corner, the edge is cut there
            // instead: it finds the wall as it is and a new piece beyond it.
            const CVector2F reach = bareReachFrom(oldCorner, movedCorner, wall);
            if ((reach - oldCorner).Length() >= kSamePoint && !wouldDouble(*wall, farEnd, reach))
                replaceEnd(*wall, oldCorner, reach);
        }
    }
}

// Lengthened along a strip of the room narrower than reading tells wall ends
// apart, a wall would have the ends of the wall along the strip's far side,
// and reading would take the two for one and drop both: that wall serves the
// lengthened edge too.
bool MovedWallNeighbours::wouldDouble(const CWallEx& wall, const CVector2F& start, const CVector2F& end)
{
    return CRoomWallBuilder(m_house, m_history, m_story).WallWithEndsAt(start, end, &wall) != nullptr;
}

void MovedWallNeighbours::giveUp(CRoomEx& room, CWallEx& wall, const CVector2F& oldCorner,
                                 const CVector2F& movedCorner)
{
    CWallEx* piece = &wall;
    CVector2F from = oldCorner;
    while (piece) {
        CVector2F start, end;
        if (!piece->GetEndPoints(start, end))
            return;
        const CVector2F kept = start == from ? end : start;
        const bool reachesCorner = (kept - from).Length() >= (movedCorner - from).Length() - kSamePoint;
        // Each piece goes only where no other room still stands on it.
        const CVector2F given = reachesCorner ? movedCorner : kept;
        if (!isUsedByOtherRoom(from, given, room)) {
            // Cut back along a strip of the room narrower than reading tells
            // wall ends apart, the piece would have the ends of the wall along
            // the strip's far side, which serves both sides: it goes.
            if (reachesCorner && wouldDouble(*piece, kept, movedCorner)) {
                rememberFittingsOf(*piece);
                eraseRecorded(m_history, *piece);
            } else {
                replaceEnd(*piece, from, movedCorner);
            }
            // Ends that reached into the piece given up now reach into what is left there.
            fitEndsAlong(from, given);
        }
        if (reachesCorner)
            return;
        // The edge went on in another wall in line, as after an earlier edit.
        piece = wallInLineFrom(kept, movedCorner);
        from = kept;
    }
}

CWallEx* MovedWallNeighbours::wallInLineFrom(const CVector2F& from, const CVector2F& towards)
{
    const CVector2F way = towards - from;
    for (CWallEx* wall : aliveWallsNear(from, from)) {
        CVector2F start, end;
        if (!wall->GetEndPoints(start, end) || (!(start == from) && !(end == from)))
            continue;
        const CVector2F along = (start == from ? end : start) - from;
        if (std::fabs(along.x * way.y - along.y * way.x) < kSamePoint * along.Length() &&
            along.Dot(way) > 0.0)
            return wall;
    }
    return nullptr;
}

void MovedWallNeighbours::FitJoints(CWallEx& movedWall, const CVector2F& oldStart, const CVector2F& oldEnd)
{
    CVector2F start, end;
    if (!movedWall.GetEndPoints(start, end))
        return;
    // The walls lengthened to the moved corners kept the reach they had at the old ones.
    for (const CVector2F& corner : {oldStart, oldEnd, start, end})
        for (CWallEx* wall : aliveWallsNear(corner, corner))
            if (wall != &movedWall)
                fitEnd(*wall, corner);
    // The moved wall is new in this step: it is fitted in place.
    bool fitted = false;
    for (const CVector2F& corner : {start, end})
        if (const std::optional<EndReach> fit = reachWanted(movedWall, corner)) {
            reachAt(movedWall, fit->atStart) = fit->reach;
            fitted = true;
        }
    if (fitted)
        movedWall.BuildShape();
}

// Only the ends of walls near those the step made or erased can have come to
// reach into no wall: every other end reaches as far into what it did before.
std::vector<MovedWallNeighbours::Joint> MovedWallNeighbours::endsReachingIntoNoWall(const OpenStepWalls& step)
{
    std::vector<Joint> ends;
    HouseElementIndex::Query query;
    if (!OpenStepWalls::NearWalls(step.Touched(), query))
        return ends;
    for (CWallEx* wall : aliveWallsNear(query.minimum, query.maximum)) {
        CVector2F start, end;
        if (wall->GetEndPoints(start, end))
            for (const bool atStart : {true, false})
                if (EndReachesIntoNoWall(m_house, m_story, *wall, atStart))
                    ends.push_back(
                        {wall, atStart ? start : end, atStart ? end : start, reachAt(*wall, atStart)});
    }
    return ends;
}

// Whether a wall standing at the step's start had the same end, with the same
// reach, reaching into no wall then.
bool MovedWallNeighbours::stoodOut(const OpenStepWalls& step, const Joint& joint)
{
    std::vector<CWallEx*> walls;
    for (CWallEx* wall : aliveWallsNear(joint.at, joint.at))
        if (!step.Made(wall))
            walls.push_back(wall);
    for (CWallEx* wall : step.Erased())
        if (!step.Made(wall) && wall->GetStory() == &m_story)
            walls.push_back(wall);
    for (CWallEx* wall : walls) {
        CVector2F start, end;
        if (!wall->GetEndPoints(start, end))
            continue;
        for (const bool atStart : {true, false}) {
            if (!((atStart ? start : end) == joint.at) || !((atStart ? end : start) == joint.from) ||
                reachAt(*wall, atStart) != joint.reach)
                continue;
            const std::optional<CVector2F> tip = EndTip(*wall, atStart);
            if (tip && !step.HeldAtStart(m_house, m_story, wall, *tip))
                return true;
        }
    }
    return false;
}

void MovedWallNeighbours::FitEndsLeftReachingIntoNoWall()
{
    // A wall is replaced once a round: its second end is fitted on its copy in the next.
    for (int round = 0; round < 2; ++round) {
        const OpenStepWalls step(m_history);
        std::vector<CWallEx*> fitted;
        for (const Joint& joint : endsReachingIntoNoWall(step)) {
            if (std::find(fitted.begin(), fitted.end(), joint.wall) == fitted.end() &&
                !stoodOut(step, joint)) {
                fitted.push_back(joint.wall);
                fitEndStandingOut(*joint.wall, joint.at);
            }
        }
    }
}

void MovedWallNeighbours::KeepEdgesClosedBeside()
{
    const OpenStepWalls step(m_history);
    HouseElementIndex::Query query;
    if (!OpenStepWalls::NearWalls(step.Touched(), query))
        return;
    CRoomWallBuilder walls(m_house, m_history, m_story);
    for (CArchiBase* child : aliveNear(kTypeRoom, query.minimum, query.maximum))
        if (auto* room = dynamic_cast<CRoomEx*>(child))
            walls.CutWallsBesideBareStretches(*room);
}

void MovedWallNeighbours::fitEnd(CWallEx& wall, const CVector2F& corner, bool anyKind)
{
    if (const std::optional<EndReach> fit = reachWanted(wall, corner, anyKind))
        setReach(wall, *fit);
}

void MovedWallNeighbours::fitEndStandingOut(CWallEx& wall, const CVector2F& corner)
{
    CVector2F start, end;
    if (!wall.GetEndPoints(start, end))
        return;
    const bool atStart = start == corner;
    // The reach an end kept at a wall of another kind is held by nothing now:
    // it is fitted to the wall it meets all the same. Where that wall's
    // thickness still takes it past the face (the end stands off the wall's
    // line, as a pasted wall's may), it is drawn back to that face.
    const std::optional<EndReach> fit = reachWanted(wall, corner, true);
    const int reach = ReachHeld(m_house, m_story, wall, atStart, fit ? fit->reach : reachAt(wall, atStart));
    if (reach != reachAt(wall, atStart))
        setReach(wall, {atStart, reach});
}

void MovedWallNeighbours::setReach(CWallEx& wall, const EndReach& fit)
{
    std::unique_ptr<CWallEx> fitted = CloneAs(wall);
    if (!fitted)
        return;
    reachAt(*fitted, fit.atStart) = fit.reach;
    rememberFittingsOf(wall);
    eraseRecorded(m_history, wall);
    addCopy(std::move(fitted));
}

void MovedWallNeighbours::fitEndsAlong(const CVector2F& from, const CVector2F& to)
{
    const CVector2F stretch = to - from;
    const double squared = stretch.Dot(stretch);
    for (CWallEx* wall : aliveWallsNear(from, to)) {
        CVector2F start, end;
        if (squared <= 0.0 || !wall->GetEndPoints(start, end))
            continue;
        for (const CVector2F& joint : {start, end}) {
            const double at = std::clamp((joint - from).Dot(stretch) / squared, 0.0, 1.0);
            if ((joint - (from + stretch * at)).Length() < kSamePoint && !(joint == to)) {
                fitEnd(*wall, joint);
                break;
            }
        }
    }
}

std::optional<MovedWallNeighbours::EndReach>
MovedWallNeighbours::reachWanted(CWallEx& wall, const CVector2F& corner, bool anyKind)
{
    CVector2F start, end;
    if (!wall.GetEndPoints(start, end) || (!(start == corner) && !(end == corner)))
        return std::nullopt;
    auto* met = dynamic_cast<CWallEx*>(
        m_history.FindNear(corner, CRoomWallBuilder::kJoinDistance, kTypeWall, m_story.m_nNumber, &wall));
    // An end meeting a wall of another kind keeps its reach, as when it was drawn.
    if (met && met->GetWallKind() != wall.GetWallKind() && !anyKind)
        return std::nullopt;
    const bool atStart = start == corner;
    // An end meeting a wall in line keeps its reach.
    const std::optional<int> reach = met ? JoinedReach(wall, *met, atStart) : 0;
    if (!reach || *reach == reachAt(wall, atStart))
        return std::nullopt;
    return EndReach{atStart, *reach};
}

std::vector<CArchiBase*> MovedWallNeighbours::aliveNear(int type, const CVector2F& a, const CVector2F& b)
{
    HouseElementIndex::Query query;
    query.hasBox = true;
    query.minimum = CVector2F(std::min(a.x, b.x), std::min(a.y, b.y)) - CVector2F(kSamePoint, kSamePoint);
    query.maximum = CVector2F(std::max(a.x, b.x), std::max(a.y, b.y)) + CVector2F(kSamePoint, kSamePoint);
    query.story = &m_story;
    query.type = [type](int candidate) { return candidate == type; };
    return HouseElementIndex::AliveChildren(m_house, query);
}

std::vector<CWallEx*> MovedWallNeighbours::aliveWallsNear(const CVector2F& a, const CVector2F& b)
{
    std::vector<CWallEx*> walls;
    for (CArchiBase* element : aliveNear(kTypeWall, a, b))
        if (auto* wall = dynamic_cast<CWallEx*>(element))
            walls.push_back(wall);
    return walls;
}

std::optional<std::pair<double, double>> MovedWallNeighbours::partAlong(CWallEx& wall, const CVector2F& a,
                                                                        const CVector2F& b)
{
    const CVector2F stretch = b - a;
    const double squared = stretch.Dot(stretch);
    CVector2F start, end;
    if (squared <= 0.0 || !wall.GetEndPoints(start, end))
        return std::nullopt;
    // A wall a hair off the line, as one turned with the plan off the grid,
    // runs along it all the same: reading takes the two for one line.
    const double tolerance = CWallEx::kInLine * std::sqrt(squared);
    auto off = [&](const CVector2F& p) { return std::fabs((p - a).x * stretch.y - (p - a).y * stretch.x); };
    if (off(start) >= tolerance || off(end) >= tolerance)
        return std::nullopt;
    return std::pair{(start - a).Dot(stretch) / squared, (end - a).Dot(stretch) / squared};
}

std::vector<std::pair<double, double>>
MovedWallNeighbours::partsInLine(const CVector2F& a, const CVector2F& b, const CWallEx* except)
{
    std::vector<std::pair<double, double>> parts;
    // Only the walls along the stretch take part in what follows.
    for (CWallEx* wall : aliveWallsNear(a, b))
        if (wall != except)
            if (const std::optional<std::pair<double, double>> part = partAlong(*wall, a, b))
                parts.emplace_back(std::min(part->first, part->second), std::max(part->first, part->second));
    std::sort(parts.begin(), parts.end());
    return parts;
}

CVector2F MovedWallNeighbours::bareReachFrom(const CVector2F& a, const CVector2F& b, const CWallEx* except)
{
    // The nearest point, as a part of the stretch from a, where a wall in line with it begins.
    double bare = 1.0;
    for (const auto& [from, to] : partsInLine(a, b, except))
        if (to > kPartSlack && from < bare)
            bare = std::max(from, 0.0);
    return a + (b - a) * bare;
}

bool MovedWallNeighbours::isCornerAcross(CRoomEx& room, const CVector2F& oldCorner,
                                         const CVector2F& movedCorner, const CVector2F& along)
{
    // Points just inside the stretch the room grows into, and just across the
    // wall's line ahead of and behind the old corner.
    const CVector2F ahead = (movedCorner - oldCorner) / (movedCorner - oldCorner).Length();
    const CVector2F side = CVector2F(-along.y, along.x) / along.Length();
    const CVector2F inward =
        room.GetOutline()->IsPointInside(oldCorner + along / along.Length() + side, kSamePoint)
            ? side
            : CVector2F(-side.x, -side.y);
    const CVector2F grown = oldCorner + ahead + inward;
    const CVector2F acrossAhead = oldCorner + ahead - inward;
    const CVector2F acrossBehind = oldCorner - ahead - inward;
    for (CArchiBase* child : aliveNear(kTypeRoom, oldCorner, oldCorner)) {
        if (child == &room || !hasCornerAt(*child->GetOutline(), oldCorner))
            continue;
        // A room the moved wall cuts loses the corner, unless it reaches
        // across the wall's line there and keeps it beside the grown room.
        CPolylist2F* outline = child->GetOutline();
        if (!outline->IsPointInside(grown, kSamePoint) || outline->IsPointInside(acrossAhead, kSamePoint) ||
            outline->IsPointInside(acrossBehind, kSamePoint))
            return true;
    }
    return false;
}

bool MovedWallNeighbours::isUsedByOtherRoom(const CVector2F& a, const CVector2F& b, const CRoomEx& room)
{
    const CVector2F middle = (a + b) / 2.0;
    const CVector2F reach(WallEndIndex::kSameEnd, WallEndIndex::kSameEnd);
    for (CArchiBase* child : aliveNear(kTypeRoom, middle - reach, middle + reach))
        if (child != &room && (child->GetOutline()->IsPointOnOutline(middle, kSamePoint) ||
                               hasBareEdgeBeside(*child->GetOutline(), a, b)))
            return true;
    return false;
}

// Whether an edge of the outline runs beside the stretch from a to b, no
// further off its middle than reading tells wall ends apart, with no wall of
// its own there: a wall along the stretch closes that edge.
bool MovedWallNeighbours::hasBareEdgeBeside(CPolylist2F& outline, const CVector2F& a, const CVector2F& b)
{
    const CVector2F middle = (a + b) / 2.0;
    const CVector2F way = b - a;
    const std::vector<CVector2F> points = outline.Values();
    for (size_t i = 0; i < points.size(); ++i) {
        const CVector2F& p = points[i];
        const CVector2F& q = points[(i + 1) % points.size()];
        const CVector2F edge = q - p;
        const double squared = edge.Dot(edge);
        if (squared <= 0.0 || std::fabs(edge.Cross(way)) >= kSamePoint * std::sqrt(squared) ||
            DistanceToSegment(middle, p, q) >= WallEndIndex::kSameEnd)
            continue;
        const CVector2F foot = p + edge * std::clamp((middle - p).Dot(edge) / squared, 0.0, 1.0);
        const std::vector<CWallEx*> walls = aliveWallsNear(foot, foot);
        if (std::none_of(walls.begin(), walls.end(), [&foot](CWallEx* wall) {
                CVector2F start, end;
                return wall->GetEndPoints(start, end) && DistanceToSegment(foot, start, end) < kSamePoint;
            }))
            return true;
    }
    return false;
}

CWallEx* MovedWallNeighbours::replaceEnd(CWallEx& wall, const CVector2F& oldEnd, const CVector2F& newEnd)
{
    std::unique_ptr<CWallEx> fitted = CloneAs(wall);
    CVector2F start, end;
    if (!fitted || !wall.GetEndPoints(start, end))
        return nullptr;
    const CVector2F kept = start == oldEnd ? end : start;
    rememberFittingsOf(wall);
    eraseRecorded(m_history, wall);
    // Cut back to or beyond its other end, or to a stub too short to keep,
    // nothing of the wall is left.
    if ((kept - newEnd).Dot(kept - oldEnd) <= 0.0 || CWallEx::IsTooShort(kept, newEnd))
        return nullptr;
    std::vector<CVector2F> points = fitted->GetOutline()->Values();
    fitted->GetOutline()->DeleteAllPoints();
    for (const CVector2F& point : points)
        fitted->AddPoint(std::make_unique<CVector2F>(point == oldEnd ? newEnd : point));
    return addCopy(std::move(fitted));
}

CWallEx* MovedWallNeighbours::addCopy(std::unique_ptr<CWallEx> copy)
{
    copy->SetErasedRaw(false);
    copy->SetStory(&m_story);
    CWallEx* added = copy.get();
    addRecorded(m_house, m_history, std::move(copy));
    return added;
}

void MovedWallNeighbours::rememberFittingsOf(CWallEx& wall)
{
    CVector2F low, high;
    HouseElementIndex::BoxOf(wall, low, high);
    for (CArchiBase* child : aliveNear(kTypeFitting, low, high))
        if (auto* fitting = dynamic_cast<CFittingEx*>(child); fitting && fitting->LiesOnWall(&wall))
            m_fittings.push_back(fitting);
}
