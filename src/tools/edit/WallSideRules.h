#pragma once

class CStoryData;
class CWallEx;

// How a wall takes its sides from the rooms beside it after an edit.
namespace WallSideRules {

// Which sides had a room before the wall was moved.
struct RoomsBefore {
    bool side1 = false;
    bool side2 = false;
};

// A side with a room copies the room's finish and is not exterior; a side
// without one becomes exterior with the story's codes. With an open side the
// wall is an outer wall as high as the story, between two rooms as high as
// the higher room. Given `before`, an open side changes only where a room
// stood before, and the wall only when one stood on either side.
void DeriveFromRooms(CWallEx& wall, const CStoryData& story, const RoomsBefore* before);

// The same for a pasted or mirrored copy: a side with a room keeps the
// exterior bit the room's finish brings, and with an open side a wall that is
// an outer wall already keeps its height.
void DeriveCopiedFromRooms(CWallEx& wall, const CStoryData& story, const RoomsBefore& before);

// The rooms beside the wall as it stands now.
RoomsBefore RoomsBeside(CWallEx& wall);

} // namespace WallSideRules
