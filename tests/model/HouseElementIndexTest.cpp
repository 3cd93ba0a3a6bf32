/*
 * Compares the answers of HouseElementIndex with a plain walk over the house's child list. A
 * fixture holds a house with three stories and an edit history. The tests change the house through
 * its own methods, its bare child list, history steps or a record load, then put the same question
 * to the index and to the walk. Without a box both must give the same elements in the same order.
 * With a box the index may return extra alive elements, but must not miss one whose box meets the
 * question's.
 */
#include "HouseElementIndex.h"

#include "CHouse.h"
#include "CHouseEditor.h"
#include "CStoryEx.h"
#include "ElementTestSupport.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Query = HouseElementIndex::Query;

// Every alive child of the house the question names, walking the list.
std::vector<CArchiBase*> WalkAlive(CHouse& house, const Query& query)
{
    std::vector<CArchiBase*> found;
    for (auto& child : *house.GetChildList()) {
        CStoryData* story = child->GetStory();
        // The story can be named in three ways, tried in this order: any story, by number, by
        // pointer. A child without a story never matches a number, but it does match a null story
        // pointer.
        const bool onStory =
            query.anyStory ||
            (query.byNumber ? story && story->m_nNumber == query.storyNumber : story == query.story);
        // A question without a type filter accepts children of every type.
        if (child->IsAlive() && onStory && (!query.type || query.type(child->GetType())))
            found.push_back(child.get());
    }
    return found;
}

// Borders count as part of a box, so boxes that merely touch do meet: one ending at x = 100 meets
// one starting at x = 100. The element's extent comes from the index's own BoxOf, so test and
// index measure it alike.
bool BoxesMeet(CArchiBase& element, const Query& query)
{
    CVector2F minimum, maximum;
    HouseElementIndex::BoxOf(element, minimum, maximum);
    return minimum.x <= query.maximum.x && query.minimum.x <= maximum.x && minimum.y <= query.maximum.y &&
           query.minimum.y <= maximum.y;
}

struct IndexFixture {
    IndexFixture()
    {
        for (const char* name : {"1階", "2階", "3階"})
            house.GetStoryList()->Add(std::make_unique<CStoryData>())->SetName(name);
        house.GetStoryList()->Renumber();
        // These pointers lead to stories owned by the house and are compared by address in the
        // questions, so they must be looked up again when the house gets other stories, as after a
        // load.
        first = house.FindStory("1階");
        second = house.FindStory("2階");
        empty = house.FindStory("3階");
        history.SetHouse(&house);
    }

    // Shape and story are set before the element joins the house. The house takes ownership, and
    // the returned pointer is good only while the element exists.
    CArchiBase* add(int type, CStoryData* story, double x0, double y0, double x1, double y1,
                    bool atHead = false)
    {
        auto element = std::make_unique<TestElement>(type);
        SetRectangle(*element, x0, y0, x1, y1);
        element->SetStory(story);
        return atHead ? house.InsertChild(std::move(element)) : house.AddChild(std::move(element));
    }

    // The index answers every question without a box as the walk does.
    void expectInStep(const std::string& when)
    {
        // The questions are: any story, the first story, the second story by number, walls of the
        // first story, and children without a story. The vectors are compared element by element,
        // so a wrong order fails as well as a missing or surplus child.
        std::vector<Query> questions(5);
        questions[0].anyStory = true;
        questions[1].story = first;
        questions[2].byNumber = true;
        questions[2].storyNumber = second->m_nNumber;
        questions[3].story = first;
        questions[3].type = [](int type) { return type == kTypeWall; };
        questions[4].story = nullptr;
        for (size_t i = 0; i < questions.size(); ++i)
            EXPECT_EQ(HouseElementIndex::AliveChildren(house, questions[i]), WalkAlive(house, questions[i]))
                << when << ", question " << i;
    }

    // Every alive element of the grid types whose box meets the box is a
    // candidate, and every candidate is alive, in house order.
    void expectBoxAnswered(CStoryData* story, CVector2F minimum, CVector2F maximum, const std::string& when)
    {
        Query query;
        query.story = story;
        query.type = HouseElementIndex::IsGridType;
        query.hasBox = true;
        query.minimum = minimum;
        query.maximum = maximum;
        const std::vector<CArchiBase*> candidates = HouseElementIndex::AliveChildren(house, query);
        const std::vector<CArchiBase*> alive = WalkAlive(house, query);
        // An element's rank is its position in the walk; one the walk did not find ranks at the
        // end.
        const auto rank = [&](CArchiBase* element) { return std::find(alive.begin(), alive.end(), element); };
        // This checks order alone. A candidate unknown to the walk could sort last and pass, which
        // is why the final loop looks for such strangers.
        EXPECT_TRUE(std::is_sorted(candidates.begin(), candidates.end(), [&](CArchiBase* a, CArchiBase* b) {
            return rank(a) < rank(b);
        })) << when;
        // The check runs one way only: a candidate whose box does not meet the question's is no
        // failure, because the index may answer with near neighbours.
        for (CArchiBase* element : alive)
            if (BoxesMeet(*element, query)) {
                EXPECT_NE(std::find(candidates.begin(), candidates.end(), element), candidates.end()) << when;
            }
        for (CArchiBase* element : candidates)
            EXPECT_NE(rank(element), alive.end()) << when;
    }

    // Declared before the house and the history, so the services are constructed first and
    // destroyed last. The history, which holds a pointer to the house, is destroyed before it.
    TestModelServices services;
    CHouse house;
    CHouseEditor history;
    CStoryData* first;
    CStoryData* second;
    CStoryData* empty;
};

// The first question is asked of an empty house, so the later changes have to reach an index
// already in use. The stages build on each other, so their order matters, and the text given to
// expectInStep names the stage that failed.
TEST(HouseElementIndex, FollowsEveryChangeOfTheAliveSet)
{
    IndexFixture f;
    f.expectInStep("empty house");
    CArchiBase* room = f.add(kTypeRoom, f.first, 0, 0, 3640, 2730);
    CArchiBase* wall = f.add(kTypeWall, f.first, 0, 0, 3640, 0);
    f.add(kTypeWall, f.second, 0, 0, 0, 2730);
    f.add(kTypeText, nullptr, 10, 10, 10, 10);
    f.expectInStep("added");
    // Placed in front of the older children, this wall must also come first in the answers.
    f.add(kTypeWall, f.first, -100, -100, 100, 100, true);
    f.expectInStep("inserted at the head");

    room->SetErased(true);
    f.expectInStep("erased");
    room->SetErasedRaw(false);
    f.expectInStep("revived raw");
    wall->SetStory(f.second);
    f.expectInStep("moved to another story");
    // This element never joins the house; it only lends its erased flag, so the wall changes state
    // through a copy and not through a setter.
    TestElement erased(kTypeWall);
    erased.SetErasedRaw(true);
    wall->CopyFrom(&erased);
    f.expectInStep("copied an erased flag");

    // The step holds one creation and one erasure, so undo and redo each have to bring one element
    // into the alive set and take another out.
    ASSERT_TRUE(f.history.BeginStep("step"));
    CArchiBase* added = f.add(kTypeRoom, f.first, 5000, 0, 8640, 2730);
    f.history.Record(added, CObjectEntry::kCreated);
    room->SetErased(true);
    f.history.Record(room, CObjectEntry::kErased);
    ASSERT_TRUE(f.history.EndStep());
    f.expectInStep("a step");
    ASSERT_TRUE(f.history.Undo());
    f.expectInStep("undone");
    ASSERT_TRUE(f.history.Redo());
    f.expectInStep("redone");

    // Alive elements are put at both ends first, so that each of the two removals takes away a
    // child the index is listing.
    f.add(kTypeRoom, f.first, 0, 3000, 3640, 5730, true);
    f.add(kTypeWall, f.first, 0, 3000, 3640, 3000);
    f.expectInStep("added at both ends");
    EXPECT_EQ(f.house.RemoveChildAtEnd(true)->GetParent(), nullptr);
    f.house.RemoveChildAtEnd(false);
    f.expectInStep("alive children taken from both ends");

    // Redo left the room erased, so the alive set stays the same while the list itself shrinks
    // without a call to the house.
    f.house.GetChildList()->RemoveIf([&](CArchiBase* element) { return element == room; });
    f.expectInStep("an erased child removed behind its back");
    // This goes straight to the list, past AddChild and InsertChild, and the next answer must
    // still contain it.
    f.house.GetChildList()->AddHead(std::make_unique<TestElement>(kTypeRoom));
    f.expectInStep("a child added behind its back");
    f.house.DeleteAllChildren();
    f.expectInStep("all children deleted");
}

TEST(HouseElementIndex, LoadedChildrenJoinAnIndexAlreadyInUse)
{
    IndexFixture f;
    f.add(kTypeRoom, f.first, 0, 0, 3640, 2730);
    f.add(kTypeWall, f.second, 0, 0, 3640, 0);
    f.add(kTypeWall, f.first, 0, 0, 0, 2730)->SetErased(true);
    const std::string bytes = StoreRecord(f.house);

    IndexFixture loaded;
    // Asking now puts the index to use on an empty house, so the load has to update it and not
    // merely come before it.
    loaded.expectInStep("before loading");
    LoadRecord(loaded.house, bytes);
    loaded.first = loaded.house.FindStory("1階");
    loaded.second = loaded.house.FindStory("2階");
    // Three children were stored, one of them erased; only the two alive ones come back.
    ASSERT_EQ(loaded.house.GetChildList()->GetCount(), 2);
    loaded.expectInStep("loaded");
}

// Boxes on cell borders, spanning many cells, far out and below zero: in an
// open step the grid answers with every element whose box meets the question's.
TEST(HouseElementIndex, GridFindsEveryElementTheBoxMeets)
{
    const double cell = HouseElementIndex::kCellSize;
    IndexFixture f;
    // A wall of no width lying exactly on a cell border, followed by one that runs along a border
    // through several cells.
    f.add(kTypeWall, f.first, cell, 0, cell, cell);
    f.add(kTypeWall, f.first, 0, cell, 2 * cell, cell);
    f.add(kTypeWall, f.first, -1.0e6, 500, 1.0e6, 500);
    // This box covers every question asked of the first story below, so each of those has at least
    // one element it must find.
    f.add(kTypeWall, f.first, -1.0e15, -1.0e15, 1.0e15, 1.0e15);
    f.add(kTypeRoom, f.first, -5000, -3000, -100, -10);
    f.add(kTypeRoom, f.first, -cell, -cell, 0, 0);
    // Each box is 1000 wide and starts 900 after the one before, so neighbours overlap by 100 in
    // x, while rooms and walls alternate.
    for (int i = 0; i < 40; ++i)
        f.add(i % 2 ? kTypeWall : kTypeRoom, f.first, i * 900.0, i * 300.0, i * 900.0 + 1000, i * 300.0 + 50);
    struct Case {
        const char* name;
        CVector2F minimum, maximum;
        CStoryData* story;
    };
    const Case cases[] = {
        {"on a cell corner", {cell, cell}, {cell, cell}, f.first},
        {"just inside a cell border", {cell - 1e-9, 10.0}, {cell - 1e-9, 10.0}, f.first},
        {"below zero", {-200.0, -200.0}, {-150.0, -150.0}, f.first},
        {"across the origin", {-1.0, -1.0}, {1.0, 1.0}, f.first},
        {"a wide area", {-1.0e5, -1.0e5}, {1.0e5, 1.0e5}, f.first},
        {"far out", {5.0e8, 5.0e8}, {5.0e8, 5.0e8}, f.first},
        {"an empty story", {0.0, 0.0}, {cell, cell}, f.empty},
    };
    // Built before the step: a step in which it is built whole has no grid.
    f.expectInStep("before the step");
    ASSERT_TRUE(f.history.BeginStep("step"));
    // The second round repeats the questions after the first has added a wall and moved the head
    // child within the same open step.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases)
            f.expectBoxAnswered(c.story, c.minimum, c.maximum,
                                std::string(c.name) + ", round " + std::to_string(round));
        // What the step adds and records is found where it is now.
        f.add(kTypeWall, f.first, cell, cell, cell + 1, cell + 1);
        // The head child is the wall first added on the cell border. After round 0 its box starts
        // at 5.0e8, so the point asked in "far out" touches its corner and must find it in round
        // 1.
        CArchiBase* moved = f.house.GetChildList()->begin()->get();
        f.history.Record(moved, CObjectEntry::kErased);
        SetRectangle(*moved, 5.0e8, 5.0e8, 5.0e8 + 1, 5.0e8 + 1);
    }
    f.history.EndStep();
}

// The grid outlives its step: what a step moved or added, and what an undo
// takes away, is found where it is, or no more, in the steps after and in
// the questions asked between steps, as a tool asks before its step opens.
TEST(HouseElementIndex, GridFollowsTheEditsOfEveryStep)
{
    const double cell = HouseElementIndex::kCellSize;
    IndexFixture f;
    const int types[] = {kTypeRoom, kTypeWall, kTypePost, kTypeFixture};
    for (int i = 0; i < 30; ++i)
        f.add(types[i % 4], f.first, i * 1000.0, 0, i * 1000.0 + 900, 2000);
    f.expectInStep("before the steps");
    // Asks twice, first with no step open and then inside a step of its own. That step stays in
    // the history although it is empty, so an undo after this call meets it first. A failed ASSERT
    // leaves only the lambda, not the test.
    const auto expectEverywhere = [&](const std::string& when) {
        for (bool inStep : {false, true}) {
            ASSERT_TRUE(!inStep || f.history.BeginStep(when));
            // Small boxes are spaced half a cell apart, from one cell below zero to 9 cells in x
            // and 2 in y. The places used below fall on this raster: the box at (5, 1) cells
            // touches the moved room, the one at (7, 1) the added wall.
            for (double x = -cell; x <= 9 * cell; x += cell / 2)
                for (double y = -cell; y <= 2 * cell; y += cell / 2)
                    f.expectBoxAnswered(f.first, {x, y}, {x + 100, y + 100},
                                        when + (inStep ? ", in a step" : ", between steps"));
            if (inStep)
                f.history.EndStep();
        }
    };
    expectEverywhere("the first step");

    ASSERT_TRUE(f.history.BeginStep("move"));
    // Asked before the move, so that the room is first found at its old place and a stale entry
    // there would show up later.
    f.expectBoxAnswered(f.first, {0, 0}, {cell, cell}, "while moving");
    CArchiBase* moved = f.house.GetChildList()->begin()->get();
    f.history.Record(moved, CObjectEntry::kErased);
    SetRectangle(*moved, 5 * cell, cell, 5 * cell + 500, cell + 500);
    CArchiBase* added = f.add(kTypeWall, f.first, 7 * cell, cell, 7 * cell + 10, cell + 3000);
    f.history.Record(added, CObjectEntry::kCreated);
    f.history.EndStep();
    expectEverywhere("the step after the move");

    // Back over the empty step and the move: the added wall goes.
    ASSERT_TRUE(f.history.Undo());
    ASSERT_TRUE(f.history.Undo());
    // Undo makes the element no longer alive but does not destroy it, so the pointer can still be
    // read.
    ASSERT_FALSE(added->IsAlive());
    expectEverywhere("after the undo");

    // Added outside a step, as a drawing's elements are read in.
    f.add(kTypeFixture, f.first, 3 * cell, -500, 3 * cell + 600, 400);
    expectEverywhere("after an element came outside a step");
}

} // namespace
