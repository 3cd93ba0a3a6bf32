/*
 * Stores, copies and looks up a plan's display switches, which are plain ints. One table of member
 * pointers, in stored order, drives Copy, Serialize and GetArchiveSize, so the three stay in step.
 * The compass switch stands outside the table because a loaded file may lack it.
 */
#include "CDispData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "RecordFields.h"

KV_IMPLEMENT_SERIAL(CDispData, CObject, 3)

namespace {

constexpr const char* kTag = "CDispData";

// The switches stored before the compass switch, in stored order.
constexpr int CDispData::*kLeadingSwitches[] = {
    &CDispData::DisplayRoom,     &CDispData::DisplayWall,    &CDispData::DisplayPost,
    &CDispData::DisplayFixture,  &CDispData::DisplayOpening, &CDispData::Reserved,
    &CDispData::DisplayLowFloor, &CDispData::DisplayLowRoof, &CDispData::DisplayCurFloor,
    &CDispData::DisplayCurRoof,  &CDispData::DisplayUpFloor,
};

// Element type codes that have a switch of their own.
enum ElementType {
    kRoomType = 4,
    kWallType = 5,
    kPostType = 6,
    kFittingType = 7,
    kFixtureType = 8,
    kCompassType = 25,
};

} // namespace

void CDispData::Copy(const CDispData& other)
{
    for (auto field : kLeadingSwitches)
        this->*field = other.*field;
    DisplayCompass = other.DisplayCompass;
}

int CDispData::IsTypeShown(int elementType) const
{
    switch (elementType) {
    case kRoomType:
        return DisplayRoom;
    case kWallType:
        return DisplayWall;
    case kPostType:
        return DisplayPost;
    // Code 7 shares the opening switch, so switching openings off hides these elements too.
    case kFittingType:
        return DisplayOpening;
    case kFixtureType:
        return DisplayFixture;
    case kCompassType:
        return DisplayCompass;
    default:
        return 1;
    }
}

void CDispData::Serialize(CArchive& archive)
{
    SerializeTag(archive, kTag);
    for (auto field : kLeadingSwitches)
        SerializeLongField(archive, this->*field);
    // Storing writes the field whatever the version. Nothing may be read for a file without it, or
    // all later fields would be read one place off.
    if (archive.IsStoring() || HasFormat350Fields(archive.GetFileVersion()))
        SerializeLongField(archive, DisplayCompass);
    else
        DisplayCompass = 1;
}

int CDispData::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    // The extra long is the compass switch, which is written on every store: 11 + 1 = 12.
    for (size_t i = 0; i < std::size(kLeadingSwitches) + 1; ++i)
        AddLongSize(size);
    return size;
}
