/*
 * Stores a loaded drawing's camera records as a tag, a count and seven doubles per record,
 * followed by the base element's own data. GetArchiveSize adds up the same fields in the same
 * order, so a change to one method needs the same change in the other.
 */
#include "CCamera.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CArchiveException.h"

namespace {
const char* const kCameraTag = "CCamera";
// Seven doubles of 8 bytes each make 56 bytes, so a count of 100 needs at least 5600 bytes left in
// the archive.
constexpr uint64_t kRecordBytes = 7 * 8;
} // namespace

KV_IMPLEMENT_SERIAL(CCamera, CArchiBase, 3)

void CCamera::GetCameraRecord(CameraRecord& record, int index)
{
    if (index >= 0 && index < GetCameraCount())
        record = m_records[static_cast<size_t>(index)];
}

void CCamera::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        ArchiveWriteString(archive, kCameraTag);
        int32_t count = GetCameraCount();
        ArchiveWriteLong(archive, &count);
        for (const CameraRecord& record : m_records)
            for (const double& value : record)
                ArchiveWriteDouble(archive, &value);
    } else {
        ArchiveCheckTag(archive, kCameraTag);
        int32_t count = 0;
        ArchiveReadLong(archive, &count);
        // A count the rest of the file cannot hold comes from damage.
        if (count > 0 && static_cast<uint64_t>(count) * kRecordBytes > archive.Remaining())
            throw CArchiveException(CArchiveException::badIndex, kCameraTag);
        // Records are appended to those already held; a zero or negative count reads none.
        for (int32_t i = 0; i < count; ++i) {
            CameraRecord record{};
            for (double& value : record)
                ArchiveReadDouble(archive, &value);
            m_records.push_back(record);
        }
    }
    CArchiBase::Serialize(archive);
}

int CCamera::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kCameraTag);
    AddLongSize(size);
    for (size_t i = 0; i < m_records.size() * 7; ++i)
        AddDoubleSize(size);
    return size + CArchiBase::GetArchiveSize();
}
