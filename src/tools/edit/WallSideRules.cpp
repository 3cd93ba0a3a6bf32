/*
 * Settles each side of a wall from the room lying on it, then derives the wall's height and
 * exterior flag from whether a side stayed open. RoomsBeside is called before a wall moves and its
 * answer handed to a Derive function afterwards, because the wall itself reports only its present
 * rooms. Both Derive functions share deriveSides and differ in the exterior bit and in when an
 * outer wall is rewritten.
 */
#include "WallSideRules.h"

#include "CRoomData.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CStoryData.h"
#include "CWallEx.h"

#include <algorithm>

namespace WallSideRules {

namespace {

void makeExterior(CRoomFinish& finish, const CStoryData& story)
{
    finish.SetCode1(0, story.m_nMaterialOgl);
    finish.SetCode1(1, story.m_nMaterialRen);
    finish.SetExterior(1);
}

// Copies the room's finish into the side; answers the room's height.
int takeRoomFinish(CRoomFinish& finish, CArchiBase* element, bool keepExteriorBit)
{
    auto* room = dynamic_cast<CRoomEx*>(element);
    if (!room)
        return 0;
    finish.Copy(static_cast<const CRoomFinish&>(room->GetRoomData()));
    // Copy brings the room's own exterior bit along, so clearing it has to come after the copy.
    if (!keepExteriorBit)
        finish.SetExterior(0);
    return room->GetRoomData().GetHeight();
}

struct SideOutcome {
    bool openSide = false;
    int roomHeight = 0; // the higher room's
};

// Each side takes its room's finish; an open side where a room stood turns
// exterior with the story's codes.
SideOutcome deriveSides(CWallEx& wall, const CStoryData& story, const bool hadRoom[2], bool keepExteriorBit)
{
    CArchiBase* rooms[2] = {wall.GetRoom1(), wall.GetRoom2()};
    CRoomFinish* finishes[2] = {wall.GetFinish1(), wall.GetFinish2()};
    SideOutcome outcome;
    for (int side = 0; side < 2; ++side) {
        // A side without a finish counts neither as open nor towards the height, even when a room
        // lies on it.
        if (!finishes[side])
            continue;
        if (rooms[side]) {
            // Rooms of 2400 and 2700 leave 2700 here, whichever side comes first.
            outcome.roomHeight =
                std::max(outcome.roomHeight, takeRoomFinish(*finishes[side], rooms[side], keepExteriorBit));
            continue;
        }
        if (hadRoom[side])
            makeExterior(*finishes[side], story);
        // Set even where no room stood before: that side keeps its finish, but the wall can no
        // longer become an inner one.
        outcome.openSide = true;
    }
    return outcome;
}

void makeInnerWall(CWallEx& wall, int roomHeight)
{
    wall.SetHeight(roomHeight);
    wall.SetExterior(false);
}

void makeOuterWall(CWallEx& wall, const CStoryData& story)
{
    wall.SetHeight(story.m_nHeight);
    wall.SetExterior(true);
}

} // namespace

RoomsBefore RoomsBeside(CWallEx& wall)
{
    return {wall.GetRoom1() != nullptr, wall.GetRoom2() != nullptr};
}

void DeriveFromRooms(CWallEx& wall, const CStoryData& story, const RoomsBefore* before)
{
    // Without `before` both sides count as having had a room, so an open side is always rewritten
    // and the wall becomes an outer one.
    bool hadRoom[2] = {before ? before->side1 : true, before ? before->side2 : true};
    SideOutcome outcome = deriveSides(wall, story, hadRoom, false);
    if (!outcome.openSide)
        makeInnerWall(wall, outcome.roomHeight);
    else if (hadRoom[0] || hadRoom[1])
        makeOuterWall(wall, story);
}

void DeriveCopiedFromRooms(CWallEx& wall, const CStoryData& story, const RoomsBefore& before)
{
    bool hadRoom[2] = {before.side1, before.side2};
    SideOutcome outcome = deriveSides(wall, story, hadRoom, true);
    // Earlier rooms play no part in this choice; they only decide which finishes deriveSides
    // rewrites.
    if (!outcome.openSide)
        makeInnerWall(wall, outcome.roomHeight);
    else if (!wall.IsExterior())
        makeOuterWall(wall, story);
}

} // namespace WallSideRules
