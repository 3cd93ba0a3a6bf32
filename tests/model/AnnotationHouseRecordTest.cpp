/*
 * Saves a house of annotation elements to a byte record, loads it into another house and saves
 * that again. FillHouse adds the annotations ahead of most building elements, ChildTypes reads the
 * resulting child order, and the test compares order, story link and record bytes. The class tags
 * are cleared before each store, so that no count from an earlier store reaches the next record.
 */
#include "AnnotationTestSupport.h"
#include "CArchiCompass.h"
#include "CAssist.h"
#include "CAssistFlock.h"
#include "CDrawArc.h"
#include "CDrawLine.h"
#include "CDrawMeasure.h"
#include "CDrawText.h"
#include "CRoofEx.h"
#include "ElementTestSupport.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> ChildTypes(CArchiBaseEx& holder)
{
    std::vector<int> types;
    // GetNextChild moves the position on as it answers a child, and the loop ends when the
    // position becomes null.
    for (auto position = holder.GetHeadChildPosition(); position;)
        types.push_back(holder.GetNextChild(position)->GetType());
    return types;
}

// A house holding one element of every annotation class, annotations first.
void FillHouse(TestHouse& house)
{
    CStoryData* story = house.AddStory("1F", 1);
    auto text = std::make_unique<CDrawText>();
    text->SetText("玄関");
    SetOutline(*text, {CVector2F(100, 100)});
    house.Add(std::move(text))->SetStory(story);
    auto line = std::make_unique<CDrawLine>();
    SetOutline(*line, {CVector2F(0, 0), CVector2F(500, 0)});
    line->Attributes().endKind = 2;
    auto* addedLine = house.Add(std::move(line));
    addedLine->AddStartArrow();
    addedLine->AddEndArrow();
    auto arc = std::make_unique<CDrawArc>();
    SetOutline(*arc, {CVector2F(0, 0), CVector2F(300, 300)});
    house.Add(std::move(arc));
    auto measure = std::make_unique<CDrawMeasure>();
    SetOutline(*measure, {CVector2F(0, 0), CVector2F(900, 0)});
    house.Add(std::move(measure));
    auto compass = std::make_unique<CArchiCompass>();
    SetOutline(*compass, {CVector2F(0, 0), CVector2F(1600, 1600)});
    compass->SetAngle(15);
    house.Add(std::move(compass))->SetStory(story);
    auto flock = std::make_unique<CAssistFlock>();
    auto guide = std::make_unique<CAssist>();
    SetOutline(*guide, {CVector2F(0, 3000), CVector2F(20000, 3000)});
    flock->AddChild(std::move(guide));
    house.Add(std::move(flock));
    auto roof = std::make_unique<CRoofEx>();
    SetRectangle(*roof, 1000, 2000, 5000, 4000);
    house.Add(std::move(roof));
}

} // namespace

TEST(AnnotationRecords, HouseSavesBuildingElementsFirstAndLoadsEveryClassBack)
{
    TestHouse house;
    FillHouse(house);
    ClearClassTagSet();
    const std::string first = StoreRecord(house);

    TestHouse loaded;
    // The story is added before the load, and the compass is later expected to be linked to a
    // story of this name.
    loaded.AddStory("1F", 1);
    EXPECT_EQ(LoadRecord(loaded, first), 0u);
    // The text, line, arc and dimension were added before the compass, guide flock and roof, yet
    // come back after them, with the order inside both groups kept.
    EXPECT_EQ(ChildTypes(loaded), (std::vector<int>{kTypeCompass, kTypeAssistFlock, kTypeRoof, kTypeText,
                                                    kTypeLine, kTypeArc, kTypeDimension}));
    auto position = loaded.GetHeadChildPosition();
    CArchiBase* compass = loaded.GetNextChild(position);
    ASSERT_NE(compass->GetStory(), nullptr);
    EXPECT_EQ(compass->GetStory()->GetName(), "1F");
    EXPECT_EQ(static_cast<CArchiCompass*>(compass)->GetAngle(), 15);

    ClearClassTagSet();
    const std::string again = StoreRecord(loaded);
    // The two houses list their children in different orders; their records agree.
    EXPECT_EQ(again.size(), first.size());
    TestHouse reloaded;
    reloaded.AddStory("1F", 1);
    EXPECT_EQ(LoadRecord(reloaded, again), 0u);
    ClearClassTagSet();
    // The second load starts from a record already in sorted order, so here the bytes must match
    // exactly and not just in length.
    EXPECT_EQ(StoreRecord(reloaded), again);
}
