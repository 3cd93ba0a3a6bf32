/*
 * Refits a room's walls to its room type by replacing them instead of editing them in place.
 * WallsOnRoom gathers the candidates, then RefitWalls clones each wall it accepts, gives the clone
 * the room's finish, marks the old wall erased and records both in the history.
 */
#include "RoomTypeWallRule.h"

#include "CArchiSet.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CWallEx.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kPorchRoom = "ポーチ";

std::vector<CWallEx*> WallsOnRoom(CHouse& house, CRoomEx& room)
{
    // The collection also yields other elements, so the loop keeps only living walls on the room's
    // own story.
    CArchiSet related;
    related.SetHouse(&house);
    related.SetReference(&room);
    related.CollectRelated(room.GetStory(), CArchiSet::kOn, false);
    std::vector<CWallEx*> walls;
    for (auto position = related.GetHeadPosition(); position;) {
        auto* wall = dynamic_cast<CWallEx*>(related.GetNext(position));
        if (wall && wall->IsAlive() && wall->GetStory() == room.GetStory())
            walls.push_back(wall);
    }
    related.DeselectAll();
    return walls;
}

// Shifts both height values by the same amount, so a sloping top keeps its slope: 2400 and 2700
// with -100 become 2300 and 2600.
void RaiseBy(CWallEx& wall, int delta)
{
    for (int index : {0, 1})
        wall.SetHeightAt(wall.GetHeightAt(index) + delta, index);
}

} // namespace

namespace RoomTypeWallRule {

void RefitWalls(CHouse& house, CHouseEditor& history, CRoomEx& room, int floorLevelDelta)
{
    const std::string& name = room.GetRoomData().Name;
    const bool porch = name == kPorchRoom;
    const bool open = name == CWallEx::kVerandaRoom || name == CWallEx::kBalconyRoom;
    // The walls are listed before the loop starts, so adding clones to the house does not disturb
    // the walk.
    for (CWallEx* wall : WallsOnRoom(house, room)) {
        const bool onSide1 = wall->GetRoom1() == &room;
        if (!onSide1 && wall->GetRoom2() != &room)
            continue;
        CArchiBase* otherSide = onSide1 ? wall->GetRoom2() : wall->GetRoom1();
        // For a porch, veranda or balcony, a wall shared with another room stays as it is. For
        // other types it is refitted, on this room's side only.
        if ((porch || open) && otherSide)
            continue;
        std::unique_ptr<CArchiBase> clone = wall->Clone();
        auto* refitted = static_cast<CWallEx*>(clone.get());
        (onSide1 ? refitted->GetFinish1() : refitted->GetFinish2())->Copy(room.GetRoomData());
        // Ownership passes to the house here; refitted goes on pointing at the same object.
        house.AddChild(std::move(clone));
        if (open)
            RaiseBy(*refitted, floorLevelDelta);
        wall->SetHighlight(0);
        wall->SetErased(true);
        // Comes after the finish and heights are set, so the shape is built from the final values.
        refitted->BuildShape();
        refitted->AfterUpdate();
        history.Record(wall, CObjectEntry::kErased);
        history.Record(refitted, CObjectEntry::kCreated);
    }
}

} // namespace RoomTypeWallRule
