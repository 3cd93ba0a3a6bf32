/*
 * Fills a floor and then a ceiling from the room before handing each over to it, so the room's
 * outline and type must be set beforehand.
 */
#include "RoomChildren.h"

#include "CCeiling.h"
#include "CFloor.h"
#include "CRoomEx.h"

void AttachFloorAndCeiling(CRoomEx& room)
{
    auto floor = std::make_unique<CFloor>();
    floor->CopyPointsFrom(&room);
    floor->TakeFromRoom(&room);
    room.AddChild(std::move(floor));
    auto ceiling = std::make_unique<CCeiling>();
    ceiling->CopyPointsFrom(&room);
    ceiling->TakeFromRoom(&room);
    room.AddChild(std::move(ceiling));
}
