#include "CDrawMeasure.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellPolySelect.h"
#include "CDrawLine.h"
#include "CDrawText.h"
#include "IDrawMeasureDlg.h"
#include "ModelServices.h"
#include "RecordFields.h"

KV_IMPLEMENT_SERIAL(CDrawMeasure, CDrawnFigure, 3)

namespace {

constexpr int kWallFirstFormat = 353;
constexpr const char* kLineName = "直線";
constexpr const char* kTextNamePrefix = "文字：";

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

std::unique_ptr<CPropertyDlg> CDrawMeasure::CreatePropertyDlg()
{
    std::unique_ptr<IDrawMeasureDlg> dialog = ModelServices::Get().CreateDrawMeasureDlg();
    if (!dialog)
        return nullptr;
    dialog->SetValues(orientation, headLength, footLength, overallOffset, overallFlag);
    loadLineStyle(*dialog, m_attributes.markSize);
    dialog->SetFont(m_font);
    for (auto position = GetHeadChildPosition(); position;) {
        CArchiBase* child = GetNextChild(position);
        if (child->GetType() == kTypeText)
            dialog->AddText(static_cast<CDrawText*>(child)->GetText());
    }
    return dialog;
}

bool CDrawMeasure::ApplyPropertyDlg(CPropertyDlg* dialog)
{
    auto* measureDialog = dynamic_cast<IDrawMeasureDlg*>(dialog);
    if (!measureDialog)
        return false;
    takeLineStyle(*measureDialog);
    measureDialog->GetValues(headLength, footLength, overallOffset, overallFlag);
    m_font = measureDialog->GetFont();
    RebuildChildren(*measureDialog);
    return true;
}

CVector2F CDrawMeasure::offsetPoint(const CVector2F& point, double d) const
{
    const double signedDistance = side == 0 ? d : -d;
    if (orientation == 0)
        return CVector2F(point.x, point.y + signedDistance);
    return CVector2F(point.x + signedDistance, point.y);
}

void CDrawMeasure::addLine(const CVector2F& from, const CVector2F& to, bool withMarks)
{
    auto line = std::make_unique<CDrawLine>();
    line->AddPoint(std::make_unique<CVector2F>(from));
    line->AddPoint(std::make_unique<CVector2F>(to));
    line->SetName(kLineName);
    line->SetStory(GetStory());
    line->Visibility() = m_visibility;
    LineAttributes& attributes = line->Attributes();
    attributes = m_attributes;
    attributes.wallFirst = 0;
    if (!withMarks)
        attributes.startKind = attributes.endKind = 0;
    line->AddStartArrow();
    line->AddEndArrow();
    AddChild(std::move(line));
}

void CDrawMeasure::addTexts(const IDrawMeasureDlg& dialog, const std::vector<CVector2F>& points)
{
    const int count = static_cast<int>(points.size());
    const double halfHeight = m_font.TextHeight / 2.0;
    for (int index = 0; index < count; ++index) {
        const std::string text = dialog.GetText(index);
        if (text.empty())
            break;
        const bool overall = index == count - 1;
        const CVector2F& a = overall ? points.front() : points[static_cast<size_t>(index)];
        const CVector2F& b = overall ? points.back() : points[static_cast<size_t>(index) + 1];
        CVector2F position((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
        if (orientation == 0)
            position.y += halfHeight;
        else
            position.x -= halfHeight;
        if (overall)
            position = offsetPoint(position, overallOffset);

        auto child = std::make_unique<CDrawText>();
        child->SetSinglePoint(&position);
        child->SetText(text);
        child->Font() = m_font;
        if (orientation == 1)
            child->Font().Rotate += 90.0;
        child->Visibility() = m_visibility;
        child->SetName(kTextNamePrefix + text);
        child->SetStory(GetStory());
        if (overall && !overallFlag)
            child->SetErasedRaw(true);
        AddChild(std::move(child));
    }
}

void CDrawMeasure::RebuildChildren(const IDrawMeasureDlg& dialog)
{
    DeleteAllChildren();
    const std::vector<CVector2F> points = m_pOutline->Values();
    const size_t count = points.size();
    if (count < 2)
        return;
    for (size_t i = 0; i + 1 < count; ++i)
        addLine(points[i], points[i + 1], true);
    if (overallFlag)
        addLine(offsetPoint(points.front(), overallOffset), offsetPoint(points.back(), overallOffset), true);
    for (size_t i = 0; i < count; ++i) {
        const bool end = i == 0 || i + 1 == count;
        const double reach = headLength + (overallFlag && end ? overallOffset : 0.0);
        addLine(offsetPoint(points[i], reach), offsetPoint(points[i], -footLength), false);
    }
    addTexts(dialog, points);
}
