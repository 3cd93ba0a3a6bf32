/*
 * Builds, draws, saves, reads and moves a fixture that may hold further fixtures as children, such
 * as a stove and a sink. Most operations treat the fixture itself and then its children through
 * forEachChild, so a whole tree moves, turns, mirrors and is erased together. BuildShape fills the
 * display group from the part code, size, colour and angle, so changes to these need a new
 * BuildShape to show. The record ends with the children, whose form on reading depends on the file
 * version. AddChild admits only fixtures, and the casts of children elsewhere rely on that.
 */
#include "CFixtureEx.h"

#include "AccessoryGeometry.h"
#include "AccessorySymbol.h"
#include "ArchiveEncoding.h"
#include "CAccessoryPropertyDlg.h"
#include "CArchiBaseEx.h"
#include "CArchiSet.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CCellCompo.h"
#include "CCellFixtureArc.h"
#include "CCellFixtureArc2.h"
#include "CCellPoly.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "GeometryFunctions.h"
#include "ModelServices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const char* const kFixtureTag = "CFixtureEx";

// Format numbers from which the record holds its later items.
bool HasFixturePart(int version)
{
    // Version 351 is the first to pass. Files from 351 to 355 announce children by flags, and
    // those from 356 on carry a counted list.
    return version > 350;
}
bool HasChildCount(int version)
{
    return version >= 356;
}
bool RenamesSinkCode(int version)
{
    return version < 358;
}

// The fewest bytes a counted child takes: a class reference to a class seen
// before and an accessory record with empty strings and no points.
constexpr uint64_t kSmallestChild = 2 + 120;

// One counter serves all archives and has no lock, so fixture records must be read on one thread
// at a time.
int g_fixtureDepth = 0;

// Counts how deeply fixture records nest while one is being read.
class FixtureDepthGuard {
public:
    FixtureDepthGuard()
    {
        // The test comes before the increment: a constructor that throws gets no destructor call,
        // so a count raised here would never be lowered.
        if (g_fixtureDepth >= CFixtureEx::kMaxNestingDepth)
            throw CArchiveException(CArchiveException::badIndex, kFixtureTag);
        ++g_fixtureDepth;
    }
    // Runs when a read ends by an exception too, so a failed file leaves the count as it was.
    ~FixtureDepthGuard() { --g_fixtureDepth; }
    // A copy would lower the count a second time for a single increment.
    FixtureDepthGuard(const FixtureDepthGuard&) = delete;
    FixtureDepthGuard& operator=(const FixtureDepthGuard&) = delete;
};

// Burner centres in tenths of the stove's smaller side, by burner count.
const std::array<std::vector<CVector2F>, 4> kBurnerLayouts = {{
    {{0, 0}},
    {{-2, 0}, {2, 0}},
    {{-2, -2}, {2, -2}, {0, 2}},
    {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}},
}};

// A length in the unit box of a side; 0 for a side without length.
double UnitOf(double length, double side)
{
    return side != 0.0 ? length / side : 0.0;
}

void SetSolidLook(CCell& cell, COLORREF penColour)
{
    cell.Pen = LOGPEN{PS_SOLID, {1, 1}, penColour};
    cell.Brush = LOGBRUSH{BS_SOLID, 0xFFFFFF, 0};
    cell.Rop = 13;
}

std::unique_ptr<CCellBurner> NewBurner(int partCode)
{
    // The caller has already tested for a stove code, so whatever is not in the spoke range is in
    // the ring range.
    if (partCode >= CFixtureEx::kSpokeStoveFirst && partCode <= CFixtureEx::kSpokeStoveLast)
        return std::make_unique<CCellFixtureArc>();
    return std::make_unique<CCellFixtureArc2>();
}

} // namespace

KV_IMPLEMENT_SERIAL(CFixtureEx, CArchiBaseAccessory, 3)

CFixtureEx::CFixtureEx()
    : m_pPolygon(std::make_unique<CPolylist2F>()), m_pChildren(std::make_unique<CArchiList>())
{
}

// The copy gets a polygon and a child list of its own. The points are copied only for a free
// polygon, and the children are left out; Clone adds those.
CFixtureEx::CFixtureEx(const CFixtureEx& other)
    : CArchiBaseAccessory(other), m_pPolygon(std::make_unique<CPolylist2F>()),
      m_pChildren(std::make_unique<CArchiList>())
{
    if (other.m_nPartCode == kFreePolygonCode)
        m_pPolygon->Assign(*other.m_pPolygon);
}

CFixtureEx::~CFixtureEx() = default;

int CFixtureEx::GetType()
{
    return kTypeFixture;
}

bool CFixtureEx::IsRoomDependentCode(int partCode)
{
    return partCode >= 40960 && partCode <= 40973 && partCode != 40964;
}

bool CFixtureEx::IsStoveCode(int partCode)
{
    return (partCode >= kSpokeStoveFirst && partCode <= kSpokeStoveLast) ||
           (partCode >= kRingStoveFirst && partCode <= kRingStoveLast);
}

// --- children -----------------------------------------------------------------

template <class Action> void CFixtureEx::forEachChild(Action action)
{
    // Null children are skipped but erased ones are passed on, so an action that concerns living
    // children has to test for that itself.
    for (auto& child : *m_pChildren)
        if (child)
            action(*child);
}

CArchiBase* CFixtureEx::AddChild(std::unique_ptr<CArchiBase> child)
{
    // A rejected child is destroyed on return, because its ownership was already handed over.
    if (!child || !child->IsKindOf(KV_RUNTIME_CLASS(CFixtureEx)))
        return nullptr;
    // The parent is set before the move, after which the pointer is empty.
    child->SetParent(this);
    return m_pChildren->AddTail(std::move(child));
}

CArchiList* CFixtureEx::GetChildList()
{
    return m_pChildren.get();
}

CFixtureEx::ChildPosition CFixtureEx::GetHeadChildPosition()
{
    return m_pChildren->GetHeadPosition();
}

CFixtureEx* CFixtureEx::GetNextChild(ChildPosition& position)
{
    return static_cast<CFixtureEx*>(m_pChildren->GetNext(position));
}

void CFixtureEx::SetColorInTree(int colour)
{
    // Only the field changes here; the cells take the colour at the next BuildShape.
    m_nColor = colour;
    for (auto position = GetHeadChildPosition(); position;)
        if (CFixtureEx* child = GetNextChild(position))
            child->SetColorInTree(colour);
}

void CFixtureEx::SetDrawStyleInTree(int style)
{
    m_nDrawStyle = style;
    for (auto position = GetHeadChildPosition(); position;)
        if (CFixtureEx* child = GetNextChild(position))
            child->SetDrawStyleInTree(style);
}

int CFixtureEx::CountAliveChildren()
{
    int count = 0;
    forEachChild([&](CArchiBase& child) { count += child.IsAlive() ? 1 : 0; });
    return count;
}

CFixtureEx* CFixtureEx::FindStove()
{
    // The first stove in list order is taken, whether or not it is erased.
    for (auto& child : *m_pChildren)
        if (auto* fixture = dynamic_cast<CFixtureEx*>(child.get());
            fixture && IsStoveCode(fixture->m_nPartCode))
            return fixture;
    return nullptr;
}

CFixtureEx* CFixtureEx::FindSink()
{
    // Whatever child fixture is not a stove counts as the sink.
    for (auto& child : *m_pChildren)
        if (auto* fixture = dynamic_cast<CFixtureEx*>(child.get());
            fixture && !IsStoveCode(fixture->m_nPartCode))
            return fixture;
    return nullptr;
}

CFixtureEx* CFixtureEx::replaceChild(CFixtureEx* old, std::unique_ptr<CFixtureEx> part, int flag)
{
    // Without a new part the old child and the flags stay as they are.
    if (!part)
        return nullptr;
    // The old part leaves before the new one is added, and the new one goes to the end of the
    // list, so it does not keep the old one's place.
    if (old)
        m_pChildren->RemoveIf([old](CArchiBase* child) { return child == old; });
    m_nLegacyFlags |= flag;
    return static_cast<CFixtureEx*>(AddChild(std::move(part)));
}

CFixtureEx* CFixtureEx::ReplaceStove(std::unique_ptr<CFixtureEx> stove)
{
    return replaceChild(FindStove(), std::move(stove), kHoldsStove);
}

CFixtureEx* CFixtureEx::ReplaceSink(std::unique_ptr<CFixtureEx> sink)
{
    return replaceChild(FindSink(), std::move(sink), kHoldsSink);
}

std::unique_ptr<CArchiBase> CFixtureEx::Clone()
{
    // The copy constructor leaves the children out, so each is cloned in turn, and through its own
    // Clone brings its children along.
    auto copy = std::make_unique<CFixtureEx>(*this);
    forEachChild([&](CArchiBase& child) { copy->AddChild(child.Clone()); });
    return copy;
}

void CFixtureEx::SetStory(CStoryData* story)
{
    CArchiBaseAccessory::SetStory(story);
    // Draw and DrawWithMode compare each fixture's own story with the view's, so a child left on
    // another story would vanish from the drawing.
    forEachChild([&](CArchiBase& child) { child.SetStory(story); });
}

bool CFixtureEx::SetErased(bool erased)
{
    CArchiBaseAccessory::SetErased(erased);
    // Children take the parent's flag whatever their own was.
    forEachChild([&](CArchiBase& child) { child.SetErased(erased); });
    return true;
}

// --- record -------------------------------------------------------------------

void CFixtureEx::Serialize(CArchive& archive)
{
    CArchiBaseAccessory::Serialize(archive);
    if (archive.IsStoring())
        writeFixturePart(archive);
    else
        readFixturePart(archive);
}

void CFixtureEx::writeFixturePart(CArchive& archive)
{
    ArchiveWriteString(archive, kFixtureTag);
    m_pPolygon->Serialize(archive);
    ArchiveWriteLong(archive, &m_nLegacyFlags);
    // The count must come from the same living test as the loop below. A difference would make the
    // reader take too few or too many child records and misread what follows.
    int count = CountAliveChildren();
    ArchiveWriteLong(archive, &count);
    forEachChild([&](CArchiBase& child) {
        if (!child.IsAlive())
            return;
        // The class reference goes ahead of the record, because the reader creates the object from
        // it before reading the contents.
        archive.WriteClass(child.GetRuntimeClass());
        child.Serialize(archive);
    });
}

void CFixtureEx::readFixturePart(CArchive& archive)
{
    const int version = archive.GetFileVersion();
    // An older record ends with the accessory's part. Reading on would consume bytes that belong
    // to the next record.
    if (!HasFixturePart(version))
        return;
    ArchiveCheckTag(archive, kFixtureTag);
    m_pPolygon->DeleteAllPoints();
    m_pPolygon->Serialize(archive);
    ArchiveReadLong(archive, &m_nLegacyFlags);
    // The old number is replaced only in files before 358; from 358 on it is kept as read.
    if (m_nWork == 0 && m_nPartCode == kRenamedSinkCode && RenamesSinkCode(version))
        m_nPartCode = kSinkCode;
    // Lives until the children below are read. Their Serialize comes back here, so each level of
    // nesting adds one to the count.
    FixtureDepthGuard depth;
    if (HasChildCount(version))
        readCountedChildren(archive);
    else
        readNestedChildren(archive);
}

// A child record cannot be skipped, so a class reference that is not a
// fixture ends the reading instead of leaving the rest misread.
void CFixtureEx::readCountedChildren(CArchive& archive)
{
    int32_t count = 0;
    ArchiveReadLong(archive, &count);
    // The count is checked against the bytes left before any child is created: ten children need
    // at least 10 * 122 = 1220 bytes. The product is formed in 64 bits, so even the largest count
    // cannot overflow it.
    if (count < 0 || static_cast<uint64_t>(count) * kSmallestChild > archive.Remaining())
        throw CArchiveException(CArchiveException::badIndex, kFixtureTag);
    for (int32_t i = 0; i < count; ++i) {
        const CRuntimeClass* cls = archive.ReadClass(KV_RUNTIME_CLASS(CFixtureEx));
        std::unique_ptr<CObject> object = cls->CreateObject();
        if (!object)
            throw CArchiveException(CArchiveException::badClass, cls->m_lpszClassName);
        // ReadClass checked that the class is a fixture.
        auto* child = static_cast<CFixtureEx*>(
            AddChild(std::unique_ptr<CArchiBase>(static_cast<CArchiBase*>(object.release()))));
        // Set ahead of Serialize, because readFixturePart looks at m_nWork when it decides about
        // the sink code.
        child->m_nWork = 1;
        child->Serialize(archive);
        // The child has been read to its end, so the archive stands at the next one. An invalid
        // child stays in the list as erased and is therefore not written again.
        if (!child->IsValid())
            child->SetErased(true);
    }
}

void CFixtureEx::readNestedChildren(CArchive& archive)
{
    // Each flag announces one child record, and the first child's record precedes the second's.
    if (m_nLegacyFlags & kLegacyFirstChild)
        readNestedChild(archive);
    if (m_nLegacyFlags & kLegacySecondChild)
        readNestedChild(archive);
}

void CFixtureEx::readNestedChild(CArchive& archive)
{
    // This form has no class reference, so the child is created as a plain fixture. It reads flags
    // of its own and may hold children in turn.
    auto* child = static_cast<CFixtureEx*>(AddChild(std::make_unique<CFixtureEx>()));
    child->Serialize(archive);
}

int CFixtureEx::GetArchiveSize()
{
    // Follows writeFixturePart item by item, with the same living test. A field added there has to
    // be added here too.
    int size = CArchiBaseAccessory::GetArchiveSize();
    AddStringSize(size, kFixtureTag);
    size += m_pPolygon->GetArchiveSize();
    AddLongSize(size); // legacy flags
    AddLongSize(size); // child count
    forEachChild([&](CArchiBase& child) {
        if (!child.IsAlive())
            return;
        AddClassTagSize(size, child.GetClassName());
        size += child.GetArchiveSize();
    });
    return size;
}

// --- drawing --------------------------------------------------------------------

int CFixtureEx::DrawWithMode(CDC* dc, CViewTransform* view, const CVector2F&, int pass)
{
    if (!IsAlive() || !view || view->Story != m_pStory)
        return 0;
    // The offset passed in is ignored at every level. Children hold plan coordinates of their own,
    // which Move and Transform change along with the parent's, so they need no offset from it.
    const CVector2F origin(0.0, 0.0);
    CArchiBaseAccessory::DrawWithMode(dc, view, origin, pass);
    forEachChild([&](CArchiBase& child) { child.DrawWithMode(dc, view, origin, pass); });
    return 1;
}

int CFixtureEx::Draw(CDC* dc, CViewTransform* view, const CVector2F&)
{
    if (!IsAlive() || !view || view->Story != m_pStory)
        return 0;
    const CVector2F origin(0.0, 0.0);
    CArchiBaseAccessory::Draw(dc, view, origin);
    forEachChild([&](CArchiBase& child) { child.Draw(dc, view, origin); });
    return 1;
}

CCellCompo* CFixtureEx::BuildShape()
{
    const CSceneItem* item = AccessorySymbol::FindItem(m_nPartCode);
    CCellCompo& group = *m_pDisplayGroup;
    // The group is refilled from nothing on each call, so cells of an earlier part code or size do
    // not pile up.
    group.RemoveAll();
    const CVector2F size(m_dWidth, m_dDepth);
    std::shared_ptr<CCellCompo> symbol;
    if (m_nPartCode == kFreePolygonCode) {
        addPolygonCell(group);
    } else if (IsStoveCode(m_nPartCode)) {
        // A stove without an outline point has no place on the plan. Building stops with the group
        // emptied, and the children are not rebuilt.
        if (!addBurnerCells(group))
            return nullptr;
    } else {
        symbol = AccessorySymbol::PlacedCatalogueSymbol(item, m_nColor, AccessorySymbol::kFixtureSymbol,
                                                        m_nDrawStyle, size, m_dAngle);
        if (!symbol)
            addDefaultSquare(group);
    }
    // Polygon, burner and default cells are in a unit box and must be in the group by now to get
    // their size. The catalogue symbol and the handles already have theirs and so come afterwards.
    group.SetSize(size, 1);
    // The catalogue's cells come sized and turned.
    if (symbol)
        group.AddShared(std::move(symbol));
    CVector2F anchor;
    GetAnchor(anchor);
    group.SetOrigin(anchor);
    addCornerHandles(group);
    group.SetRotation(m_dAngle);
    // Children fill their own display groups, not this one, and are drawn separately.
    forEachChild([](CArchiBase& child) { child.BuildShape(); });
    return &group;
}

void CFixtureEx::addPolygonCell(CCellCompo& group)
{
    auto cell = std::make_unique<CCellPoly>();
    SetSolidLook(*cell, m_nColor);
    cell->Fill = m_nDrawStyle == 0;
    // The polygon is brought into a unit box around its centre. For corners (100, 200) and (500,
    // 400) the size is (400, 200) and the centre (300, 300), so the point (500, 200) becomes (0.5,
    // -0.5).
    const CVector2F size = m_pPolygon->maxCorner - m_pPolygon->minCorner;
    const CVector2F centre = (m_pPolygon->maxCorner + m_pPolygon->minCorner) / 2.0;
    for (const CVector2F& point : m_pPolygon->Values()) {
        CVector2F unit = point - centre;
        // A polygon without extent along an axis keeps its distance from the centre there instead
        // of dividing by zero.
        if (size.x != 0.0)
            unit.x /= size.x;
        if (size.y != 0.0)
            unit.y /= size.y;
        cell->Points.Add(unit);
    }
    group.AddChild(std::move(cell));
}

bool CFixtureEx::addBurnerCells(CCellCompo& group)
{
    if (m_pOutline->IsEmpty())
        return false;
    // The low four bits of the part code give the number of burners. The clamp below turns 0 into
    // one burner and anything above 4 into four.
    const int count = m_nPartCode & 0xF;
    const double smaller = std::min(m_dWidth, m_dDepth);
    for (const CVector2F& place : kBurnerLayouts[static_cast<size_t>(std::clamp(count, 1, 4) - 1)]) {
        std::unique_ptr<CCellBurner> burner = NewBurner(m_nPartCode);
        SetSolidLook(*burner, m_nColor);
        burner->Start = 0.0;
        burner->End = 360.0;
        burner->SetAngles(0.0, 360.0, nullptr, nullptr);
        // A burner measures 0.3 of the smaller side, stated as a share of each side. On a stove of
        // 600 by 500 it is 150 wide, so 0.25 by 0.3, and sizing the group makes it round again.
        burner->SetSize(CVector2F(UnitOf(0.3 * smaller, m_dWidth), UnitOf(0.3 * smaller, m_dDepth)), 1);
        // On the same stove a place of (-2, -2) means 100 left of and 100 below the centre, which
        // is -1/6 of the width and -0.2 of the depth.
        burner->SetOrigin(
            CVector2F(UnitOf(place.x * 0.1 * smaller, m_dWidth), UnitOf(place.y * 0.1 * smaller, m_dDepth)));
        group.AddChild(std::move(burner));
    }
    return true;
}

void CFixtureEx::addDefaultSquare(CCellCompo& group)
{
    auto square = std::make_unique<CCellPoly>();
    for (const CVector2F& corner :
         {CVector2F(-0.5, -0.5), CVector2F(0.5, -0.5), CVector2F(0.5, 0.5), CVector2F(-0.5, 0.5)})
        square->Points.Add(corner);
    group.AddChild(std::move(square));
}

// The handles keep millimetre offsets: they are added after the group is sized.
void CFixtureEx::addCornerHandles(CCellCompo& group)
{
    const double w = m_dWidth / 2.0;
    const double h = m_dDepth / 2.0;
    for (const CVector2F& corner : {CVector2F(-w, -h), CVector2F(-w, h), CVector2F(w, h), CVector2F(w, -h)})
        AccessorySymbol::AddHandle(group, RotateDegrees(corner, m_dAngle));
}

void CFixtureEx::GetCornerPoints(CPointPtrArray& points)
{
    // These corners are offsets from the fixture's centre, turned by its angle; the anchor is not
    // added. They run round the rectangle in the opposite direction to the handles.
    const double w = m_dWidth / 2.0;
    const double h = m_dDepth / 2.0;
    for (const CVector2F& corner : {CVector2F(-w, -h), CVector2F(w, -h), CVector2F(w, h), CVector2F(-w, h)})
        points.Add(RotateDegrees(corner, m_dAngle));
}

// --- geometry and relations ------------------------------------------------------

void CFixtureEx::GetExtents(CVector2F& minimum, CVector2F& maximum)
{
    AccessoryGeometry::GetTurnedExtents(*m_pOutline, m_dWidth, m_dDepth, m_dAngle, minimum, maximum);
}

bool CFixtureEx::IsInsidePolyline(CPolylist2F* list)
{
    if (!list)
        return false;
    // A copy: the list may be another element's outline.
    CPolylist2F outline;
    outline.Assign(*list);
    // The outline and the box are given the same turning direction before they are compared.
    // Working on the copy leaves the other element's point order alone.
    makeCounterClockwise(outline);
    CVector2F minimum, maximum;
    // The test takes the box of the extents, not the turned rectangle itself.
    GetExtents(minimum, maximum);
    // The first corner is added again at the end to close the box.
    CPolylist2F box;
    for (const CVector2F& corner :
         {minimum, CVector2F(minimum.x, maximum.y), maximum, CVector2F(maximum.x, minimum.y), minimum})
        box.AddPoint(corner.x, corner.y);
    makeCounterClockwise(box);
    return outline.ContainsPolyline(box, kRelationTolerance);
}

CArchiBase* CFixtureEx::GetRoom()
{
    // Rooms are looked for on the fixture's own story, so without one there is no answer.
    if (!m_pStory)
        return nullptr;
    CArchiSet related;
    related.SetHouse(dynamic_cast<CArchiBaseEx*>(m_pStory->GetHouse()));
    related.SetReference(this);
    if (!related.CollectRelated(m_pStory, CArchiSet::kContains, false))
        return nullptr;
    auto position = related.GetHeadPosition();
    // The first living room in the order of the collected set is the answer; erased rooms are
    // passed over.
    while (CArchiBase* element = related.GetNext(position))
        if (element->IsAlive() && element->GetType() == kTypeRoom)
            return element;
    return nullptr;
}

bool CFixtureEx::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                           const CVector2F& scale)
{
    AccessoryGeometry::TransformOutline(*m_pOutline, sourceOrigin, targetOrigin, scale);
    // Width and depth are scaled here, whereas a CFittingEx scales only its outline. The free
    // polygon needs no scaling, because BuildShape reduces it to a unit box and sizes it by these
    // two values.
    m_dWidth *= scale.x;
    m_dDepth *= scale.y;
    forEachChild([&](CArchiBase& child) { child.Transform(sourceOrigin, targetOrigin, scale); });
    return true;
}

int CFixtureEx::Move(const CVector2F& offset)
{
    // Only the outline moves. The display group takes its origin from the anchor when BuildShape
    // runs.
    m_pOutline->Translate(offset);
    int result = 0;
    forEachChild([&](CArchiBase& child) { result = child.Move(offset); });
    return result;
}

void CFixtureEx::Rotate(const CVector2F& centre, double angle)
{
    // Turns the position about the centre but leaves m_dAngle alone; RotateBy does the reverse.
    // Turning a fixture as a rigid body takes both.
    for (auto& point : *m_pOutline)
        if (point)
            *point = point->RotateAbout(centre, angle);
    const CVector2F first = m_pOutline->minCorner.RotateAbout(centre, angle);
    const CVector2F second = m_pOutline->maxCorner.RotateAbout(centre, angle);
    // Turned corners can change places, so they are sorted again. A quarter turn counter-clockwise
    // about the origin takes (0, 0) and (4, 2) to (0, 0) and (-2, 4), giving a minimum of (-2, 0)
    // and a maximum of (0, 4).
    m_pOutline->minCorner = CVector2F(std::min(first.x, second.x), std::min(first.y, second.y));
    m_pOutline->maxCorner = CVector2F(std::max(first.x, second.x), std::max(first.y, second.y));
    forEachChild([&](CArchiBase& child) { child.Rotate(centre, angle); });
}

void CFixtureEx::RotateBy(double degrees)
{
    // Children get the same number of degrees added to their own angle, so they keep their angle
    // relative to the parent.
    m_dAngle += degrees;
    NormalizeDegree(m_dAngle);
    forEachChild([&](CArchiBase& child) { static_cast<CFixtureEx&>(child).RotateBy(degrees); });
}

template <class Mirror> void CFixtureEx::mirrorPolygon(Mirror mirror)
{
    // The values are copied out because the polygon is overwritten below.
    std::vector<CVector2F> points = m_pPolygon->Values();
    CPointPtrArray mirrored;
    // Mirroring reverses the direction in which the points run round the polygon. Taking them from
    // the back restores it.
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        mirrored.Add(mirror(*it));
    m_pPolygon->CopyFrom(mirrored);
    // addPolygonCell measures the polygon by its stored corners, so they must match the new
    // points.
    m_pPolygon->RecomputeCorners();
}

void CFixtureEx::MirrorHorizontal(const CVector2F& point)
{
    if (m_nPartCode == kFreePolygonCode) {
        // For a free polygon the shape lies in its points, so these are mirrored and the
        // accessory's own mirroring is passed over.
        CArchiBase::MirrorHorizontal(point);
        // About a line at y = 100, a point at y = 30 goes to 2 * 100 - 30 = 170.
        mirrorPolygon([&](const CVector2F& p) { return CVector2F(p.x, 2.0 * point.y - p.y); });
    } else {
        CArchiBaseAccessory::MirrorHorizontal(point);
    }
    forEachChild([&](CArchiBase& child) { child.MirrorHorizontal(point); });
}

void CFixtureEx::MirrorVertical(const CVector2F& point)
{
    if (m_nPartCode == kFreePolygonCode) {
        CArchiBase::MirrorVertical(point);
        mirrorPolygon([&](const CVector2F& p) { return CVector2F(2.0 * point.x - p.x, p.y); });
    } else {
        CArchiBaseAccessory::MirrorVertical(point);
    }
    // Children are mirrored about the same line as the parent, which keeps the arrangement of the
    // tree.
    forEachChild([&](CArchiBase& child) { child.MirrorVertical(point); });
}

// --- copies and dialogs -----------------------------------------------------------

CArchiBase* CFixtureEx::CopyFrom(CArchiBase* other)
{
    // Another class of element changes nothing, though the fixture is still returned. Polygon
    // points and children are not copied on this path, unlike in Clone.
    if (other && other->IsKindOf(KV_RUNTIME_CLASS(CFixtureEx))) {
        CArchiBaseAccessory::CopyFrom(other);
        CopyOwnValues(other);
    }
    return this;
}

bool CFixtureEx::CopyOwnValues(CArchiBase*)
{
    return true;
}

CFixtureEx* CFixtureEx::CopyAccessoryFrom(CArchiBase* other)
{
    // Accepts any accessory, where CopyFrom insists on a fixture.
    CopyAccessory(dynamic_cast<CArchiBaseAccessory*>(other));
    CopyOwnValues(other);
    return this;
}

std::unique_ptr<CPropertyDlg> CFixtureEx::CreatePropertyDlg()
{
    std::unique_ptr<CAccessoryPropertyDlg> dialog = ModelServices::Get().CreateFixturePropertyDlg();
    // Without a dialog from the services the caller receives null.
    if (dialog)
        dialog->SetElement(this);
    return dialog;
}

bool CFixtureEx::ApplyPropertyDlg(CPropertyDlg* dialog)
{
    // A null dialog or one of another kind gives false and leaves the fixture unchanged.
    auto* accessoryDialog = dynamic_cast<CAccessoryPropertyDlg*>(dialog);
    return accessoryDialog && accessoryDialog->ApplyToElement(this);
}
