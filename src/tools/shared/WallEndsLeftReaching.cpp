#include "WallEndsLeftReaching.h"

#include "CHouse.h"
#include "CHouseEditor.h"
#include "CObjectEntry.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "HouseElementIndex.h"
#include "WallThickness.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// A wall end's tip is probed this far inside its reach, so that a tip on a
// face still counts as inside the wall.
constexpr double kProbeInset = 1.0;

struct Walls {
    std::vector<CWallEx*> alive;
    std::vector<CWallEx*> erased;
    std::set<CWallEx*> made;
};

Walls wallsOfTheStep(CHouse& house, CHouseEditor& history, CStoryData& story)
{
    Walls walls;
    for (auto position = history.GetOpenStepHead(); position;) {
        CObjectEntry* entry = history.GetOpenStepNext(position);
        auto* wall = entry ? dynamic_cast<CWallEx*>(entry->GetObject()) : nullptr;
        if (!wall)
            continue;
        if (entry->GetKind() == CObjectEntry::kErased && wall->IsErased())
            walls.erased.push_back(wall);
        else if (entry->GetKind() == CObjectEntry::kCreated)
            walls.made.insert(wall);
    }
    for (CArchiBase* element : HouseElementIndex::AliveChildren(
             house, HouseElementIndex::OnStoryNumber(story.m_nNumber, kTypeWall)))
        if (auto* wall = dynamic_cast<CWallEx*>(element))
            walls.alive.push_back(wall);
    return walls;
}

bool anyHolds(const std::vector<CWallEx*>& walls, const CWallEx* self, const CVector2F& point)
{
    return std::any_of(walls.begin(), walls.end(),
                       [&](CWallEx* wall) { return wall != self && WallBodyHolds(*wall, point); });
}

} // namespace

namespace WallEndsLeftReaching {

void DrawThemBack(CHouse& house, CHouseEditor& history, CStoryData& story)
{
    const Walls walls = wallsOfTheStep(house, history, story);
    for (CWallEx* wall : walls.alive) {
        CVector2F a, b;
        if (!wall->IsAlive() || !wall->GetEndPoints(a, b) || (b - a).Length() < kProbeInset)
            continue;
        int reaches[2] = {wall->m_nStartExtension, wall->m_nEndExtension};
        bool changed = false;
        for (int i = 0; i < 2; ++i) {
            const CVector2F joint = i == 0 ? a : b;
            const CVector2F outwards = (i == 0 ? a - b : b - a) / (b - a).Length();
            const CVector2F tip = joint + outwards * (reaches[i] - kProbeInset);
            // A wall the step made may have reached into one it made and took
            // away again (an open connection's), which leaves no record.
            if (reaches[i] <= 1 || anyHolds(walls.alive, wall, tip) ||
                !(walls.made.count(wall) || anyHolds(walls.erased, wall, tip)))
                continue;
            reaches[i] = ReachHeld(house, story, *wall, i == 0, reaches[i] - 1);
            changed = true;
        }
        if (!changed)
            continue;
        CWallEx* target = wall;
        if (!walls.made.count(wall)) {
            std::unique_ptr<CWallEx> copy = CloneAs(*wall);
            if (!copy)
                continue;
            target = static_cast<CWallEx*>(house.AddChild(std::move(copy)));
            target->SetStory(wall->GetStory());
            history.Record(target, CObjectEntry::kCreated);
            wall->SetErased(true);
            history.Record(wall, CObjectEntry::kErased);
        }
        target->m_nStartExtension = reaches[0];
        target->m_nEndExtension = reaches[1];
        target->BuildShape();
    }
}

} // namespace WallEndsLeftReaching
