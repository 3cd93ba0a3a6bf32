#include "FittingsLeftOnNoWall.h"

#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CObjectEntry.h"
#include "CWallEx.h"
#include "GeometryFunctions.h"
#include "HouseElementIndex.h"
#include "OpenStepWalls.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// As a fitting's own test of lying on a wall.
constexpr double kOnWall = 10.0;

// The walls of the open step: those it erased, and those it made that stand
// on the story.
struct OpenStepWallLists {
    std::vector<CWallEx*> erased;
    std::vector<CWallEx*> madeAlive;
};

OpenStepWallLists wallsOfTheOpenStep(CHouseEditor& history, CStoryData& story)
{
    OpenStepWallLists walls;
    for (auto position = history.GetOpenStepHead(); position;) {
        CObjectEntry* entry = history.GetOpenStepNext(position);
        if (!entry ||
            (entry->GetKind() != CObjectEntry::kErased && entry->GetKind() != CObjectEntry::kCreated))
            continue;
        auto* wall = dynamic_cast<CWallEx*>(entry->GetObject());
        if (wall && entry->GetKind() == CObjectEntry::kErased && wall->IsErased())
            walls.erased.push_back(wall);
        else if (wall && entry->GetKind() == CObjectEntry::kCreated && wall->IsAlive() &&
                 wall->GetStory() == &story)
            walls.madeAlive.push_back(wall);
    }
    return walls;
}

// The centre lines of the walls in line with the segment.
std::vector<std::pair<CVector2F, CVector2F>> wallsInLine(const CVector2F& first, const CVector2F& second,
                                                         const std::vector<CWallEx*>& walls)
{
    const CVector2F direction = (second - first) / (second - first).Length();
    auto offLine = [&](const CVector2F& p) {
        const CVector2F q = p - first;
        return std::fabs(direction.x * q.y - direction.y * q.x) > kOnWall;
    };
    std::vector<std::pair<CVector2F, CVector2F>> inLine;
    for (CWallEx* wall : walls) {
        CVector2F start, end;
        if (wall->GetEndPoints(start, end) && !offLine(start) && !offLine(end))
            inLine.emplace_back(start, end);
    }
    return inLine;
}

// Whether walls in line with the fitting, joined end to end, run under the
// whole of it from one end to the other.
bool coveredByWallsInLine(const CVector2F& first, const CVector2F& second, const std::vector<CWallEx*>& walls)
{
    return SegmentsCoverSegment(first, second, wallsInLine(first, second, walls), kOnWall);
}

// Whether a wall in line with the segment runs under more than the slack of it.
bool partlyCoveredByWallsInLine(const CVector2F& first, const CVector2F& second,
                                const std::vector<CWallEx*>& walls)
{
    const double length = (second - first).Length();
    const CVector2F direction = (second - first) / length;
    for (const auto& [start, end] : wallsInLine(first, second, walls)) {
        const double a = (start - first).Dot(direction);
        const double b = (end - first).Dot(direction);
        if (std::min(length, std::max(a, b)) - std::max(0.0, std::min(a, b)) > kOnWall)
            return true;
    }
    return false;
}

// However narrow, a fitting with a width runs along a line that walls in line
// with it can cover; one without a width has no line.
bool coveredWhole(CFittingEx& fitting, const std::vector<CWallEx*>& walls)
{
    CVector2F first, second;
    fitting.GetEndPoints(first, second);
    return (second - first).Length() > 0.0 && coveredByWallsInLine(first, second, walls);
}

} // namespace

namespace FittingsLeftOnNoWall {

void EraseThem(CHouse& house, CHouseEditor& history, CStoryData& story)
{
    const OpenStepWallLists step = wallsOfTheOpenStep(history, story);
    const std::vector<CWallEx*>& erased = step.erased;
    if (erased.empty())
        return;
    // Only a fitting near an erased wall can have stood on it.
    HouseElementIndex::Query query;
    OpenStepWalls::NearWalls(erased, query);
    query.story = &story;
    query.type = [](int type) { return type == kTypeFitting; };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(house, query)) {
        auto* fitting = dynamic_cast<CFittingEx*>(element);
        if (!fitting || fitting->GetStory() != &story)
            continue;
        // Most fittings of erased walls stand on the copies the step made in
        // their place: the index is asked only about the others.
        if (std::any_of(step.madeAlive.begin(), step.madeAlive.end(),
                        [&](CWallEx* wall) { return fitting->IsOnWall(wall); }))
            continue;
        std::vector<CWallEx*> walls = AliveWallsNear(house, story, *fitting);
        if (StandsOnWalls(*fitting, walls))
            continue;
        // Only a fitting the erased walls held: others on no wall stay as they were.
        walls.insert(walls.end(), erased.begin(), erased.end());
        if (!StandsOnWalls(*fitting, walls))
            continue;
        fitting->SetErased(true);
        history.Record(fitting, CObjectEntry::kErased);
    }
}

std::vector<CWallEx*> AliveWallsNear(CHouse& house, CStoryData& story, CArchiBase& element)
{
    HouseElementIndex::Query query = HouseElementIndex::NearElement(&element);
    query.story = &story;
    query.type = [](int type) { return type == kTypeWall; };
    std::vector<CWallEx*> walls;
    for (CArchiBase* wall : HouseElementIndex::AliveChildren(house, query))
        if (wall->GetStory() == &story)
            walls.push_back(static_cast<CWallEx*>(wall));
    return walls;
}

bool StandsOnWalls(CFittingEx& fitting, const std::vector<CWallEx*>& walls)
{
    return std::any_of(walls.begin(), walls.end(), [&](CWallEx* wall) { return fitting.IsOnWall(wall); }) ||
           coveredWhole(fitting, walls);
}

bool StandsWhollyOnWalls(CHouse& house, CStoryData& story, CFittingEx& fitting)
{
    return coveredWhole(fitting, AliveWallsNear(house, story, fitting));
}

bool StandsWhollyOn(CFittingEx& fitting, const std::vector<CWallEx*>& walls)
{
    return coveredWhole(fitting, walls);
}

bool StandsOnSomeWall(CHouse& house, CStoryData& story, CFittingEx& fitting)
{
    CVector2F first, second;
    fitting.GetEndPoints(first, second);
    return (second - first).Length() >= CFittingEx::kNarrowestWidth &&
           partlyCoveredByWallsInLine(first, second, AliveWallsNear(house, story, fitting));
}

} // namespace FittingsLeftOnNoWall
