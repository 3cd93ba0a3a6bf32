/*
 * Drives the polyline tool (33124) and its width variant (33170) through whole inputs: vertices
 * are clicked, then a finish command, a double click or a click on the first vertex ends the
 * figure. Finishing may open a message box, whose answer has to be scripted beforehand because it
 * is asked for inside the dispatched call. The tests then compare the outlines in the house, or
 * the two chains held by the running width tool.
 */
#include "CDrawLine.h"
#include "CDrawPolyLineProc.h"
#include "CDrawPolyLineWidthProc.h"
#include "CHouseEditor.h"
#include "DraftTestBed.h"
#include "MessageBox.h"
#include "ToolMessages.h"

namespace {

class PolylineToolTest : public DraftTestBed {
protected:
    void Finish() { Dispatch(WM_PLOT_FINISHINPUT); }
    std::vector<CVector2F> OnlyOutline()
    {
        const std::vector<CDrawnFigure*> lines = Figures(kTypeLine);
        // An empty outline stands for no line as well as for several, so comparing with the
        // expected points also checks that exactly one line was drawn.
        return lines.size() == 1 ? Outline(lines.front()) : std::vector<CVector2F>{};
    }
    int Questions() const { return static_cast<int>(m_messages.Boxes().size()); }
};

} // namespace

TEST_F(PolylineToolTest, AClickStraightOnMovesTheLastVertexAndTheFigureEndsWithoutClosing)
{
    Start(33124);
    EXPECT_EQ(m_document.Pane(1), "最初の頂点を指定してください。");
    // (2000,0) continues the segment from (0,0) to (1000,0), so it replaces (1000,0) and four
    // clicks leave three vertices.
    ClickAll({{0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}});
    EXPECT_EQ(m_document.Pane(1), "次の頂点を指定してください。");
    m_messages.ScriptAnswer(IDNO);
    Finish();
    ASSERT_EQ(Questions(), 1);
    EXPECT_EQ(m_messages.Boxes().front().text, CDrawPolyLineProc::kCloseQuestion);
    EXPECT_EQ(OnlyOutline(), (std::vector<CVector2F>{{0, 0}, {2000, 0}, {2000, 1000}}));
    CDrawnFigure* polyline = Figures(kTypeLine).front();
    EXPECT_EQ(polyline->GetName(), "連続線");
    EXPECT_EQ(polyline->Attributes().markSize, 1) << "kind 1: a polyline";
    EXPECT_EQ(ChildrenOf(polyline, kTypeMark).size(), 2u);
    EXPECT_EQ(UndoCaption(), "作画－連続線");
}

TEST_F(PolylineToolTest, ClickingTheFirstVertexClosesTheFigureAtOnceAndRepeatedVerticesAreIgnored)
{
    Start(33124);
    // The second (1000,0) repeats the vertex before it and is dropped. The last click hits the
    // first vertex, which closes and commits the figure without a finish command or a question.
    ClickAll({{0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}, {0, 0}});
    EXPECT_EQ(Questions(), 0);
    EXPECT_EQ(OnlyOutline(), (std::vector<CVector2F>{{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}}));
    EXPECT_TRUE(SelectFollows());
}

TEST_F(PolylineToolTest, TheCloseQuestionDecidesAndCancelKeepsTheInput)
{
    Start(33124);
    ClickAll({{0, 0}, {1000, 0}, {1000, 1000}});
    // Cancel has to leave the three vertices in place, since the second double click finishes the
    // same input without entering anything again.
    m_messages.ScriptAnswer(IDCANCEL);
    Dispatch(ToolEvent::LeftDoubleClick, 0, CVector2F(1000, 1000));
    EXPECT_TRUE(Figures(kTypeLine).empty());
    EXPECT_EQ(Step(), 2);
    m_messages.ScriptAnswer(IDYES);
    Dispatch(ToolEvent::LeftDoubleClick, 0, CVector2F(1000, 1000));
    // A closed figure ends with a copy of its first vertex, so three entered vertices give four
    // points.
    EXPECT_EQ(OnlyOutline(), (std::vector<CVector2F>{{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}}));
}

TEST_F(PolylineToolTest, TheFinishCommandAsksEvenWhenTheViewsCornerLiesOnTheFirstVertex)
{
    // The command's point is the view's corner, here the model origin.
    Start(33124);
    ClickAll({{0, 0}, {1000, 0}, {1000, 1000}});
    // The cursor is left away from the first vertex, so the only point that could be mistaken for
    // a closing click is the one the finish command carries.
    Move(1500, 1500);
    m_messages.ScriptAnswer(IDNO);
    Finish();
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(OnlyOutline(), (std::vector<CVector2F>{{0, 0}, {1000, 0}, {1000, 1000}}));
}

TEST_F(PolylineToolTest, FinishingAfterOneVertexGoesBackToTheFirstVertex)
{
    Start(33124);
    Click(0, 0);
    Move(500, 0);
    // One vertex makes no segment, so there is nothing to commit and nothing to ask about.
    Finish();
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(Figures(kTypeLine).empty());
    EXPECT_EQ(Questions(), 0);
}

TEST_F(PolylineToolTest, StepBackDropsTheLastVertex)
{
    Start(33124);
    ClickAll({{0, 0}, {1000, 0}, {1000, 1000}});
    // This takes back (1000,1000), and the next click continues from (1000,0).
    Dispatch(WM_PLOT_STEPBACK);
    Click(0, 1000);
    m_messages.ScriptAnswer(IDNO);
    Finish();
    EXPECT_EQ(OnlyOutline(), (std::vector<CVector2F>{{0, 0}, {1000, 0}, {0, 1000}}));
}

TEST_F(PolylineToolTest, AWidthPolylineMitresBothChainsAtEveryCorner)
{
    SetWidths(50, 50);
    Start(33170);
    ClickAll({{0, 0}, {1000, 0}, {1000, 1000}});
    Finish();
    ASSERT_EQ(Figures(kTypeLine).size(), 1u);
    CDrawnFigure* left = Figures(kTypeLine).front();
    // Left of the first segment is y = 50 and left of the second is x = 950, so the left chain
    // turns where they cross, at (950,50). The right chain turns at (1050,-50) in the same way.
    // The open ends are simply moved sideways by 50.
    EXPECT_EQ(Outline(left), (std::vector<CVector2F>{{0, 50}, {950, 50}, {950, 1000}}));
    ASSERT_EQ(ChildrenOf(left, kTypeLine).size(), 1u);
    EXPECT_EQ(Outline(ChildrenOf(left, kTypeLine).front()),
              (std::vector<CVector2F>{{0, -50}, {1050, -50}, {1050, 1000}}));
    EXPECT_EQ(left->GetName(), "連続線");
    EXPECT_EQ(UndoCaption(), "作画－連続線");
    // The ends lie apart, so there is no join to ask about.
    EXPECT_EQ(Questions(), 0);
}

TEST_F(PolylineToolTest, AWidthPolylineRefusesToTurnStraightBackAndShowsItInCyan)
{
    SetWidths(50, 50);
    Start(33170);
    ClickAll({{0, 0}, {1000, 0}});
    // Going back along the segment makes the offset lines before and after the corner parallel, so
    // they have no crossing at which to mitre.
    Move(500, 0);
    auto* tool = dynamic_cast<CDrawPolyLineWidthProc*>(m_manager->GetCurrentProc());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetBandColour(), CDrawPolyLineWidthProc::kRefusedBand);
    Click(500, 0);
    // Two vertices have been entered and the chain holds three points; it must not grow through
    // the refused click.
    EXPECT_EQ(tool->GetLeftChain().size(), 3u) << "no vertex was added";
    // The refusal belongs to the cursor's position and not to the tool's state, so a direction
    // that can be mitred brings the normal colour back.
    Move(1000, 1000);
    EXPECT_EQ(tool->GetBandColour(), CDrawPolyLineWidthProc::kJoinedBand);
}

TEST_F(PolylineToolTest, AClosedWidthSquareJoinsItsEndsWhenTheUserSaysYes)
{
    SetWidths(50, 50);
    Start(33170);
    ClickAll({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
    m_messages.ScriptAnswer(IDYES);
    Finish();
    ASSERT_EQ(Questions(), 1);
    EXPECT_EQ(m_messages.Boxes().front().text, CDrawPolyLineWidthProc::kJoinQuestion);
    ASSERT_EQ(Figures(kTypeLine).size(), 1u);
    const std::vector<CVector2F> left = Outline(Figures(kTypeLine).front());
    const std::vector<CVector2F> right = Outline(ChildrenOf(Figures(kTypeLine).front(), kTypeLine).front());
    // The square runs anticlockwise, so its left side is the inside. Unjoined, the left chain
    // would start at (0,50) and end at (50,0); joined, both ends move to the mitre at (50,50). On
    // the outside both ends meet at (-50,-50).
    EXPECT_EQ(left.front(), CVector2F(50, 50));
    EXPECT_EQ(left.back(), CVector2F(50, 50));
    EXPECT_EQ(right.front(), CVector2F(-50, -50));
    EXPECT_EQ(right.back(), CVector2F(-50, -50));
}

TEST_F(PolylineToolTest, StepBackInAWidthPolylineRecomputesTheChains)
{
    SetWidths(50, 50);
    Start(33170);
    ClickAll({{0, 0}, {1000, 0}, {1000, 1000}});
    auto* tool = dynamic_cast<CDrawPolyLineWidthProc*>(m_manager->GetCurrentProc());
    ASSERT_NE(tool, nullptr);
    // These are copies, so the step back and the new click can't change what the final comparison
    // uses.
    const std::vector<CVector2F> left = tool->GetLeftChain();
    const std::vector<CVector2F> right = tool->GetRightChain();
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_EQ(tool->GetLeftChain().size(), 3u);
    Click(1000, 1000);
    EXPECT_EQ(tool->GetLeftChain(), left);
    EXPECT_EQ(tool->GetRightChain(), right);
}

TEST_F(PolylineToolTest, ThePolylineMenusOfferTheFinishCommand)
{
    Start(33124);
    Dispatch(ToolEvent::RightDown, ToolFlag::RightButton, CVector2F(100, 100));
    ASSERT_EQ(m_view.menus.size(), 1u);
    const ToolMenu& menu = m_view.menus.back();
    ASSERT_EQ(menu.size(), 7u);
    EXPECT_EQ(menu[6].commandId, 32869);
    EXPECT_EQ(menu[6].text, "指定終了");
    EXPECT_EQ(menu[4].subItems[3].text, "図面全体表示(&A)");
    EXPECT_EQ(menu[4].subItems[4].text, "全表示(&W)");
    EXPECT_EQ(Step(), 1) << "the right click enters no point";
}
