#pragma once

#include "CVector2F.h"

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

class CArchiBase;
class CArchiBaseEx;
class CArchiList;
class CPolylist2F;
class CStoryData;

// The alive elements of a house by story and type, in the house's element
// order, so that searches skip the erased elements that stay in the house
// until the drawing is closed. The house tells it of every child added and of
// every child whose erased flag or story changed; a change of its child list
// made behind its back (seen by the list's version) rebuilds it whole.
//
// Near and area questions go through a grid of element boxes, built at the
// first such question and from then on kept up by the edits: the elements a
// step adds, records or changes are looked at one by one while it is open and
// take their new place in the grid when it ends; the others keep their
// geometry, as the undo history needs, and elements coming or going (an undo,
// a redo, one added outside a step) enter or leave the grid at once, so the
// searches a tool makes before its step opens are served by it too.
// A step in which the index itself is built whole (what it changed before is
// then unknown) goes without the grid.
//
// Answers are candidates, in house order: callers still apply their exact test.
class HouseElementIndex {
public:
    // Elements of these types have their relations and distances within
    // their outline and extents; the grid serves them.
    static bool IsGridType(int type);
    // How far beyond its box an element's relations reach, in mm: above every
    // relation tolerance.
    static constexpr double kRelationReach = 100.0;
    // The grid's cell side, in mm: about one room.
    static constexpr double kCellSize = 4096.0;

    // Which elements a question is about.
    struct Query {
        // Elements whose story is this one, unless `byNumber`.
        const CStoryData* story = nullptr;
        // Elements whose story has this number (storyless ones never).
        bool byNumber = false;
        int storyNumber = 0;
        // Any story at all, storyless ones included.
        bool anyStory = false;
        // The types asked for.
        std::function<bool(int)> type;
        // The box the element must come near; none when `hasBox` is false.
        bool hasBox = false;
        CVector2F minimum;
        CVector2F maximum;
    };

    // The alive children of the house that the question names, in house
    // order: through its index where it keeps one, else walking them all.
    static std::vector<CArchiBase*> AliveChildren(CArchiBaseEx& house, const Query& query);
    // A question about the elements near a point, or near an element: its box
    // where the element's relations stay within it.
    static Query Near(const CVector2F& point, double limit);
    static Query NearElement(CArchiBase* element);
    // The same about a pick area's points; no box for an empty area.
    static Query NearPoints(const CPolylist2F* points);
    // A question about the elements of one type on stories of that number.
    static Query OnStoryNumber(int storyNumber, int type);

    explicit HouseElementIndex(CArchiList& children);
    HouseElementIndex(const HouseElementIndex&) = delete;
    HouseElementIndex& operator=(const HouseElementIndex&) = delete;
    ~HouseElementIndex();

    // The child was just added at the end of the list (or its head).
    void ChildAdded(CArchiBase* child, bool atHead);
    // The child was just taken out of the list.
    void ChildRemoved(CArchiBase* child);
    // The child's erased flag or story may have changed.
    void ChildChanged(CArchiBase* child);
    // An edit step opens or ends; the element is recorded in the open step.
    void StepBegun();
    void StepEnded();
    void ChildRecorded(CArchiBase* child);

    // The alive candidates of the question, in house order.
    std::vector<CArchiBase*> Candidates(const Query& query);
    // A count that moves whenever an element comes into or leaves the alive
    // elements of a story and type: while it stays, every question about
    // stories and types has the same answer.
    std::uint64_t MembershipVersion();

    // How many elements the index has looked at for the questions asked: the
    // candidates it answered and the elements it walked to build itself or its
    // grid. The work of a step in elements, the searches its tool makes before
    // the step opens included, which must not grow with the plan.
    std::uint64_t ElementsLookedAt() const { return m_lookedAt; }

    // The box of a polyline's points, and of an element (outline and extents).
    static bool BoxOf(const CPolylist2F& points, CVector2F& minimum, CVector2F& maximum);
    static void BoxOf(CArchiBase& element, CVector2F& minimum, CVector2F& maximum);

private:
    using BucketKey = std::pair<CStoryData*, int>;
    using Ranked = std::pair<std::int64_t, CArchiBase*>;
    struct Slot {
        std::int64_t order = 0;
        // Where the element is listed while alive.
        bool listed = false;
        BucketKey bucket{nullptr, 0};
        // The step in which it changed: the grid no longer knows it.
        std::uint64_t changedInStep = 0;
        // The last walk over the list that found it there.
        std::uint64_t seenInWalk = 0;
    };
    // Where a grid holds an element. Kept by the grid, not in the slot: a
    // drawing just opened has slots for every element and no grid yet.
    struct Place {
        // The cells its box met when it was put there, or none: among the large ones.
        bool large = false;
        std::int64_t cells[4] = {};
        // Its box when it was put there: the cells' elements far from a
        // question's box are passed over.
        CVector2F low;
        CVector2F high;
    };
    struct Grid {
        bool built = false;
        // The elements whose boxes meet a cell, by cell.
        std::unordered_map<std::int64_t, std::vector<CArchiBase*>> cells;
        // Elements spanning too many cells; always candidates.
        std::vector<CArchiBase*> large;
        std::unordered_map<CArchiBase*, Place> places;
    };
    struct Bucket {
        // Alive elements, by house order.
        std::vector<Ranked> alive;
        Grid grid;
    };

    static bool matches(CArchiBase& element, const Query& query);
    bool followsOneListChange();
    void synchronise();
    void rebuild();
    bool catchUpOnRemovals();
    void refresh(CArchiBase* element, Slot& slot);
    void list(CArchiBase* element, Slot& slot);
    void unlist(CArchiBase* element, Slot& slot);
    void markChangedInStep(CArchiBase* element, Slot& slot);
    bool wanted(const BucketKey& key, const Bucket& bucket, const Query& query) const;
    void addCandidates(const BucketKey& key, Bucket& bucket, const Query& query, std::vector<Ranked>& out);
    void addGridCandidates(const BucketKey& key, Bucket& bucket, const Query& query,
                           std::vector<Ranked>& out);
    void buildGrid(Bucket& bucket);
    // Puts the listed element into its bucket's grid at its box, or takes it out.
    static void putInGrid(CArchiBase* element, Grid& grid);
    static void takeFromGrid(CArchiBase* element, Grid& grid);
    void moveInGrid(CArchiBase* element, Slot& slot);
    static bool cellRange(const CVector2F& minimum, const CVector2F& maximum, std::int64_t range[4]);
    static std::int64_t cellKey(std::int64_t x, std::int64_t y);
    void lookedAt(size_t count) { m_lookedAt += count; }

    CArchiList& m_children;
    bool m_built = false;
    std::uint64_t m_listVersion = 0;
    std::int64_t m_firstOrder = 0;
    std::int64_t m_lastOrder = -1;
    std::unordered_map<CArchiBase*, Slot> m_slots;
    std::map<BucketKey, Bucket> m_buckets;
    std::vector<CArchiBase*> m_pending;
    // The open step's number; 0 outside a step.
    std::uint64_t m_step = 0;
    std::uint64_t m_stepsBegun = 0;
    // A step in which the index was built whole: no grid serves it.
    std::uint64_t m_stepWithoutGrid = 0;
    std::vector<CArchiBase*> m_changedInStep;
    std::uint64_t m_walks = 0;
    std::uint64_t m_membershipVersion = 0;
    std::uint64_t m_lookedAt = 0;
    // Kept between questions to spare the allocations.
    std::vector<Ranked> m_found;
};
