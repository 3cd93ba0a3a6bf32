/*
 * Keeps a selection of elements as entries in one group, each an element pointer with a kind, and
 * gathers, filters and classifies them. The collecting methods ask HouseElementIndex for
 * candidates near a reference element, a pick area or a point, and then run the exact geometry
 * tests on those. The filters either remove entries in place or rebuild the group from a list. The
 * house has to be set before collecting, and CollectRelated needs a reference as well. Collecting
 * does not look for repeats, so RemoveDuplicates follows where results can overlap. Dropping an
 * entry leaves its element in existence.
 */
#include "CArchiSet.h"

#include "CArchiBaseAccessory.h"
#include "CArchiBaseEx.h"
#include "CDispData.h"
#include "CFittingEx.h"
#include "CFixtureEx.h"
#include "CPolylist2F.h"
#include "CStoryData.h"
#include "HouseElementIndex.h"
#include "IDisplayModeValues.h"
#include "IWallSides.h"
#include "WallUnderFittings.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace {

std::unique_ptr<CPolylist2F> newPickArea()
{
    // Both pick areas are closed from the start; the setters below replace only their points.
    auto area = std::make_unique<CPolylist2F>();
    area->GetClosed() = 1;
    return area;
}

void setRectangle(CPolylist2F& area, const CVector2F& a, const CVector2F& b)
{
    // The corners may come in any order: (5, 1) and (2, 4) give (5, 1), (5, 4), (2, 4), (2, 1).
    double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    area.DeleteAllPoints();
    area.AddPoint(maxX, minY);
    area.AddPoint(maxX, maxY);
    area.AddPoint(minX, maxY);
    area.AddPoint(minX, minY);
}

bool isAnnotation(int type)
{
    return type == kTypeCompass || type == kTypeLine || type == kTypeDimension || type == kTypeMark ||
           type == kTypeArc;
}

// Alive elements of the type on stories of that number, near the point.
HouseElementIndex::Query nearOnStory(const CVector2F& point, double limit, int type, int storyNumber)
{
    // The box is only a rough sieve, and callers still test the distance: with a limit of 10, a
    // spot 9 away on both axes is inside the box but about 12.7 from the point.
    HouseElementIndex::Query query = HouseElementIndex::OnStoryNumber(storyNumber, type);
    query.hasBox = true;
    query.minimum = point - CVector2F(limit, limit);
    query.maximum = point + CVector2F(limit, limit);
    return query;
}

// The last candidate other than `excluded` closer than the limit.
CArchiBase* lastCloser(const std::vector<CArchiBase*>& candidates, const CVector2F& point, double limit,
                       CArchiBase* excluded)
{
    // The last one in house order wins: look from the end.
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate)
        if (*candidate != excluded && (*candidate)->DistanceTo(point) < limit)
            return *candidate;
    return nullptr;
}

} // namespace

// m_pGroup is a plain pointer to the group that m_pGroups owns, so m_pGroups has to be constructed
// before it.
CArchiSet::CArchiSet()
    : m_pPickArea(newPickArea()), m_pGroup(m_pGroups->AddTail(std::make_unique<CEntryGroup>())),
      m_pPickArea2(newPickArea())
{
}

CArchiSet::~CArchiSet() = default;

CArchiBase* CArchiSet::GetNext(CEntryGroup::Position& position)
{
    return m_pGroup->GetNextObject(position);
}

void CArchiSet::RemoveEntry(CEntryGroup::Position& position)
{
    m_pGroup->RemoveAt(position);
}

// Adds without looking for an earlier entry of the same element, so repeats are possible.
void CArchiSet::Add(CArchiBase* element, int kind)
{
    m_pGroup->AddTail(std::make_unique<CObjectEntry>(element, kind));
}

bool CArchiSet::isCollectable(CArchiBase* element)
{
    return isCollectableType(element->GetType());
}

// Works on the bare type so that CollectRelated can hand it to the index query, which then leaves
// these types out before the geometry tests.
bool CArchiSet::isCollectableType(int type)
{
    switch (type) {
    case kTypeAssistFlock:
    case kTypeText:
    case kTypeLine:
    case kTypeDimension:
    case kTypeMark:
        return false;
    default:
        return true;
    }
}

// The order decides when several relations hold: an element that both touches the reference and
// lies inside it counts as kRelated if the mask asks for both. The last test is the only one put
// to the reference instead of the element. The reference must not be null here; CollectRelated
// sees to that.
int CArchiSet::relationKind(CArchiBase* element, int mask)
{
    CArchiBase* reference = m_pReference;
    if (((mask & kCrosses) && element->CrossesElement(reference)) ||
        ((mask & kTouches) && element->TouchesElement(reference)) ||
        ((mask & kOn) && element->IsOnElement(reference)) ||
        ((mask & kContains) && element->ContainsElement(reference)))
        return CObjectEntry::kRelated;
    if (((mask & kInside) && element->IsInsideElement(reference)) ||
        ((mask & kContainedByReference) && reference->ContainsElement(element)))
        return CObjectEntry::kErased;
    return CObjectEntry::kNone;
}

// Without a house this fails; without a reference it succeeds and adds nothing. Found entries join
// those already in the set, so calls with different references add up.
bool CArchiSet::CollectRelated(CStoryData* story, int mask, bool sameKind)
{
    if (!m_pHouse)
        return false;
    if (!m_pReference)
        return true;
    HouseElementIndex::Query query = HouseElementIndex::NearElement(m_pReference);
    query.story = story;
    query.type = isCollectableType;
    for (CArchiBase* element : HouseElementIndex::AliveChildren(*m_pHouse, query)) {
        if (element == m_pReference || !element->IsAlive() || !isCollectable(element))
            continue;
        if (element->GetStory() != story)
            continue;
        if (sameKind && element->GetMatchKind() != m_pReference->GetMatchKind())
            continue;
        // The kind serves as the condition too, which counts on kNone being zero.
        if (int kind = relationKind(element, mask))
            Add(element, kind);
    }
    return true;
}

// The code restricts fittings only; other types pass whatever the code. With code 100 and lastCode
// -1 just 100 passes, with lastCode 199 everything from 100 to 199 including both ends, and with
// code -1 any fitting does.
bool CArchiSet::hasPartCode(CArchiBase* element, int code, int lastCode)
{
    if (element->GetType() != kTypeFitting || code == -1)
        return true;
    auto* accessory = dynamic_cast<CArchiBaseAccessory*>(element);
    if (!accessory)
        return false;
    int partCode = accessory->m_nPartCode;
    if (lastCode == -1)
        return partCode == code;
    return code <= partCode && partCode <= lastCode;
}

// Among the elements closer than the limit the answer is the last in house order, which need not
// be the closest one. Stories are not told apart.
CArchiBase* CArchiSet::FindNearestInHouse(const CVector2F& point, double limit, int type)
{
    if (!m_pHouse)
        return nullptr;
    HouseElementIndex::Query query = HouseElementIndex::Near(point, limit);
    query.anyStory = true;
    query.type = [type](int candidate) { return candidate == type; };
    return lastCloser(HouseElementIndex::AliveChildren(*m_pHouse, query), point, limit, nullptr);
}

// Passing null for excluded leaves no candidate out, as the index yields the elements to compare
// with it.
CArchiBase* CArchiSet::FindNearOnStory(const CVector2F& point, double limit, int type, int storyNumber,
                                       CArchiBase* excluded)
{
    if (!m_pHouse)
        return nullptr;
    return lastCloser(
        HouseElementIndex::AliveChildren(*m_pHouse, nearOnStory(point, limit, type, storyNumber)), point,
        limit, excluded);
}

int CArchiSet::CollectNearOnStory(std::vector<CArchiBase*>& list, const CVector2F& point, double limit,
                                  int type, int storyNumber, int code, int lastCode)
{
    // Cleared before the house is checked, so a caller's old results do not survive a call that
    // finds nothing.
    list.clear();
    if (!m_pHouse)
        return 0;
    for (CArchiBase* element :
         HouseElementIndex::AliveChildren(*m_pHouse, nearOnStory(point, limit, type, storyNumber)))
        if (element->DistanceTo(point) < limit && hasPartCode(element, code, lastCode))
            list.push_back(element);
    return static_cast<int>(list.size());
}

// Searches the entries of this set, not the house, so it works without a house; standsOnWallOf
// uses it to search a set of walls.
CArchiBase* CArchiSet::FindLastNear(const CVector2F& point, double limit, int type)
{
    CArchiBase* found = nullptr;
    for (CArchiBase* element : elements())
        if (element->GetType() == type && element->DistanceTo(point) < limit)
            found = element;
    return found;
}

// Returns a snapshot without null elements but with repeats. Callers rely on it being a copy when
// they remove or delete entries while looping over it.
std::vector<CArchiBase*> CArchiSet::elements()
{
    std::vector<CArchiBase*> list;
    auto position = GetHeadPosition();
    while (position)
        if (CArchiBase* element = GetNext(position))
            list.push_back(element);
    return list;
}

template <class Predicate> void CArchiSet::removeEntriesIf(Predicate remove)
{
    // Entries are picked first and removed afterwards, so the walk never stands on a removed
    // entry. The predicate sees each entry once, in order, which RemoveDuplicates depends on.
    std::vector<CObjectEntry*> doomed;
    auto position = m_pGroup->GetHeadPosition();
    while (position) {
        CObjectEntry* entry = m_pGroup->GetNext(position);
        if (entry && remove(entry))
            doomed.push_back(entry);
    }
    for (CObjectEntry* entry : doomed)
        m_pGroup->RemoveEntry(entry);
}

template <class Predicate> void CArchiSet::takeEntriesIf(CArchiSet& other, Predicate take)
{
    auto position = other.m_pGroup->GetHeadPosition();
    while (position) {
        CObjectEntry* entry = position.Node()->get();
        CArchiBase* element = entry ? entry->GetObject() : nullptr;
        // RemoveAt has to move the position on by itself, which is why GetNext is called only when
        // the entry stays. The entry itself changes sets, so it keeps its kind.
        if (element && take(element))
            m_pGroup->AddTail(other.m_pGroup->RemoveAt(position));
        else
            other.m_pGroup->GetNext(position);
    }
}

// Also forgets the reference, so a later CollectRelated adds nothing until a new one is set. The
// answer tells whether there was any element to deselect.
bool CArchiSet::DeselectAll()
{
    m_pReference = nullptr;
    std::vector<CArchiBase*> list = elements();
    for (CArchiBase* element : list)
        element->SetHighlight(0);
    m_pGroup->DeleteEntries();
    return !list.empty();
}

void CArchiSet::ClearPickArea()
{
    m_pPickArea->DeleteAllPoints();
}

void CArchiSet::ClearPickArea2()
{
    m_pPickArea2->DeleteAllPoints();
}

void CArchiSet::SetPickRect(const CVector2F& a, const CVector2F& b)
{
    setRectangle(*m_pPickArea, a, b);
}

void CArchiSet::SetPickRect2(const CVector2F& a, const CVector2F& b)
{
    setRectangle(*m_pPickArea2, a, b);
}

void CArchiSet::SetPickLine(const CVector2F& a, const CVector2F& b)
{
    m_pPickArea->DeleteAllPoints();
    m_pPickArea->AddPoint(a.x, a.y);
    m_pPickArea->AddPoint(b.x, b.y);
}

// Filter 0 lets every type through, -1 the five types listed, and any other value just that type.
bool CArchiSet::passesTypeFilter(int type, int filter)
{
    if (filter == 0)
        return true;
    if (filter == -1)
        return type == kTypeRoom || type == kTypeWall || type == kTypeFitting || type == kTypePolygonStair ||
               type == kTypeText;
    return type == filter;
}

// As in relationKind, the first group wins over the second. Here, however, an element that
// contains the area counts as kErased, while one that contains the reference counts as kRelated
// there.
int CArchiSet::pickAreaKind(CArchiBase* element, int mask)
{
    CPolylist2F* area = m_pPickArea.get();
    if (((mask & kCrosses) && element->CrossesPolyline(area)) ||
        ((mask & kTouches) && element->TouchesPolyline(area)) ||
        ((mask & kOn) && element->IsOnPolyline(area)))
        return CObjectEntry::kRelated;
    if (((mask & kContains) && element->ContainsPolyline(area)) ||
        ((mask & kInside) && element->IsInsidePolyline(area)))
        return CObjectEntry::kErased;
    return CObjectEntry::kNone;
}

bool CArchiSet::CollectInPickArea(CStoryData* story, int mask, int typeFilter)
{
    if (!m_pHouse)
        return false;
    HouseElementIndex::Query query = HouseElementIndex::NearPoints(m_pPickArea.get());
    query.story = story;
    // Assist flocks stay out even with filter 0. Texts, lines, dimensions and marks can be picked
    // here, although CollectRelated leaves them out.
    query.type = [typeFilter](int type) {
        return type != kTypeAssistFlock && passesTypeFilter(type, typeFilter);
    };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(*m_pHouse, query)) {
        if (element == m_pReference)
            continue;
        if (int kind = pickAreaKind(element, mask))
            Add(element, kind);
    }
    return true;
}

// The kinds held in the other set are not taken over, and elements present in both sets get a
// second entry.
void CArchiSet::AddAll(CArchiSet& other)
{
    for (CArchiBase* element : other.elements())
        Add(element, CObjectEntry::kNone);
}

bool CArchiSet::ContainsElement(CArchiBase* element)
{
    return element && m_pGroup->FindEntry(element);
}

bool CArchiSet::ContainsType(int type)
{
    return CountType(type) > 0;
}

int CArchiSet::CountType(int type)
{
    std::vector<CArchiBase*> list = elements();
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [type](CArchiBase* e) { return e->GetType() == type; }));
}

void CArchiSet::RemoveDuplicates()
{
    std::set<CArchiBase*> seen;
    // Insertion fails for an element already seen, so the first entry stays with its kind: A as
    // kRelated, B, A as kNone becomes A as kRelated, B. Entries without an element are left alone.
    removeEntriesIf([&seen](CObjectEntry* entry) {
        CArchiBase* element = entry->GetObject();
        return element && !seen.insert(element).second;
    });
}

// DeselectAll destroys the entries, so the kept elements have to come as a separate list. The
// rebuilt entries lose their kind, and the highlights and the reference are gone as well; filters
// built on removeEntriesIf keep all of these.
void CArchiSet::rebuildFrom(const std::vector<CArchiBase*>& kept)
{
    DeselectAll();
    for (CArchiBase* element : kept)
        Add(element, CObjectEntry::kNone);
    RemoveDuplicates();
}

bool CArchiSet::passesTypeTable(int type, int mode)
{
    return type != kTypeRoom || mode == 1;
}

void CArchiSet::FilterByTypeTable(int mode)
{
    std::vector<CArchiBase*> list = elements();
    // If nothing would pass, the set is left as it is: with mode 0, a room and a wall become the
    // wall alone, but a single room stays selected.
    bool anyPasses = std::any_of(list.begin(), list.end(),
                                 [mode](CArchiBase* e) { return passesTypeTable(e->GetType(), mode); });
    if (!anyPasses)
        return;
    removeEntriesIf([mode](CObjectEntry* entry) {
        CArchiBase* element = entry->GetObject();
        return element && !passesTypeTable(element->GetType(), mode);
    });
}

void CArchiSet::FilterByType(int type)
{
    std::vector<CArchiBase*> kept;
    for (CArchiBase* element : elements())
        if (element->GetType() == type)
            kept.push_back(element);
    rebuildFrom(kept);
}

void CArchiSet::FilterByDisplay(CStoryData*, const CDispData& display)
{
    std::vector<CArchiBase*> kept;
    for (CArchiBase* element : elements())
        if (display.IsTypeShown(element->GetType()))
            kept.push_back(element);
    rebuildFrom(kept);
}

void CArchiSet::SelectByDisplay(CStoryData* story, const CDispData& display, int mode)
{
    // In mode 1, fittings that are already selected and shown take precedence: the selection
    // shrinks to them instead of growing by the neighbours of its rooms and walls.
    if (mode == 1 && ContainsType(kTypeFitting) && display.IsTypeShown(kTypeFitting)) {
        removeEntriesIf([](CObjectEntry* entry) {
            CArchiBase* element = entry->GetObject();
            return element && element->GetType() != kTypeFitting;
        });
        return;
    }
    // Neighbours are gathered in two working sets first, because those of rooms and those of walls
    // are taken over under different display settings and type lists.
    CArchiSet onRooms;
    CArchiSet onWalls;
    onRooms.SetHouse(m_pHouse);
    onWalls.SetHouse(m_pHouse);
    for (CArchiBase* element : elements()) {
        if (element->GetType() == kTypeRoom) {
            onRooms.SetReference(element);
            onRooms.CollectRelated(story, kTouches | kOn | kInside, false);
        } else if (element->GetType() == kTypeWall) {
            onWalls.SetReference(element);
            onWalls.CollectRelated(story, kTouches | kOn, false);
        }
    }
    // Two selected rooms can share a wall, which is then found once for each.
    onRooms.RemoveDuplicates();
    onWalls.RemoveDuplicates();
    if (display.IsTypeShown(kTypeRoom))
        takeEntriesIf(onRooms, [](CArchiBase* element) {
            int type = element->GetType();
            return type == kTypeWall || type == kTypeFixture || type == kTypeFitting || type == kTypePost ||
                   type == kTypePolygonStair;
        });
    onRooms.DeselectAll();
    if (display.IsTypeShown(kTypeWall))
        takeEntriesIf(onWalls, [](CArchiBase* element) {
            return element->GetType() == kTypeFitting || element->GetType() == kTypePost;
        });
    onWalls.DeselectAll();
    // A fitting may be found through a room and through a wall, or be selected already; its
    // earliest entry stays.
    RemoveDuplicates();
}

// Goes by the part code that CFixtureEx calls room dependent, and only for fixtures.
bool CArchiSet::isTatamiMat(CArchiBase* element)
{
    if (element->GetType() != kTypeFixture)
        return false;
    auto* fixture = dynamic_cast<CArchiBaseAccessory*>(element);
    return fixture && CFixtureEx::IsRoomDependentCode(fixture->m_nPartCode);
}

// Takes the entries out of the set and answers the last element among them, or null if there was
// none.
CArchiBase* CArchiSet::RemoveListedFixtures()
{
    CArchiBase* last = nullptr;
    removeEntriesIf([&last](CObjectEntry* entry) {
        CArchiBase* element = entry->GetObject();
        if (!element || !isTatamiMat(element))
            return false;
        last = element;
        return true;
    });
    return last;
}

// Rooms and texts are counted together from 1: in wall, room, text the number 2 picks the text. A
// number below 1 or beyond the count returns false and changes nothing.
bool CArchiSet::KeepNthRoomOrText(int n)
{
    int count = 0;
    CObjectEntry* chosen = nullptr;
    auto position = m_pGroup->GetHeadPosition();
    while (position && !chosen) {
        CObjectEntry* entry = m_pGroup->GetNext(position);
        CArchiBase* element = entry ? entry->GetObject() : nullptr;
        if (element && (element->GetType() == kTypeRoom || element->GetType() == kTypeText) && ++count == n)
            chosen = entry;
    }
    if (!chosen)
        return false;
    // The chosen entry leaves the group before the rest is cleared, so its element keeps its
    // highlight and the entry its kind.
    std::unique_ptr<CObjectEntry> kept = m_pGroup->RemoveEntry(chosen);
    for (CArchiBase* element : elements())
        element->SetHighlight(0);
    m_pGroup->DeleteEntries();
    m_pGroup->AddTail(std::move(kept));
    return true;
}

// Elements in both sets leave both, and the rest of the other set is added; walls are exempt. With
// A, B here and B, C there, the result is A, C, and the other set is left with C alone.
bool CArchiSet::ToggleWith(CArchiSet& other)
{
    for (CArchiBase* element : elements()) {
        if (element->GetType() == kTypeWall || !other.ContainsElement(element))
            continue;
        auto isElement = [element](CObjectEntry* entry) { return entry->GetObject() == element; };
        removeEntriesIf(isElement);
        other.removeEntriesIf(isElement);
    }
    AddAll(other);
    return true;
}

// The order of the tests matters: single elements come first, then rooms, then walls, so each
// later test can rely on the earlier ones having failed. An empty set falls through to kMixed, and
// so does any type not counted here.
int CArchiSet::Classify()
{
    int rooms = 0, walls = 0, fittings = 0, fixtures = 0, texts = 0, stairs = 0, annotations = 0;
    for (CArchiBase* element : elements()) {
        int type = element->GetType();
        if (type == kTypeRoom)
            ++rooms;
        else if (type == kTypeWall)
            ++walls;
        else if (type == kTypeFitting)
            ++fittings;
        else if (type == kTypeFixture)
            ++fixtures;
        else if (type == kTypeText)
            ++texts;
        else if (type == kTypePolygonStair)
            ++stairs;
        else if (isAnnotation(type))
            ++annotations;
        else
            return kMixed;
    }
    int n = rooms + walls + fittings + fixtures + texts + stairs + annotations;
    if (n == 1) {
        if (rooms)
            return kOneRoom;
        if (walls)
            return kOneWall;
        if (fittings)
            return kOneFitting;
        if (fixtures)
            return kOneFixture;
        if (texts)
            return kOneText;
    }
    if (n > 1 && rooms == 1)
        return kRoomWithOthers;
    if (n > 1 && rooms > 1)
        return kRooms;
    if (rooms == 0 && walls > 0) {
        // Fixtures, stairs and annotations do not count against kWalls. A single wall with a
        // fixture ends up as kWallsWithFittings, and a text outweighs fittings.
        if (walls > 1 && fittings == 0 && texts == 0)
            return kWalls;
        return texts > 0 ? kWallsWithText : kWallsWithFittings;
    }
    if (rooms == 0 && walls == 0 && (texts > 0 || fittings > 0))
        return kTextsAndFittings;
    // A lone room, wall, fitting, fixture or text has been answered above, so only an annotation
    // or a stair can be left.
    if (n == 1)
        return annotations ? kOneAnnotation : kOneStair;
    if (n > 1 && fixtures == n)
        return kFixtures;
    return kMixed;
}

// Entries are counted, not distinct elements, so a wall entered twice counts as two.
int CArchiSet::CheckWallSelection()
{
    return (CountType(kTypeRoom) == 0 && CountType(kTypeWall) > 1) ? -1 : 0;
}

bool CArchiSet::GetExtents(CVector2F& minimum, CVector2F& maximum)
{
    bool found = false;
    minimum = maximum = CVector2F(0.0, 0.0);
    for (CArchiBase* element : elements()) {
        int type = element->GetType();
        if ((type >= 0 && type <= 3) || element->IsErased())
            continue;
        CVector2F low, high;
        element->GetExtents(low, high);
        // The first box replaces the zero start values; merging it with them would pull the origin
        // into the result. If no element counts, both corners stay at (0, 0) and the answer is
        // false.
        if (!found) {
            minimum = low;
            maximum = high;
            found = true;
            continue;
        }
        minimum = CVector2F(std::min(minimum.x, low.x), std::min(minimum.y, low.y));
        maximum = CVector2F(std::max(maximum.x, high.x), std::max(maximum.y, high.y));
    }
    return found;
}

// Texts, lines, dimensions and marks carry their own display values: a first value other than zero
// puts them in every mode, otherwise the second has to equal the mode. Other types go by their
// match kind.
bool CArchiSet::belongsToViewMode(CArchiBase* element, int mode)
{
    int type = element->GetType();
    if (type == kTypeText || type == kTypeLine || type == kTypeDimension || type == kTypeMark) {
        auto* values = dynamic_cast<IDisplayModeValues*>(element);
        return !values || values->GetDisplayValue1() != 0 || values->GetDisplayValue2() == mode;
    }
    return element->GetMatchKind() == mode;
}

void CArchiSet::FilterByViewMode(int mode)
{
    removeEntriesIf([mode](CObjectEntry* entry) {
        CArchiBase* element = entry->GetObject();
        return element && !belongsToViewMode(element, mode);
    });
}

// A side without a room does not count against the wall. An outer wall therefore stays with its
// one selected room, while a wall between a selected and an unselected room does not.
bool CArchiSet::wallStaysWithRooms(CArchiBase* wall, CArchiSet& rooms)
{
    auto* sides = dynamic_cast<IWallSides*>(wall);
    CArchiBase* first = sides ? sides->GetSideRoom(0) : nullptr;
    CArchiBase* second = sides ? sides->GetSideRoom(1) : nullptr;
    bool firstOk = !first || rooms.ContainsElement(first);
    bool secondOk = !second || rooms.ContainsElement(second);
    return firstOk && secondOk;
}

bool CArchiSet::standsOnWallOf(CArchiBase* element, CArchiSet& walls)
{
    CPolylist2F* outline = element->GetOutline();
    if (!outline || outline->IsEmpty())
        return false;
    // Fittings and posts stand on a wall with their first point.
    const CVector2F first = outline->Values().front();
    return walls.FindLastNear(first, 10.0, kTypeWall) != nullptr;
}

// Works in three passes over one snapshot, because each needs the one before: walls are judged
// against the complete set of rooms, and fittings and posts against the complete set of split-off
// walls. Without a room in the selection neither set changes.
void CArchiSet::SplitOffBoundaryWalls(CStoryData*, CArchiSet& other)
{
    CArchiSet kept;
    kept.SetHouse(m_pHouse);
    std::vector<CArchiBase*> list = elements();
    for (CArchiBase* element : list)
        if (element->GetType() == kTypeRoom)
            kept.Add(element, CObjectEntry::kNone);
    if (kept.IsEmpty())
        return;
    for (CArchiBase* element : list) {
        if (element->GetType() != kTypeWall)
            continue;
        if (wallStaysWithRooms(element, kept))
            kept.Add(element, CObjectEntry::kNone);
        else
            other.Add(element, CObjectEntry::kNone);
    }
    for (CArchiBase* element : list) {
        int type = element->GetType();
        if (type == kTypeRoom || type == kTypeWall)
            continue;
        // Such an element is dropped from this set but not added to the other one.
        if ((type == kTypeFitting || type == kTypePost) && standsOnWallOf(element, other))
            continue;
        // A door or window that only touches a deleted room, standing wholly
        // on walls that stay, stays with them.
        auto* fitting = dynamic_cast<CFittingEx*>(element);
        // The check needs the house to look up walls; without one the fitting stays in the set.
        if (fitting && m_pHouse &&
            WallUnderFittings::StandsWhollyOnWalls(*m_pHouse, *fitting, kept.elements()))
            continue;
        kept.Add(element, CObjectEntry::kNone);
    }
    // The result is ordered rooms, walls, then the rest, whatever the order was before.
    rebuildFrom(kept.elements());
}
