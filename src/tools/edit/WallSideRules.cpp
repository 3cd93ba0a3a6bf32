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
int takeRoomFinish(CRoomFinish& finish, CArchiBase* element)
{
    auto* room = dynamic_cast<CRoomEx*>(element);
    if (!room)
        return 0;
    finish.Copy(static_cast<const CRoomFinish&>(room->GetRoomData()));
    finish.SetExterior(0);
    return room->GetRoomData().GetHeight();
}

} // namespace

RoomsBefore RoomsBeside(CWallEx& wall)
{
    return {wall.GetRoom1() != nullptr, wall.GetRoom2() != nullptr};
}

void DeriveFromRooms(CWallEx& wall, const CStoryData& story, const RoomsBefore* before)
{
    CArchiBase* rooms[2] = {wall.GetRoom1(), wall.GetRoom2()};
    CRoomFinish* finishes[2] = {wall.GetFinish1(), wall.GetFinish2()};
    bool hadRoom[2] = {before ? before->side1 : true, before ? before->side2 : true};
    bool openSide = false;
    int roomHeight = 0;
    for (int side = 0; side < 2; ++side) {
        if (!finishes[side])
            continue;
        if (rooms[side]) {
            roomHeight = std::max(roomHeight, takeRoomFinish(*finishes[side], rooms[side]));
            continue;
        }
        if (hadRoom[side])
            makeExterior(*finishes[side], story);
        openSide = true;
    }
    if (openSide) {
        if (hadRoom[0] || hadRoom[1]) {
            wall.SetHeight(story.m_nHeight);
            wall.SetExterior(true);
        }
        return;
    }
    wall.SetHeight(roomHeight);
    wall.SetExterior(false);
}

} // namespace WallSideRules
