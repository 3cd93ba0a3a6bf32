#include "RoomChildren.h"

#include "CRoomEx.h"

// PENDING(model): the floor and ceiling elements are being added to the model
// layer; until they land a new room is made without them.
void AttachFloorAndCeiling(CRoomEx&) {}
