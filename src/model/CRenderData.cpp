/*
 * Copies, stores and counts the render settings through tables of member pointers, so that each
 * switch is listed once for all three uses. An entry's place in a table is also its place in the
 * record, so moving or inserting one changes the stored format.
 */
#include "CRenderData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "RecordFields.h"

KV_IMPLEMENT_SERIAL(CRenderData, CObject, 3)

namespace {

constexpr const char* kTag = "CRenderData";

// The ten switches after the view angle, in stored order.
constexpr int CRenderData::*kSwitches[] = {
    &CRenderData::Compass,  &CRenderData::RendType,    &CRenderData::CameraType,  &CRenderData::ModelType,
    &CRenderData::ViewType, &CRenderData::FixtureMode, &CRenderData::FittingMode, &CRenderData::Exterior,
    &CRenderData::Alias,    &CRenderData::Roll,
};

// Kept apart from the switches because they are stored as doubles and Copy() must leave them out.
constexpr double CRenderData::*kFactors[] = {&CRenderData::TexAmb, &CRenderData::TexDif,
                                             &CRenderData::TexSpc};

} // namespace

void CRenderData::Copy(const CRenderData& other)
{
    ViewAngle = other.ViewAngle;
    for (auto field : kSwitches)
        this->*field = other.*field;
}

void CRenderData::Serialize(CArchive& archive)
{
    SerializeTag(archive, kTag);
    SerializeDoubleField(archive, ViewAngle);
    for (auto field : kSwitches)
        SerializeLongField(archive, this->*field);
    // The factors come last in the record, after the view angle and the switches.
    for (auto field : kFactors)
        SerializeDoubleField(archive, this->*field);
}

int CRenderData::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    AddDoubleSize(size);
    for (size_t i = 0; i < std::size(kSwitches); ++i)
        AddLongSize(size);
    for (size_t i = 0; i < std::size(kFactors); ++i)
        AddDoubleSize(size);
    return size;
}
