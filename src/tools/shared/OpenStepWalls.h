#pragma once

#include "HouseElementIndex.h"

#include <unordered_set>
#include <vector>

class CArchiBase;
class CHouse;
class CHouseEditor;
class CStoryData;
class CWallEx;

// What the open undo step did to the house so far, as the sweeps after an
// edit need it: they look only at what lies near the walls the step made or
// erased, and tell the house at the step's start from the house now without
// keeping a copy of it. Elements are never changed in place by a step but
// replaced by recorded copies, so the house at the start is the alive
// elements now but those the step made, and those it erased.
class OpenStepWalls {
public:
    OpenStepWalls(CHouseEditor& history);

    // Elements the step made (erased again or not).
    bool Made(CArchiBase* element) const { return m_made.count(element) != 0; }
    // Walls the step erased (made by it before or not).
    const std::vector<CWallEx*>& Erased() const { return m_erased; }
    // Walls the step made or erased.
    const std::vector<CWallEx*>& Touched() const { return m_touched; }

    // Makes the question about what comes near any of the walls: the box
    // round them all. False, with no box, for no walls.
    static bool NearWalls(const std::vector<CWallEx*>& walls, HouseElementIndex::Query& query);
    // Whether a wall of the story's number that stood at the step's start,
    // other than `self`, holds the point in its body.
    bool HeldAtStart(CHouse& house, const CStoryData& story, const CWallEx* self,
                     const CVector2F& point) const;
    // The walls of the story that stood at the step's start near the element.
    std::vector<CWallEx*> WallsAtStartNear(CHouse& house, const CStoryData* story, CArchiBase& element) const;

private:
    std::unordered_set<CArchiBase*> m_made;
    std::vector<CWallEx*> m_erased;
    std::vector<CWallEx*> m_touched;
};
