/*
 * Drives the wall drawing tool with scripted clicks, moves, keys and repaints, then checks the
 * plan's walls, the undo history and what the view recorded. DrawWall enters a whole wall in one
 * call, while Start, Click, Move and Key let a test stop between the two points and look at the
 * tool's step. Walls are read back through AliveWalls and WallBetween, so a wall that was cut,
 * replaced or undone shows up as a changed count or a changed pair of ends.
 */
#include "CActProc.h"
#include "CHouseEditor.h"
#include "CRoomFinish.h"
#include "CWallEx.h"
#include "CWallProc.h"
#include "ToolMessages.h"
#include "ToolTestBed.h"

namespace {

class WallToolTest : public ToolTestBed {
protected:
    // Looked up again on each call, because Escape makes the manager hold another tool object and
    // a kept reference could dangle. A tool must be running, as the pointer is not tested.
    CActProc& Tool() { return *m_manager->GetCurrentProc(); }

    void ExpectExteriorSide(CRoomFinish& side)
    {
        EXPECT_TRUE(side.IsExterior());
        EXPECT_EQ(side.GetCode(6, 0), kExteriorOgl);
        EXPECT_EQ(side.GetCode(6, 1), kExteriorRen);
    }
};

TEST_F(WallToolTest, WallInOpenSpaceTakesTheStoryAndFacesOutOnBothSides)
{
    DrawWall({0, 0}, {3640, 0});

    ASSERT_EQ(AliveWalls().size(), 1u);
    CWallEx& wall = *AliveWalls().front();
    CVector2F start, end;
    ASSERT_TRUE(wall.GetEndPoints(start, end));
    EXPECT_EQ(start, CVector2F(0, 0));
    EXPECT_EQ(end, CVector2F(3640, 0));
    EXPECT_EQ(wall.m_nStartExtension, 0);
    EXPECT_EQ(wall.m_nEndExtension, 0);
    EXPECT_EQ(wall.GetWallKind(), 0);
    EXPECT_EQ(wall.GetThickness1(), 50);
    EXPECT_EQ(wall.GetThickness2(), 50);
    EXPECT_EQ(wall.GetHeightAt(0), kStoryHeight);
    EXPECT_EQ(wall.GetHeightAt(1), kStoryHeight);
    EXPECT_EQ(wall.GetStory(), Story(1));
    ExpectExteriorSide(*wall.GetFinish1());
    ExpectExteriorSide(*wall.GetFinish2());
    EXPECT_TRUE(wall.IsExterior());

    std::string caption;
    ASSERT_TRUE(m_plan.GetHistory().GetUndoName(caption));
    EXPECT_EQ(caption, "壁の作成");
    EXPECT_EQ(UndoSteps(), 1);
    // Every rubber band drawn was drawn again to erase it.
    EXPECT_GT(m_view.overlays, 0);
    EXPECT_EQ(m_view.overlays % 2, 0);
    EXPECT_EQ(m_view.commands.back(), 32805);
}

TEST_F(WallToolTest, ThicknessAndKindFollowTheApplicationAndTheCommand)
{
    m_app->SetWallThicknessDefaults(150, 150);
    DrawWall({0, 0}, {0, 2730}, 33182);

    ASSERT_EQ(AliveWalls().size(), 1u);
    EXPECT_EQ(AliveWalls().front()->GetWallKind(), 2);
    EXPECT_EQ(AliveWalls().front()->GetThickness(), 150);
}

TEST_F(WallToolTest, StartNearAWallOfTheSameKindIsLengthenedByItsHalfThickness)
{
    struct Case {
        int firstCommand;
        int extension;
        double x; // each case in a place of its own
    };
    // The new wall comes from command 32775. A first wall of the same command lengthens it by 50,
    // half of a 100 thick wall; one from 33182 is of another kind and gives 0.
    for (Case c : {Case{32775, 50, 0}, Case{33182, 0, 20000}}) {
        SCOPED_TRACE(c.firstCommand);
        DrawWall({c.x, 0.0}, {c.x, 3640.0}, c.firstCommand);
        bool snapped = false;
        std::unique_ptr<CActProc> tool = m_manager->CreateProc(32775);
        auto* wallTool = dynamic_cast<CWallProc*>(tool.get());
        ASSERT_NE(wallTool, nullptr);
        // CreateWall is called directly, so the test owns the result. The start lies 5 beside the
        // first wall's end and snaps to it; the other end is 3640 away from that wall and gets no
        // extension.
        std::unique_ptr<CWallEx> wall =
            wallTool->CreateWall(&m_view, {c.x + 5, 3640.0}, {c.x + 3640, 3640.0}, snapped);
        EXPECT_TRUE(snapped);
        EXPECT_EQ(wall->m_nStartExtension, c.extension);
        EXPECT_EQ(wall->m_nEndExtension, 0);
    }
}

TEST_F(WallToolTest, TheSameWallDrawnTwiceLeavesOneWall)
{
    DrawWall({0, 0}, {3640, 0});
    // The ends come in reverse order, so finding the duplicate must not depend on the direction of
    // drawing.
    DrawWall({3640, 0}, {0, 0});

    EXPECT_EQ(AliveWalls().size(), 1u);
    EXPECT_NE(WallBetween({0, 0}, {3640, 0}), nullptr);
}

// A wall drawn a few millimetres beside another, its ends across from that
// wall's ends, is the same wall to a reader of the drawing, which would drop
// both: the new wall takes the old one's place, as over the same two ends.
// 10 mm beside, the two are walls a drawing keeps.
TEST_F(WallToolTest, AWallDrawnAFewMillimetresBesideAnotherTakesItsPlace)
{
    struct Case {
        CVector2F from, to;
        // Shifts of 5, 7 and about 7.1 (5 along and 5 across) leave one wall; shifts of 10 and
        // about 11.2 leave two.
        size_t walls;
    } cases[] = {
        {{0, 5}, {3640, 5}, 1},   {{3640, -7}, {0, -7}, 1}, {{5, 5}, {3645, 5}, 1},
        {{0, 10}, {3640, 10}, 2}, {{5, 10}, {3645, 10}, 2},
    };
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " - " << c.to.x << "," << c.to.y);
        DrawWall(offset, CVector2F(3640, 0) + offset);
        DrawWall(c.from + offset, c.to + offset);
        size_t walls = 0;
        for (CWallEx* wall : AliveWalls()) {
            CVector2F start, end;
            wall->GetEndPoints(start, end);
            // Walls of earlier cases stay in the plan, each case 9100 above the last. In the
            // second case the offset is 9100, so walls starting below 9000 are skipped, while the
            // case's own lowest wall, at 9093, is counted.
            if (start.y < offset.y - 100)
                continue;
            ++walls;
            EXPECT_TRUE(wall->IsValid()) << start.x << "," << start.y << " - " << end.x << "," << end.y;
        }
        EXPECT_EQ(walls, c.walls);
        EXPECT_NE(WallBetween(c.from + offset, c.to + offset), nullptr);
        offset = offset + CVector2F(0, 9100);
    }
}

TEST_F(WallToolTest, SecondClickOnTheFirstPointMakesNoWall)
{
    Start(32775);
    Click(910, 910);
    // Only 0.05 from the first point, which counts as the same point: the tool stays at step 1 and
    // keeps its start.
    Click(910.05, 910);

    EXPECT_TRUE(AliveWalls().empty());
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(Tool().GetStep(), 1);

    // One click is enough here, since the start at (910, 910) is still held.
    Click(910, 2730);
    EXPECT_EQ(AliveWalls().size(), 1u);
}

TEST_F(WallToolTest, BackspaceStepsBackThenEndsEscapeStartsAfresh)
{
    Start(32775);
    Click(0, 0);
    Move(1820, 0);
    Key(8);
    EXPECT_EQ(Tool().GetStep(), 0);
    EXPECT_FALSE(Tool().IsFeedbackShown());
    EXPECT_EQ(m_view.overlays % 2, 0);
    EXPECT_EQ(m_document.Pane(1), "入力する壁の端点を指定して下さい。");

    // With no point left to take back, Backspace ends the tool through 32805, the command also
    // sent after a finished wall.
    Key(8);
    EXPECT_EQ(m_view.commands.back(), 32805);

    Start(32775);
    Click(0, 0);
    // Kept for its address only; after Escape it may point to a destroyed tool and must not be
    // dereferenced.
    CActProc* before = m_manager->GetCurrentProc();
    Key(27);
    EXPECT_EQ(m_view.commands.back(), 32775);
    EXPECT_NE(m_manager->GetCurrentProc(), before);
    EXPECT_EQ(Tool().GetStep(), 0);
    // This is a first point again. Had the old start at (0, 0) survived Escape, the click would
    // have finished a wall 910 long.
    Click(0, 910);
    EXPECT_TRUE(AliveWalls().empty());
}

TEST_F(WallToolTest, RepaintDrawsTheBandAgainAndRightClickEntersNoPoint)
{
    Start(32775);
    Click(0, 0);
    Move(910, 0);
    int drawn = m_view.overlays;
    Dispatch(ToolEvent::Repaint);
    // One drawing and not an erase and draw pair, because the repaint is taken to have wiped the
    // band already.
    EXPECT_EQ(m_view.overlays, drawn + 1);
    Dispatch(ToolEvent::RightDown, 0, CVector2F(500, 500));
    EXPECT_EQ(Tool().GetStep(), 1);
    EXPECT_TRUE(AliveWalls().empty());
}

TEST_F(WallToolTest, UndoTakesBackTheWallAndItsCutsRedoRepeatsThem)
{
    DrawWall({0, 0}, {3640, 0});
    // Ends on the middle of the first wall and cuts it at (1820, 0): two halves and the new wall
    // make three.
    DrawWall({1820, 0}, {1820, 1820});
    size_t afterCut = AliveWalls().size();
    ASSERT_EQ(afterCut, 3u);
    EXPECT_NE(WallBetween({0, 0}, {1820, 0}), nullptr);

    // A single Undo must bring back the uncut wall, so the new wall and the cut have to share one
    // undo step.
    ASSERT_TRUE(m_plan.GetHistory().Undo());
    ASSERT_EQ(AliveWalls().size(), 1u);
    EXPECT_NE(WallBetween({0, 0}, {3640, 0}), nullptr);

    ASSERT_TRUE(m_plan.GetHistory().Redo());
    EXPECT_EQ(AliveWalls().size(), afterCut);
    EXPECT_EQ(WallBetween({0, 0}, {3640, 0}), nullptr);
}

} // namespace
