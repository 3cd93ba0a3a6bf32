/*
 * Stores, draws and fits one guide line, which is defined by the first two outline points.
 * FitToFrame can recolour the line and move its ends to the frame edges; BuildShape turns the
 * current points and colour into a display primitive. Neither calls the other, so a caller that
 * refits a line has to rebuild its shape afterwards.
 */
#include "CAssist.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellPrim.h"
#include "CGuideData.h"
#include "CRect2F.h"
#include "GeometryFunctions.h"
#include "RecordFields.h"

KV_IMPLEMENT_SERIAL(CAssist, CArchiBase, 3)

void CAssist::Serialize(CArchive& archive)
{
    SerializeTag(archive, kRecordTag);
    SerializeLongField(archive, m_nKind);
    SerializeLongField(archive, m_clrColor);
    SerializeEndTag(archive, kRecordTag);
    CArchiBase::Serialize(archive);
}

CPolylist2F* CAssist::GetPoints()
{
    return nullptr;
}

int CAssist::GetType()
{
    return kTypeAssistLine;
}

CCellCompo* CAssist::BuildShape()
{
    m_pDisplayGroup->RemoveAll();
    if (m_pOutline->GetCount() < 2)
        return m_pDisplayGroup.get();
    const CVector2F first = *m_pOutline->GetAt(0);
    const CVector2F second = *m_pOutline->GetAt(1);
    auto line = std::make_unique<CCellPrim>();
    line->SetType(CCellPrim::kLine);
    line->Pen = MakePen(PS_DASHDOT, 1, m_clrColor);
    line->Rop = 13;
    line->SetStartFromPoints(first, second);
    const CVector2F minimum(std::min(first.x, second.x), std::min(first.y, second.y));
    const CVector2F maximum(std::max(first.x, second.x), std::max(first.y, second.y));
    m_pDisplayGroup->SetOrigin(CVector2F());
    m_pDisplayGroup->AddChild(std::move(line));
    // The size is that of the bounding box and the origin is its centre: points (0, 0) and (400,
    // 200) give (400, 200) and (200, 100).
    m_pDisplayGroup->SetSize(maximum - minimum, 1);
    m_pDisplayGroup->SetOrigin((minimum + maximum) / 2.0);
    return m_pDisplayGroup.get();
}

int CAssist::GetArchiveSize()
{
    // Has to count the same tag, two longs and end tag that Serialize writes ahead of the base
    // record.
    int size = 0;
    AddStringSize(size, kRecordTag);
    AddLongSize(size);
    AddLongSize(size);
    AddStringSize(size, "END");
    return size + CArchiBase::GetArchiveSize();
}

std::unique_ptr<CArchiBase> CAssist::Clone()
{
    return std::make_unique<CAssist>(*this);
}

void CAssist::FitToFrame(const CVector2F* frameSize, const CGuideData* planGuides)
{
    // Runs before the frame check, so the colour changes even without a frame size. A kind outside
    // the table keeps its old colour.
    if (planGuides && m_nKind >= 0 && m_nKind < CGuideData::kKindCount)
        m_clrColor = static_cast<COLORREF>(planGuides->Color[static_cast<size_t>(m_nKind)]);
    if (!frameSize || m_pOutline->GetCount() < 2)
        return;
    const CRect2F frame(CVector2F(0.0, 0.0), *frameSize);
    CVector2F first;
    CVector2F second;
    // Unless the line meets the frame in two points, the outline stays as it was.
    if (IntersectLineRect(*m_pOutline->GetAt(0), *m_pOutline->GetAt(1), frame, first, second) == 2)
        replaceOutlinePoints({first, second});
}
