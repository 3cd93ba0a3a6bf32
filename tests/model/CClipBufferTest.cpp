/*
 * Checks that a clipboard buffer holds independent copies of the selected elements and hands out
 * further copies for a drawing. AddFrom fills the buffer from a selection, and ClonesFor later
 * clones the buffered elements for a target drawing. A story is kept by name instead of by
 * pointer, so the source drawing may be destroyed between the two calls.
 */
#include "CClipBuffer.h"
#include "ElementTestSupport.h"

#include <gtest/gtest.h>

TEST(CClipBuffer, AddFromClonesEveryElementWithNewIdentifiers)
{
    TestElement a, b;
    CEntryGroup selection;
    selection.AddTail(std::make_unique<CObjectEntry>(&a, 0));
    // An entry without an element is skipped, so these three entries give a count of 2.
    selection.AddTail(std::make_unique<CObjectEntry>(nullptr, 0));
    selection.AddTail(std::make_unique<CObjectEntry>(&b, 2));

    CClipBuffer buffer;
    buffer.AddFrom(selection);
    ASSERT_EQ(buffer.GetCount(), 2);
    std::vector<CArchiBase*> clones;
    for (auto position = buffer.GetHeadPosition(); position;)
        clones.push_back(buffer.GetNextObject(position));
    EXPECT_NE(clones[0], &a);
    EXPECT_GT(clones[0]->GetID(), b.GetID());
    EXPECT_EQ(clones[1]->GetID(), clones[0]->GetID() + 1);
    EXPECT_EQ(buffer.GetHeadPosition().Node()->get()->GetKind(), 0);

    buffer.DeleteAll();
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST(CClipBuffer, PasteFindsTheStoriesAgainInTheTargetDrawing)
{
    CClipBuffer buffer;
    {
        TestHouse source;
        CStoryData* story = source.AddStory("2階", 2);
        auto* room = source.Add(std::make_unique<TestRoom>());
        room->SetStory(story);
        CEntryGroup selection;
        selection.AddTail(std::make_unique<CObjectEntry>(room, 0));
        buffer.AddFrom(selection);
        // The drawing closes here; the buffer must not refer to its stories.
    }
    auto position = buffer.GetHeadPosition();
    CArchiBase* buffered = buffer.GetNextObject(position);
    EXPECT_EQ(buffered->GetStory(), nullptr);
    EXPECT_EQ(buffer.GetStoryName(buffered), "2階");

    TestHouse target;
    CStoryData* targetStory = target.AddStory("2階", 2);
    auto clones = buffer.ClonesFor(&target);
    ASSERT_EQ(clones.size(), 1u);
    EXPECT_EQ(clones[0]->GetStory(), targetStory);
    EXPECT_EQ(clones[0]->GetType(), kTypeRoom);
    EXPECT_EQ(buffered->GetStory(), nullptr);

    // A drawing without a matching story still gets its clone, with a null story.
    TestHouse withoutStory;
    EXPECT_EQ(buffer.ClonesFor(&withoutStory)[0]->GetStory(), nullptr);
}
