#include "WallEndsLeftReaching.h"

#include "CHouse.h"
#include "CHouseEditor.h"
#include "CObjectEntry.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "HouseElementIndex.h"
#include "OpenStepWalls.h"
#include "WallThickness.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// A wall end's tip is probed this far inside its reach, so that a tip on a
// face still counts as inside the wall.
constexpr double kProbeInset = 1.0;

// The alive walls of the story's number near what the step made or erased,
// in house order: only their ends can have lost what held them.
std::vector<CWallEx*> wallsNearTheStep(CHouse& house, const OpenStepWalls& step, CStoryData& story)
{
    std::vector<CWallEx*> walls;
    HouseElementIndex::Query query = HouseElementIndex::OnStoryNumber(story.m_nNumber, kTypeWall);
    if (!OpenStepWalls::NearWalls(step.Touched(), query))
        return walls;
    for (CArchiBase* element : HouseElementIndex::AliveChildren(house, query))
        if (auto* wall = dynamic_cast<CWallEx*>(element))
            walls.push_back(wall);
    return walls;
}

bool anyHolds(const std::vector<CWallEx*>& walls, const CWallEx* self, const CVector2F& point)
{
    return std::any_of(walls.begin(), walls.end(),
                       [&](CWallEx* wall) { return wall != self && WallBodyHolds(*wall, point); });
}

// Whether a wall alive when the sweep began, other than `self`, holds the
// point: the alive walls near it but the copies the sweep made, and the walls
// the sweep replaced.
bool heldAtTheStart(CHouse& house, CStoryData& story, const CWallEx* self, const CVector2F& point,
                    const std::set<CWallEx*>& copies, const std::vector<CWallEx*>& replaced)
{
    HouseElementIndex::Query query = HouseElementIndex::Near(point, kProbeInset);
    query.byNumber = true;
    query.storyNumber = story.m_nNumber;
    query.type = [](int type) { return type == kTypeWall; };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(house, query)) {
        auto* wall = dynamic_cast<CWallEx*>(element);
        if (wall && wall != self && !copies.count(wall) && WallBodyHolds(*wall, point))
            return true;
    }
    return anyHolds(replaced, self, point);
}

// One sweep over the walls near the step; whether it drew an end back.
bool drawBackOnce(CHouse& house, CHouseEditor& history, CStoryData& story)
{
    bool drewBack = false;
    const OpenStepWalls step(history);
    std::set<CWallEx*> copies;
    std::vector<CWallEx*> replaced;
    const std::vector<CWallEx*> near = wallsNearTheStep(house, step, story);
    for (CWallEx* wall : near) {
        CVector2F a, b;
        if (!wall->IsAlive() || !wall->GetEndPoints(a, b) || (b - a).Length() < kProbeInset)
            continue;
        int reaches[2] = {wall->m_nStartExtension, wall->m_nEndExtension};
        bool changed = false;
        for (int i = 0; i < 2; ++i) {
            if (reaches[i] <= 1)
                continue;
            const CVector2F joint = i == 0 ? a : b;
            const CVector2F outwards = (i == 0 ? a - b : b - a) / (b - a).Length();
            const CVector2F tip = joint + outwards * (reaches[i] - kProbeInset);
            // A wall the step made may have reached into one it made and took
            // away again (an open connection's), which leaves no record.
            // The walls near the step all stood when the sweep began: most
            // tips lie in one of them, and the index is asked only for others.
            if (!(step.Made(wall) || anyHolds(step.Erased(), wall, tip)) || anyHolds(near, wall, tip) ||
                heldAtTheStart(house, story, wall, tip, copies, replaced))
                continue;
            reaches[i] = ReachHeld(house, story, *wall, i == 0, reaches[i] - 1);
            changed = true;
        }
        if (!changed)
            continue;
        CWallEx* target = wall;
        if (!step.Made(wall)) {
            std::unique_ptr<CWallEx> copy = CloneAs(*wall);
            if (!copy)
                continue;
            target = static_cast<CWallEx*>(house.AddChild(std::move(copy)));
            target->SetStory(wall->GetStory());
            history.Record(target, CObjectEntry::kCreated);
            wall->SetErased(true);
            history.Record(wall, CObjectEntry::kErased);
            copies.insert(target);
            replaced.push_back(wall);
        }
        target->m_nStartExtension = reaches[0];
        target->m_nEndExtension = reaches[1];
        target->BuildShape();
        drewBack = true;
    }
    return drewBack;
}

} // namespace

namespace WallEndsLeftReaching {

void DrawThemBack(CHouse& house, CHouseEditor& history, CStoryData& story)
{
    // A tip judged held by the reach of a wall drawn back later in the same
    // sweep is left in nothing: sweep again until no end moves. Every sweep
    // that moves one shortens a reach, so the sweeps come to an end.
    while (drawBackOnce(house, history, story)) {
    }
}

} // namespace WallEndsLeftReaching
