/*
 * Reads and writes a plan's three colours as a tag and three longs; GetArchiveSize counts the same
 * fields, so both must change together when a colour is added.
 */
#include "CColorData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "RecordFields.h"

KV_IMPLEMENT_SERIAL(CColorData, CObject, 3)

namespace {

constexpr const char* kTag = "CColorData";

} // namespace

void CColorData::Serialize(CArchive& archive)
{
    SerializeTag(archive, kTag);
    SerializeLongField(archive, BackColor);
    SerializeLongField(archive, GridColor);
    SerializeLongField(archive, ScreenColor);
}

int CColorData::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    for (int i = 0; i < 3; ++i)
        AddLongSize(size);
    return size;
}
