#include "CDrawText.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellPolySelect.h"
#include "CCellText.h"
#include "CDrawContext.h"
#include "Cp932.h"
#include "IDrawTextDlg.h"
#include "ModelServices.h"
#include "RecordFields.h"

#include <cmath>
#include <numbers>

KV_IMPLEMENT_SERIAL(CDrawText, CArchiBase, 3)

namespace {

// The vertical flag came with format 350 (and the interim 310).
bool HasVerticalFlag(int fileVersion)
{
    return HasFormat350Fields(fileVersion);
}

} // namespace

void CDrawText::Serialize(CArchive& archive)
{
    serializeOwnPart(archive);
    CArchiBase::Serialize(archive);
}

void CDrawText::serializeOwnPart(CArchive& archive)
{
    SerializeTag(archive, kRecordTag);
    int32_t size = archive.IsStoring() ? ownPartSize() : 0;
    SerializeLongField(archive, size);
    SerializeStringField(archive, m_strText);
    SerializeFontFields(archive, m_font);
    SerializeLongField(archive, m_visibility.planDisplay);
    SerializeLongField(archive, m_visibility.storyDisplay);
    SerializeLongField(archive, m_visibility.creationMode);
    if (archive.IsStoring() || HasVerticalFlag(archive.GetFileVersion()))
        SerializeLongField(archive, m_nVertical);
    SerializeEndTag(archive, kRecordTag);
}

// The bytes after the size integer: own fields, "END" and the element record.
int CDrawText::ownPartSize()
{
    int size = 0;
    AddStringSize(size, m_strText);
    size += FontFieldsSize(m_font);
    for (int i = 0; i < 4; ++i)
        AddLongSize(size);
    AddStringSize(size, "END");
    return size + CArchiBase::GetArchiveSize();
}

int CDrawText::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kRecordTag);
    AddLongSize(size);
    return size + ownPartSize();
}

int CDrawText::GetType()
{
    return kTypeText;
}

int CDrawText::GetSavePass()
{
    return 1;
}

std::array<CVector2F, 4> CDrawText::TextBoxCorners()
{
    const CVector2F centre = m_pOutline->IsEmpty() ? CVector2F() : *m_pOutline->GetAt(0);
    const double w = Cp932::CellCount(m_strText) * m_font.TextWidth / 2.0;
    const double h = m_font.TextHeight / 2.0;
    const double angle = m_font.Rotate * std::numbers::pi / 180.0;
    std::array<CVector2F, 4> corners = {
        CVector2F(centre.x - w, centre.y - h), CVector2F(centre.x - w, centre.y + h),
        CVector2F(centre.x + w, centre.y + h), CVector2F(centre.x + w, centre.y - h)};
    for (auto& corner : corners)
        corner = corner.RotateAbout(centre, angle);
    return corners;
}

CCellCompo* CDrawText::BuildShape()
{
    m_pDisplayGroup->RemoveAll();
    if (m_pOutline->IsEmpty())
        return m_pDisplayGroup.get();
    const CVector2F centre = *m_pOutline->GetAt(0);
    const auto corners = TextBoxCorners();
    CVector2F minimum = corners[0];
    CVector2F maximum = corners[0];
    for (const auto& corner : corners)
        TakeInPoint(minimum, maximum, corner);
    const CVector2F size = maximum - minimum;

    auto select = std::make_unique<CCellPolySelect>();
    for (const auto& corner : corners)
        select->Points.Add(UnitBoxPoint(corner, centre, size));
    auto text = std::make_unique<CCellText>();
    text->Font = m_font;
    // Texts always lie on the plan's own background.
    text->Font.BackColor = CDrawContext::Current().m_clrPlanBack;
    text->SetText(m_strText);

    m_pDisplayGroup->AddChild(std::move(select));
    m_pDisplayGroup->AddChild(std::move(text));
    m_pDisplayGroup->SetSize(size, 1);
    m_pDisplayGroup->SetOrigin(centre);
    return m_pDisplayGroup.get();
}

bool CDrawText::ContainsPolyline(CPolylist2F* list)
{
    if (!list || m_pOutline->IsEmpty())
        return false;
    CPolylist2F box;
    for (const auto& corner : TextBoxCorners())
        box.AddPoint(corner.x, corner.y);
    return box.ContainsPolyline(*list, kRelationTolerance);
}

std::unique_ptr<CArchiBase> CDrawText::Clone()
{
    return std::make_unique<CDrawText>(*this);
}

void CDrawText::SetText(const std::string& text)
{
    m_strText = text;
}

std::string CDrawText::GetText()
{
    return m_strText;
}

void CDrawText::GetFont(CFontData& out)
{
    const COLORREF frameColour = out.TextFrmColor;
    out = m_font;
    out.TextFrmColor = frameColour;
    out.RotateOn = 1;
}

void CDrawText::GetTextExtents(CViewTransform& view, CVector2F& minimum, CVector2F& maximum)
{
    minimum = CVector2F(10000000.0, 10000000.0);
    maximum = CVector2F(-10000000.0, -10000000.0);
    GetShapeExtents(minimum, maximum, &view, CVector2F(), 0);
}

std::unique_ptr<CPropertyDlg> CDrawText::CreatePropertyDlg()
{
    std::unique_ptr<IDrawTextDlg> dialog = ModelServices::Get().CreateDrawTextDlg();
    if (!dialog)
        return nullptr;
    dialog->SetText(m_strText, m_font);
    dialog->SetMode(m_visibility.storyDisplay, m_visibility.planDisplay);
    dialog->m_nInputMode = 1;
    dialog->m_nCaptionMode = IDrawTextDlg::kPropertyCaption;
    dialog->m_nVertical = m_nVertical;
    return dialog;
}

bool CDrawText::ApplyPropertyDlg(CPropertyDlg* dialog)
{
    auto* textDialog = dynamic_cast<IDrawTextDlg*>(dialog);
    if (!textDialog)
        return false;
    textDialog->GetText(m_strText, m_font);
    textDialog->GetMode(m_visibility.storyDisplay, m_visibility.planDisplay);
    m_nVertical = textDialog->m_nVertical;
    return true;
}
