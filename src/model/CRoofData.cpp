/*
 * Passes one story's roof defaults to or from an archive: the tag, the kind, the sizes, the
 * material codes and an end tag. Storing and counting walk the same two tables, whose order is the
 * stored order.
 */
#include "CRoofData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "RecordFields.h"

namespace {

constexpr const char* kTag = "CRoofData";

constexpr double CRoofData::*kSizes[] = {&CRoofData::BaseHeight, &CRoofData::RoofThick,
                                         &CRoofData::RoofEaveWidth, &CRoofData::RoofTumaEaveWidth,
                                         &CRoofData::RoofGrad};

// Each part has its OGL code before its REN code. The slope's defaults are 2 << 16 plus 13633 and
// 3 << 16 plus 13633.
constexpr int CRoofData::*kMaterials[] = {&CRoofData::SlopeOGL, &CRoofData::SlopeREN, &CRoofData::RidgeOGL,
                                          &CRoofData::RidgeREN, &CRoofData::EaveOGL,  &CRoofData::EaveREN};

} // namespace

void CRoofData::Serialize(CArchive& archive)
{
    SerializeTag(archive, kTag);
    SerializeLongField(archive, Kind);
    for (auto field : kSizes)
        SerializeDoubleField(archive, this->*field);
    for (auto field : kMaterials)
        SerializeLongField(archive, this->*field);
    SerializeEndTag(archive, kTag);
}

int CRoofData::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    AddLongSize(size);
    for (size_t i = 0; i < std::size(kSizes); ++i)
        AddDoubleSize(size);
    for (size_t i = 0; i < std::size(kMaterials); ++i)
        AddLongSize(size);
    AddStringSize(size, "END");
    return size;
}
