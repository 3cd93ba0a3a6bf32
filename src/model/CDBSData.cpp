/*
 * Copies grid settings and stores them as a tag, the display value and four doubles. The mode
 * never enters the file, so loading fills it from the current settings and GetArchiveSize leaves
 * it out.
 */
#include "CDBSData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CSettingsHost.h"
#include "RecordFields.h"

KV_IMPLEMENT_SERIAL(CDBSData, CObject, 3)

namespace {

constexpr const char* kTag = "CDBSData";

} // namespace

CDBSData::CDBSData(const CDBSData& other) : CObject(other)
{
    Copy(other);
}

CDBSData& CDBSData::operator=(const CDBSData& other)
{
    Copy(other);
    return *this;
}

// The copy constructor and assignment both come here, so a new field must be added to this list or
// copies will lack it.
void CDBSData::Copy(const CDBSData& other)
{
    Display = other.Display;
    Start = other.Start;
    Step = other.Step;
    Mode = other.Mode;
}

void CDBSData::Serialize(CArchive& archive)
{
    SerializeTag(archive, kTag);
    SerializeLongField(archive, Display);
    SerializeDoubleField(archive, Start.x);
    SerializeDoubleField(archive, Start.y);
    SerializeDoubleField(archive, Step.x);
    SerializeDoubleField(archive, Step.y);
    if (archive.IsLoading())
        Mode = CSettingsHost::Current().GetDBSData().Mode;
}

int CDBSData::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    AddLongSize(size);
    for (int i = 0; i < 4; ++i)
        AddDoubleSize(size);
    return size;
}
