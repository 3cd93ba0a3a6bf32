#include "CFittingEx.h"
#include "CHouse.h"
#include "CPolylist2F.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CSelectProc.h"
#include "CWallEx.h"
#include "EditBench.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool holds(const std::vector<CArchiBase*>& elements, CArchiBase* element)
{
    return std::find(elements.begin(), elements.end(), element) != elements.end();
}

// A 4 × 3 ken room with its four walls and a door in the bottom wall.
struct RoomWithDoor : EditBench {
    RoomWithDoor()
    {
        room = AddRoom("洋室", 0, 0, 3640, 2730);
        walls = AddWallsAround(0, 0, 3640, 2730);
        door = AddFitting({1820, 0}, 910, 0);
        Start(32805);
    }
    CSelectProc* Tool() { return dynamic_cast<CSelectProc*>(manager.GetCurrentProc()); }

    CRoomEx* room;
    std::vector<CWallEx*> walls;
    CFittingEx* door;
};

} // namespace

TEST(SelectTool, ClickOnDoorSelectsOnlyTheDoor)
{
    RoomWithDoor bench;
    bench.Click(1820, 0);
    EXPECT_EQ(bench.Selected(), std::vector<CArchiBase*>{bench.door});
}

TEST(SelectTool, ClickOnFloorSelectsRoomWithItsWallsAndFittings)
{
    RoomWithDoor bench;
    bench.Click(1820, 1820);
    std::vector<CArchiBase*> selected = bench.Selected();
    EXPECT_TRUE(holds(selected, bench.room));
    for (CWallEx* wall : bench.walls)
        EXPECT_TRUE(holds(selected, wall));
    EXPECT_TRUE(holds(selected, bench.door));
    EXPECT_EQ(bench.Tool()->GetStep(), 1); // the box is shown
    EXPECT_EQ(bench.Selection().GetClickPick(), 1);
}

TEST(SelectTool, ShiftClickTogglesAllButWalls)
{
    RoomWithDoor bench;
    bench.Click(1820, 1820);
    // A press on the shown selection drags it; a fresh select tool shows no
    // box until it picks, so its Shift click toggles.
    bench.Start(32805);
    bench.Click(1820, 1820, ToolFlag::Shift);
    std::vector<CArchiBase*> selected = bench.Selected();
    EXPECT_FALSE(holds(selected, bench.room));
    EXPECT_FALSE(holds(selected, bench.door));
    for (CWallEx* wall : bench.walls)
        EXPECT_TRUE(holds(selected, wall)) << "a Shift click keeps walls selected";

    bench.Start(32805);
    bench.Click(0, 910, ToolFlag::Shift); // on the left wall, already selected
    EXPECT_TRUE(holds(bench.Selected(), bench.walls[3]));
    EXPECT_EQ(bench.Selection().GetMultiPick(), 1);
}

TEST(SelectTool, BandOfFourPixelsCountsAsClick)
{
    struct Case {
        CRect band;
        int clickPick;
        bool roomSelected;
    } cases[] = {
        {{1820, -1820, 1824, -1824}, 1, true},  // 4 × 4: a click in the floor
        {{1820, -1820, 1825, -1820}, 0, false}, // 5 wide: a band that holds nothing whole
        {{-100, -2830, 3740, 100}, 0, true},    // around the whole room
    };
    for (const Case& c : cases) {
        RoomWithDoor bench;
        bench.view.rubberBand = c.band;
        bench.Send(ToolEvent::LeftDown, 1820, 1820);
        EXPECT_EQ(bench.Selection().GetClickPick(), c.clickPick);
        EXPECT_EQ(holds(bench.Selected(), bench.room), c.roomSelected);
        ASSERT_FALSE(bench.view.bandStarts.empty());
        EXPECT_EQ(bench.view.bandStarts.back(), (CPoint{1820, -1820}));
    }
}

TEST(SelectTool, BandStartsUnderTheCursorWhenTheClickSnaps)
{
    RoomWithDoor bench;
    bench.view.transform.SnapSwitch = 1;
    bench.view.gridStep = 910.0;
    bench.Send(ToolEvent::LeftDown, 1900, 1750); // snaps to (1820, 1820)
    ASSERT_FALSE(bench.view.bandStarts.empty());
    EXPECT_EQ(bench.view.bandStarts.back(), (CPoint{1900, -1750}));
    EXPECT_TRUE(holds(bench.Selected(), bench.room)) << "an untracked band is a click";
}
TEST(SelectTool, EmptyClickRetriesAtHalfTheGridPitchWhileSnapping)
{
    for (bool snapping : {true, false}) {
        EditBench bench;
        CRoomEx* room = bench.AddRoom("洋室", 910, 910, 3400, 2730);
        bench.view.transform.SnapSwitch = snapping ? 1 : 0;
        bench.Start(32805);
        bench.Click(3640, 1820);
        EXPECT_EQ(holds(bench.Selected(), room), snapping);
    }
}

TEST(SelectTool, ContextMenuForOneRoom)
{
    RoomWithDoor bench;
    bench.Selection().Add(bench.room, 0);
    bench.Send(ToolEvent::RightDown, 1000, 1000);
    ASSERT_EQ(bench.view.menus.size(), 1u);
    std::vector<std::string> texts;
    for (const ToolMenuItem& item : bench.view.menus[0])
        texts.push_back(item.IsSeparator() ? "-" : item.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"ﾌﾟﾛﾊﾟﾃｨ", "-", "削除", "移動", "コピー", "貼り付け", "-",
                                               "表示", "-", "部屋名移動"}));
    EXPECT_EQ(bench.view.menuPoints[0], CVector2F(1000, -1000));
}

TEST(SelectTool, PressAndReleaseOnSelectionChangesNothing)
{
    RoomWithDoor bench;
    bench.Click(1820, 1820);
    std::string before = bench.UndoName();
    bench.Click(1820, 1820);
    EXPECT_EQ(bench.UndoName(), before);
    EXPECT_FALSE(bench.Selected().empty());
}

TEST(SelectTool, DraggingTheSelectionMovesItInOneStep)
{
    RoomWithDoor bench;
    bench.Click(1820, 1820);
    bench.Send(ToolEvent::LeftDown, 1820, 1820);
    bench.Send(ToolEvent::MouseMove, 2730, 1820, ToolFlag::LeftButton);
    bench.Send(ToolEvent::LeftUp, 2730, 1820);
    EXPECT_EQ(bench.UndoName(), "移動");
    EXPECT_TRUE(bench.room->IsErased());
    ASSERT_EQ(bench.Alive(kTypeRoom).size(), 1u);
    CVector2F minimum, maximum;
    bench.Alive(kTypeRoom)[0]->GetExtents(minimum, maximum);
    EXPECT_EQ(minimum, CVector2F(910, 0));
    EXPECT_EQ(maximum, CVector2F(4550, 2730));
    EXPECT_TRUE(bench.Selected().empty());
}

TEST(SelectTool, StartResetsTheWorkingStateButKeepsTheSelection)
{
    RoomWithDoor bench;
    bench.Selection().Add(bench.room, 0);
    bench.app.SetContinuousPlacement(true);
    bench.manager.SetRoomInputStyle(1);
    int resets = bench.document.paletteResets;
    bench.Start(32805);
    EXPECT_FALSE(bench.app.IsContinuousPlacement());
    EXPECT_EQ(bench.manager.GetRoomInputStyle(), 0);
    EXPECT_GT(bench.document.paletteResets, resets);
    EXPECT_EQ(bench.Selected(), std::vector<CArchiBase*>{bench.room});
    EXPECT_EQ(bench.document.Pane(1), "部材を選択して下さい。");
}

TEST(SelectTool, CompanionFlagsComeFromTheSettings)
{
    RoomWithDoor bench;
    bench.app.GetEnvData().SelectionPairing[0] = 0; // RoomAndWall
    bench.Start(32805);
    bench.Click(1820, 1820);
    std::vector<CArchiBase*> selected = bench.Selected();
    EXPECT_TRUE(holds(selected, bench.room));
    EXPECT_TRUE(holds(selected, bench.door));
    for (CWallEx* wall : bench.walls)
        EXPECT_FALSE(holds(selected, wall));
}

TEST(SelectTool, AnyEventWithoutToolStartsTheSelectTool)
{
    RoomWithDoor bench;
    bench.manager.ClearProcs();
    bench.Send(ToolEvent::MouseMove, 0, 0);
    ASSERT_NE(bench.Tool(), nullptr);
    EXPECT_EQ(bench.Tool()->GetCommandId(), 32805);
}

TEST(SelectTool, ClickOnEmptyPaperClearsTheSelection)
{
    RoomWithDoor bench;
    bench.Click(1820, 1820);
    bench.Start(32805);
    bench.Click(9100, 9100);
    EXPECT_TRUE(bench.Selected().empty());
    EXPECT_EQ(bench.Tool()->GetStep(), 0);
}

TEST(SelectTool, CursorFollowsWhatIsUnderThePointer)
{
    RoomWithDoor bench;
    EXPECT_EQ(bench.Tool()->GetCursorId(), 262) << "nothing selected";
    bench.Click(1820, 1820);
    struct Case {
        CVector2F at;
        int cursor;
    } cases[] = {
        {{1820, 2780}, 1920}, // middle of the top edge (the box takes in the wall thickness)
        {{-50, 2780}, 1922},  // top-left corner
        {{3690, 2780}, 1923}, // top-right corner
        {{3690, 1365}, 1921}, // middle of the right edge
        {{-50, -50}, 1923},   // bottom-left corner
        {{1820, 1820}, 265},  // on the room
        {{9000, 9000}, 262},
    };
    for (const Case& c : cases) {
        bench.Tool()->SetCurrentPoint(c.at);
        EXPECT_EQ(bench.Tool()->GetCursorId(), c.cursor) << c.at.x << "," << c.at.y;
    }
}

// A room's edge may hold a straight corner where a wall met it; a wall along
// the edge with its middle on that corner is the room's all the same, and
// one with an end there too.
TEST(SelectTool, ClickOnFloorSelectsTheWallsAlongItsEdgesAcrossAStraightCorner)
{
    struct Case {
        const char* name;
        double from, to;
    } cases[] = {
        {"its middle on the corner", 910, 2730},
        {"its end on the corner", 0, 1820},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
        std::vector<CVector2F> outline = {{0, 0}, {1820, 0}, {3640, 0}, {3640, 2730}, {0, 2730}};
        std::vector<CVector2F*> points;
        for (CVector2F& point : outline)
            points.push_back(&point);
        room->SetPointArray(&points);
        room->BuildShape();
        // As it lies, without the placement that would put corners at its ends.
        auto wall = std::make_unique<CWallEx>();
        wall->AddPoint(std::make_unique<CVector2F>(c.from, 0.0));
        wall->AddPoint(std::make_unique<CVector2F>(c.to, 0.0));
        wall->GetOutline()->RecomputeCorners();
        wall->SetThicknesses(50, 50);
        wall->SetStory(bench.Story());
        CWallEx* along = wall.get();
        bench.plan.GetHouse().AddChild(std::move(wall));
        along->BuildShape();
        bench.Start(32805);
        bench.Click(1820, 1365);
        std::vector<CArchiBase*> selected = bench.Selected();
        EXPECT_TRUE(holds(selected, room));
        EXPECT_TRUE(holds(selected, along));
    }
}

// A wall along a room's edge may run on past the room's corner by less than
// the shortest wall a drawing keeps, as where a neighbour's edge runs on: no
// cut leaves so short a piece, and the wall is that edge's. A band holding
// the room takes it too, or a move or paste carried the room open along that
// edge; one reaching further past the band, or not along the room, stays out.
TEST(SelectTool, ABandHoldingARoomTakesTheWallsOfItsEdgesRunningPastItByLessThanTheShortestWall)
{
    struct Case {
        const char* name;
        CVector2F from, to;
        bool taken;
    } cases[] = {
        {"an edge's wall running 8 mm past the corner", {-8, 2730}, {3640, 2730}, true},
        {"an edge's wall running 8 mm past the corner, turned", {3640, -8}, {3640, 2730}, true},
        {"an edge's wall running 12 mm past the corner", {-12, 2730}, {3640, 2730}, false},
        {"a wall 8 mm past the band along no edge", {1820, -8}, {1820, 910}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        bench.AddRoom("洋室", 0, 0, 3640, 2730);
        // Placed along the room's edge, the wall makes the room anew.
        CWallEx* wall = bench.AddWall(c.from, c.to);
        ASSERT_TRUE(wall->IsAlive()) << "the wall is not cut at the room's corner";
        bench.Start(32805);
        // Device y runs down: the band spans the room and 5 mm more.
        bench.view.rubberBand = CRect{-5, -2735, 3645, 5};
        bench.Send(ToolEvent::LeftDown, 1820, 1820);
        const std::vector<CArchiBase*> selected = bench.Selected();
        ASSERT_EQ(bench.Alive(kTypeRoom).size(), 1u);
        EXPECT_TRUE(holds(selected, bench.Alive(kTypeRoom)[0]));
        EXPECT_EQ(holds(selected, wall), c.taken);
    }
}
