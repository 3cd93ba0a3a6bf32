#pragma once

class CArchiBase;
class CArchive;
class CRoomFinish;

// What a room's floor and ceiling share: their own record part (a tag, one
// double, "END") and the room type they take their values from.

void SerializeRoomChildValue(CArchive& archive, const char* tag, double& value);
int RoomChildValueSize(const char* tag);

// The type record of a room element, or null for anything that is not a room
// or holds no type.
const CRoomFinish* RoomTypeRecordOf(CArchiBase* element);
