#include "CDrawMark.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellArc.h"
#include "CCellCompo.h"
#include "GeometryFunctions.h"
#include "LOGBRUSH.h"
#include "ModelServices.h"
#include "RecordFields.h"

#include <numbers>

KV_IMPLEMENT_SERIAL(CDrawMark, CArchiBase, 3)

void CDrawMark::Serialize(CArchive& archive)
{
    SerializeTag(archive, kRecordTag);
    int32_t size = archive.IsStoring() ? ownPartSize() : 0;
    SerializeLongField(archive, size);
    SerializeLongField(archive, lineType);
    SerializeLongField(archive, widthCode);
    SerializeLongField(archive, colour);
    SerializeLongField(archive, markSize);
    SerializeLongField(archive, endFlag);
    SerializeLongField(archive, kind);
    SerializeDoubleField(archive, angle);
    SerializeLongField(archive, visibility.planDisplay);
    SerializeLongField(archive, visibility.storyDisplay);
    SerializeLongField(archive, visibility.creationMode);
    SerializeEndTag(archive, kRecordTag);
    CArchiBase::Serialize(archive);
}

int CDrawMark::ownPartSize()
{
    int size = 0;
    for (int i = 0; i < 9; ++i)
        AddLongSize(size);
    AddDoubleSize(size);
    AddStringSize(size, "END");
    return size + CArchiBase::GetArchiveSize();
}

int CDrawMark::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kRecordTag);
    AddLongSize(size);
    return size + ownPartSize();
}

int CDrawMark::GetType()
{
    return kTypeMark;
}

int CDrawMark::GetSavePass()
{
    return 1;
}

CCellCompo* CDrawMark::BuildShape()
{
    m_pDisplayGroup->RemoveAll();
    if (m_pOutline->IsEmpty())
        return m_pDisplayGroup.get();
    if (kind == kOpenArrow || kind == kFilledArrow)
        buildArrowhead();
    else if (kind == kDot)
        buildDot();
    return m_pDisplayGroup.get();
}

void CDrawMark::buildArrowhead()
{
    const CVector2F arrow = ModelServices::Get().GetArrowSize();
    const bool filled = kind == kFilledArrow;
    auto head = std::make_unique<CCellPoly>();
    head->Pen = MakePen(PS_SOLID, WidthCodePixels(widthCode), colour);
    head->Brush = MakeSolidBrush(colour);
    head->Rop = 13;
    head->Close = filled;
    head->Fill = filled;
    head->Solid = filled;
    const CVector2F tip;
    for (const CVector2F& p : {CVector2F(arrow.x, -arrow.y), CVector2F(), CVector2F(arrow.x, arrow.y)})
        head->Points.Add(p.RotateAbout(tip, angle));
    // A unit size keeps the points as millimetre offsets from the tip.
    m_pDisplayGroup->SetOrigin(CVector2F());
    m_pDisplayGroup->AddChild(std::move(head));
    m_pDisplayGroup->SetSize(CVector2F(1.0, 1.0), 1);
    m_pDisplayGroup->SetOrigin(*m_pOutline->GetAt(0));
}

void CDrawMark::buildDot()
{
    auto dot = std::make_unique<CCellArc>();
    dot->Pen = MakePen(PS_SOLID, WidthCodePixels(widthCode), colour);
    dot->Brush = MakeSolidBrush(colour);
    dot->Rop = 13;
    dot->Close = true;
    dot->Fill = true;
    dot->Solid = true;
    dot->SetAngles(0.0, 360.0, nullptr, nullptr);
    m_pDisplayGroup->SetOrigin(CVector2F());
    m_pDisplayGroup->AddChild(std::move(dot));
    m_pDisplayGroup->SetSize(ModelServices::Get().GetDotSize(), 1);
    m_pDisplayGroup->SetOrigin(*m_pOutline->GetAt(0));
}

std::unique_ptr<CArchiBase> CDrawMark::Clone()
{
    return std::make_unique<CDrawMark>(*this);
}

bool CDrawMark::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                          const CVector2F& scale)
{
    for (auto& point : *m_pOutline) {
        point->x = (point->x - sourceOrigin.x) * scale.x + targetOrigin.x;
        point->y = (point->y - sourceOrigin.y) * scale.y + targetOrigin.y;
    }
    m_pOutline->RecomputeCorners();
    return true;
}

void CDrawMark::Rotate(const CVector2F& centre, double turn)
{
    angle += turn;
    NormalizeRadian(angle);
    CArchiBase::Rotate(centre, turn);
}

void CDrawMark::MirrorHorizontal(const CVector2F& point)
{
    CArchiBase::MirrorHorizontal(point);
    angle = 2.0 * std::numbers::pi - angle;
    NormalizeRadian(angle);
}

void CDrawMark::MirrorVertical(const CVector2F& point)
{
    CArchiBase::MirrorVertical(point);
    angle = std::numbers::pi - angle;
    NormalizeRadian(angle);
}
