/*
 * Passes the roof foot's defaults to or from an archive as a tag, one double and three ints, with
 * no end tag, and counts the same fields for the archive size.
 */
#include "CRFixtureData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "RecordFields.h"

KV_IMPLEMENT_DYNAMIC(CRFixtureData, CObject)

namespace {

constexpr const char* kTag = "CRFixtureData";

} // namespace

void CRFixtureData::Serialize(CArchive& archive)
{
    SerializeTag(archive, kTag);
    SerializeDoubleField(archive, FootWidth);
    SerializeLongField(archive, FootExistence);
    SerializeLongField(archive, FootOpenGLMaterial);
    SerializeLongField(archive, FootLImageMaterial);
}

int CRFixtureData::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    AddDoubleSize(size);
    for (int i = 0; i < 3; ++i)
        AddLongSize(size);
    return size;
}
