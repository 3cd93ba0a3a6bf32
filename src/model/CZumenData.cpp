/*
 * Fills a property record with today's date and carries it through an archive as a tag followed by
 * its fields in one fixed order. Serialize runs one field list for both storing and loading, and
 * GetArchiveSize adds up the same fields without an archive. A field added, dropped or moved in
 * one must be changed in the other as well, or the size no longer fits the record.
 */
#include "CZumenData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "RecordFields.h"

#include <chrono>

namespace {

constexpr const char* kTag = "CZumenData";

} // namespace

CZumenData::CZumenData()
{
    using namespace std::chrono;
    // The clock's time is cut to whole days first, because a calendar date can only be made from a
    // day count.
    const year_month_day today{floor<days>(system_clock::now())};
    CreatedYear = UpdatedYear = static_cast<int>(today.year());
    CreatedMonth = UpdatedMonth = static_cast<int>(static_cast<unsigned>(today.month()));
    CreatedDay = UpdatedDay = static_cast<int>(static_cast<unsigned>(today.day()));
}

void CZumenData::serializeTag(CArchive& archive)
{
    if (archive.IsStoring()) {
        ArchiveWriteString(archive, kTag);
        return;
    }
    std::string tag;
    ArchiveReadString(archive, tag);
    if (tag != kTag)
        throw CArchiveException(CArchiveException::badIndex, tag);
}

void CZumenData::Serialize(CArchive& archive)
{
    serializeTag(archive);
    for (std::string* text : {&PropertyName, &PostalCode, &Location, &ZoningDistrict})
        SerializeStringField(archive, *text);
    for (int* number :
         {&CreatedYear, &CreatedMonth, &CreatedDay, &UpdatedYear, &UpdatedMonth, &UpdatedDay, &Floors})
        SerializeLongField(archive, *number);
    for (double* area : {&FirstFloorArea, &TotalFloorArea, &SiteArea})
        SerializeDoubleField(archive, *area);
    for (std::string* text : {&Type, &Structure, &Use, &Telephone})
        SerializeStringField(archive, *text);
}

int CZumenData::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    for (const std::string* text : {&PropertyName, &PostalCode, &Location, &ZoningDistrict})
        AddStringSize(size, *text);
    // Seven numbers: two dates of three parts each, and Floors.
    for (int i = 0; i < 7; ++i)
        AddLongSize(size);
    for (int i = 0; i < 3; ++i)
        AddDoubleSize(size);
    for (const std::string* text : {&Type, &Structure, &Use, &Telephone})
        AddStringSize(size, *text);
    return size;
}
