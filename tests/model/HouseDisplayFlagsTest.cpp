/*
 * Checks which elements a house draws, judged by whether any drawing call reaches a recording
 * device. The fixture builds a house with two stories and a view set to the first; add gives an
 * element its story and shape and hands it to the house. Each test then changes a flag through the
 * raw pointer or the plan and draws again, so the flags build up from one check to the next.
 */
#include "CArchiCompass.h"
#include "CAssist.h"
#include "CAssistFlock.h"
#include "CDispData.h"
#include "CDrawLine.h"
#include "CDrawText.h"
#include "CGroundData.h"
#include "CGuideData.h"
#include "CHouse.h"
#include "CRecordingDC.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "CWallEx.h"
#include "ElementTestSupport.h"
#include "IHousePlan.h"

#include <gtest/gtest.h>

// The house asks the real element classes the display questions; these cases
// draw one element at a time and tell whether anything reached the device.

namespace {

class GuidePlan : public IHousePlan {
public:
    // The compass switch is turned on here so that the compass test depends on the story alone.
    GuidePlan() { display.DisplayCompass = 1; }
    const CDispData& GetDisplaySwitches() const override { return display; }
    void DrawBackgroundPicture(CDC&, const CViewTransform&) override {}
    bool HidesBackgroundPicture() const override { return false; }
    bool HidesGuides() const override { return false; }
    void SetModifiedFlag(bool) override {}
    const CGuideData* GetGuideSettings() const override { return &guides; }

    CDispData display;
    CGuideData guides;
};

class HouseDisplayFlags : public testing::Test {
protected:
    HouseDisplayFlags()
    {
        shown = house.GetStoryList()->Add(std::make_unique<CStoryData>());
        shown->SetName("1階");
        other = house.GetStoryList()->Add(std::make_unique<CStoryData>());
        other->SetName("2階");
        house.GetStoryList()->Renumber();
        house.SetPlan(&plan);
        view.Story = shown;
        view.Scale = 0.1;
        view.ColourSwitch = 0;
    }

    // Whether drawing the house put anything on the device.
    bool drawsAnything()
    {
        // A fresh device for each draw keeps calls from an earlier check out of the result. Only
        // the five call names below count as drawing.
        CRecordingDC dc;
        house.Draw(&dc, &view, CVector2F());
        return !dc.CallsNamed("Polyline").empty() || !dc.CallsNamed("Polygon").empty() ||
               !dc.CallsNamed("LineTo").empty() || !dc.CallsNamed("Ellipse").empty() ||
               !dc.CallsNamed("TextOut").empty();
    }

    template <class Element> Element* add(std::unique_ptr<Element> element, CStoryData* story)
    {
        element->SetStory(story);
        element->BuildShape();
        // Taken before the move, which leaves the unique_ptr empty. The house owns the element
        // from then on, and the pointer serves only to change flags.
        Element* raw = element.get();
        house.AddChild(std::move(element));
        return raw;
    }

    CHouse house;
    GuidePlan plan;
    CStoryData* shown;
    CStoryData* other;
    CViewTransform view;
};

} // namespace

TEST_F(HouseDisplayFlags, StoryBoundCompassShowsOnlyOnItsStory)
{
    auto compass = std::make_unique<CArchiCompass>();
    SetOutline(*compass, {CVector2F(0, 0), CVector2F(1600, 1600)});
    CArchiCompass* raw = add(std::move(compass), other);
    // A compass on the other story is still drawn while it is not bound to its story.
    EXPECT_TRUE(drawsAnything());
    raw->SetStoryBound(1);
    EXPECT_FALSE(drawsAnything());
    raw->SetStory(shown);
    EXPECT_TRUE(drawsAnything());
}

TEST_F(HouseDisplayFlags, GuidesFollowThePlansGuideSettings)
{
    auto flock = std::make_unique<CAssistFlock>();
    auto guide = std::make_unique<CAssist>();
    SetOutline(*guide, {CVector2F(0, 100), CVector2F(1000, 100)});
    // The kind is the index into the plan's Display table, so it must match the entry switched
    // below.
    guide->SetKind(3);
    guide->SetStory(shown);
    guide->BuildShape();
    flock->AddChild(std::move(guide));
    add(std::move(flock), shown);
    plan.guides.Display[3] = CGuideData::kHidden;
    EXPECT_FALSE(drawsAnything());
    plan.guides.Display[3] = CGuideData::kShown;
    EXPECT_TRUE(drawsAnything());
}

TEST_F(HouseDisplayFlags, AnnotationsOfOtherStoriesShowOnlyWhenShownOnEveryStory)
{
    auto line = std::make_unique<CDrawLine>();
    SetOutline(*line, {CVector2F(0, 0), CVector2F(1000, 500)});
    CDrawLine* rawLine = add(std::move(line), other);
    EXPECT_FALSE(drawsAnything());
    rawLine->Visibility().storyDisplay = 1;
    EXPECT_TRUE(drawsAnything());
    // The line was left visible, so it is erased first; otherwise its calls would make the check
    // on the hidden text fail.
    rawLine->SetErased(true);

    auto text = std::make_unique<CDrawText>();
    SetOutline(*text, {CVector2F(500, 500)});
    text->SetText("玄関");
    CDrawText* rawText = add(std::move(text), other);
    EXPECT_FALSE(drawsAnything());
    rawText->Visibility().storyDisplay = 1;
    EXPECT_TRUE(drawsAnything());
    // Made in another view mode: shown only when shown in every mode.
    rawText->Visibility().creationMode = 1;
    EXPECT_FALSE(drawsAnything());
    // The text now needs both flags: storyDisplay, still 1 from above, for the other story, and
    // planDisplay for the other mode.
    rawText->Visibility().planDisplay = 1;
    EXPECT_TRUE(drawsAnything());
}

TEST(HouseDisplayAnswers, WallFirstLinesAndPorchWalls)
{
    CDrawLine line;
    line.Attributes().wallFirst = 1;
    // Asked through IHouseDisplay, the interface a house would use, with no house or drawing
    // involved.
    EXPECT_TRUE(static_cast<IHouseDisplay&>(line).IsDrawnBeforeWalls());
    CWallEx wall;
    wall.SetWallKind(2);
    EXPECT_EQ(static_cast<IHouseDisplay&>(wall).GetWallKind(), 2);
}
