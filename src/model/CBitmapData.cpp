/*
 * Reads, writes and measures the plan image record, with one version test deciding for all three
 * whether the record exists.
 */
#include "CBitmapData.h"

#include "ArchiveEncoding.h"
#include "RecordFields.h"

KV_IMPLEMENT_DYNAMIC(CBitmapData, CObject)

namespace {

constexpr const char* kTag = "CBitmapData";

} // namespace

bool CBitmapData::IsStoredIn(int fileVersion)
{
    // Version 349 has the record; 310 and 350 do not.
    return fileVersion < 350 && fileVersion != 310;
}

void CBitmapData::Serialize(CArchive& archive)
{
    if (!IsStoredIn(archive.GetFileVersion()))
        return;
    SerializeTag(archive, kTag);
    SerializeLongField(archive, Width);
    SerializeLongField(archive, Height);
    SerializeStringField(archive, BmpOutPath);
    SerializeStringField(archive, ZacOutPath);
}

int CBitmapData::GetArchiveSize(int fileVersion) const
{
    // Stays zero when Serialize would skip the record. There is no end tag to count.
    int size = 0;
    if (!IsStoredIn(fileVersion))
        return size;
    AddStringSize(size, kTag);
    AddLongSize(size);
    AddLongSize(size);
    AddStringSize(size, BmpOutPath);
    AddStringSize(size, ZacOutPath);
    return size;
}
