/*
 * Stores or loads single record fields, with the archive's direction choosing the branch. One call
 * sequence therefore serves both saving and loading, which keeps the field order of the two the
 * same. The encoding itself is left to the ArchiveEncoding functions.
 */
#include "RecordFields.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CArchiveException.h"

namespace {

constexpr const char* kEndTag = "END";

} // namespace

void SerializeLongField(CArchive& archive, int32_t& value)
{
    if (archive.IsStoring())
        ArchiveWriteLong(archive, &value);
    else
        ArchiveReadLong(archive, &value);
}

void SerializeLongField(CArchive& archive, uint32_t& value)
{
    if (archive.IsStoring())
        ArchiveWriteLong(archive, &value);
    else
        ArchiveReadLong(archive, &value);
}

void SerializeDoubleField(CArchive& archive, double& value)
{
    if (archive.IsStoring())
        ArchiveWriteDouble(archive, &value);
    else
        ArchiveReadDouble(archive, &value);
}

void SerializeStringField(CArchive& archive, std::string& value)
{
    if (archive.IsStoring()) {
        ArchiveWriteString(archive, value);
        return;
    }
    // A result of 0 is taken as the end of the stream and raised here, so the caller has no return
    // value to check.
    if (ArchiveReadString(archive, value) == 0)
        throw CArchiveException(CArchiveException::endOfFile, archive.GetName());
}

void SerializeTag(CArchive& archive, const std::string& tag)
{
    if (archive.IsStoring())
        ArchiveWriteString(archive, tag);
    else
        ArchiveCheckTag(archive, tag);
}

void SerializeEndTag(CArchive& archive, const std::string& recordTag)
{
    // recordTag is not written; it serves only the check on loading.
    if (archive.IsStoring())
        ArchiveWriteString(archive, kEndTag);
    else
        ArchiveCheckEnd(archive, recordTag);
}

bool HasFormat350Fields(int fileVersion)
{
    // Not a plain threshold: 310 and 350 pass, 349 does not.
    return fileVersion >= 350 || fileVersion == 310;
}
