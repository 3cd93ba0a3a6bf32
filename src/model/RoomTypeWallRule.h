#pragma once

class CHouse;
class CHouseEditor;
class CRoomEx;

// After a room's type was edited, the walls on its outline take the type's
// finish on the room's side. A veranda or balcony whose type now stands at
// another floor level moves its low walls by the difference. Walls shared with
// another room keep their side when the edited room is a porch, veranda or
// balcony. Works inside the caller's open undo step: each refitted wall is a
// recorded copy, the old one recorded as erased.
namespace RoomTypeWallRule {

void RefitWalls(CHouse& house, CHouseEditor& history, CRoomEx& room, int floorLevelDelta);

} // namespace RoomTypeWallRule
