#include "CDrawMeasure.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellPolySelect.h"
#include "RecordFields.h"

KV_IMPLEMENT_SERIAL(CDrawMeasure, CDrawnFigure, 3)

namespace {

constexpr int kWallFirstFormat = 353;

} // namespace

void CDrawMeasure::Serialize(CArchive& archive)
{
    serializeOwnPart(archive);
    CArchiBaseEx::Serialize(archive);
}

void CDrawMeasure::serializeOwnPart(CArchive& archive)
{
    SerializeTag(archive, kRecordTag);
    int32_t size = archive.IsStoring() ? ownPartSize() : 0;
    SerializeLongField(archive, size);
    SerializeFontFields(archive, m_font);
    serializeLineAttributes(archive);
    SerializeLongField(archive, m_attributes.markSize);
    SerializeLongField(archive, orientation);
    SerializeLongField(archive, side);
    SerializeLongField(archive, overallFlag);
    SerializeDoubleField(archive, overallOffset);
    SerializeDoubleField(archive, headLength);
    SerializeDoubleField(archive, footLength);
    SerializeLongField(archive, m_visibility.planDisplay);
    SerializeLongField(archive, m_visibility.storyDisplay);
    SerializeLongField(archive, m_visibility.creationMode);
    if (archive.IsStoring() || archive.GetFileVersion() >= kWallFirstFormat)
        SerializeLongField(archive, m_attributes.wallFirst);
    SerializeEndTag(archive, kRecordTag);
}

int CDrawMeasure::ownPartSize()
{
    int size = FontFieldsSize(m_font) + 6 * 4 + 3 * 4 + 3 * 8 + 3 * 4 + 4;
    AddStringSize(size, "END");
    return size + CArchiBaseEx::GetArchiveSize();
}

int CDrawMeasure::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kRecordTag);
    AddLongSize(size);
    return size + ownPartSize();
}

int CDrawMeasure::GetType()
{
    return kTypeDimension;
}

void CDrawMeasure::GetFullExtents(CVector2F& maximum, CVector2F& minimum)
{
    CArchiBase::GetExtents(minimum, maximum);
    for (auto position = GetHeadChildPosition(); position;) {
        CVector2F childMin;
        CVector2F childMax;
        GetNextChild(position)->GetExtents(childMin, childMax);
        TakeInPoint(minimum, maximum, childMin);
        TakeInPoint(minimum, maximum, childMax);
    }
}

CCellCompo* CDrawMeasure::BuildShape()
{
    m_pDisplayGroup->RemoveAll();
    if (m_pOutline->GetCount() < 2)
        return m_pDisplayGroup.get();
    CVector2F minimum;
    CVector2F maximum;
    GetFullExtents(maximum, minimum);
    auto frame = std::make_unique<CCellPolySelect>();
    for (const CVector2F& corner : {CVector2F(0, 0), CVector2F(0, 1), CVector2F(1, 1), CVector2F(1, 0)})
        frame->Points.Add(corner);
    m_pDisplayGroup->AddChild(std::move(frame));
    m_pDisplayGroup->SetSize(maximum - minimum, 1);
    m_pDisplayGroup->SetOrigin(minimum);
    rebuildLivingChildren();
    return m_pDisplayGroup.get();
}

bool CDrawMeasure::ContainsPolyline(CPolylist2F* list)
{
    if (!list)
        return false;
    CVector2F minimum;
    CVector2F maximum;
    GetFullExtents(maximum, minimum);
    CPolylist2F box;
    box.AddPoint(minimum.x, minimum.y);
    box.AddPoint(maximum.x, minimum.y);
    box.AddPoint(maximum.x, maximum.y);
    box.AddPoint(minimum.x, maximum.y);
    return box.ContainsPolyline(*list, kRelationTolerance);
}

std::unique_ptr<CArchiBase> CDrawMeasure::Clone()
{
    auto copy = std::make_unique<CDrawMeasure>(*this);
    addChildClonesTo(*copy);
    return copy;
}
