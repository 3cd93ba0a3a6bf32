#include "WallThickness.h"

#include "CArchiSet.h"
#include "CFittingEx.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPointArray2F.h"
#include "CPolylist2F.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "GeometryFunctions.h"
#include "HouseElementIndex.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// How near a wall's end another wall must lie to join it (mm).
constexpr double kJoinDistance = 10.0;
// Fittings are probed this far inside their ends, so that an end lying on
// the wall's end face still measures the wall.
constexpr double kProbeInset = 1.0;
// The body of a fixture test reaches this far past the wall's ends.
constexpr double kBodyOverhang = 1.0;
// A point this near a wall's face counts as on it. No more: a slanting end
// whose tip stands out across a face stands out further along its own line,
// and a full millimetre across could leave even the probe a millimetre inside
// its reach out of the wall.
constexpr double kFaceSlack = 0.5;
// A wall end meeting another wall more nearly in line than this (the sine of
// the angle between them) runs along it.
constexpr double kAlongSlack = 0.01;

CVector2F unitOf(const CVector2F& v)
{
    const double length = v.Length();
    return length > 0.0 ? v / length : CVector2F(0.0, 0.0);
}

// The elements of the wall's story lying on it: the fittings standing in it.
std::unique_ptr<CArchiSet> collectOnWall(CPlan& plan, CWallEx& wall)
{
    auto related = std::make_unique<CArchiSet>();
    related->SetHouse(&plan.GetHouse());
    related->SetReference(&wall);
    related->CollectRelated(wall.GetStory(), CArchiSet::kOn, true);
    related->SetReference(nullptr);
    return related;
}

// Takes the element out of the model in the open step.
void eraseRecorded(CHouseEditor& history, CArchiBase& element)
{
    element.SetHighlight(0);
    element.SetErased(true);
    history.Record(&element, CObjectEntry::kErased);
}

CArchiBase* addRecorded(CHouse& house, CHouseEditor& history, std::unique_ptr<CArchiBase> element)
{
    CArchiBase* added = house.AddChild(std::move(element));
    added->BuildShape();
    history.Record(added, CObjectEntry::kCreated);
    return added;
}

double cross(const CVector2F& u, const CVector2F& v)
{
    return u.x * v.y - u.y * v.x;
}

// A joined reach from the joint along `outwards`, drawn back while its tip
// would stand out of the changed wall: an oblique end meeting the wall near
// its own end leaves the body past that end before it reaches the far face.
int reachInside(CWallEx& changed, const CVector2F& joint, const CVector2F& outwards, int reach)
{
    for (int kept = reach; kept > 0; --kept)
        if (WallBodyHolds(changed, joint + outwards * double(kept)))
            return kept;
    return reach;
}

// The neighbour's end at the joint reaches into the changed wall as a joined
// end does, as far as the wall's body holds it; one in line keeps its reach.
void fitNeighbourEnd(CWallEx& neighbour, const CVector2F& joint, CWallEx& changed)
{
    CVector2F start, end;
    if (!neighbour.GetEndPoints(start, end) || start == end)
        return;
    if (joint == start)
        if (std::optional<int> reach = JoinedReach(neighbour, changed, true))
            neighbour.m_nStartExtension = reachInside(changed, start, unitOf(start - end), *reach);
    if (joint == end)
        if (std::optional<int> reach = JoinedReach(neighbour, changed, false))
            neighbour.m_nEndExtension = reachInside(changed, end, unitOf(end - start), *reach);
}

// Adjusts a neighbour by the edit: in place when the work set changes it
// too, else through a copy that replaces it.
template <class Edit>
void adjustNeighbour(CArchiSet* workSet, CPlan& plan, CWallEx& neighbour, const Edit& edit)
{
    CHouseEditor& history = plan.GetHistory();
    if (workSet && FindInWallSet(*workSet, &neighbour)) {
        edit(neighbour);
        neighbour.BuildShape();
        return;
    }
    std::unique_ptr<CWallEx> copy = CloneAs(neighbour);
    if (!copy)
        return;
    edit(*copy);
    eraseRecorded(history, neighbour);
    addRecorded(plan.GetHouse(), history, std::move(copy));
}

// Sets the wall's end extensions: both `outer` when they are kept, else
// into the walls of its kind that meet its ends, which follow it.
void joinEnds(CArchiSet* workSet, CPlan& plan, CWallEx& wall, int outer, bool keepExtensions,
              CWallEx* excluded)
{
    if (keepExtensions) {
        wall.m_nStartExtension = outer;
        wall.m_nEndExtension = outer;
        return;
    }
    const int oldStart = wall.m_nStartExtension;
    const int oldEnd = wall.m_nEndExtension;
    wall.m_nStartExtension = 0;
    wall.m_nEndExtension = 0;
    CVector2F start, end;
    CStoryData* story = wall.GetStory();
    if (!story || !wall.GetEndPoints(start, end))
        return;
    CHouseEditor& history = plan.GetHistory();
    auto* atStart =
        dynamic_cast<CWallEx*>(history.FindNear(start, kJoinDistance, kTypeWall, story->m_nNumber, excluded));
    auto* atEnd =
        dynamic_cast<CWallEx*>(history.FindNear(end, kJoinDistance, kTypeWall, story->m_nNumber, excluded));
    std::optional<int> joinedStart, joinedEnd;
    if (atStart && atStart->GetWallKind() == wall.GetWallKind()) {
        joinedStart = JoinedReach(wall, *atStart, true);
        wall.m_nStartExtension = joinedStart.value_or(oldStart);
        adjustNeighbour(workSet, plan, *atStart, [&](CWallEx& met) { fitNeighbourEnd(met, start, wall); });
    }
    // The start neighbour may have been replaced; look again.
    if (atEnd && atEnd->IsErased())
        atEnd = dynamic_cast<CWallEx*>(
            history.FindNear(end, kJoinDistance, kTypeWall, story->m_nNumber, excluded));
    if (atEnd && atEnd->GetWallKind() == wall.GetWallKind()) {
        joinedEnd = JoinedReach(wall, *atEnd, false);
        wall.m_nEndExtension = joinedEnd.value_or(oldEnd);
        adjustNeighbour(workSet, plan, *atEnd, [&](CWallEx& met) { fitNeighbourEnd(met, end, wall); });
    }
    // The met wall's half thickness, taken at a slant or at that wall's end,
    // can carry the tip out of its body: a joined end reaches only as far as
    // the walls there, as now fitted, hold it.
    if (joinedStart)
        wall.m_nStartExtension = ReachHeld(plan.GetHouse(), *story, wall, true, *joinedStart);
    if (joinedEnd)
        wall.m_nEndExtension = ReachHeld(plan.GetHouse(), *story, wall, false, *joinedEnd);
}

// The alive walls of the story's number that the house's index finds near the box.
std::vector<CWallEx*> wallsNear(CHouse& house, CStoryData& story, const CVector2F& minimum,
                                const CVector2F& maximum)
{
    HouseElementIndex::Query query = HouseElementIndex::OnStoryNumber(story.m_nNumber, kTypeWall);
    query.hasBox = true;
    query.minimum = minimum;
    query.maximum = maximum;
    std::vector<CWallEx*> walls;
    for (CArchiBase* element : HouseElementIndex::AliveChildren(house, query))
        if (auto* wall = dynamic_cast<CWallEx*>(element))
            walls.push_back(wall);
    return walls;
}

// Whether the point lies in the body of an alive wall of the story other than
// the one given.
bool inAnotherWallBody(CHouse& house, CStoryData& story, const CWallEx* self, const CVector2F& point)
{
    const CVector2F margin(kProbeInset, kProbeInset);
    for (CWallEx* wall : wallsNear(house, story, point - margin, point + margin))
        if (wall != self && WallBodyHolds(*wall, point))
            return true;
    return false;
}

// How far an end at the joint must reach along `outwards` for its tip to lie
// on the changed wall's face it points at. An end on the centre line reaches
// the half thickness on that side, as a joined end does; one that stops short
// of the centre line, at the old face of a thicker wall, reaches the further
// for it.
int reachToFace(CWallEx& changed, const CVector2F& start, const CVector2F& along, const CVector2F& joint,
                double side)
{
    const int half = side > 0.0 ? changed.GetThickness1() : changed.GetThickness2();
    const double offset = cross(along, joint - start);
    if (std::fabs(offset) < kJoinDistance)
        return half;
    const double face = side > 0.0 ? half : -half;
    return static_cast<int>(std::floor((face - offset) / side + 1e-6));
}

// Whether an end at `offset` across the changed wall's centre line, pointing
// away from that line, starts near enough for its reach to have run inside
// the wall's body, old or new: a short wall's free end standing in a thicker
// wall; or, pointing at the line from off it, reaches near enough: a free end
// whose tip stood in the old body past its face. The old half thickness
// counts whole: the end may lie beyond the new body altogether.
bool reachedIntoBody(CWallEx& changed, double offset, double side, int reach, int oldThickest)
{
    const int thickest = std::max({changed.GetThickness1(), changed.GetThickness2(), oldThickest});
    if (std::fabs(side) <= kAlongSlack)
        return false;
    if (offset * side > 0.0)
        return std::fabs(offset) < thickest + reach + kJoinDistance;
    return std::fabs(offset + side * reach) < thickest + kJoinDistance;
}

// The ends of walls that reached into the changed wall's old body across its
// centre line: one now standing out of a thinner wall is drawn back to the
// face it points at, as a joined end reaches, whatever its kind (an end of
// another kind keeps its reach only while something holds it). A wall lying
// alongside, off its line, whose ends reached on inside its old body, an end
// pointing away from the line out of that body, and one pointing at the line
// whose tip stood in that body past the new face, are drawn back to what
// still holds them. Other ends, held by the wall or another one, and ends
// running along its line stay.
void fitEndsReachingInto(CArchiSet* workSet, CPlan& plan, CWallEx& changed, int oldThickest, int oldStart,
                         int oldEnd)
{
    CVector2F start, end;
    CStoryData* story = changed.GetStory();
    if (!story || !changed.GetEndPoints(start, end) || start == end)
        return;
    const CVector2F along = unitOf(end - start);
    const double length = (end - start).Length();
    struct Poking {
        CWallEx* wall;
        std::optional<int> start;
        std::optional<int> end;
    };
    std::vector<Poking> poking;
    // An end whose tip stood in the old body, or stands in the new one, lies
    // within the thicker half and the join distance of the centre line.
    const double near =
        std::max({changed.GetThickness1(), changed.GetThickness2(), oldThickest}) + kJoinDistance;
    // The body, old or new, runs on past each end by that end's reach.
    const double beforeStart = std::max(changed.m_nStartExtension, oldStart) + kJoinDistance;
    const double pastEnd = std::max(changed.m_nEndExtension, oldEnd) + kJoinDistance;
    const double across = std::max({near, beforeStart, pastEnd});
    const CVector2F margin(across, across);
    const CVector2F low(std::min(start.x, end.x), std::min(start.y, end.y));
    const CVector2F high(std::max(start.x, end.x), std::max(start.y, end.y));
    for (CWallEx* wall : wallsNear(plan.GetHouse(), *story, low - margin, high + margin)) {
        CVector2F a, b;
        if (wall == &changed || !wall->GetEndPoints(a, b) || a == b)
            continue;
        Poking fitted{wall, std::nullopt, std::nullopt};
        bool fittedAcross = false;
        for (const bool atStart : {true, false}) {
            const CVector2F joint = atStart ? a : b;
            const CVector2F outwards = atStart ? unitOf(a - b) : unitOf(b - a);
            const double at = (joint - start).Dot(along);
            const double side = cross(along, outwards);
            const int reach = atStart ? wall->m_nStartExtension : wall->m_nEndExtension;
            const double offset = cross(along, joint - start);
            // On the centre line, or short of it with the reach crossing it.
            const bool acrossTheLine = std::fabs(offset) < kJoinDistance ||
                                       (offset * side < 0.0 && (offset + side * reach > 0.0) == (side > 0.0));
            // Only a wall that lay in the old body: one off it whose ends
            // reached into no wall already is not the change's to draw back.
            const bool alongside = std::fabs(side) <= kAlongSlack && std::fabs(offset) >= kJoinDistance &&
                                   std::fabs(offset) < oldThickest + kJoinDistance;
            if (at <= -beforeStart || at >= length + pastEnd ||
                !EndReachesIntoNoWall(plan.GetHouse(), *story, *wall, atStart))
                continue;
            std::optional<int>& fit = atStart ? fitted.start : fitted.end;
            if (alongside) {
                fit = ReachHeld(plan.GetHouse(), *story, *wall, atStart, reach);
            } else if (acrossTheLine && std::fabs(side) > kAlongSlack) {
                // A wall is fitted across the line once; a second end of it
                // in the same wall is left as it is.
                if (fittedAcross)
                    continue;
                fittedAcross = true;
                fit = reachToFace(changed, start, along, joint, side);
                // At or past the wall's end its face no longer lies across
                // the end's line: the end reaches only as far as walls hold it.
                if (!WallBodyHolds(changed, joint + outwards * double(*fit)))
                    fit = ReachHeld(plan.GetHouse(), *story, *wall, atStart, std::min(*fit, reach));
            } else if (reachedIntoBody(changed, offset, side, reach, oldThickest)) {
                fit = ReachHeld(plan.GetHouse(), *story, *wall, atStart, reach);
            }
        }
        if (fitted.start || fitted.end)
            poking.push_back(fitted);
    }
    for (const Poking& fitted : poking)
        adjustNeighbour(workSet, plan, *fitted.wall, [&fitted](CWallEx& met) {
            if (fitted.start)
                met.m_nStartExtension = *fitted.start;
            if (fitted.end)
                met.m_nEndExtension = *fitted.end;
        });
}

} // namespace

std::optional<CVector2F> EndTip(CWallEx& wall, bool atStart)
{
    CVector2F a, b;
    if (!wall.GetEndPoints(a, b) || a == b)
        return std::nullopt;
    const int reach = atStart ? wall.m_nStartExtension : wall.m_nEndExtension;
    if (reach <= 1)
        return std::nullopt;
    const CVector2F joint = atStart ? a : b;
    const CVector2F outwards = atStart ? unitOf(a - b) : unitOf(b - a);
    return joint + outwards * (reach - 1);
}

bool EndReachesIntoNoWall(CHouse& house, CStoryData& story, CWallEx& wall, bool atStart)
{
    const std::optional<CVector2F> tip = EndTip(wall, atStart);
    return tip && !inAnotherWallBody(house, story, &wall, *tip);
}

std::optional<int> JoinedReach(CWallEx& wall, CWallEx& met, bool atStart)
{
    CVector2F start, end;
    if (wall.GetEndPoints(start, end) && met.IsParallelTo(start, end))
        return std::nullopt;
    return atStart ? met.GetThickness1() : met.GetThickness2();
}

int ReachHeld(CHouse& house, CStoryData& story, CWallEx& wall, bool atStart, int reach)
{
    CVector2F a, b;
    if (!wall.GetEndPoints(a, b) || a == b)
        return reach;
    const CVector2F joint = atStart ? a : b;
    const CVector2F outwards = atStart ? unitOf(a - b) : unitOf(b - a);
    // The tip itself is probed: the body test already lets a tip on a face
    // count, and a probe set back from the tip as well would let it run a
    // millimetre past the face, two where rounding puts the joint a hair off it.
    for (int kept = reach; kept > 0; --kept)
        if (inAnotherWallBody(house, story, &wall, joint + outwards * double(kept)) &&
            inAnotherWallBody(house, story, &wall, joint + outwards * kProbeInset))
            return kept;
    return 0;
}

namespace {

// Whether another wall's end that the changed wall's reach at one end held
// would reach into no wall with the reach the join gave it.
bool reachHoldsAnotherEnd(CHouse& house, CStoryData& story, CWallEx& wall, bool atStart, int oldReach)
{
    int& reach = atStart ? wall.m_nStartExtension : wall.m_nEndExtension;
    const int joined = reach;
    // An end the old reach holds has its tip in the wall's old body.
    CVector2F low, high;
    reach = oldReach;
    HouseElementIndex::BoxOf(wall, low, high);
    reach = joined;
    std::vector<std::pair<CWallEx*, bool>> left;
    for (CWallEx* other : wallsNear(house, story, low, high))
        for (const bool otherAtStart : {true, false})
            if (other != &wall && EndReachesIntoNoWall(house, story, *other, otherAtStart))
                left.emplace_back(other, otherAtStart);
    reach = oldReach;
    bool holds = false;
    for (const auto& [other, otherAtStart] : left)
        holds = holds || !EndReachesIntoNoWall(house, story, *other, otherAtStart);
    reach = joined;
    return holds;
}

// An end of the changed wall that the join drew back keeps its old reach
// where another wall's end lay in it, as that end would reach into nothing.
void keepReachHoldingOtherEnds(CPlan& plan, CWallEx& wall, int oldStart, int oldEnd)
{
    CStoryData* story = wall.GetStory();
    if (!story)
        return;
    for (const bool atStart : {true, false}) {
        const int old = atStart ? oldStart : oldEnd;
        int& reach = atStart ? wall.m_nStartExtension : wall.m_nEndExtension;
        if (reach < old && reachHoldsAnotherEnd(plan.GetHouse(), *story, wall, atStart, old))
            reach = old;
    }
}

void finishChangedWall(CArchiSet* workSet, CPlan& plan, CArchiSet& related, CWallEx& wall, int oldStart,
                       int oldEnd, int oldThickest)
{
    keepReachHoldingOtherEnds(plan, wall, oldStart, oldEnd);
    wall.BuildShape();
    wall.AfterUpdate();
    fitEndsReachingInto(workSet, plan, wall, oldThickest, oldStart, oldEnd);
    RefitFittings(plan.GetHouse(), plan.GetHistory(), related, wall);
    PushFixturesOut(plan.GetHouse(), plan.GetHistory(), related, wall);
}

// The distance from the probe to the wall's face in the direction, with the
// vector from the face back to the probe; false when the probe is outside
// the body or meets no face.
bool faceFrom(CWallEx& wall, const CPointArray2F& body, const CVector2F& probe, double angle,
              double& distance, CVector2F& back)
{
    CVector2F face;
    if (!body.ContainsPoint(probe) || !wall.IntersectOutline(probe, face, angle))
        return false;
    distance = (probe - face).Length();
    back = probe - face;
    return distance > 0.0;
}

struct FittingFaces {
    double ahead = 0.0;
    double behind = 0.0;
    CVector2F aheadBack;
    CVector2F behindBack;
};

FittingFaces measureFaces(CWallEx& wall, CFittingEx& fitting)
{
    CVector2F p, q;
    fitting.GetEndPoints(p, q);
    const double across = fitting.AngleToLine(p, q);
    const CVector2F inset = unitOf(q - p) * kProbeInset;
    CPointArray2F body;
    wall.MakeOutline(body, 0);
    FittingFaces faces;
    for (const CVector2F& probe : {p + inset, q - inset}) {
        double distance = 0.0;
        CVector2F back;
        if (faceFrom(wall, body, probe, across, distance, back) && distance > faces.ahead) {
            faces.ahead = distance;
            faces.aheadBack = back;
        }
        if (faceFrom(wall, body, probe, across + std::numbers::pi, distance, back) &&
            distance > faces.behind) {
            faces.behind = distance;
            faces.behindBack = back;
        }
    }
    return faces;
}

// The wall's body from just before its start to just past its end, closed.
std::vector<CVector2F> wallFootprint(CWallEx& wall)
{
    CVector2F start, end;
    if (!wall.GetEndPoints(start, end) || start == end)
        return {};
    const CVector2F along = unitOf(end - start);
    const CVector2F left(-along.y, along.x);
    const CVector2F back = start - along * kBodyOverhang;
    const CVector2F ahead = end + along * kBodyOverhang;
    const CVector2F side1 = left * wall.GetThickness1();
    const CVector2F side2 = left * -wall.GetThickness2();
    return {back + side1, ahead + side1, ahead + side2, back + side2, back + side1};
}

bool insidePolygon(const std::vector<CVector2F>& ring, const CVector2F& point)
{
    CPointArray2F polygon;
    for (const CVector2F& corner : ring)
        polygon.Add(corner);
    return polygon.ContainsPoint(point);
}

// How far the fixture must move out of the body: along its first outline
// edge that enters the body, from the crossing to the end inside. 0 when no
// edge does (an edge passing through with neither end inside is skipped).
double overlapDepth(const std::vector<CVector2F>& body, const std::vector<CVector2F>& outline)
{
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const CVector2F& from = outline[i];
        const CVector2F& to = outline[i + 1];
        for (size_t k = 0; k + 1 < body.size(); ++k) {
            CVector2F crossing;
            if (IntersectSegments(crossing, from, to, body[k], body[k + 1]) != kSegmentsCross)
                continue;
            double depth = 0.0;
            if (insidePolygon(body, from))
                depth = (crossing - from).Length();
            if (insidePolygon(body, to))
                depth = (crossing - to).Length();
            if (depth > 0.0)
                return depth;
        }
    }
    return 0.0;
}

std::vector<CVector2F> closedFootprint(CFixtureEx& fixture)
{
    CPolylist2F footprint;
    if (!fixture.GetFootprint(footprint))
        return {};
    std::vector<CVector2F> points = footprint.Values();
    if (!points.empty())
        points.push_back(points.front());
    return points;
}

} // namespace

CWallEx* FindInWallSet(CArchiSet& set, CArchiBase* wall)
{
    if (!wall || wall->GetType() != kTypeWall || !set.ContainsElement(wall))
        return nullptr;
    return dynamic_cast<CWallEx*>(wall);
}

CWallEx* ReJoinWall(CArchiSet& workSet, CPlan& plan, CWallEx& copy, int /*half1*/, int half2,
                    bool keepExtensions, int oldThickest)
{
    std::unique_ptr<CArchiSet> related = collectOnWall(plan, copy);
    const int oldStart = copy.m_nStartExtension;
    const int oldEnd = copy.m_nEndExtension;
    joinEnds(&workSet, plan, copy, half2, keepExtensions, &copy);
    finishChangedWall(&workSet, plan, *related, copy, oldStart, oldEnd, oldThickest);
    return &copy;
}

CWallEx* ChangeWallThickness(CPlan& plan, CWallEx& wall, int half1, int half2, bool keepExtensions)
{
    CHouseEditor& history = plan.GetHistory();
    std::unique_ptr<CArchiSet> related = collectOnWall(plan, wall);
    std::unique_ptr<CWallEx> created = CloneAs(wall);
    if (!created)
        return nullptr;
    wall.SetHighlight(0);
    wall.SetErased(true);
    created->SetThicknesses(half1, half2);
    // The old wall is gone and the copy not yet in the house: neither is found at the ends.
    const int oldStart = created->m_nStartExtension;
    const int oldEnd = created->m_nEndExtension;
    joinEnds(nullptr, plan, *created, half2, keepExtensions, nullptr);
    auto* copy = static_cast<CWallEx*>(plan.GetHouse().AddChild(std::move(created)));
    finishChangedWall(nullptr, plan, *related, *copy, oldStart, oldEnd,
                      std::max(wall.GetThickness1(), wall.GetThickness2()));
    history.Record(&wall, CObjectEntry::kErased);
    history.Record(copy, CObjectEntry::kCreated);
    return copy;
}

void RefitFittings(CHouse& house, CHouseEditor& history, CArchiSet& related, CWallEx& wall)
{
    for (CFittingEx* fitting : ElementsOfClass<CFittingEx>(related)) {
        if (!fitting->IsAlive() || fitting->GetType() != kTypeFitting)
            continue;
        const FittingFaces faces = measureFaces(wall, *fitting);
        // A fitting the wall's body does not hold keeps its size rather than shrink to nothing.
        if (faces.ahead + faces.behind <= 0.0)
            continue;
        std::unique_ptr<CFittingEx> copy = CloneAs(*fitting);
        if (!copy)
            continue;
        copy->m_dDepth = faces.ahead + faces.behind;
        copy->m_ptReference = (faces.aheadBack + faces.behindBack) / -2.0;
        eraseRecorded(history, *fitting);
        addRecorded(house, history, std::move(copy));
    }
}

void PushFixturesOut(CHouse& house, CHouseEditor& history, CArchiSet& /*related*/, CWallEx& wall)
{
    const std::vector<CVector2F> body = wallFootprint(wall);
    CStoryData* story = wall.GetStory();
    if (body.empty() || !story)
        return;
    // Only this story's fixtures can meet the wall; copies join the list's end and are not visited.
    std::vector<CFixtureEx*> fixtures;
    for (CArchiBase* element : HouseElementIndex::AliveChildren(
             house, HouseElementIndex::OnStoryNumber(story->m_nNumber, kTypeFixture))) {
        auto* fixture = dynamic_cast<CFixtureEx*>(element);
        if (fixture && !CFixtureEx::IsRoomDependentCode(fixture->m_nPartCode))
            fixtures.push_back(fixture);
    }
    for (CFixtureEx* fixture : fixtures) {
        const double depth = overlapDepth(body, closedFootprint(*fixture));
        if (depth <= 0.0)
            continue;
        CVector2F anchor, away;
        fixture->GetAnchor(anchor);
        wall.GetNormalAwayFrom(&away, anchor);
        std::unique_ptr<CFixtureEx> copy = CloneAs(*fixture);
        if (!copy)
            continue;
        copy->Move(away * -depth);
        eraseRecorded(history, *fixture);
        addRecorded(house, history, std::move(copy));
    }
}

bool WallBodyHolds(CWallEx& wall, const CVector2F& point)
{
    CVector2F start, end;
    if (!wall.GetEndPoints(start, end) || start == end)
        return false;
    const CVector2F along = unitOf(end - start);
    const double at = (point - start).Dot(along);
    const double left = cross(along, point - start);
    return at > -wall.m_nStartExtension - kFaceSlack &&
           at < (end - start).Length() + wall.m_nEndExtension + kFaceSlack &&
           left < wall.GetThickness1() + kFaceSlack && left > -wall.GetThickness2() - kFaceSlack;
}
