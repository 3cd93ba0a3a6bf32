/*
 * Stores, draws and tests a column that stands on the first point of its outline. BuildShape()
 * builds the drawing in a unit box, scales it by post size and aspect and moves it to that point.
 * The polyline crossing and containment tests put a square of fixed size about the same point
 * instead, so the drawn size has no effect on them. A post with an empty outline is drawn at the
 * origin, and its polyline tests answer false.
 */
#include "CPostEx.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellPolySelect.h"
#include "CCellPrim.h"
#include "DeviceConstants.h"
#include "OutlineTransform.h"
#include "RecordFields.h"

#include <initializer_list>

namespace {
const char* const kEndTag = "END";
constexpr COLORREF kPostPen = 0x0000FFFF; // RGB(255, 255, 0)
constexpr COLORREF kPostFill = 0x00000000;
// The square reaches this far from the centre of the unit box, so that it
// spans one and a half times the post's size.
constexpr double kSquareHalf = 0.75;

// Both diagonals get the same 1.5 by 1.5 box as the square; only the two end points tell them
// apart.
std::unique_ptr<CCellPrim> MakeDiagonal(const CVector2F& from, const CVector2F& to)
{
    auto line = std::make_unique<CCellPrim>();
    line->SetType(CCellPrim::kLine);
    line->Pen = LOGPEN{PS_SOLID, {1, 1}, kPostPen};
    line->Rop = R2_COPYPEN;
    line->SetSize(CVector2F(2 * kSquareHalf, 2 * kSquareHalf), 1);
    line->SetStartFromPoints(from, to);
    return line;
}
} // namespace

KV_IMPLEMENT_SERIAL(CPostEx, CArchiBase, 3)

CPostEx::CPostEx() : m_pPostPoint(std::make_unique<CVector2F>())
{
    m_pOutline->GetClosed() = 0;
}

CPostEx::CPostEx(const CPostEx& other)
    : CArchiBase(other), m_nPostValue1(other.m_nPostValue1), m_nPostValue2(other.m_nPostValue2),
      m_nPostSize(other.m_nPostSize), m_nPostValue4(other.m_nPostValue4), m_dAspect(other.m_dAspect),
      m_dPostValue(other.m_dPostValue), m_pPostPoint(std::make_unique<CVector2F>(*other.m_pPostPoint))
{
    m_pOutline->GetClosed() = 0;
}

CPostEx::~CPostEx() = default;

// --- record -------------------------------------------------------------------

void CPostEx::Serialize(CArchive& archive)
{
    // The ints pass through this array in both directions: loading fills it and the lines after
    // the end tag carry the values back to the members, while storing copies back what was already
    // there.
    int32_t values[] = {m_nPostValue1, m_nPostValue2, m_nPostSize, m_nPostValue4};
    SerializeTag(archive, kRecordTag);
    for (int32_t& value : values)
        SerializeLongField(archive, value);
    SerializeDoubleField(archive, m_dAspect);
    SerializeDoubleField(archive, m_dPostValue);
    SerializeDoubleField(archive, m_pPostPoint->x);
    SerializeDoubleField(archive, m_pPostPoint->y);
    SerializeEndTag(archive, kRecordTag);
    m_nPostValue1 = values[0];
    m_nPostValue2 = values[1];
    m_nPostSize = values[2];
    m_nPostValue4 = values[3];
    CArchiBase::Serialize(archive);
}

// Must count the fields that Serialize() passes on, so a field added there has to be added here
// too.
int CPostEx::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kRecordTag);
    for (int i = 0; i < 4; ++i)
        AddLongSize(size);
    for (int i = 0; i < 4; ++i)
        AddDoubleSize(size);
    AddStringSize(size, kEndTag);
    return size + CArchiBase::GetArchiveSize();
}

// --- drawing --------------------------------------------------------------------

CCellCompo* CPostEx::BuildShape()
{
    // The group is used again for every build, so the old cells and the old origin must go first.
    m_pDisplayGroup->RemoveAll();
    m_pDisplayGroup->SetOrigin(CVector2F());

    auto square = std::make_unique<CCellPoly>();
    for (const CVector2F& corner :
         {CVector2F(-kSquareHalf, -kSquareHalf), CVector2F(kSquareHalf, -kSquareHalf),
          CVector2F(kSquareHalf, kSquareHalf), CVector2F(-kSquareHalf, kSquareHalf)})
        square->Points.Add(corner);
    square->Pen = LOGPEN{PS_SOLID, {1, 1}, kPostPen};
    square->Brush = LOGBRUSH{BS_SOLID, kPostFill, HS_CROSS};
    square->Close = true;
    square->Fill = true;
    square->Rop = R2_COPYPEN;
    auto handle = std::make_unique<CCellPolySelect>();
    handle->Points.Add(CVector2F());

    m_pDisplayGroup->AddChild(std::move(square));
    m_pDisplayGroup->AddChild(
        MakeDiagonal(CVector2F(-kSquareHalf, -kSquareHalf), CVector2F(kSquareHalf, kSquareHalf)));
    m_pDisplayGroup->AddChild(
        MakeDiagonal(CVector2F(kSquareHalf, -kSquareHalf), CVector2F(-kSquareHalf, kSquareHalf)));
    m_pDisplayGroup->AddChild(std::move(handle));

    // With size 100 and aspect 2 the group measures 100 by 200, and the square's corners at 0.75
    // reach 75 and 150 from the centre.
    const double size = m_nPostSize;
    m_pDisplayGroup->SetSize(CVector2F(size, size * m_dAspect), 1);
    if (const CVector2F* point = placePoint())
        m_pDisplayGroup->SetOrigin(*point);
    return m_pDisplayGroup.get();
}

// --- moves --------------------------------------------------------------------------

bool CPostEx::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin, const CVector2F& scale)
{
    // Only the outline changes: size, aspect and post point stay, so the scale can shift the place
    // point but does not resize the drawn square.
    TransformOutline(*m_pOutline, sourceOrigin, targetOrigin, scale, false);
    return true;
}

// --- relation tests ------------------------------------------------------------------

const CVector2F* CPostEx::placePoint()
{
    return m_pOutline->IsEmpty() ? nullptr : m_pOutline->GetAt(0);
}

// Adds to the list it is given, so the caller passes an empty one. A centre at (200, 300) gives
// corners from (150, 250) to (250, 350).
bool CPostEx::relationSquare(CPolylist2F& square)
{
    const CVector2F* centre = placePoint();
    if (!centre)
        return false;
    const double half = kRelationSquare / 2.0;
    for (const CVector2F& corner :
         {CVector2F(-half, -half), CVector2F(half, -half), CVector2F(half, half), CVector2F(-half, half)})
        square.AddTail(std::make_unique<CVector2F>(*centre + corner));
    square.GetClosed() = 1;
    square.RecomputeCorners();
    makeCounterClockwise(square);
    return true;
}

template <class Relation> bool CPostEx::relateToPolyline(CPolylist2F* list, Relation relation)
{
    CPolylist2F square;
    if (!list || !relationSquare(square))
        return false;
    CPolylist2F other;
    // The direction is set on a copy so that the caller's list keeps its own order.
    other.Assign(*list);
    makeCounterClockwise(other);
    return relation(square, other);
}

bool CPostEx::CrossesPolyline(CPolylist2F* list)
{
    return relateToPolyline(list, [](CPolylist2F& square, CPolylist2F& other) {
        return square.CrossesPolyline(other, kRelationTolerance) != 0;
    });
}

bool CPostEx::ContainsPolyline(CPolylist2F* list)
{
    return relateToPolyline(list, [](CPolylist2F& square, CPolylist2F& other) {
        return square.ContainsPolyline(other, kRelationTolerance);
    });
}

bool CPostEx::IsInsidePolyline(CPolylist2F* list)
{
    return relateToPolyline(list, [](CPolylist2F& square, CPolylist2F& other) {
        // The roles are swapped here: the list has to contain the post's square.
        return other.ContainsPolyline(square, kRelationTolerance);
    });
}

bool CPostEx::CrossesElement(CArchiBase* other)
{
    if (!other)
        return false;
    // For a room only the place point counts: it must lie on the room's outline within the
    // tolerance, so a post in the middle of a room does not cross it.
    if (other->GetType() == kTypeRoom) {
        const CVector2F* point = placePoint();
        CPolylist2F* roomOutline = other->GetOutline();
        return point && roomOutline && roomOutline->IsPointOnOutline(*point, kRelationTolerance);
    }
    // Other elements run the test themselves against the post's own points, not the relation
    // square.
    return other->CrossesPolyline(GetPoints());
}

bool CPostEx::TouchesPolyline(CPolylist2F* list)
{
    const CVector2F* point = placePoint();
    if (!list || !point)
        return false;
    // Looks at the list's points, not the edges between them: a point 0.06 away touches, one
    // exactly 0.1 away does not, nor does a post halfway along a long edge.
    for (const CVector2F& candidate : list->Values())
        if ((candidate - *point).Length() < kTouchDistance)
            return true;
    return false;
}

bool CPostEx::TouchesElement(CArchiBase* other)
{
    return other && TouchesPolyline(other->GetOutline());
}
