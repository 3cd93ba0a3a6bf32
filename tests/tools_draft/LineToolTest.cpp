/*
 * Drives the line tool (33123) and the width line tool (33169) with clicks, then compares the
 * figures, the prompts and the undo history with what was entered. A run waits for the start in
 * step 1 and for the end in step 2, and the second accepted click commits the line. Widths and
 * line settings come from the application, so they are set there and not on the tool.
 */
#include "CDrawLine.h"
#include "CEnvData.h"
#include "CHouseEditor.h"
#include "DraftTestBed.h"
#include "ToolMessages.h"

namespace {

class LineToolTest : public DraftTestBed {};

} // namespace

TEST_F(LineToolTest, TwoClicksDrawOneLineWithTheDraftingSettingsAndItsMarks)
{
    // Taken by reference, so the assignments below change the application's own settings, which
    // the finished line is expected to carry.
    LineDefaults& line = m_app->GetEnvData().LineInfo;
    line.StyleType = 2;
    line.WidthType = 3;
    line.EndMark = 1;
    line.Color = 0x0000FF;
    line.StoryDisplay = 0;
    line.PlanDisplay = 1;
    line.WallUpDown = 1;
    Start(33123);
    EXPECT_EQ(Step(), 1) << "the line tool waits for its first point at once";
    EXPECT_EQ(m_document.Pane(1), "始点を指定してください。");
    Click(0, 0);
    EXPECT_EQ(m_document.Pane(1), "終点を指定してください。");
    Click(1000, 0);

    ASSERT_EQ(Figures(kTypeLine).size(), 1u);
    CDrawnFigure* drawn = Figures(kTypeLine).front();
    EXPECT_EQ(Outline(drawn), (std::vector<CVector2F>{{0, 0}, {1000, 0}}));
    EXPECT_EQ(drawn->GetName(), "直線");
    EXPECT_EQ(drawn->Attributes().lineType, 2);
    EXPECT_EQ(drawn->Attributes().widthCode, 3);
    EXPECT_EQ(drawn->Attributes().endKind, 1);
    EXPECT_EQ(drawn->Attributes().colour, 0x0000FFu);
    EXPECT_EQ(drawn->Attributes().markSize, 0) << "kind 0: a straight line";
    EXPECT_EQ(drawn->Attributes().wallFirst, 1);
    EXPECT_EQ(drawn->Visibility().storyDisplay, 0);
    EXPECT_EQ(drawn->Visibility().planDisplay, 1);
    EXPECT_EQ(drawn->GetStory(), Story(1));
    EXPECT_EQ(ChildrenOf(drawn, kTypeMark).size(), 2u) << "a start and an end mark";
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(UndoCaption(), "作画－直線");
    EXPECT_TRUE(SelectFollows()) << "one line per activation";
    // Drawing and erasing the band both count as an overlay, so an even count means that no drawn
    // band was left behind.
    EXPECT_EQ(m_view.overlays % 2, 0) << "the rubber band is off the screen";
}

TEST_F(LineToolTest, ASecondClickOnTheSameSpotIsIgnoredButOneAxisSuffices)
{
    Start(33123);
    Click(0, 0);
    // Both axes differ by just 0.05 here, which counts as the same spot. The click after the next
    // checks passes because y differs by 5, though x is still only 0.05 away.
    Click(0.05, 0.05);
    EXPECT_TRUE(Figures(kTypeLine).empty());
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(m_manager->GetCurrentProc()->IsFeedbackShown()) << "the band stays";
    Click(0.05, 5);
    ASSERT_EQ(Figures(kTypeLine).size(), 1u);
    EXPECT_EQ(Outline(Figures(kTypeLine).front()), (std::vector<CVector2F>{{0.0, 0.0}, {0.05, 5.0}}));
}

TEST_F(LineToolTest, AWidthLineIsAParentAndAChildBesideTheEnteredSegment)
{
    // Left and right are seen along the direction of drawing. From (0,0) to (1000,0) left is up,
    // so left 50 puts the parent at y = 50 and right 30 puts the child at y = -30. Drawn the other
    // way round, left is down and the parent lies at y = -50.
    struct Case {
        CVector2F from, to;
        int right, left;
        std::vector<CVector2F> parent, child;
    } cases[] = {
        {{0, 0}, {1000, 0}, 30, 50, {{0, 50}, {1000, 50}}, {{0, -30}, {1000, -30}}},
        {{1000, 0}, {0, 0}, 50, 50, {{1000, -50}, {0, -50}}, {{1000, 50}, {0, 50}}},
    };
    for (const Case& c : cases) {
        SetWidths(c.right, c.left);
        Start(33169);
        Click(c.from.x, c.from.y);
        Click(c.to.x, c.to.y);
        ASSERT_EQ(Figures(kTypeLine).size(), 1u) << "only the parent is in the house";
        CDrawnFigure* parent = Figures(kTypeLine).front();
        EXPECT_EQ(Outline(parent), c.parent);
        ASSERT_EQ(ChildrenOf(parent, kTypeLine).size(), 1u);
        EXPECT_EQ(Outline(ChildrenOf(parent, kTypeLine).front()), c.child);
        EXPECT_EQ(UndoCaption(), "作画－幅付き直線");

        // Undoing also empties the house for the next case, which again expects exactly one line.
        // The parent pointer stays usable afterwards because an undone element is marked erased
        // and not destroyed.
        ASSERT_TRUE(m_plan.GetHistory().Undo());
        EXPECT_TRUE(Figures(kTypeLine).empty()) << "one undo takes both lines";
        EXPECT_TRUE(ChildrenOf(parent, kTypeLine).front()->IsErased());
    }
}

TEST_F(LineToolTest, AWidthChangedWhileDrawingHoldsForTheCommit)
{
    SetWidths(50, 50);
    Start(33169);
    Click(0, 0);
    Move(1000, 0);
    // The band has already been shown with widths of 50. The outline at y = 100 proves that the
    // commit takes the new width and not the one in force when the tool started.
    SetWidths(100, 100);
    Move(1000, 0);
    Click(1000, 0);
    ASSERT_EQ(Figures(kTypeLine).size(), 1u);
    EXPECT_EQ(Outline(Figures(kTypeLine).front()), (std::vector<CVector2F>{{0, 100}, {1000, 100}}));
}

TEST_F(LineToolTest, StepBackAsksForTheStartAgainAndThenEndsTheTool)
{
    Start(33123);
    Click(0, 0);
    Move(500, 500);
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(m_document.Pane(1), "始点を指定してください。");
    EXPECT_EQ(m_view.overlays % 2, 0) << "the band was erased";
    Key(27);
    EXPECT_EQ(Step(), 1) << "keys are ignored";
    // In step 1 there is no point left to take back, so a second step back ends the tool without
    // an undo step.
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_TRUE(SelectFollows());
    EXPECT_EQ(UndoSteps(), 0);
}
