/*
 * Keeps a boundary segment with its flag and two values, archives it, and draws it as a wall cell
 * plus a selection cell holding both ends. The drawing is made from the outline alone, so changing
 * the flag does not call for a new shape. Serialize and GetArchiveSize describe the same record
 * and have to change together.
 */
#include "CBound.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellPolySelect.h"
#include "CCellWall.h"
#include "CObjectEntry.h"
#include "DeviceConstants.h"

#include <algorithm>

namespace {
const char* const kBoundTag = "CBound";
const char* const kEndTag = "END";
constexpr int kErasedEntryKind = 3;
constexpr COLORREF kBoundPen = 0x00FFFF00;   // RGB(0, 255, 255)
constexpr COLORREF kBoundBrush = 0x00FF3264; // RGB(100, 50, 255)
} // namespace

KV_IMPLEMENT_SERIAL(CBound, CArchiBase, 3)

bool CBound::SetFlagFromEntry(CObjectEntry& entry)
{
    // Each call overwrites the flag: an entry of kind 3 sets it to 1, and any other kind resets it
    // to 0.
    const bool erased = entry.GetKind() == kErasedEntryKind;
    SetBoundFlag(erased ? 1 : 0);
    return erased;
}

CCellCompo* CBound::BuildShape()
{
    m_pDisplayGroup->RemoveAll();
    if (m_pOutline->GetCount() < 2)
        return m_pDisplayGroup.get();
    std::vector<CVector2F> points = m_pOutline->Values();
    // The cells use coordinates relative to the lowest x and y, and the group's origin puts them
    // back in place. For (500, 200) and (100, 600) the minimum is (100, 200), so a is (400, 0), b
    // is (0, 400) and the size is (400, 400).
    CVector2F minimum = points.front();
    for (const CVector2F& point : points)
        minimum = CVector2F(std::min(minimum.x, point.x), std::min(minimum.y, point.y));
    const CVector2F a(points[0].x - minimum.x, points[0].y - minimum.y);
    const CVector2F b(points[1].x - minimum.x, points[1].y - minimum.y);

    auto wall = std::make_unique<CCellWall>();
    wall->Pen = LOGPEN{PS_SOLID, {1, 1}, kBoundPen};
    wall->Brush = LOGBRUSH{BS_SOLID, kBoundBrush, HS_CROSS};
    wall->SetRop(R2_COPYPEN);
    wall->SetSize(CVector2F(std::max(a.x, b.x), std::max(a.y, b.y)), 1);
    wall->SetStartFromPoints(a, b);
    auto handles = std::make_unique<CCellPolySelect>();
    handles->Points.Add(a);
    handles->Points.Add(b);
    m_pDisplayGroup->AddChild(std::move(wall));
    m_pDisplayGroup->AddChild(std::move(handles));
    m_pDisplayGroup->SetOrigin(minimum);
    return m_pDisplayGroup.get();
}

void CBound::Serialize(CArchive& archive)
{
    // Both branches have to keep the same field order, with the segment's own block ahead of the
    // base record.
    if (archive.IsStoring()) {
        ArchiveWriteString(archive, kBoundTag);
        ArchiveWriteLong(archive, &m_nBoundValue);
        ArchiveWriteLong(archive, &m_bBoundFlag);
        ArchiveWriteDouble(archive, &m_dBoundValue);
        ArchiveWriteString(archive, kEndTag);
    } else {
        ArchiveCheckTag(archive, kBoundTag);
        ArchiveReadLong(archive, &m_nBoundValue);
        ArchiveReadLong(archive, &m_bBoundFlag);
        ArchiveReadDouble(archive, &m_dBoundValue);
        ArchiveCheckEnd(archive, kBoundTag);
    }
    CArchiBase::Serialize(archive);
}

int CBound::GetArchiveSize()
{
    // Counts the tag, two longs, one double and the end tag, as the storing branch writes them.
    int size = 0;
    AddStringSize(size, kBoundTag);
    AddLongSize(size);
    AddLongSize(size);
    AddDoubleSize(size);
    AddStringSize(size, kEndTag);
    return size + CArchiBase::GetArchiveSize();
}
