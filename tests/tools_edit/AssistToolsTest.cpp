/*
 * Checks the tools that draw assist lines across the site, remove them by rectangle and switch
 * their display. The lines live in a group that belongs to a story and is made along with the
 * first line, so the tests find them through that group. A line's kind selects an entry in the
 * plan's guide data, and that entry decides whether the line is shown and so whether a rectangle
 * may remove it.
 */
#include "CAssist.h"
#include "CAssistFlock.h"
#include "CDiagonalAssistProc.h"
#include "CGuideData.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CStoryEx.h"
#include "EditBench.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHorizontal = 32817;
constexpr int kVertical = 32819;
constexpr int kDiagonal = 32860;
constexpr int kRemove = 32921;
constexpr int kShowHide = 32922;

// An 18000 × 14000 site without grid snapping.
struct Site : EditBench {
    Site()
    {
        plan.m_SiteSize = CVector2F(18000, 14000);
        view.gridStep = 0;
        // Without snapping the lines lie exactly at the clicked coordinates, which the tests
        // compare without a tolerance.
        view.snapToGrid = false;
    }
    // Null as long as the story has no group.
    CAssistFlock* Group() { return dynamic_cast<CAssistFlock*>(plan.GetHouse().FindAuxGroup(Story())); }
    std::vector<CAssist*> Lines()
    {
        std::vector<CAssist*> lines;
        if (CAssistFlock* group = Group())
            for (auto position = group->GetHeadChildPosition(); position;)
                if (auto* line = dynamic_cast<CAssist*>(group->GetNextChild(position));
                    line && line->IsAlive())
                    lines.push_back(line);
        return lines;
    }
    void Draw(int command, CVector2F a, CVector2F b = {})
    {
        Start(command);
        Click(a.x, a.y);
        // Horizontal and vertical lines are complete after one click. A second one would draw
        // another line, as these tools stay active.
        if (command == kDiagonal)
            Click(b.x, b.y);
    }
};

} // namespace

TEST(AssistTools, HorizontalAndVerticalLinesCrossTheWholeSite)
{
    // Only one coordinate of the click counts, and it isn't held to the site: the click at
    // (-2000,20000) makes a line at y = 20000, above the site's 14000, that still spans x from 0
    // to 18000.
    struct Case {
        int command;
        CVector2F click;
        CVector2F first, second;
    } cases[] = {{kHorizontal, {5000, 3000}, {0, 3000}, {18000, 3000}},
                 {kVertical, {5000, 3000}, {5000, 0}, {5000, 14000}},
                 {kHorizontal, {-2000, 20000}, {0, 20000}, {18000, 20000}}};
    for (const Case& c : cases) {
        Site site;
        site.Draw(c.command, c.click);
        EXPECT_EQ(site.UndoName(), "補助線の作成");
        std::vector<CAssist*> lines = site.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(PointsOf(*lines[0]), (std::vector<CVector2F>{c.first, c.second}));
        EXPECT_EQ(lines[0]->GetStory(), site.Story());
        EXPECT_EQ(site.manager.GetCurrentProc()->GetCommandId(), c.command)
            << "the tool stays for more lines";
    }
}

TEST(AssistTools, TheFirstLineMakesTheStoryGroupInTheSameStep)
{
    Site site;
    site.Draw(kHorizontal, {5000, 3000});
    // The tool is still running, so this click draws a second line without a new start.
    site.Click(5000, 3000);
    EXPECT_EQ(site.Lines().size(), 2u) << "the same point twice makes two lines";
    // The first undo takes only the second line. The next one takes the first line and the group
    // made with it, which is why a missing group is expected and not an empty one.
    site.plan.GetHistory().Undo();
    EXPECT_EQ(site.Lines().size(), 1u);
    site.plan.GetHistory().Undo();
    EXPECT_EQ(site.Group(), nullptr) << "the group goes with the first line";
}

TEST(AssistTools, ADiagonalLineNeedsTwoDistinctCrossingsWithTheSite)
{
    Site site;
    site.Draw(kDiagonal, {1000, 1000}, {1000, 1000});
    EXPECT_EQ(site.Group(), nullptr) << "two equal points make no line";
    // This line is y = x + 20000, which is already above the site's top of 14000 at x = 0 and
    // would reach it only at negative x.
    site.Draw(kDiagonal, {0, 20000}, {1000, 21000});
    EXPECT_EQ(site.Group(), nullptr) << "a line that misses the site makes none";
    // The line y = x meets the left and the lower edge in the same corner (0,0), which counts
    // once, and the upper edge at (14000,14000). The order of the two ends is left open below.
    site.Draw(kDiagonal, {1000, 1000}, {2000, 2000});
    std::vector<CAssist*> lines = site.Lines();
    ASSERT_EQ(lines.size(), 1u);
    std::vector<CVector2F> ends = PointsOf(*lines[0]);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE((ends[0] == CVector2F(0, 0) && ends[1] == CVector2F(14000, 14000)) ||
                (ends[1] == CVector2F(0, 0) && ends[0] == CVector2F(14000, 14000)));
}

TEST(AssistTools, ARemovalRectangleTakesLinesItTouchesOrTheirExtensionCrosses)
{
    Site site;
    site.Draw(kHorizontal, {0, 3000});
    site.Draw(kVertical, {9000, 0});
    // Lines come in the order they were drawn, so index 1 is the vertical one. Its kind is what
    // ties it to Display[1].
    site.Lines()[1]->SetKind(1);
    site.plan.m_GuideData.Display[1] = CGuideData::kHidden;
    site.Start(kRemove);
    // The rectangle from (8000,2000) to (10000,4000) meets both y = 3000 and x = 9000, so only the
    // hidden display can explain why the vertical line survives.
    site.Click(8000, 2000);
    site.Send(ToolEvent::MouseMove, 10000, 4000);
    site.Click(10000, 4000);
    EXPECT_EQ(site.UndoName(), "補助線の削除");
    std::vector<CAssist*> lines = site.Lines();
    ASSERT_EQ(lines.size(), 1u) << "the hidden kind is never removed";
    EXPECT_EQ(lines[0]->GetKind(), 1);

    // Beyond the site the line's extension still crosses the rectangle.
    site.plan.m_GuideData.Display[1] = CGuideData::kShown;
    // The removal tool is still active and takes a new rectangle. It lies above the site, where
    // the line itself ends at y = 14000, but x = 9000 falls between 8000 and 10000.
    site.Click(8000, 20000);
    site.Click(10000, 21000);
    EXPECT_TRUE(site.Lines().empty());
}

TEST(AssistTools, LinesShownOnTheirOwnStoryAreRemovedOnlyThere)
{
    Site site;
    site.Draw(kHorizontal, {0, 3000});
    // With the value 0 a line is shown on its own story only, which makes the story of the view
    // matter for removal.
    site.plan.m_GuideData.Display[0] = 0;
    site.view.transform.Story = site.plan.GetHouse().GetStoryList()->FindByNumber(2);
    site.Start(kRemove);
    site.Click(0, 0);
    site.Click(18000, 14000);
    // Lines() reads the bench's story and not the view's, so it still finds the line while the
    // view shows story 2.
    EXPECT_EQ(site.Lines().size(), 1u);
    site.view.transform.Story = site.Story();
    site.Click(0, 0);
    site.Click(18000, 14000);
    EXPECT_TRUE(site.Lines().empty());
}

TEST(AssistTools, ShowHideShowsAllWhenTheFirstKindIsHiddenElseHidesAll)
{
    Site site;
    site.plan.m_GuideData.SetAllFlags(CGuideData::kHidden);
    // One differing entry makes the state mixed. Only the first entry decides, and it is hidden,
    // so everything is shown, this entry included.
    site.plan.m_GuideData.Display[3] = 0;
    site.Start(kShowHide);
    EXPECT_EQ(site.manager.GetCurrentProc(), nullptr);
    for (int display : site.plan.m_GuideData.Display)
        EXPECT_EQ(display, CGuideData::kShown);
    // The value 0 is not hidden, so although the first entry differs from the others the command
    // now hides everything.
    site.plan.m_GuideData.Display[0] = 0;
    site.Start(kShowHide);
    for (int display : site.plan.m_GuideData.Display)
        EXPECT_EQ(display, CGuideData::kHidden);
    std::string caption;
    EXPECT_FALSE(site.plan.GetHistory().GetUndoName(caption)) << "no undo step";
}
