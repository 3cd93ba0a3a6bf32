/*
 * Reads and writes the chimney defaults as a tag, five doubles and two longs, and turns the
 * rotation of older files into the current sense while loading.
 */
#include "CChimneyData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "GeometryFunctions.h"
#include "RecordFields.h"

#include <numbers>

KV_IMPLEMENT_DYNAMIC(CChimneyData, CObject)

namespace {

constexpr const char* kTag = "CChimneyData";
constexpr int kFirstFormatWithCurrentRotation = 357;

} // namespace

void CChimneyData::Serialize(CArchive& archive)
{
    SerializeTag(archive, kTag);
    SerializeDoubleField(archive, Width);
    SerializeDoubleField(archive, Height);
    SerializeDoubleField(archive, Depth);
    SerializeDoubleField(archive, Rotate);
    SerializeDoubleField(archive, Thick);
    SerializeLongField(archive, OpenGLMaterial);
    SerializeLongField(archive, LImageMaterial);
    if (archive.IsLoading() && archive.GetFileVersion() < kFirstFormatWithCurrentRotation) {
        // A stored π/2 becomes 3π/2. A stored 0 becomes 2π, which the normalising step brings back
        // to 0.
        Rotate = 2.0 * std::numbers::pi - Rotate;
        NormalizeRadian(Rotate);
    }
}

int CChimneyData::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    // Width, height, depth, rotation and thickness; the two longs after them are the materials.
    for (int i = 0; i < 5; ++i)
        AddDoubleSize(size);
    AddLongSize(size);
    AddLongSize(size);
    return size;
}
