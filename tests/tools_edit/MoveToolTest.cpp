#include "CCellCompo.h"
#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CMoveProc.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CSelectProc.h"
#include "CStairPolyEx.h"
#include "CWallEx.h"
#include "EditBench.h"
#include "PlanPromises.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace {

// Two adjoining rooms, each 4 × 3 ken, with their seven walls.
struct TwoRooms : EditBench {
    TwoRooms()
    {
        left = AddRoom("洋室", 0, 0, 3640, 2730);
        right = AddRoom("和室", 3640, 0, 7280, 2730);
        const CVector2F corners[] = {{0, 0}, {3640, 0}, {7280, 0}, {7280, 2730}, {3640, 2730}, {0, 2730}};
        for (int i = 0; i < 6; ++i)
            AddWall(corners[i], corners[(i + 1) % 6]);
        shared = AddWall({3640, 0}, {3640, 2730});
    }
    // The alive wall on the segment, either way round; null when none.
    CWallEx* WallOn(CVector2F a, CVector2F b)
    {
        for (CArchiBase* element : Alive(kTypeWall)) {
            std::vector<CVector2F> points = PointsOf(*element);
            if (points.size() == 2 &&
                ((points[0] == a && points[1] == b) || (points[0] == b && points[1] == a)))
                return static_cast<CWallEx*>(element);
        }
        return nullptr;
    }
    void SelectRightRoomWithWalls()
    {
        Start(32805);
        Click(5460, 1820);
    }

    CRoomEx* left;
    CRoomEx* right;
    CWallEx* shared;
};

// The pen and brush colours of the element drawings in a tool's rubber band;
// the box the select tool draws around the selection is a plain cell of the
// band and stays out.
std::set<std::pair<COLORREF, COLORREF>> GhostColours(CActProc& tool)
{
    std::set<std::pair<COLORREF, COLORREF>> colours;
    std::function<void(const CCell&)> collect = [&](const CCell& cell) {
        if (const auto* group = dynamic_cast<const CCellCompo*>(&cell)) {
            for (int i = 0; i < group->GetChildCount(); ++i)
                if (const CCell* child = group->GetChild(i))
                    collect(*child);
        } else {
            colours.insert({cell.Pen.lopnColor, cell.Brush.lbColor});
        }
    };
    const CCellCompo& band = *tool.GetFeedback();
    for (int i = 0; i < band.GetChildCount(); ++i)
        if (const auto* drawing = dynamic_cast<const CCellCompo*>(band.GetChild(i)))
            collect(*drawing);
    return colours;
}

} // namespace

TEST(MoveTool, MovingOneOfTwoRoomsLeavesTheSharedWallAsOuterWall)
{
    TwoRooms bench;
    bench.SelectRightRoomWithWalls();
    ASSERT_TRUE(bench.Selection().ContainsElement(bench.shared));
    bench.Start(32832);
    bench.Click(3640, 0);
    bench.Click(3640 + 2730, 0);
    EXPECT_EQ(bench.UndoName(), "移動");
    EXPECT_TRUE(bench.Selected().empty());

    CWallEx* stays = bench.WallOn({3640, 0}, {3640, 2730});
    ASSERT_NE(stays, nullptr) << "a copy of the shared wall stays with the left room";
    EXPECT_NE(stays, bench.shared);
    // Drawn upwards, the wall has the left room on side 1; side 2 is outside now.
    EXPECT_EQ(stays->GetRoom1(), bench.left);
    EXPECT_EQ(stays->GetRoom2(), nullptr);
    EXPECT_TRUE(stays->GetFinish2()->IsExterior());
    EXPECT_FALSE(stays->GetFinish1()->IsExterior());

    EXPECT_NE(bench.WallOn({6370, 0}, {6370, 2730}), nullptr) << "the moved room took its walls along";
    EXPECT_NE(bench.WallOn({10010, 0}, {10010, 2730}), nullptr);
    ASSERT_EQ(bench.Alive(kTypeRoom).size(), 2u);

    bench.plan.GetHistory().Undo();
    EXPECT_TRUE(bench.right->IsAlive());
    EXPECT_TRUE(bench.shared->IsAlive());
    EXPECT_EQ(bench.WallOn({6370, 0}, {6370, 2730}), nullptr);
}

// The room left beside the moved one may have a point of its outline on the
// shared wall, where a wall once met its edge: the wall still runs along
// that room's outline and stays as its outer wall, wherever the point lies,
// its middle too.
TEST(MoveTool, TheSharedWallStaysWhereverAPointOfTheOutlineOfTheRoomLeftLies)
{
    struct Case {
        const char* name;
        double split;
    } cases[] = {
        {"no point on the shared edge", 0.0},
        {"a point a third of the way up", 910.0},
        {"a point at the wall's middle", 1365.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        std::vector<CVector2F> outline = {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}};
        if (c.split > 0.0)
            outline.insert(outline.begin() + 2, CVector2F(3640.0, c.split));
        bench.AddOutlinedRoom("洋室", outline);
        bench.AddRoom("和室", 3640, 0, 7280, 2730);
        bench.AddWallsAround(0, 0, 3640, 2730);
        bench.AddWall({3640, 0}, {7280, 0});
        bench.AddWall({7280, 0}, {7280, 2730});
        bench.AddWall({7280, 2730}, {3640, 2730});
        bench.Start(32805);
        bench.Click(5460, 1820);
        bench.Start(32832);
        bench.Click(3640, 0);
        bench.Click(3640 + 2730, 0);

        const std::vector<CWallEx*> walls = WallsOf(bench);
        const std::vector<CRoomEx*> rooms = RoomsOf(bench);
        ASSERT_EQ(rooms.size(), 2u);
        EXPECT_EQ(PlanPromises::UncoveredRoomEdges(rooms, walls).size(), 0u) << "the 洋室 stays closed";
    }
}

// A strip of a room narrower than the probe that finds a wall's rooms,
// moved with the wall along its edge, leaves that wall as the outer wall of
// the room beside: the probe lands beyond the strip in a room the wall never
// bounded, which does not make the wall one between two rooms.
TEST(MoveTool, AStripMovedWithItsWallLeavesItToTheRoomBesideWhateverLiesBeyond)
{
    struct Case {
        const char* name;
        double strip;
        bool roomBeyond;
    } cases[] = {
        {"an 11 mm strip with nothing beyond", 11.0, false},
        {"an 11 mm strip with a room beyond", 11.0, true},
        {"a 20 mm strip with a room beyond", 20.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        bench.AddRoom("洋室", 0, 0, 3640, 2730);
        CWallEx* shared = bench.AddWallsAround(0, 0, 3640, 2730)[1];
        CRoomEx* strip = bench.AddRoom("和室", 3640, 0, 3640 + c.strip, 2730);
        if (c.roomBeyond)
            bench.AddRoom("台所", 3640 + c.strip, 0, 7280, 2730);
        bench.Selection().Add(strip, 0);
        bench.Selection().Add(shared, 0);
        bench.Start(32832);
        bench.Click(3640, 0);
        bench.Click(3640, 5460);

        ASSERT_FALSE(shared->IsAlive()) << "the wall moved";
        const std::vector<CArchiBase*> walls = bench.Alive(kTypeWall);
        EXPECT_TRUE(std::any_of(walls.begin(), walls.end(), [](CArchiBase* wall) {
            const std::vector<CVector2F> points = PointsOf(*wall);
            return points == std::vector<CVector2F>{{3640, 0}, {3640, 2730}};
        })) << "the 洋室 keeps a wall along its edge";
    }
}

// A window over the joint of the moved room's wall and the wall of the room
// that stays can land wholly on walls neither where the room goes nor where
// it stood: the move erases it, as it would stand partly on no wall. One the
// moved room's wall carries whole goes with it; one on walls that stay stays.
TEST(MoveTool, AWindowTheMovedWallsLeavePartlyOnNoWallGoes)
{
    struct Case {
        const char* name;
        CVector2F window;
        std::vector<CVector2F> windowsAfter;
    } cases[] = {
        {"over the joint of the two rooms' walls", {3640, 0}, {}},
        {"on the moved room's wall", {5460, 0}, {{8190, 0}}},
        {"on the wall of the room that stays", {1820, 0}, {{1820, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoRooms bench;
        bench.AddFitting(c.window, 1820, 0);
        bench.SelectRightRoomWithWalls();
        bench.Start(32832);
        bench.Click(3640, 0);
        bench.Click(3640 + 2730, 0);

        std::vector<CVector2F> windows;
        for (CArchiBase* fitting : bench.Alive(kTypeFitting))
            windows.push_back(PointsOf(*fitting)[0]);
        EXPECT_EQ(windows, c.windowsAfter);
        const std::vector<CWallEx*> walls = WallsOf(bench);
        EXPECT_EQ(PlanPromises::FittingsPartlyOnWalls(bench.Alive(kTypeFitting), walls),
                  std::vector<std::string>());
        EXPECT_TRUE(PlanPromises::LooseFittings(bench.Alive(kTypeFitting), walls).empty());

        bench.plan.GetHistory().Undo();
        ASSERT_EQ(bench.Alive(kTypeFitting).size(), 1u) << "the undo brings the window back";
        EXPECT_EQ(PointsOf(*bench.Alive(kTypeFitting)[0])[0], c.window);
    }
}

// A point of the room's outline, as a neighbour's corner leaves, splits an
// edge that one wall runs along from end to end: a click on the room selects
// that wall with it, and the move carries it, straight or turned.
TEST(MoveTool, AMovedRoomTakesTheWallAlongAnEdgeAPointOfItsOutlineSplits)
{
    struct Case {
        const char* name;
        CVector2F split;
        int turns;
    } cases[] = {
        {"the far edge split, moved straight", {1820, 2730}, 0},
        {"the far edge split, turned a quarter", {1820, 2730}, 1},
        {"the side edge split, turned three quarters", {3640, 910}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        std::vector<CVector2F> outline = {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}};
        outline.insert(outline.begin() + (c.split.x == 3640 ? 2 : 3), c.split);
        bench.AddOutlinedRoom("洋室", outline);
        bench.AddWallsAround(0, 0, 3640, 2730);
        bench.Start(32805);
        bench.Click(910, 910);
        EXPECT_EQ(bench.Selected().size(), 5u) << "the room and its four walls";

        bench.Start(32832);
        bench.Click(0, 0);
        for (int turn = 0; turn < c.turns; ++turn)
            bench.Key(' ');
        bench.Click(9100, 0);

        const std::vector<CWallEx*> walls = WallsOf(bench);
        const std::vector<CRoomEx*> rooms = RoomsOf(bench);
        ASSERT_EQ(rooms.size(), 1u);
        EXPECT_EQ(walls.size(), 4u) << "no wall stays where the room stood";
        EXPECT_TRUE(PlanPromises::UncoveredRoomEdges(rooms, walls).empty());
    }
}

TEST(MoveTool, AMovedOrCopiedRoomKeepsItsFloorAndCeiling)
{
    for (int command : {32832, 33159}) {
        SCOPED_TRACE(command);
        EditBench bench;
        bench.Selection().Add(bench.AddRoomWithFloorAndCeiling("洋室", 0, 0, 3640, 2730, 100), 0);
        const std::vector<std::string> before = SavedFloorsAndCeilings(bench.plan);
        ASSERT_EQ(before.size(), 1u);
        const std::string corners = " (0, 0) (0, 2730) (3640, 0) (3640, 2730)";
        std::string moved = before[0];
        ASSERT_NE(moved.find(corners), std::string::npos) << moved;
        moved.replace(moved.find(corners), corners.size(), " (5460, 0) (5460, 2730) (9100, 0) (9100, 2730)");
        bench.Start(command);
        bench.Click(0, 0);
        bench.Click(5460, 0);
        std::vector<std::string> expected = {moved};
        if (command == 33159)
            expected.insert(expected.begin(), before[0]);
        EXPECT_EQ(SavedFloorsAndCeilings(bench.plan), expected);
    }
}

TEST(MoveTool, AMovedStairKeepsItsParts)
{
    EditBench bench;
    auto made = std::make_unique<CStairPolyEx>();
    for (CVector2F corner : {CVector2F(0, 0), CVector2F(910, 0), CVector2F(910, 2730), CVector2F(0, 2730)})
        made->AddPoint(std::make_unique<CVector2F>(corner));
    made->m_dWidth = 910.0;
    ASSERT_TRUE(made->RebuildParts());
    CStairPolyEx* stair = made.get();
    bench.plan.GetHistory().BeginStep("階段の作成");
    stair->SetStory(bench.Story());
    bench.plan.GetHouse().AddChild(std::move(made));
    bench.plan.GetHistory().Record(stair, CObjectEntry::kCreated);
    bench.plan.GetHistory().EndStep();
    const int parts = stair->CountAliveChildren();
    ASSERT_GT(parts, 0);

    bench.Selection().Add(stair, 0);
    bench.Start(32832);
    bench.Click(0, 0);
    bench.Click(2730, 0);
    CStairPolyEx* moved = nullptr;
    for (auto& child : *bench.plan.GetHouse().GetChildList())
        if (auto* found = dynamic_cast<CStairPolyEx*>(child.get()); found && found->IsAlive())
            moved = found;
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, stair);
    EXPECT_EQ(moved->CountAliveChildren(), parts);
}

TEST(MoveTool, SpaceTwiceTurnsTheResultByHalfATurn)
{
    EditBench bench;
    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    CFittingEx* door = bench.AddFitting({910, 0}, 910, 90);
    bench.Selection().Add(room, 0);
    bench.Selection().Add(door, 0);
    CVector2F low, high;
    ASSERT_TRUE(bench.Selection().GetExtents(low, high));
    CVector2F twiceCentre = low + high; // a half turn maps p to 2c - p
    bench.Start(32832);
    bench.Click(0, 0);
    bench.Send(ToolEvent::MouseMove, 910, 0);
    int overlays = bench.view.overlays;
    bench.Key(' ');
    bench.Key(' ');
    EXPECT_EQ(bench.view.overlays, overlays + 4) << "each turn erases the ghost and draws it again";
    auto* tool = dynamic_cast<CMoveProc*>(bench.manager.GetCurrentProc());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetTurnAngle(), 180.0);
    bench.Click(0, 0);

    std::vector<CArchiBase*> fittings = bench.Alive(kTypeFitting);
    ASSERT_EQ(fittings.size(), 1u);
    auto* turned = static_cast<CFittingEx*>(fittings[0]);
    EXPECT_EQ(PointsOf(*turned)[0], twiceCentre - CVector2F(910, 0)); // turned about the selection's centre
    EXPECT_NEAR(turned->m_dAngle, 270.0, 1e-9);
    ASSERT_EQ(bench.Alive(kTypeRoom).size(), 1u);
    CVector2F minimum, maximum;
    bench.Alive(kTypeRoom)[0]->GetExtents(minimum, maximum);
    EXPECT_EQ(minimum, twiceCentre - CVector2F(3640, 2730));
    EXPECT_EQ(maximum, twiceCentre);
}

TEST(MoveTool, StepBackReturnsToTheBasePointAndEndsFromThere)
{
    EditBench bench;
    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 1820, 1820);
    bench.Selection().Add(room, 0);
    bench.Start(32832);
    bench.Click(0, 0);
    bench.Key(' ');
    auto* tool = dynamic_cast<CMoveProc*>(bench.manager.GetCurrentProc());
    bench.manager.Dispatch(&bench.view, WM_PLOT_STEPBACK, 0, CPoint{0, 0});
    EXPECT_EQ(tool->GetStep(), 1);
    EXPECT_EQ(tool->GetTurnAngle(), 0.0);
    EXPECT_EQ(bench.document.Pane(1), "移動基準点を指示して下さい。");
    bench.manager.Dispatch(&bench.view, WM_PLOT_STEPBACK, 0, CPoint{0, 0});
    EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr);
    EXPECT_TRUE(room->IsAlive());
}

TEST(MoveTool, CopyMoveKeepsTheOriginalsAndTheFixtureAngle)
{
    EditBench bench;
    CFittingEx* door = bench.AddFitting({910, 910}, 910, 90);
    bench.Selection().Add(door, 0);
    bench.Start(33159);
    bench.Click(910, 910);
    bench.Click(2730, 910);
    EXPECT_EQ(bench.UndoName(), "複写");
    EXPECT_TRUE(door->IsAlive());
    std::vector<CArchiBase*> fittings = bench.Alive(kTypeFitting);
    ASSERT_EQ(fittings.size(), 2u);
    auto* copy = static_cast<CFittingEx*>(fittings[1]);
    EXPECT_EQ(PointsOf(*copy)[0], CVector2F(2730, 910));
    EXPECT_EQ(copy->m_dAngle, 90.0);
}

TEST(MoveTool, TheGhostHasOneColourWhetherDraggedOrMovedFromTheMenu)
{
    EditBench bench;
    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    bench.Start(32805);
    bench.Click(1820, 1820);
    bench.Send(ToolEvent::LeftDown, 1820, 1820, ToolFlag::NoSnap);
    bench.Send(ToolEvent::MouseMove, 2730, 1820, ToolFlag::NoSnap | ToolFlag::LeftButton);
    auto* select = dynamic_cast<CSelectProc*>(bench.manager.GetCurrentProc());
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->IsDragging());
    const auto dragged = GhostColours(*select);
    bench.Send(ToolEvent::LeftUp, 1820, 1820, ToolFlag::NoSnap);

    bench.Selection().Add(room, 0);
    bench.Start(32832);
    bench.Click(0, 0);
    bench.Send(ToolEvent::MouseMove, 910, 0);
    auto* move = dynamic_cast<CMoveProc*>(bench.manager.GetCurrentProc());
    ASSERT_NE(move, nullptr);
    EXPECT_FALSE(dragged.empty());
    EXPECT_EQ(GhostColours(*move), dragged);
}
