#pragma once

class CRoomEx;

// Gives a new room its floor and ceiling, with the finish codes, floor level
// and ceiling height of its room type.
void AttachFloorAndCeiling(CRoomEx& room);
