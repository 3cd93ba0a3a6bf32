#pragma once

#include "CVector2F.h"

#include <memory>
#include <vector>

class CActProcManager;
class CHouseEditor;
class CRoomEx;
class CStoryData;
class IToolView;

// Rooms built on an outline: the polygon room tool makes new ones this way,
// and the wall move rebuilds the room it reshapes.

// A copy of the prototype (a default room when null) on the corners of the
// points, counter-clockwise and closed, with a new floor and ceiling; its
// drawing is not built yet.
std::unique_ptr<CRoomEx> RoomOnOutline(const CRoomEx* prototype, const std::vector<CVector2F>& points);

// On the site story (number 0) a room takes the "敷地" room type and name.
void ApplySiteRoomType(CRoomEx& room, const CStoryData& story);

// Builds a new room like the old one on the outline, places it on the view's
// story with its walls (unless the manager's wall switch is off or the room is
// a "ロフト" or "ＲＣ躯体") and opens the walls to rooms it leads into; all
// inside the caller's open undo step, which also records the old room as
// erased. A wall move asks the walls to cut the walls beside its edges
// (CRoomWallBuilder::SetCutsWallsBeside). The new room, or null when nothing
// could be placed.
CRoomEx* RebuildRoomOnOutline(IToolView* view, CActProcManager* manager, CHouseEditor& history,
                              CRoomEx& oldRoom, const std::vector<CVector2F>& outline,
                              bool cutsWallsBeside = false);
