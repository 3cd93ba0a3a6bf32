/*
 * Serializes and measures the record part shared by floor and ceiling, and looks up a room's type
 * record.
 */
#include "RoomChildRecord.h"

#include "ArchiveEncoding.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "RecordFields.h"

namespace {
const char* const kEndTag = "END";
}

void SerializeRoomChildValue(CArchive& archive, const char* tag, double& value)
{
    SerializeTag(archive, tag);
    SerializeDoubleField(archive, value);
    SerializeEndTag(archive, tag);
}

int RoomChildValueSize(const char* tag)
{
    // Must add up the same parts that SerializeRoomChildValue writes: tag, double, closing tag. A
    // field added there needs its size here.
    int size = 0;
    AddStringSize(size, tag);
    AddDoubleSize(size);
    AddStringSize(size, kEndTag);
    return size;
}

const CRoomFinish* RoomTypeRecordOf(CArchiBase* element)
{
    if (!element || element->GetType() != kTypeRoom)
        return nullptr;
    auto* room = dynamic_cast<CRoomEx*>(element);
    return room ? &room->GetRoomData() : nullptr;
}
