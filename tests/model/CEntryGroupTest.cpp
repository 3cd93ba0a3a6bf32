/*
 * Checks undo steps, which are lists of entries that pair an element with a kind number, and the
 * list that holds such steps. A group owns its entries but only points to the elements, so the
 * tests keep elements on the stack and look at their erased flags after Undo and Redo. Further
 * tests cover finding entries by element or by a point, taking them out, and walking past empty
 * nodes.
 */
#include "CEntryGroup.h"
#include "CArchiSet.h"
#include "CEntryGroupList.h"
#include "ElementTestSupport.h"

#include <gtest/gtest.h>

namespace {

void Add(CEntryGroup& group, CArchiBase* element, int kind)
{
    group.AddTail(std::make_unique<CObjectEntry>(element, kind));
}

} // namespace

TEST(CEntryGroup, UndoAndRedoFlipErasedFlagsByKind)
{
    TestElement a, b;
    b.SetErased(true);
    CEntryGroup step("壁の作成");
    Add(step, &a, 1);
    // Kind 1 is erased by Undo and brought back by Redo; kind 3 goes the other way, which is why b
    // starts erased.
    Add(step, &b, 3);
    step.Undo();
    EXPECT_TRUE(a.IsErased());
    EXPECT_FALSE(b.IsErased());
    step.Redo();
    EXPECT_FALSE(a.IsErased());
    EXPECT_TRUE(b.IsErased());
}

TEST(CEntryGroup, EntriesActInListOrder)
{
    TestElement a;
    CEntryGroup step;
    Add(step, &a, 2);
    // Both entries name the same element, so the last one decides: kind 3 leaves it alive after
    // Undo and erased after Redo.
    Add(step, &a, 3);
    step.Undo();
    EXPECT_TRUE(a.IsAlive());
    step.Redo();
    EXPECT_TRUE(a.IsErased());
}

TEST(CEntryGroup, OtherKindsAndNullElementsAreIgnored)
{
    TestElement a, b;
    CEntryGroup step;
    Add(step, &a, 0);
    Add(step, &b, 4);
    Add(step, nullptr, 1);
    // Here the node itself is empty, whereas the entry before it exists but has no element. Undo
    // and Redo have to pass both and still answer true.
    step.AddTail(nullptr);
    EXPECT_TRUE(step.Undo());
    EXPECT_TRUE(step.Redo());
    EXPECT_TRUE(a.IsAlive());
    EXPECT_TRUE(b.IsAlive());
}

TEST(CEntryGroup, FindAndRemoveEntries)
{
    TestElement a;
    CEntryGroup group;
    CObjectEntry* first = group.AddTail(std::make_unique<CObjectEntry>(&a, 1));
    CObjectEntry* second = group.AddTail(std::make_unique<CObjectEntry>(&a, 3));
    EXPECT_EQ(group.FindEntry(&a), first);
    EXPECT_EQ(group.FindEntry(nullptr), nullptr);

    // Same element and kind as the first entry, yet not in the group: removal goes by the entry's
    // identity, not its contents.
    CObjectEntry stranger(&a, 1);
    EXPECT_EQ(group.RemoveEntry(&stranger), nullptr);
    EXPECT_EQ(group.GetCount(), 2);
    // Ownership passes to the caller. Holding the entry here keeps the pointer valid for the
    // second removal attempt below.
    std::unique_ptr<CObjectEntry> removed = group.RemoveEntry(first);
    EXPECT_EQ(removed.get(), first);
    EXPECT_EQ(group.GetCount(), 1);
    EXPECT_EQ(group.FindEntry(&a), second) << "the next entry of the element is found after the first goes";
    EXPECT_EQ(group.RemoveEntry(first), nullptr) << "an entry is removed once";

    // Removed at a position, or with every entry, an entry is found no more.
    TestElement b;
    CObjectEntry* ofB = group.AddTail(std::make_unique<CObjectEntry>(&b, 1));
    auto position = group.GetHeadPosition();
    EXPECT_EQ(group.RemoveAt(position).get(), second);
    EXPECT_EQ(group.FindEntry(&a), nullptr);
    EXPECT_EQ(group.FindEntry(&b), ofB);
    group.DeleteEntries();
    EXPECT_EQ(group.FindEntry(&b), nullptr);
    // The entry went with DeleteEntries, so RemoveEntry may only compare the address and must not
    // read through it.
    EXPECT_EQ(group.RemoveEntry(ofB), nullptr);

    // An entry without an element is found by null, as the list holds it.
    CObjectEntry* ofNothing = group.AddTail(std::make_unique<CObjectEntry>(nullptr, 1));
    EXPECT_EQ(group.FindEntry(nullptr), ofNothing);
}

namespace {

// Answers the crossing test by the distance of the probe's one point.
class ProbedElement : public TestElement {
public:
    bool CrossesPolyline(CPolylist2F* list) override
    {
        // Counted before the checks, so a miss counts too.
        ++probes;
        return list && list->GetCount() == 1 && DistanceTo(*list->GetHead()) < kRelationTolerance;
    }
    int probes = 0;
};

} // namespace

TEST(CEntryGroup, FindEntryAtProbesEachElementWithThePoint)
{
    ProbedElement far, near;
    SetOutline(far, {CVector2F(1000, 0), CVector2F(2000, 0)});
    SetOutline(near, {CVector2F(0, 0), CVector2F(100, 0)});
    CEntryGroup group;
    Add(group, nullptr, 0);
    Add(group, &far, 0);
    CObjectEntry* expected = group.AddTail(std::make_unique<CObjectEntry>(&near, 0));
    // The point is 5 away from the near line. The search passes the entry without an element,
    // probes far without success, then stops at near.
    EXPECT_EQ(group.FindEntryAt(CVector2F(50, 5)), expected);
    EXPECT_EQ(group.FindEntryAt(CVector2F(500, 500)), nullptr);
    // One probe for each of the two searches, since far stands before near in the list.
    EXPECT_EQ(far.probes, 2);
}

TEST(CEntryGroup, GetNextObjectSkipsEmptyNodes)
{
    CEntryGroup empty;
    empty.AddTail(nullptr);
    empty.AddTail(nullptr);
    auto position = empty.GetHeadPosition();
    EXPECT_EQ(empty.GetNextObject(position), nullptr);
    // The position is passed by reference and ends up null, even when no object was found.
    EXPECT_FALSE(position);

    TestElement a;
    CEntryGroup group;
    group.AddTail(nullptr);
    Add(group, &a, 0);
    position = group.GetHeadPosition();
    EXPECT_EQ(group.GetNextObject(position), &a);
    EXPECT_FALSE(position);
}

TEST(CEntryGroupList, ClearAllAnswersWhetherThereWasAGroup)
{
    CArchiSet set; // holds its own current group
    // The set starts with a group of its own, so the first call has something to clear and the
    // second has not.
    EXPECT_TRUE(set.ClearAll());
    EXPECT_FALSE(set.ClearAll());

    CEntryGroupList list;
    TestElement a;
    Add(*list.AddTail(std::make_unique<CEntryGroup>("one")), &a, 1);
    list.AddTail(std::make_unique<CEntryGroup>("two"));
    std::vector<std::string> names;
    for (auto position = list.GetTailPosition(); position;)
        names.push_back(list.GetPrev(position)->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"two", "one"}));
    EXPECT_EQ(list.RemoveTail()->GetName(), "two");
    list.DeleteGroups();
    EXPECT_TRUE(list.IsEmpty());
    // Deleting the groups drops their entries but leaves the element untouched.
    EXPECT_TRUE(a.IsAlive());
}
