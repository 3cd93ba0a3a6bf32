/*
 * Drives the select tool through a reshape with synthetic mouse events and checks the box, its
 * handles and the resulting plan. A click selects and shows the box, a press on a handle takes
 * hold of it, moves update the edited corners, and a second press commits or is refused. A
 * committed reshape erases the old room and adds a new one under the undo name 変形. SelectedRoom
 * prepares the state after the first click, and its message service records boxes so that refusals
 * can be counted.
 */
#include "CHeadlessMessages.h"
#include "CHouseEditor.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CSelectProc.h"
#include "CWallEx.h"
#include "EditBench.h"
#include "OutlineHandles.h"

#include <gtest/gtest.h>

namespace {

// A selected 4 × 3 ken room (without walls, whose thickness would widen the
// box); the box and handles shown.
struct SelectedRoom : EditBench {
    SelectedRoom()
    {
        CMessageService::Install(&messages);
        room = AddRoom("洋室", 0, 0, 3640, 2730);
        Start(32805);
        Click(1820, 1820);
    }
    // Uninstalls the service while the messages member still exists, since members are destroyed
    // after this body.
    ~SelectedRoom() { CMessageService::Install(nullptr); }
    // Gives null once the tool has ended, as it does after a refused drag, so use it only while
    // the tool is running.
    CSelectProc* Tool() { return dynamic_cast<CSelectProc*>(manager.GetCurrentProc()); }
    // Drags the right side handle to x and clicks there.
    void DragRightSideTo(double x)
    {
        // The handle sits at half the height, 2730 / 2 = 1365. NoSnap keeps x exact, otherwise 909
        // and 910 could not be told apart.
        Send(ToolEvent::LeftDown, 3640, 1365, ToolFlag::NoSnap);
        Send(ToolEvent::MouseMove, x, 1365, ToolFlag::NoSnap);
        Send(ToolEvent::LeftDown, x, 1365, ToolFlag::NoSnap);
    }

    CHeadlessMessages messages;
    // Still names the original room after a reshape; that room is erased rather than freed, and
    // undo revives it.
    CRoomEx* room;
};

} // namespace

TEST(Reshape, BoxHasItsEightHandles)
{
    SelectedRoom bench;
    ASSERT_EQ(bench.Tool()->GetStep(), 1);
    // Even indexes are side middles and odd ones are corners, clockwise from the top: corner n is
    // handle 2n + 1, so corner 1 at (3640, 2730) is handle 3.
    const auto& handles = bench.Tool()->GetHandles();
    EXPECT_EQ(handles[0], CVector2F(1820, 2730)); // middle of the top edge
    EXPECT_EQ(handles[1], CVector2F(0, 2730));    // corner 0, the top-left one
    EXPECT_EQ(handles[3], CVector2F(3640, 2730));
    EXPECT_EQ(handles[2], CVector2F(3640, 1365));
    EXPECT_EQ(handles[7], CVector2F(0, 0));
    // This point is 160 to the right of handle 2 and 165 below it, so a hit does not need the
    // exact position.
    EXPECT_EQ(bench.Tool()->HitTest(CVector2F(3800, 1200)), 2);
    // Inside the box but away from the handles gives -2, distinct from the -1 that the wall test
    // expects.
    EXPECT_EQ(bench.Tool()->HitTest(CVector2F(1820, 1820)), -2);
    EXPECT_GT(bench.view.overlays, 0);
}

TEST(Reshape, BelowHalfKenIsRefusedAndExactlyHalfKenAccepted)
{
    {
        SelectedRoom bench;
        std::string before = bench.UndoName();
        // The left side stays at x = 0, so the x dragged to is the new width: 909 is refused here
        // and 910 accepted below.
        bench.DragRightSideTo(909);
        ASSERT_EQ(bench.messages.Boxes().size(), 1u);
        EXPECT_EQ(bench.messages.Boxes()[0].text, "半間以下の大きさには変形できません。");
        EXPECT_EQ(bench.UndoName(), before);
        EXPECT_TRUE(bench.room->IsAlive());
        EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr) << "the refused tool ends";
    }
    {
        // A new bench in its own scope: the first one has already cleared its message service, so
        // it cannot remove this one's.
        SelectedRoom bench;
        bench.DragRightSideTo(910);
        EXPECT_TRUE(bench.messages.Boxes().empty());
        EXPECT_EQ(bench.UndoName(), "変形");
        EXPECT_TRUE(bench.room->IsErased());
        ASSERT_EQ(bench.Alive(kTypeRoom).size(), 1u);
        CVector2F minimum, maximum;
        bench.Alive(kTypeRoom)[0]->GetExtents(minimum, maximum);
        EXPECT_EQ(minimum, CVector2F(0, 0));
        EXPECT_EQ(maximum, CVector2F(910, 2730));
        EXPECT_TRUE(bench.Selected().empty());

        bench.plan.GetHistory().Undo();
        EXPECT_TRUE(bench.room->IsAlive());
        EXPECT_EQ(bench.Alive(kTypeRoom).size(), 1u);
    }
}

TEST(Reshape, ZeroWidthIsRefusedEvenWithoutGrid)
{
    SelectedRoom bench;
    // Plan and view both lose their grid step, so the refusal of a zero width must not depend on a
    // grid.
    bench.plan.m_GridData.Step = CVector2F(0.0, 0.0);
    bench.view.gridStep = 0;
    bench.DragRightSideTo(0);
    EXPECT_EQ(bench.messages.Boxes().size(), 1u);
    EXPECT_TRUE(bench.room->IsAlive());
}

TEST(Reshape, CornerScalesUniformlyAboutTheOppositeCorner)
{
    SelectedRoom bench;
    bench.Send(ToolEvent::LeftDown, 0, 2730, ToolFlag::NoSnap); // top-left corner
    // The width from the fixed corner at x = 3640 becomes 7280, a factor of 2, so the height
    // becomes 2 × 2730 = 5460. The cursor's y of 99999 has no influence.
    bench.Send(ToolEvent::MouseMove, -3640, 99999, ToolFlag::NoSnap);
    const auto& corners = bench.Tool()->GetEditedCorners();
    EXPECT_EQ(corners[0], CVector2F(-3640, 5460)); // twice as wide, so twice as high
    EXPECT_EQ(corners[2], CVector2F(3640, 0));
}

TEST(Reshape, StepBackRestoresTheBox)
{
    SelectedRoom bench;
    bench.Send(ToolEvent::LeftDown, 3640, 1365, ToolFlag::NoSnap);
    bench.Send(ToolEvent::MouseMove, 5000, 1365, ToolFlag::NoSnap);
    EXPECT_EQ(bench.Tool()->GetStep(), 3);
    // Goes from step 3, the drag, straight back to step 1 with the box as it was, and the tool
    // keeps running.
    bench.manager.Dispatch(&bench.view, WM_PLOT_STEPBACK, 0, CPoint{0, 0});
    EXPECT_EQ(bench.Tool()->GetStep(), 1);
    EXPECT_EQ(bench.Tool()->GetEditedCorners()[1], CVector2F(3640, 2730));
}

TEST(Reshape, OneWallOffersOnlyItsSideHandlesAndHandsOverToMove)
{
    EditBench bench;
    CWallEx* wall = bench.AddWall({0, 910}, {0, 3640});
    wall->SetThicknesses(0, 0); // a box without width
    bench.Start(32805);
    bench.Selection().Add(wall, 0);
    bench.Click(0, 1820);
    auto* tool = dynamic_cast<CSelectProc*>(bench.manager.GetCurrentProc());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetLineMode(), -1);
    EXPECT_EQ(tool->HitTest(CVector2F(0, 3640)), -1);  // a corner
    // The wall runs from y = 910 to 3640, so its middle is (910 + 3640) / 2 = 2275.
    EXPECT_EQ(tool->HitTest(CVector2F(0, 2275)), 2);   // the middle of a long side
    EXPECT_EQ(tool->HitTest(CVector2F(25, 3640)), -1); // the middle of an end
    // Pressing the side handle sends a command to the view instead of beginning a reshape.
    bench.Send(ToolEvent::LeftDown, 0, 2275, ToolFlag::NoSnap);
    ASSERT_FALSE(bench.view.commands.empty());
    EXPECT_EQ(bench.view.commands.back(), 32832);
}

TEST(OutlineHandles, CollinearRunsAndChecks)
{
    using namespace OutlineHandles;
    std::vector<CVector2F> box = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_EQ(FindCollinearRun(box, 1, 2), 2);
    std::vector<CVector2F> stepped = {{0, 10}, {10, 10}, {10, 5}, {10, 0}, {0, 0}};
    // The point (10, 5) lies on the line from (10, 10) to (10, 0), so the run continues to index
    // 3; in the plain box it stops at 2.
    EXPECT_EQ(FindCollinearRun(stepped, 1, 2), 3);
    EXPECT_EQ(FindCollinearRunBack(stepped, 3, 2), 1);
    // A start index beyond the four corners gives 0.
    EXPECT_EQ(FindCollinearRun(box, 7, 2), 0);
    EXPECT_FALSE(CheckOutline(box));
    // True reports a bad outline: the edges (0, 10)–(10, 0) and (10, 10)–(0, 0) cross at (5, 5).
    EXPECT_TRUE(CheckOutline({{0, 10}, {10, 0}, {10, 10}, {0, 0}}));
    EXPECT_TRUE(HasMatchingEdge({{0, 0}, {10, 0}, {0, 0}, {10, 0}}, 0, 1));
    EXPECT_FALSE(HasMatchingEdge(box, 1, 2));
}

TEST(Reshape, TheTotalAreaPaneFollowsTheReshapedRooms)
{
    SelectedRoom bench;
    // Deliberately not the room's own area, which would be 4550 × 2730, or 12.42 square metres;
    // reading 12.50 shows that the pane takes the view's figure.
    bench.view.roomAreas = 12.5e6; // square millimetres
    bench.DragRightSideTo(4550);
    ASSERT_EQ(bench.UndoName(), "変形");
    EXPECT_NE(bench.document.Pane(4).find("総面積: 12.50"), std::string::npos) << bench.document.Pane(4);
}

// A room clicked with its walls: the box reaches the walls' outer faces, off
// the grid, yet the rooms must land on the grid the cursor snapped to.
TEST(Reshape, ARoomWithItsWallsLandsOnTheGridTheCursorSnappedTo)
{
    // The walls' outer faces lie 50 outside the room, hence presses at 3690 or -50. Releasing at
    // 4480 snaps to 4550, and the room's edge, not the wall's face, must land there.
    const struct {
        const char* drag;
        CVector2F press, release;
        CVector2F minimum, maximum;
    } cases[] = {
        {"right side", {3690, 1365}, {4480, 1300}, {0, 0}, {4550, 2730}},
        {"left side", {-50, 1365}, {-1000, 1400}, {-910, 0}, {3640, 2730}},
        {"top side", {1820, 2780}, {1900, 3700}, {0, 0}, {3640, 3640}},
        {"bottom-right corner", {3690, -50}, {5500, -1000}, {0, -910}, {5460, 2730}},
    };
    for (const auto& c : cases) {
        EditBench bench;
        CHeadlessMessages messages;
        CMessageService::Install(&messages);
        bench.AddRoom("洋室", 0, 0, 3640, 2730);
        bench.AddWallsAround(0, 0, 3640, 2730);
        bench.Start(32805);
        bench.Click(1820, 1820);
        ASSERT_EQ(bench.Selected().size(), 5u) << "the room and its four walls";
        // Only the press is unsnapped, because the handle is off the grid; the move and the
        // release snap as a user's would.
        bench.Send(ToolEvent::LeftDown, c.press.x, c.press.y, ToolFlag::NoSnap);
        bench.Send(ToolEvent::MouseMove, c.release.x, c.release.y);
        bench.Send(ToolEvent::LeftDown, c.release.x, c.release.y);
        CMessageService::Install(nullptr);
        ASSERT_EQ(bench.UndoName(), "変形") << c.drag;
        ASSERT_EQ(bench.Alive(kTypeRoom).size(), 1u) << c.drag;
        CVector2F minimum, maximum;
        bench.Alive(kTypeRoom)[0]->GetExtents(minimum, maximum);
        EXPECT_EQ(minimum, c.minimum) << c.drag;
        EXPECT_EQ(maximum, c.maximum) << c.drag;
    }
}
