#pragma once

#include "CVector2F.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

class CArchiBase;
class CHouse;
class CHouseEditor;
class CStoryData;
class CWallEx;

// Places edited copies of elements on a story inside the open undo step, as
// the move, copy-move, paste and mirror tools do: every copy is reshaped,
// merged with what the story holds, added to the house and recorded; walls
// take their sides from the rooms they end up between, and the pieces the
// merges cut out of the story's walls are brought in line afterwards.
class ElementPlacement {
public:
    // Moves, turns or mirrors a fresh copy into its new place.
    using Reshape = std::function<void(CArchiBase&)>;

    // How a placed wall takes its sides: a moved wall clears the exterior bit
    // of a side with a room and turns exterior only where a room stood
    // before; a pasted or mirrored wall keeps the bit its room's finish
    // brings and keeps its height when it was an outer wall already.
    enum class WallRule { Moved, Copied };

    ElementPlacement(CHouse& house, CHouseEditor& history, CStoryData* story, Reshape reshape);
    ~ElementPlacement();
    ElementPlacement(const ElementPlacement&) = delete;
    ElementPlacement& operator=(const ElementPlacement&) = delete;

    // Originals are recorded as erased (a move); off for copies.
    void SetReplacingOriginals(bool replacing) { m_replacingOriginals = replacing; }

    // A wall with rooms on one side only, lying on the outline of one of them
    // (a strip of a room however narrow), stays behind as that room's outer
    // wall. The rooms the step takes (hidden) lie between it and no room.
    void LeaveOuterWall(CWallEx& wall, const std::vector<CArchiBase*>& roomsTaken);
    // LeaveOuterWall for every wall of hidden `elements`, unless the selection
    // (its `classification`, CArchiSet::Classify) holds walls without rooms.
    void LeaveOuterWalls(const std::vector<CArchiBase*>& elements, int classification);
    // Whether a selection so classified holds walls without rooms: a move
    // leaves none of them behind.
    static bool TakesWallsAlone(int classification);
    // `straighten` drops the outline's collinear middle points first.
    CArchiBase* PlaceRoom(CArchiBase& room, bool straighten);
    // `rederiveKind` makes the wall's kind follow its new rooms.
    CWallEx* PlaceWall(CArchiBase& wall, WallRule rule, bool rederiveKind);
    // The doors and windows among `elements` must land wholly on walls: every
    // one of them, or those standing on walls of the story now, wholly or
    // partly (call before the originals are hidden).
    enum class Held { Every, ThoseOnWallsNow };
    void HoldFittingsToWalls(const std::vector<CArchiBase*>& elements, Held which);
    // Anything but rooms and walls: no merge; a fitting placed exactly
    // on an identical one replaces it, so pasting what a click picked at the
    // same place again never stacks a second door in the same opening. A held fitting that would land
    // off its walls is not placed (null): a moved one stays where it was.
    CArchiBase* PlaceOther(CArchiBase& element);
    // The pieces the placements cut out of the story's walls take their sides
    // from the rooms beside them, and one that reading would take for a wall
    // beside it goes; call before the step closes.
    void RederiveCutWalls();
    // A door or window inside a placed room goes now unless walls run under
    // the whole of it, those the step placed too. One that stood on walls the
    // step took away, and stands now on none, or stood wholly on walls and now
    // partly on none, goes as well: it can neither stay where its walls were
    // nor land on walls where they went. Call once everything is placed,
    // before the step closes.
    void EraseFittingsLeftOffWalls();

    // The element and its children stand on the story (null: on none, so no
    // pointer into a drawing outlives it).
    static void SetStoryOfTree(CArchiBase& element, CStoryData* story);
    // A fresh, alive copy of an element, with its children, on the story.
    static std::unique_ptr<CArchiBase> AliveClone(CArchiBase& element, CStoryData* story);
    // Moves by delta and turns about the centre by degrees; fittings and
    // fixtures also turn their own angle, lines their arrow marks and arcs
    // their start and end angles.
    static void MoveAndTurn(CArchiBase& element, const CVector2F& delta, const CVector2F& centre,
                            double degrees);

private:
    CArchiBase* add(std::unique_ptr<CArchiBase> element);
    void replaceOriginal(CArchiBase& element);
    void replaceSameFittings(CArchiBase& placed);
    bool landsOffWalls(CArchiBase& original, CArchiBase& copy);
    std::vector<CWallEx*> wallsCreatedInStep();
    // Another alive wall of the story whose ends lie within the same-end distance of the wall's.
    CWallEx* wallWithSameEnds(CWallEx& wall);
    void dropPiecesReadingDoubles();

    CHouse& m_house;
    CHouseEditor& m_history;
    CStoryData* m_story;
    Reshape m_reshape;
    bool m_replacingOriginals = false;
    std::set<CArchiBase*> m_placedWalls;
    std::set<CArchiBase*> m_heldFittings;
};
