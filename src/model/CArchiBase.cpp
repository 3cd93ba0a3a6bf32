/*
 * Gives plan elements their common state and default behaviour: an outline of points, a group of
 * display cells, a story, a parent and an erased flag. Records, relation tests, moves and mirrors
 * work on the outline, while drawing, export and shape extents work on the cells. The two meet in
 * BuildShape, which derived types supply and Update calls, so a changed outline shows once the
 * cells are rebuilt. Changes of story or erased state are reported to the parent. Many of the
 * other methods are neutral defaults that do nothing or return a fixed value.
 */
#include "CArchiBase.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CGeomCalc.h"
#include "CPointPtrArray.h"
#include "CPropertyDlg.h"
#include "CStoryData.h"
#include "GeometryFunctions.h"
#include "ModelServices.h"

#include <algorithm>
#include <cmath>

// Both constructors count this up, so a copy starts with an identifier of its own; reading a
// record or calling SetID replaces it.
int CArchiBase::s_nextID = 0;

KV_IMPLEMENT_SERIAL(CArchiBase, CObject, 3)

CArchiBase::CArchiBase()
    : m_nID(s_nextID++), m_pOutline(std::make_unique<CPolylist2F>()),
      m_pDisplayGroup(std::make_unique<CCellCompo>())
{
}

// The outline is copied point by point, but the display group starts empty, so a copy has to be
// built before it can draw. The story pointer is shared with the source; the parent is not taken
// over.
CArchiBase::CArchiBase(const CArchiBase& other)
    : CObject(other), m_nID(s_nextID++), m_pOutline(std::make_unique<CPolylist2F>()),
      m_nAttribute(other.m_nAttribute), m_bErased(other.m_bErased), m_strName(other.m_strName),
      m_pDisplayGroup(std::make_unique<CCellCompo>()), m_pStory(other.m_pStory),
      m_nAttribute2(other.m_nAttribute2)
{
    m_pOutline->Assign(*other.m_pOutline);
    m_nMaterial[0] = other.m_nMaterial[0];
    m_nMaterial[1] = other.m_nMaterial[1];
}

CArchiBase::~CArchiBase() = default;

// --- record ---------------------------------------------------------------

void CArchiBase::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        writeBaseRecord(archive);
    else
        readBaseRecord(archive);
}

// The order of the fields is the file format: readBaseRecord must read the same sequence and
// GetArchiveSize must count it.
void CArchiBase::writeBaseRecord(CArchive& archive)
{
    ArchiveWriteString(archive, GetClassName());
    ArchiveWriteLong(archive, &m_nID);
    ArchiveWriteLong(archive, &m_nAttribute);
    ArchiveWriteLong(archive, &m_bErased);
    ArchiveWriteString(archive, m_strName);
    ArchiveWriteLong(archive, &m_nMaterial[0]);
    ArchiveWriteLong(archive, &m_nMaterial[1]);
    // The story is stored by name, as a pointer means nothing in a file; an element without a
    // story writes an empty string.
    ArchiveWriteString(archive, m_pStory ? m_pStory->GetName() : std::string());
    m_pOutline->Serialize(archive);
}

void CArchiBase::readBaseRecord(CArchive& archive)
{
    ArchiveCheckTag(archive, GetClassName());
    ArchiveReadLong(archive, &m_nID);
    ArchiveReadLong(archive, &m_nAttribute);
    ArchiveReadLong(archive, &m_bErased);
    ArchiveReadString(archive, m_strName);
    ArchiveReadLong(archive, &m_nMaterial[0]);
    ArchiveReadLong(archive, &m_nMaterial[1]);
    std::string storyName;
    ArchiveReadString(archive, storyName);
    // The name is looked up through the parent, so the parent has to be set before reading;
    // without one the story becomes null.
    m_pStory = ResolveStory(storyName);
    // The erased flag and the story were set directly, past their setters, so the parent is told
    // here. The outline still holds its old points at this moment, so OnChildChanged must not rely
    // on it.
    notifyParentOfChange();
    m_pOutline->DeleteAllPoints();
    m_pOutline->Serialize(archive);
}

int CArchiBase::GetArchiveSize()
{
    // The size varies with the lengths of the class name, element name and story name and with the
    // outline, so it is counted anew on each call.
    int size = 0;
    AddStringSize(size, GetClassName());
    AddLongSize(size); // identifier
    AddLongSize(size); // attribute
    AddLongSize(size); // erased flag
    AddStringSize(size, m_strName);
    AddLongSize(size); // material codes
    AddLongSize(size);
    AddStringSize(size, m_pStory ? m_pStory->GetName() : std::string());
    return size + m_pOutline->GetArchiveSize();
}

int CArchiBase::GetSavePass()
{
    return 0;
}

// --- defaults of the virtual interface -------------------------------------

bool CArchiBase::IsValid()
{
    return true;
}
bool CArchiBase::IsAdjoinType(CArchiBase*)
{
    return false;
}
int CArchiBase::GetMatchKind()
{
    return 0;
}
bool CArchiBase::HasMiddlePoints()
{
    return false;
}
std::unique_ptr<CArchiBase> CArchiBase::CloneStraight()
{
    return nullptr;
}
void CArchiBase::AddCornerPoints(CPointPtrArray&, const CVector2F&) {}

int CArchiBase::Update()
{
    // The cells are built first, so that an AfterUpdate override finds them ready; its result
    // becomes that of the update.
    BuildShapeWithoutHandles();
    return AfterUpdate();
}

// A rebuild of a large plan would otherwise make thousands of hidden handle
// cells that only a selection shows; SetHighlight builds them when asked.
void CArchiBase::BuildShapeWithoutHandles()
{
    // The destructor switches the handles back on even when BuildShape throws. It holds a
    // reference to the group, so BuildShape has to refill the existing group and must not put
    // another in its place.
    struct KeepHandlesAfter {
        CCellCompo& group;
        ~KeepHandlesAfter() { group.SetKeepsSelectionHandles(true); }
    } keepHandlesAfter{*m_pDisplayGroup};
    m_pDisplayGroup->SetKeepsSelectionHandles(false);
    BuildShape();
}

double CArchiBase::NearestPoint(const CVector2F& point, CVector2F& nearest)
{
    return m_pOutline->NearestSegmentPoint(nearest, point);
}

bool CArchiBase::IntersectFirstSegments(CVector2F& out, CArchiBase* other)
{
    // Just the segment from point 0 to point 1 of each outline takes part. The counts are tested
    // before GetAt is used, and the entries afterwards, because an outline holds pointers that may
    // be null.
    if (!other || m_pOutline->GetCount() < 2 || other->m_pOutline->GetCount() < 2)
        return false;
    CPolylist2F& mine = *m_pOutline;
    CPolylist2F& theirs = *other->m_pOutline;
    if (!mine.GetAt(0) || !mine.GetAt(1) || !theirs.GetAt(0) || !theirs.GetAt(1))
        return false;
    return g_GeomCalcPoly.IntersectSegments(out, *mine.GetAt(0), *mine.GetAt(1), *theirs.GetAt(0),
                                            *theirs.GetAt(1), CGeomCalc::GetTolerance());
}

CPolylist2F* CArchiBase::GetPoints()
{
    return m_pOutline.get();
}

int CArchiBase::DrawWithMode(CDC* dc, CViewTransform* view, const CVector2F& offset, int pass)
{
    if (!dc || !view)
        return 0;
    m_pDisplayGroup->Draw(*dc, *view, offset, pass);
    return 1;
}

int CArchiBase::Draw(CDC* dc, CViewTransform* view, const CVector2F& offset)
{
    if (!dc || !view)
        return 0;
    // The same as DrawWithMode with pass 0.
    m_pDisplayGroup->Draw(*dc, *view, offset, 0);
    return 1;
}

int CArchiBase::GetType()
{
    return kTypeOleItem;
}
CCellCompo* CArchiBase::BuildShape()
{
    return nullptr;
}

CStoryData* CArchiBase::ResolveStory(const std::string& storyName)
{
    // The request climbs from parent to parent until an override answers it; at an element without
    // a parent it ends with null.
    return m_pParent ? m_pParent->ResolveStory(storyName) : nullptr;
}

CStoryData* CArchiBase::GetStory()
{
    return m_pStory;
}
void CArchiBase::SetStory(CStoryData* story)
{
    m_pStory = story;
    notifyParentOfChange();
}
int CArchiBase::GetMark()
{
    return m_nMark;
}
Field3F* CArchiBase::GetStoryField()
{
    return m_pStory ? m_pStory->GetShapeField() : nullptr;
}
int CArchiBase::AfterUpdate()
{
    return 0;
}
CArchiBase* CArchiBase::AddChild(std::unique_ptr<CArchiBase>)
{
    return nullptr;
}

// --- relation tests ---------------------------------------------------------

void CArchiBase::makeCounterClockwise(CPolylist2F& list)
{
    // Turns the given list itself, so it must be handed a copy and not an element's own outline.
    if (list.IsClockwise())
        list.Reverse();
}

namespace {

// Whether the list's corners are those a copy of it would get: the box of its
// points, as they are added one by one.
bool hasCornersOfItsPoints(const CPolylist2F& list)
{
    CVector2F minimum, maximum;
    bool first = true;
    for (const auto& point : list) {
        if (point && first) {
            minimum = maximum = *point;
        } else if (point) {
            minimum = CVector2F(std::min(minimum.x, point->x), std::min(minimum.y, point->y));
            maximum = CVector2F(std::max(maximum.x, point->x), std::max(maximum.y, point->y));
        }
        first = false;
    }
    // The comparison is exact. A corner that is off by a rounding error merely costs a copy in
    // counterClockwise and does not change the result of a test.
    auto same = [](const CVector2F& a, const CVector2F& b) { return a.x == b.x && a.y == b.y; };
    return same(minimum, list.minCorner) && same(maximum, list.maxCorner);
}

} // namespace

// Neither list is turned in place: that would change the outline of the
// element it belongs to outside any undo step, so that a mere test changed the
// saved drawing. Most outlines need no copy: the tests run on several
// thousand of them in a step.
const CPolylist2F& CArchiBase::counterClockwise(const CPolylist2F& list, CPolylist2F& copy)
{
    // The result refers either to the list itself or to the caller's copy, so both must outlive
    // it. Stale corners force a copy too, even when the direction is already right.
    if (!list.IsClockwise() && hasCornersOfItsPoints(list))
        return list;
    copy.Assign(list);
    makeCounterClockwise(copy);
    return copy;
}

bool CArchiBase::CrossesPolyline(CPolylist2F* list)
{
    if (!list)
        return false;
    // Two separate copies are needed, since both results are in use at the same time.
    CPolylist2F ourCopy, otherCopy;
    const CPolylist2F& ours = counterClockwise(*m_pOutline, ourCopy);
    return ours.CrossesPolyline(counterClockwise(*list, otherCopy), kRelationTolerance) != 0;
}

bool CArchiBase::ContainsPolyline(CPolylist2F* list)
{
    if (!list)
        return false;
    CPolylist2F ourCopy, otherCopy;
    const CPolylist2F& ours = counterClockwise(*m_pOutline, ourCopy);
    return ours.ContainsPolyline(counterClockwise(*list, otherCopy), kRelationTolerance);
}

bool CArchiBase::IsInsidePolyline(CPolylist2F* list)
{
    if (!list)
        return false;
    CPolylist2F ourCopy, otherCopy;
    const CPolylist2F& ours = counterClockwise(*m_pOutline, ourCopy);
    // The roles of ContainsPolyline are swapped: here the other list is asked whether it holds
    // ours.
    return counterClockwise(*list, otherCopy).ContainsPolyline(ours, kRelationTolerance);
}

bool CArchiBase::CrossesElement(CArchiBase* other)
{
    // The other element is asked about our outline, so its override of CrossesPolyline decides.
    // The two tests below ask this element instead.
    return other && other->CrossesPolyline(GetPoints());
}
bool CArchiBase::ContainsElement(CArchiBase* other)
{
    return other && ContainsPolyline(other->GetPoints());
}
bool CArchiBase::IsInsideElement(CArchiBase* other)
{
    return other && IsInsidePolyline(other->GetPoints());
}
bool CArchiBase::TouchesPolyline(CPolylist2F*)
{
    return false;
}
bool CArchiBase::TouchesElement(CArchiBase*)
{
    return false;
}
bool CArchiBase::IsOnPolyline(CPolylist2F*)
{
    return false;
}
bool CArchiBase::IsOnElement(CArchiBase*)
{
    return false;
}

// --- copies, moves and transforms -------------------------------------------

std::unique_ptr<CArchiBase> CArchiBase::Clone()
{
    // A type that can be copied has to override this; callers must expect null from one that does
    // not.
    return nullptr;
}
bool CArchiBase::Transform(const CVector2F&, const CVector2F&, const CVector2F&)
{
    // True is returned without anything having been moved or scaled.
    return true;
}
bool CArchiBase::MergeOutlineInto(CArchiBase*)
{
    return true;
}
bool CArchiBase::OnChildErased(CArchiBase*)
{
    return true;
}

void CArchiBase::OnChildChanged(CArchiBase*) {}

void CArchiBase::notifyParentOfChange()
{
    if (m_pParent)
        m_pParent->OnChildChanged(this);
}

bool CArchiBase::SetErased(bool erased)
{
    // The flag changes before the parent is called, so its handlers see the new state.
    // OnChildChanged comes before OnChildErased, and both are also called when an element is
    // restored.
    m_bErased = erased;
    notifyParentOfChange();
    if (m_pParent)
        m_pParent->OnChildErased(this);
    // The cells are hidden but kept, so a restored element can show them again.
    if (m_pDisplayGroup)
        m_pDisplayGroup->Visible = erased ? 0 : 1;
    return true;
}

int CArchiBase::GetID()
{
    return m_nID;
}
CArchiBase* CArchiBase::GetParent()
{
    return m_pParent;
}
void CArchiBase::SetParent(CArchiBase* parent)
{
    m_pParent = parent;
}
std::string CArchiBase::GetName()
{
    return m_strName;
}
void CArchiBase::SetName(const std::string& name)
{
    m_strName = name;
}

CArchiBase::PointPosition CArchiBase::GetHeadPointPosition()
{
    return PointPosition(m_pOutline->begin(), m_pOutline->end());
}

CVector2F* CArchiBase::GetNextPoint(PointPosition& position)
{
    return position.Next().get();
}

CArchiBase::PointPosition CArchiBase::GetTailPointPosition()
{
    // An empty outline has no last entry to step back to, so it gives a default position.
    if (m_pOutline->IsEmpty())
        return PointPosition();
    return PointPosition(std::prev(m_pOutline->end()), m_pOutline->end());
}

CVector2F* CArchiBase::GetPrevPoint(PointPosition& position)
{
    // The position was made from the current and end iterators alone, so the start of the outline
    // is supplied here.
    return position.Prev(m_pOutline->begin()).get();
}

void CArchiBase::AddPoint(std::unique_ptr<CVector2F> point)
{
    // The outline takes ownership of the point; null is ignored.
    if (point)
        m_pOutline->AddTail(std::move(point));
}

CPolylist2F* CArchiBase::GetOutline()
{
    return m_pOutline.get();
}

void CArchiBase::GetPointArray(std::vector<CVector2F*>& points)
{
    // The pointers are appended to what the vector already holds and stay the property of the
    // outline. They must not be used after its points have been deleted.
    for (auto& point : *m_pOutline)
        points.push_back(point.get());
}

void CArchiBase::SetSinglePoint(const CVector2F* point)
{
    if (!point)
        return;
    // The point may belong to this very outline, so its value is saved before the old points are
    // deleted.
    CVector2F copy = *point;
    m_pOutline->DeleteAllPoints();
    m_pOutline->AddTail(std::make_unique<CVector2F>(copy));
}

void CArchiBase::CopyPointsFrom(CArchiBase* element)
{
    if (element && element != this)
        m_pOutline->Assign(*element->m_pOutline);
}

void CArchiBase::SetPointArray(const std::vector<CVector2F*>* points)
{
    if (!points)
        return;
    // The values are collected before the outline is emptied, as the pointers may come from
    // GetPointArray of this same element. Null entries are skipped; an empty vector clears the
    // outline, whereas a null one leaves it alone.
    std::vector<CVector2F> copies;
    for (const CVector2F* point : *points)
        if (point)
            copies.push_back(*point);
    replaceOutlinePoints(copies);
}

void CArchiBase::replaceOutlinePoints(const std::vector<CVector2F>& points)
{
    m_pOutline->DeleteAllPoints();
    for (const auto& point : points)
        m_pOutline->AddTail(std::make_unique<CVector2F>(point));
}

int CArchiBase::GetAttribute()
{
    return m_nAttribute;
}
bool CArchiBase::IsErased()
{
    return m_bErased != 0;
}
bool CArchiBase::IsAlive()
{
    return m_bErased == 0;
}
void CArchiBase::SetAttribute(int attribute)
{
    m_nAttribute = attribute;
}
void CArchiBase::SetErasedRaw(bool erased)
{
    // Unlike SetErased, this neither calls OnChildErased nor changes whether the cells are
    // visible.
    m_bErased = erased;
    notifyParentOfChange();
}

CArchiBase* CArchiBase::CopyFrom(CArchiBase* other)
{
    // The identifier, parent, story, second attribute and display cells stay as they are. The
    // parent is notified once the erased flag is copied, before the new outline is in place.
    if (!other || other == this)
        return this;
    m_nAttribute = other->m_nAttribute;
    m_bErased = other->m_bErased;
    notifyParentOfChange();
    m_pOutline->Assign(*other->m_pOutline);
    m_nMaterial[0] = other->m_nMaterial[0];
    m_nMaterial[1] = other->m_nMaterial[1];
    m_strName = other->m_strName;
    return this;
}

bool CArchiBase::QueryFlag(int)
{
    return false;
}
CCellCompo* CArchiBase::GetDisplayGroup()
{
    return m_pDisplayGroup.get();
}

void CArchiBase::GetExtents(CVector2F& minimum, CVector2F& maximum)
{
    // These are the stored corners and not a fresh pass over the points, so code that changes
    // points directly has to recompute them.
    minimum = m_pOutline->minCorner;
    maximum = m_pOutline->maxCorner;
}

void CArchiBase::CopyPointsTo(CPolylist2F* list)
{
    // Assigning the outline to itself is avoided, as in CopyPointsFrom.
    if (list && list != m_pOutline.get())
        list->Assign(*m_pOutline);
}

void CArchiBase::PropagateToChildren() {}
int CArchiBase::TakeFromRoom(CArchiBase*)
{
    return 0;
}

std::unique_ptr<CPropertyDlg> CArchiBase::CreatePropertyDlg()
{
    return ModelServices::Get().CreateNoPropertyDlg();
}

double CArchiBase::DistanceTo(const CVector2F& point)
{
    return m_pOutline->DistanceToPoint(point, false);
}

int CArchiBase::SetHighlight(int highlight)
{
    // BuildShape is called directly, because BuildShapeWithoutHandles would leave the handles out
    // again. Switching the highlight off builds nothing.
    if (highlight && !m_pDisplayGroup->HasSelectionHandles())
        BuildShape(); // an update built the cells without them
    m_pDisplayGroup->ShowSelection(highlight != 0);
    return 1;
}

int CArchiBase::Move(const CVector2F& offset)
{
    // Moves the outline alone; the display cells keep their place until they are rebuilt. The same
    // holds for Rotate and the mirrors.
    m_pOutline->Translate(offset);
    return 1;
}

void CArchiBase::Rotate(const CVector2F& centre, double angle)
{
    m_pOutline->Rotate(centre, angle);
    // The box of turned points is not the turned box: a square from (0, 0) to (2, 2) turned 45
    // degrees about its centre reaches from about -0.41 to 2.41 on both axes.
    m_pOutline->RecomputeCorners();
}

bool CArchiBase::ApplyPropertyDlg(CPropertyDlg*)
{
    return true;
}
void CArchiBase::SetAttribute2(int attribute)
{
    m_nAttribute2 = attribute;
}
int CArchiBase::GetAttribute2()
{
    return m_nAttribute2;
}
void CArchiBase::SetID(int id)
{
    m_nID = id;
}

void CArchiBase::MirrorHorizontal(const CVector2F& point)
{
    // Reflects in the horizontal line through the point, whose x plays no part: with point.y = 10,
    // a y of 4 becomes 16.
    mirrorOutline([&](const CVector2F& p) { return CVector2F(p.x, 2.0 * point.y - p.y); });
}

void CArchiBase::MirrorVertical(const CVector2F& point)
{
    // Here the line is vertical and the y of the point plays no part.
    mirrorOutline([&](const CVector2F& p) { return CVector2F(2.0 * point.x - p.x, p.y); });
}

double CArchiBase::GetArea()
{
    CPointPtrArray points;
    for (const auto& point : m_pOutline->Values())
        points.Add(point);
    return GetPolygonArea(points);
}

int CArchiBase::ExportShape(CDxfWriter* writer, CViewTransform* view, const CVector2F& offset, int level)
{
    if (!writer || !view)
        return 0;
    // What is exported are the cells as last built, not the outline.
    m_pDisplayGroup->WriteDxf(*writer, *view, offset, level);
    return 1;
}

int CArchiBase::GetShapeExtents(CVector2F& minimum, CVector2F& maximum, CViewTransform* view,
                                const CVector2F& offset, int level)
{
    if (!view)
        return 0;
    // The two corners are passed on as they come, so the caller has to give them starting values.
    m_pDisplayGroup->ExtendExtents(minimum, maximum, *view, offset, level);
    return 1;
}

void CArchiBase::ApplyRoomStyle(CPlotView*, CArchiSet*) {}
