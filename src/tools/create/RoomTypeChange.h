#pragma once

class CHouseEditor;
class CPlan;
class CRoomEx;
class CStoryData;

// What follows a room whose type was changed after it was drawn: a room that
// became a tatami room (和室) gets its tatami layout, and one that stopped being
// one loses its mats. Works inside the caller's open undo step.
namespace RoomTypeChange {

void FollowTatami(CPlan& plan, CHouseEditor& history, CStoryData& story, const CRoomEx& before, CRoomEx& after);

} // namespace RoomTypeChange
