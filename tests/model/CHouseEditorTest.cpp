/*
 * Drives a CHouseEditor over a TestHouse and checks the undo history, the searches, the placement
 * of elements on a story and the building of a new plan. BeginStep opens a step, Record puts pairs
 * of element and kind into it, and EndStep moves it to the undo list, from where Undo and Redo
 * carry it back and forth while turning its elements erased or alive. Placement writes into the
 * same open step, so those tests begin a step first and then read its entries. An erased element
 * stays in the house, which is why the tests can still query the raw pointers they hold.
 */
#include "CHouseEditor.h"
#include "CArchiSet.h"
#include "CGroundData.h"
#include "ElementTestSupport.h"
#include "INewPlan.h"

#include <gtest/gtest.h>

namespace {

// A house with one story numbered 1 and an editor already attached to it, built afresh by the
// tests so that no history carries over.
struct EditedHouse {
    EditedHouse()
    {
        editor.SetHouse(&house);
        story = house.AddStory("1階", 1);
    }

    // The house owns the new element and the caller gets a plain pointer, valid as long as the
    // house lives. The rectangle's corners are (x0, y0) and (x1, y1), and the element goes onto
    // the fixture's story; a test that needs another story sets it afterwards.
    template <class Element> Element* Add(int x0, int y0, int x1, int y1)
    {
        auto* element = house.Add(std::make_unique<Element>());
        SetRectangle(*element, x0, y0, x1, y1);
        element->SetStory(story);
        return element;
    }

    std::vector<CArchiBase*> Alive()
    {
        std::vector<CArchiBase*> alive;
        for (auto& child : *house.GetChildList())
            if (child->IsAlive())
                alive.push_back(child.get());
        return alive;
    }

    // Declared before the editor, so it is destroyed after it and the editor's pointer to the
    // house never dangles.
    TestHouse house;
    CHouseEditor editor;
    CStoryData* story;
};

// Flattens a step into pairs in the order they were recorded, so that a test can compare both
// content and order with a literal list.
std::vector<std::pair<CArchiBase*, int>> Entries(CEntryGroup& group)
{
    std::vector<std::pair<CArchiBase*, int>> entries;
    // GetNext moves the position on as it returns the entry; the position turns null after the
    // last one and ends the loop.
    for (auto position = group.GetHeadPosition(); position;) {
        CObjectEntry* entry = group.GetNext(position);
        entries.emplace_back(entry->GetObject(), entry->GetKind());
    }
    return entries;
}

} // namespace

TEST(CHouseEditor, CreatingAndErasingInOneStepLeavesAnEmptyNamedStep)
{
    EditedHouse plan;
    TestElement* a = plan.house.Add(std::make_unique<TestElement>());
    ASSERT_TRUE(plan.editor.BeginStep("壁の作成"));
    EXPECT_NE(plan.editor.Record(a, CObjectEntry::kCreated), nullptr);
    a->SetErased(true);
    // The erasure meets the creation recorded in the same step, so both vanish and there is no
    // entry to return.
    EXPECT_EQ(plan.editor.Record(a, CObjectEntry::kErased), nullptr);
    ASSERT_TRUE(plan.editor.EndStep());

    std::string caption;
    EXPECT_TRUE(plan.editor.GetUndoName(caption));
    EXPECT_EQ(caption, "壁の作成");
    // Cancelling the last entry does not drop the step: it still reaches the undo list with its
    // caption.
    EXPECT_TRUE(plan.editor.GetUndoList()->GetTail()->IsEmpty());
    EXPECT_TRUE(plan.house.modified);
    EXPECT_TRUE(plan.editor.Undo());
    // Undo succeeds on the empty step but has no entry to reverse, so the element keeps the erased
    // state it had.
    EXPECT_TRUE(a->IsErased());
}

// Kinds 1 and 3 for the same element cancel in either order, while repeated entries and kind 2 are
// kept. For b the sequence 1, 1, 2, 3 loses its first 1 to the 3 and ends as 1, 2; for a the
// sequence 3, 1 ends as nothing.
TEST(CHouseEditor, RecordCancelsOnlyCreationAgainstErasure)
{
    EditedHouse plan;
    TestElement a, b;
    EXPECT_EQ(plan.editor.Record(&a, 1), nullptr); // no open step
    plan.editor.BeginStep("step");
    plan.editor.Record(&a, 3);
    EXPECT_EQ(plan.editor.Record(&a, 1), nullptr);
    plan.editor.Record(&b, 1);
    plan.editor.Record(&b, 1);
    plan.editor.Record(&b, 2);
    plan.editor.Record(&b, 3); // cancels the first (b, 1)
    EXPECT_EQ(Entries(*plan.editor.GetOpenStep()),
              (std::vector<std::pair<CArchiBase*, int>>{{&b, 1}, {&b, 2}}));
    std::vector<CObjectEntry*> walked;
    // Walks the open step through the editor's own head and next calls, which must see the same
    // two entries as the group itself.
    for (auto position = plan.editor.GetOpenStepHead(); position;)
        walked.push_back(plan.editor.GetOpenStepNext(position));
    EXPECT_EQ(walked.size(), 2u);
}

TEST(CHouseEditor, StepsMoveBetweenUndoAndRedo)
{
    EditedHouse plan;
    TestElement* a = plan.house.Add(std::make_unique<TestElement>());
    TestElement* b = plan.house.Add(std::make_unique<TestElement>());
    plan.editor.BeginStep("first");
    plan.editor.Record(a, 1);
    // A second step cannot be opened inside the first. The refused call leaves the open step and
    // its name alone, as the caption "first" shows further down.
    EXPECT_FALSE(plan.editor.BeginStep("nested"));
    plan.editor.EndStep();
    plan.editor.BeginStep("second");
    // The flag is changed by the caller before recording; Record just notes it, and Undo later
    // sets the element alive again.
    b->SetErased(true);
    plan.editor.Record(b, 3);
    plan.editor.EndStep();
    EXPECT_EQ(plan.editor.GetStepCount(), 2);

    // Takes the newest step, "second", off the undo list and onto the redo list, which makes
    // "first" the next one to undo.
    EXPECT_TRUE(plan.editor.Undo());
    EXPECT_TRUE(b->IsAlive());
    std::string caption;
    EXPECT_TRUE(plan.editor.GetRedoName(caption));
    EXPECT_EQ(caption, "second");
    EXPECT_TRUE(plan.editor.GetUndoName(caption));
    EXPECT_EQ(caption, "first");
    EXPECT_TRUE(plan.editor.Redo());
    EXPECT_TRUE(b->IsErased());
    // Puts "second" back on the redo list, so that there is something for the next BeginStep to
    // discard.
    EXPECT_TRUE(plan.editor.Undo());

    plan.editor.BeginStep("third");
    // Opening a step is already enough to empty the redo list, without waiting for EndStep. The
    // failed query also clears the caption it was given.
    EXPECT_FALSE(plan.editor.GetRedoName(caption));
    EXPECT_EQ(caption, "");
    // The first call closes "third"; the second finds no open step and returns false.
    EXPECT_FALSE(plan.editor.EndStep() && plan.editor.EndStep());
}

TEST(CHouseEditor, UndoAndRedoOnAnEmptyHistoryDoNothing)
{
    EditedHouse plan;
    // A value left from before shows that a failed name query overwrites the string with an empty
    // one.
    std::string caption = "stale";
    EXPECT_FALSE(plan.editor.GetUndoName(caption));
    EXPECT_EQ(caption, "");
    EXPECT_FALSE(plan.editor.Undo());
    EXPECT_FALSE(plan.editor.Redo());
    EXPECT_FALSE(plan.editor.EndStep());
    EXPECT_FALSE(plan.house.modified);
    // ClearAll reports whether there was anything to clear: false here, but true once a single
    // step has been stored, even an empty one.
    EXPECT_FALSE(plan.editor.ClearAll());
}

TEST(CHouseEditor, EndStepWithoutRecordsStillMarksTheDrawingModified)
{
    EditedHouse plan;
    plan.editor.BeginStep("nothing");
    EXPECT_TRUE(plan.editor.EndStep());
    EXPECT_TRUE(plan.house.modified);
    // The step without entries still counts as one in the undo list.
    EXPECT_EQ(plan.editor.GetUndoList()->GetCount(), 1);
    EXPECT_TRUE(plan.editor.ClearAll());
}

TEST(CHouseEditor, UndoAndRedoMarkASavedDrawingModified)
{
    EditedHouse plan;
    TestElement* a = plan.house.Add(std::make_unique<TestElement>());
    plan.editor.BeginStep("壁の作成");
    plan.editor.Record(a, CObjectEntry::kCreated);
    plan.editor.EndStep();
    // The order matters: Redo has a step to apply because Undo ran just before it. The flag is
    // reset in both rounds, so each call must set it by itself.
    for (bool (CHouseEditor::*apply)() : {&CHouseEditor::Undo, &CHouseEditor::Redo}) {
        plan.house.modified = false; // as after a save
        EXPECT_TRUE((plan.editor.*apply)());
        EXPECT_TRUE(plan.house.modified);
    }
}

TEST(CHouseEditor, SearchesByDistanceStoryAndType)
{
    EditedHouse plan;
    CStoryData* upper = plan.house.AddStory("2階", 2);
    // Makes an accessory of type 0 with the wanted code. It lies right on the search point, so a
    // search that ignored the type would return it.
    auto fitting = [&](int code, double x, CStoryData* story) {
        auto* accessory = plan.house.Add(std::make_unique<CArchiBaseAccessory>());
        SetOutline(*accessory, {CVector2F(x, 0.0)});
        accessory->m_nPartCode = code;
        accessory->SetStory(story);
        return accessory;
    };
    // CArchiBaseAccessory answers type 0; a fitting class answers 7.
    struct Fitting : CArchiBaseAccessory {
        int GetType() override { return kTypeFitting; }
    };
    // Same as the lambda above, but with a class whose type matches the searches; position, code
    // and story vary one at a time to exercise one filter each.
    auto addFitting = [&](int code, double x, CStoryData* story) {
        auto* element = plan.house.Add(std::make_unique<Fitting>());
        SetOutline(*element, {CVector2F(x, 0.0)});
        element->m_nPartCode = code;
        element->SetStory(story);
        return element;
    };
    fitting(5, 0, plan.story);
    CArchiBase* five = addFitting(5, 10, plan.story);
    CArchiBase* six = addFitting(6, 20, plan.story);
    CArchiBase* upperFive = addFitting(5, 0, upper);
    CArchiBase* erased = addFitting(5, 5, plan.story);
    erased->SetErased(true);

    // The null entry must be gone after the search: results replace the list's content instead of
    // being appended to it.
    std::vector<CArchiBase*> list = {nullptr};
    EXPECT_EQ(plan.editor.CollectNear(list, CVector2F(0, 0), 100, kTypeFitting, 1, 5, -1), 1);
    EXPECT_EQ(list, (std::vector<CArchiBase*>{five}));
    // With both codes given, the last one decides: 5 and 6 together find the element with code 6
    // and not the one with code 5.
    EXPECT_EQ(plan.editor.CollectNear(list, CVector2F(0, 0), 100, kTypeFitting, 1, 5, 6), 1);
    EXPECT_EQ(list, (std::vector<CArchiBase*>{six}));
    // With -1 for both codes the code is not checked, so five and six both match; the erased
    // element and the one on story 2 stay out.
    EXPECT_EQ(plan.editor.CollectNear(list, CVector2F(0, 0), 100, kTypeFitting, 1, -1, -1), 2);
    // The distance limit is exclusive: six lies exactly 20 away and is dropped, five at 10
    // remains.
    EXPECT_EQ(plan.editor.CollectNear(list, CVector2F(0, 0), 20, kTypeFitting, 1, -1, -1), 1);

    // The match added last wins, not the nearest: six at 20 is returned before five at 10. Passing
    // six as the last argument then yields five, which lets a caller step through elements lying
    // over one another.
    EXPECT_EQ(plan.editor.FindNear(CVector2F(0, 0), 100, kTypeFitting, 1, nullptr), six);
    EXPECT_EQ(plan.editor.FindNear(CVector2F(0, 0), 100, kTypeFitting, 1, six), five);
    EXPECT_EQ(plan.editor.FindNear(CVector2F(0, 0), 100, kTypeFitting, 2, nullptr), upperFive);
    // Without the story filter, upperFive is the last live fitting in the house and so comes
    // first.
    EXPECT_EQ(plan.editor.FindNearAnyStory(CVector2F(0, 0), 100, kTypeFitting), upperFive);
    EXPECT_EQ(plan.editor.FindNearAnyStory(CVector2F(0, 0), 100, kTypeRoom), nullptr);
}

TEST(CHouseEditor, FindSameFindsTheElementThatHoldsIt)
{
    EditedHouse plan;
    auto* outer = plan.Add<TestRoom>(0, 0, 1000, 1000);
    auto* inner = plan.Add<TestRoom>(100, 100, 200, 200);
    // The relation has a direction: inner, from 100 to 200, lies within outer, from 0 to 1000, so
    // inner finds outer but outer finds nothing. An element does not find itself, and null gives
    // null.
    EXPECT_EQ(plan.editor.FindSame(inner, kTypeRoom), outer);
    EXPECT_EQ(plan.editor.FindSame(outer, kTypeRoom), nullptr);
    EXPECT_EQ(plan.editor.FindSame(nullptr, kTypeRoom), nullptr);
}

// --- story placement -------------------------------------------------------------

TEST(CHouseEditor, LoftRoomCutsNothing)
{
    EditedHouse plan;
    auto* existing = plan.Add<TestRoom>(0, 0, 1000, 1000);
    auto* loft = plan.Add<TestRoom>(500, 500, 1500, 1500);
    // The type name makes the difference. The two rooms overlap from 500 to 1000 both ways, yet
    // the existing one stays alive and the step keeps just the creation recorded by the test.
    loft->typeName = "ロフト";
    plan.editor.BeginStep("部屋の作成");
    plan.editor.Record(loft, 1);
    EXPECT_TRUE(plan.editor.PlaceOnStory(loft, plan.story, 1));
    EXPECT_TRUE(existing->IsAlive());
    EXPECT_EQ(plan.editor.GetOpenStep()->GetCount(), 1);
}

TEST(CHouseEditor, RoomOverAPostErasesThePost)
{
    EditedHouse plan;
    auto* room = plan.Add<TestRoom>(0, 0, 1000, 1000);
    auto* post = plan.Add<TestPost>(400, 400, 500, 500);
    plan.editor.BeginStep("部屋の作成");
    plan.editor.PlaceOnStory(room, plan.story, 0);
    EXPECT_TRUE(post->IsErased());
    // PlaceOnStory records what it does to other elements, here the erased post, but not the
    // placed room. The caller has to record that creation itself, as the loft test does.
    EXPECT_EQ(Entries(*plan.editor.GetOpenStep()), (std::vector<std::pair<CArchiBase*, int>>{{post, 3}}));
    EXPECT_EQ(room->GetStory(), plan.story);
}

TEST(CHouseEditor, CrossedRoomIsReplacedByItsCutAndPieces)
{
    EditedHouse plan;
    auto* existing = plan.Add<TestRoom>(0, 0, 1000, 1000);
    // The piece that TestRoom will hand out for the cut, preset by the test: the part to the right
    // of the strip, from x 600 to 1000.
    existing->pieces = {{CVector2F(600, 0), CVector2F(1000, 0), CVector2F(1000, 1000), CVector2F(600, 1000)}};
    TestText* text = plan.Add<TestText>(0, 0, 2000, 2000);
    CStoryData* other = plan.house.AddStory("2階", 2);
    auto* otherStory = plan.Add<TestRoom>(0, 0, 1000, 1000);
    otherStory->SetStory(other);
    // Runs from y -100 to 1100 and so crosses the whole room of 0 to 1000, dividing it at x 400
    // and 600.
    auto* strip = plan.Add<TestRoom>(400, -100, 600, 1100);

    plan.editor.BeginStep("部屋の作成");
    plan.editor.PlaceOnStory(strip, plan.story, 0);
    plan.editor.EndStep();

    EXPECT_TRUE(existing->IsErased());
    EXPECT_TRUE(text->IsAlive());
    EXPECT_TRUE(otherStory->IsAlive());
    // The new parts are recorded before the erasure of the room they replace. The text on the same
    // story and the room on the other one add no entries.
    const auto entries = Entries(*plan.editor.GetUndoList()->GetTail());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].second, 1); // the piece
    EXPECT_EQ(entries[1].second, 1); // the cut room
    EXPECT_EQ(entries[2], (std::pair<CArchiBase*, int>{existing, 3}));
    CArchiBase* piece = entries[0].first;
    // A piece must become a child of the house and get the story, or it would be an element that
    // no list owns and no drawing shows.
    EXPECT_EQ(piece->GetParent(), &plan.house);
    EXPECT_EQ(piece->GetStory(), plan.story);
    EXPECT_TRUE(OutlineOf(*piece)[0] == CVector2F(600, 0));

    // One Undo reverses the whole replacement: the old room returns and its parts turn erased.
    plan.editor.Undo();
    EXPECT_TRUE(existing->IsAlive());
    EXPECT_TRUE(piece->IsErased());
}

// A sliver the placed room leaves of a room, as its cut or as a piece, is no room.
TEST(CHouseEditor, WhatACutLeavesWithoutAreaGoes)
{
    // A table row: the outline stands for what the cut leaves of the existing room, and the pieces
    // for what is split off from it.
    struct Case {
        const char* name;
        std::vector<CVector2F> outline;
        std::vector<std::vector<CVector2F>> pieces;
    };
    const std::vector<CVector2F> square{CVector2F(0, 0), CVector2F(1000, 0), CVector2F(1000, 1000),
                                        CVector2F(0, 1000)};
    // 400 wide and 0.001 high, so it has four corners but an area of just 0.4; counting points
    // would not reveal it as a sliver.
    const std::vector<CVector2F> flat{CVector2F(600, 0), CVector2F(1000, 0), CVector2F(1000.0, 0.001),
                                      CVector2F(600.0, 0.001)};
    const Case cases[] = {
        {"the cut a line", {CVector2F(0, 0), CVector2F(1000, 0)}, {}},
        {"the cut a strip a thousandth of a millimetre wide", flat, {}},
        {"a piece a strip a thousandth of a millimetre wide", square, {flat}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditedHouse plan;
        auto* existing = plan.Add<TestRoom>(0, 0, 1000, 1000);
        SetOutline(*existing, c.outline);
        existing->pieces = c.pieces;
        auto* strip = plan.Add<TestRoom>(400, -100, 600, 1100);

        plan.editor.BeginStep("部屋の作成");
        plan.editor.PlaceOnStory(strip, plan.story, 0);
        plan.editor.EndStep();

        EXPECT_TRUE(existing->IsErased());
        // Without pieces the cut itself is the sliver, which leaves one entry, the erasure of the
        // old room. In the last row the square cut survives and the flat piece goes, which makes
        // two entries.
        const size_t kept = c.pieces.empty() ? 1u : 2u;
        EXPECT_EQ(Entries(*plan.editor.GetUndoList()->GetTail()).size(), kept);
    }
}

// The new wall starts at (0, 1000), the corner of the crossed wall. Both polylines have two runs,
// so both are split into straight walls, and an extension is removed where a remaining wall meets
// the new wall's start.
TEST(CHouseEditor, WallRunsSplitOffAndEndsLoseTheirExtensions)
{
    EditedHouse plan;
    auto* crossed = plan.house.Add(std::make_unique<TestWall>());
    SetOutline(*crossed, {CVector2F(0, 0), CVector2F(0, 1000), CVector2F(1000, 1000)});
    // Marks the outline as an open line; a closed one would have a further run from the last point
    // back to the first.
    crossed->GetOutline()->closed = 0;
    crossed->SetStory(plan.story);
    auto* wall = plan.house.Add(std::make_unique<TestWall>());
    SetOutline(*wall, {CVector2F(0, 1000), CVector2F(-500, 500), CVector2F(-1000, 500)});
    wall->GetOutline()->closed = 0;
    wall->SetStory(plan.story);

    plan.editor.BeginStep("壁の作成");
    EXPECT_EQ(plan.editor.MergeIntoStory(nullptr, 1), 0);
    CArchiSet set;
    set.SetHouse(&plan.house);
    // The reference is the wall being placed, and the added elements are those it touches. The
    // call returns the reference's type, or 0 when there is no set.
    set.SetReference(wall);
    set.Add(crossed, CObjectEntry::kRelated);
    EXPECT_EQ(plan.editor.MergeIntoStory(&set, 1), kTypeWall);

    EXPECT_TRUE(crossed->IsErased());
    std::vector<TestWall*> created;
    // Skips the erasure of the crossed wall and keeps the creations in the order they were
    // recorded.
    for (auto& [element, kind] : Entries(*plan.editor.GetOpenStep()))
        if (kind == 1)
            created.push_back(dynamic_cast<TestWall*>(element));
    // The crossed wall: one straight run split off, then what remains; then
    // the new wall's first run.
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created[0]->kindUpdates, 1);
    EXPECT_EQ(created[0]->startExtension, 100); // split-off runs keep theirs
    EXPECT_EQ(created[1]->startExtension, 0);   // starts on the new wall's start point
    EXPECT_EQ(created[1]->endExtension, 100);
    EXPECT_EQ(created[2]->GetStory(), plan.story);
    // Its first run became a wall of its own, so the placed wall itself is left with the last run
    // and two end points.
    EXPECT_FALSE(wall->HasMiddlePoints());
}

TEST(CHouseEditor, PlaceOnStoryExceptLeavesTheKeptElements)
{
    EditedHouse plan;
    auto* kept = plan.Add<TestPost>(100, 100, 200, 200);
    auto* erased = plan.Add<TestPost>(300, 300, 400, 400);
    auto* room = plan.Add<TestRoom>(0, 0, 1000, 1000);
    CArchiSet keep;
    // Both posts lie inside the room and would be erased by a plain placement; membership in this
    // set is what spares the first one.
    keep.Add(kept, 0);
    plan.editor.BeginStep("部屋の変更");
    plan.editor.PlaceOnStoryExcept(room, plan.story, &keep);
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_TRUE(erased->IsErased());
}

// --- a new plan --------------------------------------------------------------------

namespace {

// Supplies the options holder of a new plan and remembers it, so that the test can check where it
// ended up.
class TestPlan : public INewPlan {
public:
    std::unique_ptr<CArchiBase> CreateOptionsHolder() override
    {
        auto sketch = std::make_unique<TestElement>(kTypeSketch);
        // The address is taken before ownership leaves with the return value, and stays valid
        // while the house holds the element.
        created = sketch.get();
        return sketch;
    }
    CArchiBase* created = nullptr;
};

} // namespace

TEST(CHouseEditor, NewPlanHasTheOptionsHolderAndFiveStories)
{
    // Never passed to the editor, yet its values turn up in the stories, so it must exist before
    // BuildNewPlan runs. Entry 0 feeds the site and entries 1 to 3 the floors.
    TestModelServices services;
    services.stories[0].m_nHeight = 500;
    services.stories[0].m_nMaterialOgl = 11;
    for (int i = 1; i <= 3; ++i) {
        // The heights 2801, 2802 and 2803 differ, so a floor that took its neighbour's values
        // would be noticed.
        services.stories[i].m_nHeight = 2800 + i;
        services.stories[i].m_dTwoToneHeight = 900.0 + i;
    }
    TestHouse house;
    CHouseEditor editor;
    editor.SetHouse(&house);
    TestPlan plan;
    EXPECT_EQ(editor.BuildNewPlan(plan), 0);
    ASSERT_NE(plan.created, nullptr);
    EXPECT_EQ(plan.created->GetParent(), &house);

    const auto& stories = house.stories.Stories();
    ASSERT_EQ(stories.size(), 5u);
    std::vector<std::string> names;
    for (const auto& story : stories)
        names.push_back(story->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"地下", "敷地", "1階", "2階", "3階"}));

    const CStoryData& basement = *stories.front();
    EXPECT_EQ(basement.m_nHeight, 2800);
    EXPECT_EQ(basement.m_nLevel, -2300);
    EXPECT_EQ(basement.m_nNumber, -1);
    EXPECT_EQ(basement.m_nMaterialOgl, 141060);
    EXPECT_EQ(basement.m_nMaterialRen, 206596);

    CStoryData* site = house.stories.FindByName("敷地");
    EXPECT_NE(dynamic_cast<CGroundData*>(site), nullptr);
    EXPECT_EQ(site->m_nHeight, 500);
    // The site keeps level 0 although the basement below it reaches up to 500, while its own
    // height of 500 still counts for the floors above.
    EXPECT_EQ(site->m_nLevel, 0);
    EXPECT_EQ(site->m_nMaterialOgl, 11);

    // Each story's level is stacked by the list on the stories before it.
    CStoryData* first = house.stories.FindByNumber(1);
    CStoryData* second = house.stories.FindByNumber(2);
    EXPECT_EQ(first->m_nHeight, 2801);
    EXPECT_EQ(first->m_dTwoToneHeight, 901.0);
    // Gives 1000. The second floor then lies at 1000 + 2801 = 3801 and the third at 3801 + 2802 =
    // 6603.
    EXPECT_EQ(first->m_nLevel, -2300 + 2800 + 500);
    EXPECT_EQ(second->m_nLevel, first->m_nLevel + 2801);
    EXPECT_EQ(house.stories.FindByNumber(3)->m_nLevel, second->m_nLevel + 2802);
}
