/*
 * Keeps, draws and stores an open line through its outline points, with arrow marks held as child
 * elements. BuildShape scales the points to the outline's box and fills the display group with a
 * visible line and a selection line. The two arrow methods pick an end point and its neighbour,
 * and addMark builds the mark from the line's attributes at that moment, so these have to be set
 * first. RotateMarks can turn the marks afterwards.
 */
#include "CDrawLine.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellPolySelect.h"
#include "CDrawMark.h"
#include "CPointPtrArray.h"
#include "CPropertyDlg.h"
#include "GeometryFunctions.h"
#include "RecordFields.h"

#include <numbers>

KV_IMPLEMENT_SERIAL(CDrawLine, CDrawnFigure, 3)

namespace {

// The wall-first flag came with format 353.
constexpr int kWallFirstFormat = 353;

} // namespace

void CDrawLine::Serialize(CArchive& archive)
{
    serializeOwnPart(archive);
    CArchiBaseEx::Serialize(archive);
}

void CDrawLine::serializeOwnPart(CArchive& archive)
{
    SerializeTag(archive, kRecordTag);
    // Written ahead of the data, so ownPartSize has to count what follows, the base part included.
    // Loading reads the number and makes no use of it.
    int32_t size = archive.IsStoring() ? ownPartSize() : 0;
    SerializeLongField(archive, size);
    serializeLineAttributes(archive);
    SerializeLongField(archive, m_attributes.markSize);
    SerializeLongField(archive, m_visibility.planDisplay);
    SerializeLongField(archive, m_visibility.storyDisplay);
    SerializeLongField(archive, m_visibility.creationMode);
    if (archive.IsStoring() || archive.GetFileVersion() >= kWallFirstFormat)
        SerializeLongField(archive, m_attributes.wallFirst);
    SerializeEndTag(archive, kRecordTag);
}

int CDrawLine::ownPartSize()
{
    int size = 10 * 4;
    AddStringSize(size, "END");
    return size + CArchiBaseEx::GetArchiveSize();
}

int CDrawLine::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kRecordTag);
    AddLongSize(size);
    return size + ownPartSize();
}

int CDrawLine::GetType()
{
    return kTypeLine;
}

CCellCompo* CDrawLine::BuildShape()
{
    m_pDisplayGroup->RemoveAll();
    if (m_pOutline->GetCount() < 2)
        return m_pDisplayGroup.get();
    auto line = std::make_unique<CCellPoly>();
    applyPen(*line);
    line->Close = false;
    auto select = std::make_unique<CCellPolySelect>();
    const CVector2F minimum = m_pOutline->minCorner;
    // For a horizontal line size.y is 0, and UnitBoxPoint and SetSize receive that as it stands.
    const CVector2F size = m_pOutline->maxCorner - minimum;
    for (const CVector2F& point : m_pOutline->Values()) {
        const CVector2F unit = UnitBoxPoint(point, minimum, size);
        line->Points.Add(unit);
        select->Points.Add(unit);
    }
    // The origin stays at zero while the children are added and sized; the group moves to its
    // place last.
    m_pDisplayGroup->SetOrigin(CVector2F());
    m_pDisplayGroup->AddChild(std::move(line));
    m_pDisplayGroup->AddChild(std::move(select));
    m_pDisplayGroup->SetSize(size, 1);
    m_pDisplayGroup->SetOrigin(minimum);
    rebuildLivingChildren();
    return m_pDisplayGroup.get();
}

std::unique_ptr<CArchiBase> CDrawLine::Clone()
{
    auto copy = std::make_unique<CDrawLine>(*this);
    addChildClonesTo(*copy);
    return copy;
}

bool CDrawLine::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                          const CVector2F& scale)
{
    transformOutline(sourceOrigin, targetOrigin, scale);
    transformChildren(sourceOrigin, targetOrigin, scale);
    CPointPtrArray points;
    for (const CVector2F& point : m_pOutline->Values())
        points.Add(point);
    // Leaves the outline in the order for which this test is false. A mirroring scale can flip the
    // order, and the points are then stored in reverse, which also changes the point AddStartArrow
    // takes as the start.
    if (IsCounterClockwisePoints(points, points.GetSize())) {
        std::vector<CVector2F> values = m_pOutline->Values();
        replaceOutlinePoints(std::vector<CVector2F>(values.rbegin(), values.rend()));
        m_pOutline->RecomputeCorners();
    }
    return true;
}

// Grows the line's own box by both corners of each child's box, so a mark that reaches past the
// line counts. A line from (0, 0) to (100, 0) with a child box from (90, -5) to (110, 5) gives (0,
// -5) to (110, 5).
void CDrawLine::GetExtents(CVector2F& minimum, CVector2F& maximum)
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

// Takes degrees, while the marks keep radians: 90 adds about 1.571. It goes down through child
// lines to their marks and passes over children of other types; the type test has to come before
// each cast.
void CDrawLine::RotateMarks(double degrees)
{
    for (auto position = GetHeadChildPosition(); position;) {
        CArchiBase* child = GetNextChild(position);
        if (child->GetType() == kTypeMark)
            static_cast<CDrawMark*>(child)->angle += degrees * std::numbers::pi / 180.0;
        else if (child->GetType() == kTypeLine)
            static_cast<CDrawLine*>(child)->RotateMarks(degrees);
    }
}

void CDrawLine::AddStartArrow()
{
    if (m_pOutline->GetCount() < 2)
        return;
    addMark(*m_pOutline->GetAt(0), *m_pOutline->GetAt(1), CDrawMark::kStartEnd, m_attributes.startKind);
}

// For the points (0, 0), (100, 0), (100, 50) the tip is (100, 50) and the inward point (100, 0);
// the start arrow uses (0, 0) and (100, 0).
void CDrawLine::AddEndArrow()
{
    const int count = m_pOutline->GetCount();
    if (count < 2)
        return;
    addMark(*m_pOutline->GetAt(count - 1), *m_pOutline->GetAt(count - 2), CDrawMark::kFinishEnd,
            m_attributes.endKind);
}

// Each call adds another mark and leaves earlier ones in place, so calling twice for one end gives
// two marks there.
void CDrawLine::addMark(const CVector2F& tip, const CVector2F& inward, int endFlag, int kind)
{
    auto mark = std::make_unique<CDrawMark>();
    mark->SetSinglePoint(&tip);
    mark->lineType = m_attributes.lineType;
    mark->widthCode = m_attributes.widthCode;
    mark->colour = m_attributes.colour;
    mark->markSize = m_attributes.markSize;
    mark->endFlag = endFlag;
    mark->kind = kind;
    mark->angle = GetDirectionAngle(tip, inward);
    mark->visibility = m_visibility;
    mark->SetName(kMarkName);
    mark->SetStory(GetStory());
    AddChild(std::move(mark));
}

// Moves the point to centre + (r, r), the form of radius corner CDrawArc keeps, where r is the old
// distance plus delta. Centre (10, 10), point (13, 14) and delta 2 give r = 7 and the point (17,
// 17). The point is overwritten even when the answer is false, for a radius of 1 or less.
bool MakeRadiusPoint(const CVector2F& centre, CVector2F& point, double delta)
{
    const double radius = (point - centre).Length() + delta;
    point = CVector2F(centre.x + radius, centre.y + radius);
    return radius > 1.0;
}

// The dialog's sixth value is the line's mark size, which the tools leave 0.
std::unique_ptr<CPropertyDlg> CDrawLine::CreatePropertyDlg()
{
    return createLineDialog(m_attributes.markSize);
}

bool CDrawLine::ApplyPropertyDlg(CPropertyDlg* dialog)
{
    return applyLineDialog(dialog);
}
