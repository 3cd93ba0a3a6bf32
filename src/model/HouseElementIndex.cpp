/*
 * Answers which alive elements of a house may fit a type, story and box, in the order of the child
 * list. A slot per child keeps its order and its bucket; a bucket per story and type keeps its
 * alive elements sorted, with a grid built at the first box question that needs it. Additions and
 * changes are queued and take effect at the next question. While a step is open, elements changed
 * in it are offered apart from the grid, and StepEnded moves them to their new cells. Answers are
 * candidates only: the caller still has to measure.
 */
#include "HouseElementIndex.h"

#include "CArchiBase.h"
#include "CArchiBaseEx.h"
#include "CArchiList.h"
#include "CStoryData.h"

#include <algorithm>
#include <cmath>

namespace {

// An element spanning more cells than this is a candidate of every question.
constexpr std::int64_t kMostCellsPerElement = 64;
// Grid coordinates stay far inside 32 bits: farther boxes are taken as large.
constexpr double kFarthestCell = 1.0e9;

void widen(CVector2F& minimum, CVector2F& maximum, const CVector2F& low, const CVector2F& high)
{
    minimum = CVector2F(std::min(minimum.x, low.x), std::min(minimum.y, low.y));
    maximum = CVector2F(std::max(maximum.x, high.x), std::max(maximum.y, high.y));
}

// Whether two boxes meet; a box with a coordinate that is not a number meets every box.
bool boxesMeet(const CVector2F& low, const CVector2F& high, const CVector2F& otherLow,
               const CVector2F& otherHigh)
{
    return !(high.x < otherLow.x || otherHigh.x < low.x || high.y < otherLow.y || otherHigh.y < low.y);
}

} // namespace

HouseElementIndex::HouseElementIndex(CArchiList& children) : m_children(children) {}

HouseElementIndex::~HouseElementIndex() = default;

// Only these types are looked up by box. For any other type a box question gets every alive
// element of the wanted story.
bool HouseElementIndex::IsGridType(int type)
{
    return type == kTypeRoom || type == kTypeWall || type == kTypePost || type == kTypeFitting || type == kTypeFixture;
}

// --- keeping in step -------------------------------------------------------------

// Whether the list changed by just the one step the house reports; after any
// other change the index is built again at the next question.
bool HouseElementIndex::followsOneListChange()
{
    // The house must report after it has changed the list. With the index at version 7, a list at
    // version 8 is followed, while one at version 9 has changed unseen and drops the index.
    if (!m_built)
        return false;
    if (m_listVersion + 1 != m_children.GetVersion()) {
        m_built = false;
        return false;
    }
    m_listVersion = m_children.GetVersion();
    return true;
}

void HouseElementIndex::ChildAdded(CArchiBase* child, bool atHead)
{
    if (!child || !followsOneListChange())
        return;
    Slot& slot = m_slots[child];
    // Orders grow outwards from both ends, so no other slot is renumbered: after a build of three
    // children (0, 1, 2) a new head gets -1 and a new tail 3.
    slot.order = atHead ? --m_firstOrder : ++m_lastOrder;
    m_pending.push_back(child);
}

void HouseElementIndex::ChildRemoved(CArchiBase* child)
{
    if (!child || !followsOneListChange())
        return;
    auto slot = m_slots.find(child);
    if (slot == m_slots.end())
        return;
    // The slot remembers the bucket it was listed in, so the removed element itself is not asked
    // for anything.
    if (slot->second.listed)
        unlist(child, slot->second);
    m_slots.erase(slot);
    // A pending or changed entry for it finds no slot and is passed over.
}

void HouseElementIndex::ChildChanged(CArchiBase* child)
{
    // Only queued here; story, type, life and box are read at the next question. An index not yet
    // built needs no entry, since building it reads every child.
    if (m_built && child)
        m_pending.push_back(child);
}

void HouseElementIndex::StepBegun()
{
    // Step numbers start at 1 and are not reused, so marks left in slots by an earlier step lose
    // their meaning without being cleared, and 0 can stand for no open step.
    m_step = ++m_stepsBegun;
    m_changedInStep.clear();
}

void HouseElementIndex::StepEnded()
{
    // What the step changed takes its place in the grid for the next steps.
    for (CArchiBase* element : m_changedInStep) {
        auto found = m_slots.find(element);
        if (found != m_slots.end())
            moveInGrid(element, found->second);
    }
    m_step = 0;
    m_changedInStep.clear();
}

// Within a step, marks the child so that its box in the grid is no longer relied on; until the
// step ends, box questions offer it wherever it lies.
void HouseElementIndex::ChildRecorded(CArchiBase* child)
{
    if (!m_built || !m_step)
        return;
    auto found = m_slots.find(child);
    if (found != m_slots.end())
        markChangedInStep(child, found->second);
}

void HouseElementIndex::markChangedInStep(CArchiBase* element, Slot& slot)
{
    if (!m_step || slot.changedInStep == m_step)
        return;
    slot.changedInStep = m_step;
    m_changedInStep.push_back(element);
}

void HouseElementIndex::synchronise()
{
    // The rebuild comes first, so that the queued elements are then looked up in slots that match
    // the list.
    if (!m_built || m_listVersion != m_children.GetVersion())
        rebuild();
    std::vector<CArchiBase*> pending;
    // The queue is emptied before the loop, so an entry added meanwhile waits for the next
    // question instead of disturbing the iteration.
    pending.swap(m_pending);
    for (CArchiBase* element : pending) {
        auto found = m_slots.find(element);
        if (found == m_slots.end())
            continue;
        refresh(element, found->second);
        // In a step its grid place moves when the step ends; outside, now.
        if (m_step)
            markChangedInStep(element, found->second);
        else
            moveInGrid(element, found->second);
    }
}

void HouseElementIndex::rebuild()
{
    // A list that changed without a report may only have lost elements; then the slots, buckets
    // and grids are kept and the queue is still worked off afterwards.
    if (m_built && catchUpOnRemovals())
        return;
    ++m_membershipVersion;
    m_slots.clear();
    m_buckets.clear();
    m_pending.clear();
    m_changedInStep.clear();
    m_firstOrder = 0;
    m_lastOrder = -1;
    lookedAt(m_children.GetCount());
    for (auto& child : m_children) {
        if (!child)
            continue;
        Slot& slot = m_slots[child.get()];
        slot.order = ++m_lastOrder;
        refresh(child.get(), slot);
    }
    m_listVersion = m_children.GetVersion();
    m_built = true;
    // What the open step changed before is not known: its grid stays off.
    m_stepWithoutGrid = m_step;
}

// Elements taken out of the list leave the others as they were: when every
// child is known and in order, only the slots of the missing ones go, and the
// elements themselves are not looked at.
bool HouseElementIndex::catchUpOnRemovals()
{
    // More children than slots means something was added, so only a full rebuild will do.
    if (static_cast<size_t>(m_children.GetCount()) > m_slots.size())
        return false;
    const std::uint64_t walk = ++m_walks;
    lookedAt(m_children.GetCount());
    std::int64_t previous = m_firstOrder - 1;
    for (auto& child : m_children) {
        auto slot = m_slots.find(child.get());
        // With slots ordered 0, 1, 2, 3, the children 0, 2, 3 pass and slot 1 is dropped below.
        // The children 0, 2, 1 fail, as 1 does not follow 2. A null child has no slot and fails
        // too.
        if (slot == m_slots.end() || slot->second.order <= previous)
            return false;
        previous = slot->second.order;
        slot->second.seenInWalk = walk;
    }
    for (auto slot = m_slots.begin(); slot != m_slots.end();) {
        if (slot->second.seenInWalk == walk) {
            ++slot;
            continue;
        }
        if (slot->second.listed)
            unlist(slot->first, slot->second);
        slot = m_slots.erase(slot);
    }
    m_listVersion = m_children.GetVersion();
    return true;
}

// Brings the listing in line with the element's present story, type and life. A wall moved to
// another story leaves the old bucket and enters the new one; a dead element leaves its bucket but
// keeps its slot, so it returns at its old order if it becomes alive again.
void HouseElementIndex::refresh(CArchiBase* element, Slot& slot)
{
    const BucketKey key(element->GetStory(), element->GetType());
    const bool alive = element->IsAlive();
    if (slot.listed && (!alive || slot.bucket != key))
        unlist(element, slot);
    if (alive && !slot.listed) {
        slot.bucket = key;
        list(element, slot);
    }
}

void HouseElementIndex::list(CArchiBase* element, Slot& slot)
{
    Bucket& bucket = m_buckets[slot.bucket];
    std::vector<Ranked>& alive = bucket.alive;
    const Ranked entry(slot.order, element);
    // Inserting at the lower bound keeps the bucket sorted by order, which the binary search in
    // unlist depends on.
    alive.insert(std::lower_bound(alive.begin(), alive.end(), entry), entry);
    slot.listed = true;
    if (bucket.grid.built)
        putInGrid(element, bucket.grid);
    ++m_membershipVersion;
}

// Works from the slot and the pointer's value alone, because catchUpOnRemovals also calls it for
// elements that have left the list. The order must still be the one the element was listed under.
void HouseElementIndex::unlist(CArchiBase* element, Slot& slot)
{
    auto bucket = m_buckets.find(slot.bucket);
    if (bucket != m_buckets.end()) {
        std::vector<Ranked>& alive = bucket->second.alive;
        auto at = std::lower_bound(alive.begin(), alive.end(), Ranked(slot.order, element));
        if (at != alive.end() && at->second == element)
            alive.erase(at);
        takeFromGrid(element, bucket->second.grid);
    }
    slot.listed = false;
    ++m_membershipVersion;
}

// --- questions ----------------------------------------------------------------------

std::vector<CArchiBase*> HouseElementIndex::AliveChildren(CArchiBaseEx& house, const Query& query)
{
    // Without an index the children are walked and the box is ignored, so this way can return more
    // elements than the other.
    if (HouseElementIndex* index = house.GetElementIndex())
        return index->Candidates(query);
    std::vector<CArchiBase*> found;
    for (auto& child : *house.GetChildList())
        if (child && child->IsAlive() && matches(*child, query))
            found.push_back(child.get());
    return found;
}

// Applies the same type and story rules as wanted, and the two must stay alike. With neither
// anyStory nor byNumber set, a null story in the question picks the elements that have none.
bool HouseElementIndex::matches(CArchiBase& element, const Query& query)
{
    if (query.type && !query.type(element.GetType()))
        return false;
    CStoryData* story = element.GetStory();
    if (query.anyStory)
        return true;
    if (query.byNumber)
        return story && story->m_nNumber == query.storyNumber;
    return story == query.story;
}

// The box is a square around the point: (100, 50) with limit 10 gives (90, 40) to (110, 60). Its
// corners lie farther off than the limit.
HouseElementIndex::Query HouseElementIndex::Near(const CVector2F& point, double limit)
{
    Query query;
    query.hasBox = true;
    query.minimum = point - CVector2F(limit, limit);
    query.maximum = point + CVector2F(limit, limit);
    return query;
}

HouseElementIndex::Query HouseElementIndex::OnStoryNumber(int storyNumber, int type)
{
    Query query;
    query.byNumber = true;
    query.storyNumber = storyNumber;
    query.type = [type](int candidate) { return candidate == type; };
    return query;
}

HouseElementIndex::Query HouseElementIndex::NearElement(CArchiBase* element)
{
    Query query;
    // A null element or one outside the grid types leaves the question without a box, so place
    // rules nothing out.
    if (element && IsGridType(element->GetType())) {
        query.hasBox = true;
        BoxOf(*element, query.minimum, query.maximum);
    }
    return query;
}

HouseElementIndex::Query HouseElementIndex::NearPoints(const CPolylist2F* points)
{
    Query query;
    // Null or empty points also leave the question without a box, rather than with one that
    // matches nothing.
    query.hasBox = points && BoxOf(*points, query.minimum, query.maximum);
    return query;
}

std::vector<CArchiBase*> HouseElementIndex::Candidates(const Query& query)
{
    synchronise();
    // A member serves as the working buffer so that its memory is reused from question to
    // question; the caller gets a separate vector.
    std::vector<Ranked>& found = m_found;
    found.clear();
    for (auto& [key, bucket] : m_buckets)
        if (wanted(key, bucket, query))
            addCandidates(key, bucket, query, found);
    // Sorting merges the buckets into house order and brings repeats together: an element spanning
    // several cells is found once in each.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    lookedAt(found.size());
    std::vector<CArchiBase*> elements;
    elements.reserve(found.size());
    for (const Ranked& entry : found)
        elements.push_back(entry.second);
    return elements;
}

// Two equal answers mean that no element was listed or unlisted in between. A move within the same
// story and type does not change the number.
std::uint64_t HouseElementIndex::MembershipVersion()
{
    synchronise();
    return m_membershipVersion;
}

bool HouseElementIndex::wanted(const BucketKey& key, const Bucket& bucket, const Query& query) const
{
    // An emptied bucket's story may be gone: it is not looked at.
    if (bucket.alive.empty() || (query.type && !query.type(key.second)))
        return false;
    if (query.anyStory)
        return true;
    if (query.byNumber)
        return key.first && key.first->m_nNumber == query.storyNumber;
    return key.first == query.story;
}

void HouseElementIndex::addCandidates(const BucketKey& key, Bucket& bucket, const Query& query,
                                      std::vector<Ranked>& out)
{
    // After a rebuild inside the open step the grid is passed over until that step ends, and the
    // whole bucket is offered.
    if (query.hasBox && (!m_step || m_step != m_stepWithoutGrid) && IsGridType(key.second)) {
        addGridCandidates(key, bucket, query, out);
        return;
    }
    out.insert(out.end(), bucket.alive.begin(), bucket.alive.end());
}

void HouseElementIndex::addGridCandidates(const BucketKey& key, Bucket& bucket, const Query& query,
                                          std::vector<Ranked>& out)
{
    if (!bucket.grid.built)
        buildGrid(bucket);
    std::int64_t range[4];
    const CVector2F reach(kRelationReach, kRelationReach);
    // The list is taken whole when the box has no cell range or when visiting cells would cost
    // more than the list: cells 3 to 7 by 0 to 3 make 20 lookups, too many for a bucket of 12.
    if (!cellRange(query.minimum - reach, query.maximum + reach, range) ||
        (range[2] - range[0] + 1) * (range[3] - range[1] + 1) >
            static_cast<std::int64_t>(bucket.alive.size())) {
        out.insert(out.end(), bucket.alive.begin(), bucket.alive.end());
        return;
    }
    const CVector2F low = query.minimum - reach, high = query.maximum + reach;
    auto take = [&](CArchiBase* element, bool fromGrid) {
        // Most elements of the cells lie off the question's box: that is
        // asked first.
        if (fromGrid) {
            auto place = bucket.grid.places.find(element);
            if (place == bucket.grid.places.end() ||
                !boxesMeet(place->second.low, place->second.high, low, high))
                return;
        }
        // m_changedInStep holds elements of all buckets, and some may have been removed or
        // unlisted since, so the slot must confirm that the element belongs to this one.
        auto slot = m_slots.find(element);
        if (slot == m_slots.end() || !slot->second.listed || slot->second.bucket != key)
            return;
        // The grid's box of an element changed in the open step is out of date.
        if (fromGrid && m_step && slot->second.changedInStep == m_step)
            return;
        out.emplace_back(slot->second.order, element);
    };
    const auto& cells = bucket.grid.cells;
    for (std::int64_t y = range[1]; y <= range[3]; ++y)
        for (std::int64_t x = range[0]; x <= range[2]; ++x) {
            auto cell = cells.find(cellKey(x, y));
            if (cell == cells.end())
                continue;
            for (CArchiBase* element : cell->second)
                take(element, true);
        }
    for (CArchiBase* element : bucket.grid.large)
        take(element, true);
    for (CArchiBase* element : m_changedInStep)
        take(element, false);
}

// Built at the first box question that needs it; from then on list and unlist keep it in step with
// the bucket.
void HouseElementIndex::buildGrid(Bucket& bucket)
{
    Grid& grid = bucket.grid;
    grid.cells.clear();
    grid.large.clear();
    grid.places.clear();
    grid.built = true;
    lookedAt(bucket.alive.size());
    for (const Ranked& entry : bucket.alive) {
        auto slot = m_slots.find(entry.second);
        if (slot != m_slots.end())
            putInGrid(entry.second, grid);
    }
}

// The element must not be in the grid yet, or its cells would hold it twice. The cell range is
// stored so that takeFromGrid finds the same cells after the element has moved.
void HouseElementIndex::putInGrid(CArchiBase* element, Grid& grid)
{
    Place& place = grid.places[element];
    BoxOf(*element, place.low, place.high);
    std::int64_t* range = place.cells;
    // A range of 8 by 8 cells, 64 in all, is still spread over cells; 9 by 8 makes 72 and goes to
    // the large list, which every grid lookup goes through.
    place.large = !cellRange(place.low, place.high, range) ||
                  (range[2] - range[0] + 1) * (range[3] - range[1] + 1) > kMostCellsPerElement;
    if (place.large) {
        grid.large.push_back(element);
        return;
    }
    for (std::int64_t y = range[1]; y <= range[3]; ++y)
        for (std::int64_t x = range[0]; x <= range[2]; ++x)
            grid.cells[cellKey(x, y)].push_back(element);
}

void HouseElementIndex::takeFromGrid(CArchiBase* element, Grid& grid)
{
    auto place = grid.places.find(element);
    if (place == grid.places.end())
        return;
    // The order within a cell does not matter: answers are put in house order.
    auto remove = [element](std::vector<CArchiBase*>& elements) {
        auto at = std::find(elements.begin(), elements.end(), element);
        if (at == elements.end())
            return;
        *at = elements.back();
        elements.pop_back();
    };
    if (place->second.large) {
        remove(grid.large);
    } else {
        const std::int64_t* range = place->second.cells;
        for (std::int64_t y = range[1]; y <= range[3]; ++y)
            for (std::int64_t x = range[0]; x <= range[2]; ++x) {
                // An emptied cell keeps its place: elements come back to it.
                auto cell = grid.cells.find(cellKey(x, y));
                if (cell != grid.cells.end())
                    remove(cell->second);
            }
    }
    grid.places.erase(place);
}

void HouseElementIndex::moveInGrid(CArchiBase* element, Slot& slot)
{
    // An unlisted element has no place in a grid, and a grid not yet built will read the present
    // box when it is.
    if (!slot.listed)
        return;
    auto bucket = m_buckets.find(slot.bucket);
    if (bucket == m_buckets.end() || !bucket->second.grid.built)
        return;
    takeFromGrid(element, bucket->second.grid);
    putInGrid(element, bucket->second.grid);
}

bool HouseElementIndex::cellRange(const CVector2F& minimum, const CVector2F& maximum, std::int64_t range[4])
{
    const double bounds[4] = {minimum.x, minimum.y, maximum.x, maximum.y};
    for (int i = 0; i < 4; ++i) {
        // Rounding down keeps cells equally wide across zero: -0.5 falls in cell -1, where cutting
        // off the fraction would put it in cell 0 together with 0.5.
        const double cell = std::floor(bounds[i] / kCellSize);
        // Not a number or too far out: no cell range.
        if (!(std::abs(cell) < kFarthestCell))
            return false;
        range[i] = static_cast<std::int64_t>(cell);
    }
    // A box turned inside out has no range either; callers then take the element as large or the
    // bucket whole.
    return range[0] <= range[2] && range[1] <= range[3];
}

std::int64_t HouseElementIndex::cellKey(std::int64_t x, std::int64_t y)
{
    // Each x gets a block of 2^32 keys. Since cellRange keeps both numbers below 1.0e9 in size,
    // the product fits 64 bits and no two cells share a key: (0, -1) gives -1 and (1, -1) gives
    // 4294967295.
    return x * 4294967296LL + y;
}

// --- boxes ------------------------------------------------------------------------------

bool HouseElementIndex::BoxOf(const CPolylist2F& points, CVector2F& minimum, CVector2F& maximum)
{
    // Null points are skipped; without a single real point the outputs stay untouched and the
    // answer is false.
    bool any = false;
    for (const auto& point : points) {
        if (!point)
            continue;
        if (!any)
            minimum = maximum = *point;
        widen(minimum, maximum, *point, *point);
        any = true;
    }
    return any;
}

void HouseElementIndex::BoxOf(CArchiBase& element, CVector2F& minimum, CVector2F& maximum)
{
    CPolylist2F* outline = element.GetOutline();
    if (!outline || !BoxOf(*outline, minimum, maximum)) {
        // No point at all: a box no question misses.
        minimum = CVector2F(-HUGE_VAL, -HUGE_VAL);
        // An infinite box has no cell range, so putInGrid files the element as large, and it meets
        // the box of every question.
        maximum = CVector2F(HUGE_VAL, HUGE_VAL);
        return;
    }
    // The extents start from the outline's box because GetExtents may leave its outputs alone, as
    // a wall with fewer than two points does. The result covers both the outline and the drawn
    // body.
    CVector2F low = minimum, high = maximum;
    element.GetExtents(low, high);
    widen(minimum, maximum, low, high);
}
