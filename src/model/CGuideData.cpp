/*
 * Gives the guide kinds their starting display and colour, and runs saving and loading through one
 * field sequence, which GetArchiveSize must match.
 */
#include "CGuideData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "RecordFields.h"

KV_IMPLEMENT_SERIAL(CGuideData, CObject, 3)

namespace {

constexpr const char* kTag = "CGuideData";
// A COLORREF keeps blue in its high byte, so this is blue, not red.
constexpr int kDefaultColor = 0xFF0000;

} // namespace

CGuideData::CGuideData()
{
    Display.fill(kShown);
    Color.fill(kDefaultColor);
}

void CGuideData::SetAllFlags(int display)
{
    Display.fill(display);
}

void CGuideData::Serialize(CArchive& archive)
{
    SerializeTag(archive, kTag);
    for (int kind = 0; kind < kKindCount; ++kind) {
        SerializeLongField(archive, Display[kind]);
        SerializeLongField(archive, Color[kind]);
    }
    SerializeLongField(archive, SnapOnLine);
    SerializeLongField(archive, SnapCross);
    SerializeLongField(archive, SnapGrid);
    SerializeLongField(archive, SnapArea);
}

int CGuideData::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    // A display and a colour per kind, then four snap values: 2 * 8 + 4 = 20 longs.
    for (int i = 0; i < 2 * kKindCount + 4; ++i)
        AddLongSize(size);
    return size;
}
