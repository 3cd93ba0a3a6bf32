#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPasteProc.h"
#include "CPlotApp.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CStoryEx.h"
#include "CWallEx.h"
#include "EditBench.h"
#include "PlanPromises.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kCopy = 57634;
constexpr int kPaste = 57637;

// A room of 4 × 3 ken with its four walls and a door in the lower wall, all
// selected.
struct RoomWithDoor : EditBench {
    RoomWithDoor()
    {
        room = AddRoom("洋室", 0, 0, 3640, 2730);
        walls = AddWallsAround(0, 0, 3640, 2730);
        door = AddFitting({910, 0}, 910, 0);
        SelectAll();
    }
    void SelectAll()
    {
        Selection().Add(room, 0);
        for (CWallEx* wall : walls)
            Selection().Add(wall, 0);
        Selection().Add(door, 0);
    }
    CStoryData* SecondStory() { return plan.GetHouse().GetStoryList()->FindByNumber(2); }
    // The alive elements of the type on the story.
    std::vector<CArchiBase*> AliveOn(CStoryData* story, int type)
    {
        std::vector<CArchiBase*> found;
        for (auto& child : *plan.GetHouse().GetChildList())
            if (child && child->IsAlive() && child->GetType() == type && child->GetStory() == story)
                found.push_back(child.get());
        return found;
    }

    CRoomEx* room;
    std::vector<CWallEx*> walls;
    CFittingEx* door;
};

CVector2F MinimumOf(CArchiBase& element)
{
    CVector2F minimum, maximum;
    element.GetExtents(minimum, maximum);
    return minimum;
}

// Another open drawing with its own tool manager and view.
struct OtherDrawing {
    OtherDrawing() : manager(&document)
    {
        plan.m_SiteSize = CVector2F(15000.0, 12000.0);
        plan.m_GridData.Step = CVector2F(910.0, 910.0);
        plan.BuildNewPlan();
        view.plan = &plan;
        view.manager = &manager;
        view.transform.Story = plan.GetHouse().GetStoryList()->FindByNumber(1);
        document.firstView = &view;
        manager.SetHouseEditor(&plan.GetHistory());
        manager.GetSelection()->SetHouse(&plan.GetHouse());
    }
    ~OtherDrawing()
    {
        manager.ClearProcs();
        manager.GetSelection()->DeselectAll();
    }
    CPlan plan;
    FakeToolDocument document;
    FakeToolView view;
    CActProcManager manager;
};

// A wall placed as a drawing read from a file holds it: not cut where other
// walls end on it, as wall moves can leave one.
CWallEx* AddUncutWall(EditBench& bench, CVector2F start, CVector2F end)
{
    std::unique_ptr<CWallEx> wall = NewWall(start, end);
    wall->SetStory(bench.Story());
    CWallEx* raw = wall.get();
    CHouseEditor& history = bench.plan.GetHistory();
    history.BeginStep("壁の作成");
    bench.plan.GetHouse().AddChild(std::move(wall));
    raw->BuildShape();
    history.Record(raw, CObjectEntry::kCreated);
    history.EndStep();
    return raw;
}

} // namespace

TEST(CopyPaste, PasteOnTheSecondStoryPutsTheCopiesLowerLeftCornerAtTheClick)
{
    RoomWithDoor bench;
    bench.Start(kCopy);
    EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr) << "copying ends at once";
    EXPECT_EQ(bench.Selected().size(), 6u) << "the selection stays";

    bench.view.transform.Story = bench.SecondStory();
    bench.Start(kPaste);
    bench.Send(ToolEvent::MouseMove, 1820, 910);
    EXPECT_GT(bench.view.overlays, 0) << "the ghost follows the cursor";
    bench.Click(1820, 910);

    EXPECT_EQ(bench.UndoName(), "貼り付け");
    std::vector<CArchiBase*> rooms = bench.AliveOn(bench.SecondStory(), kTypeRoom);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(MinimumOf(*rooms[0]), CVector2F(1820, 910));
    EXPECT_EQ(bench.AliveOn(bench.SecondStory(), kTypeWall).size(), 4u);
    std::vector<CArchiBase*> doors = bench.AliveOn(bench.SecondStory(), kTypeFitting);
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(PointsOf(*doors[0])[0], CVector2F(2730, 910));
    EXPECT_EQ(bench.Alive(kTypeRoom).size(), 1u) << "the first story keeps its room";
    EXPECT_TRUE(bench.Selected().empty()) << "the copy group leaves the selection";

    bench.plan.GetHistory().Undo();
    EXPECT_TRUE(bench.AliveOn(bench.SecondStory(), kTypeRoom).empty()) << "one step undoes the paste";
    EXPECT_EQ(bench.UndoName(), "建具の作成");
}

TEST(CopyPaste, EveryPasteIsItsOwnUndoStep)
{
    RoomWithDoor bench;
    bench.Start(kCopy);
    bench.view.transform.Story = bench.SecondStory();
    for (double x : {0.0, 5460.0}) {
        bench.Start(kPaste);
        bench.Click(x, 0);
    }
    EXPECT_EQ(bench.AliveOn(bench.SecondStory(), kTypeRoom).size(), 2u);
    bench.plan.GetHistory().Undo();
    EXPECT_EQ(bench.UndoName(), "貼り付け");
    std::vector<CArchiBase*> rooms = bench.AliveOn(bench.SecondStory(), kTypeRoom);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(MinimumOf(*rooms[0]), CVector2F(0, 0));
}

TEST(CopyPaste, SpaceTwiceTurnsTheCopiesByHalfATurnAboutTheirCentre)
{
    RoomWithDoor bench;
    bench.Start(kCopy);
    bench.view.transform.Story = bench.SecondStory();
    bench.Start(kPaste);
    bench.Key(' ');
    bench.Key(' ');
    auto* tool = dynamic_cast<CPasteProc*>(bench.manager.GetCurrentProc());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetTurnAngle(), 180.0);
    bench.Click(0, 0);

    std::vector<CArchiBase*> doors = bench.AliveOn(bench.SecondStory(), kTypeFitting);
    ASSERT_EQ(doors.size(), 1u);
    auto* door = static_cast<CFittingEx*>(doors[0]);
    EXPECT_NEAR(door->m_dAngle, 180.0, 1e-9);
    // The walls reach 50 mm beyond the room: extents (-50, -50)-(3690, 2780),
    // base point (0, 0) on the grid, so the half turn maps p to (3640, 2730) - p.
    EXPECT_EQ(PointsOf(*door)[0], CVector2F(3640 - 910, 2730));
    std::vector<CArchiBase*> rooms = bench.AliveOn(bench.SecondStory(), kTypeRoom);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(MinimumOf(*rooms[0]), CVector2F(0, 0));
}

TEST(CopyPaste, PastingIntoAnotherDrawingOutlivesTheDrawingCopiedFrom)
{
    EditBench target;
    {
        auto source = std::make_unique<OtherDrawing>();
        CStoryData* story = source->plan.GetHouse().GetStoryList()->FindByNumber(1);
        CRoomEx* room = AddRoomToPlan(source->plan, story, "和室", 0, 0, 2730, 2730);
        source->manager.GetSelection()->Add(room, 0);
        source->manager.StartProc(&source->view, kCopy);
    }
    target.Start(kPaste);
    target.Send(ToolEvent::MouseMove, 910, 910);
    target.Click(910, 910);
    std::vector<CArchiBase*> rooms = target.Alive(kTypeRoom);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0]->GetStory(), target.Story());
    EXPECT_EQ(static_cast<CRoomEx*>(rooms[0])->GetRoomData().Name, "和室");
    EXPECT_EQ(MinimumOf(*rooms[0]), CVector2F(910, 910));
}

TEST(CopyPaste, NothingCopiedMeansNothingToPaste)
{
    EditBench bench;
    bench.Start(kPaste);
    EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr);
    std::string caption;
    EXPECT_FALSE(bench.plan.GetHistory().GetUndoName(caption));
}

TEST(CopyPaste, TheCopyGroupLeavesTheSelectionHoweverThePasteEnds)
{
    RoomWithDoor bench;
    bench.Start(kCopy);
    // Escape, and another command replacing the paste tool.
    for (bool escape : {true, false}) {
        bench.Start(kPaste);
        EXPECT_FALSE(bench.Selected().empty()) << "the ghost's elements are selected while pasting";
        if (escape)
            bench.Key(27);
        else
            bench.Start(33153);
        EXPECT_TRUE(bench.Selected().empty()) << escape;
        bench.manager.ClearProcs();
    }
    // Nothing outside the house may be mirrored: the drawing is unchanged.
    EXPECT_EQ(bench.UndoName(), "建具の作成");
}

// The story's total reads the pasted room as soon as it is placed, not at
// the next click.
TEST(CopyPaste, TheTotalAreaPaneCountsThePastedRoomAtOnce)
{
    RoomWithDoor bench;
    bench.Start(kCopy);
    bench.Start(32805); // pasted over the select tool, as Ctrl+V does
    bench.view.roomAreas = 3640.0 * 2730.0;
    bench.Start(kPaste);
    EXPECT_EQ(bench.document.Pane(4), "総面積: 9.94 ㎡");
    bench.view.roomAreas = 2 * 3640.0 * 2730.0; // what the story sums once the copy is in
    bench.Click(5460, 0);
    EXPECT_EQ(bench.document.Pane(4), "総面積: 19.87 ㎡");
}

// A fitting pasted exactly onto an identical one replaces it, so pasting what
// a click picked back onto its place, once or again, never stacks a second
// door in one opening; a door of another width in the same place stays.
TEST(CopyPaste, AFittingPastedOntoAnIdenticalOneReplacesIt)
{
    RoomWithDoor bench;
    CFittingEx* wider = bench.AddFitting({910, 0}, 1820, 0);
    bench.Selection().DeselectAll();
    bench.Selection().Add(bench.door, 0);
    bench.Start(kCopy);
    for (int paste = 1; paste <= 2; ++paste) {
        SCOPED_TRACE(paste);
        bench.Start(kPaste);
        const CVector2F base = GetPlotApp()->GetClipBuffer().m_ptBase;
        bench.Click(base.x, base.y);
        std::vector<CArchiBase*> doors = bench.Alive(kTypeFitting);
        ASSERT_EQ(doors.size(), 2u);
        EXPECT_TRUE(wider->IsAlive());
        EXPECT_FALSE(bench.door->IsAlive()) << "the pasted copy took the door's place";
        EXPECT_EQ(PointsOf(*(doors[0] == wider ? doors[1] : doors[0]))[0], CVector2F(910, 0));
    }
    bench.plan.GetHistory().Undo();
    bench.plan.GetHistory().Undo();
    EXPECT_TRUE(bench.door->IsAlive()) << "undone, the door is back";
    EXPECT_EQ(bench.Alive(kTypeFitting).size(), 2u);
}

// A room pasted a fraction of a millimetre over the wall of the room beside
// takes that stretch of the wall inside it, but lays its own wall along its
// edge, under the window that stood there: the window stays. So it does with
// the room pasted exactly onto the wall's line or a fraction short of it.
TEST(CopyPaste, AWindowInsideAPastedRoomStaysOnTheWallThePasteLaysUnderIt)
{
    struct Case {
        const char* name;
        double over;
    } cases[] = {
        {"a fraction over the wall", 0.21},
        {"on the wall's line", 0.0},
        {"a fraction short of the wall", -0.21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        bench.AddRoom("洋室", 0, 0, 3640, 2730);
        bench.AddWallsAround(0, 0, 3640, 2730);
        CFittingEx* window = bench.AddFitting({1820, 2730}, 910, 0);
        // Copied from off the grid by the fraction, the room lands so beside
        // the wall: the paste snaps only the copies' corner it moves by.
        const double low = 5460 - c.over;
        CRoomEx* copied = bench.AddRoom("和室", 5460, low, 7280, low + 1820);
        bench.Selection().Add(copied, 0);
        for (CWallEx* wall : bench.AddWallsAround(5460, low, 7280, low + 1820))
            bench.Selection().Add(wall, 0);
        bench.Start(kCopy);
        bench.Start(kPaste);
        bench.Click(910, 2730);

        ASSERT_EQ(bench.Alive(kTypeRoom).size(), 3u);
        EXPECT_TRUE(window->IsAlive());
        std::vector<CWallEx*> walls;
        for (CArchiBase* wall : bench.Alive(kTypeWall))
            walls.push_back(static_cast<CWallEx*>(wall));
        EXPECT_EQ(PlanPromises::FittingOnWalls(*window, walls), PlanPromises::OnWalls::Wholly);
    }
}

// A turned plan leaves a wall a hair off its room's corners; the room drawn
// over it takes it for its edge. Picked with a click, the room is copied with
// that wall too, and pasted turned it is closed all round, as it is with its
// wall exactly on the edge. So it is where the edge's walls meet a hair off
// it, or a neighbour's wall runs along a stretch of it a hair beside it.
TEST(CopyPaste, ARoomWithAWallAHairOffItsEdgeIsPastedTurnedWithThatWall)
{
    using Wall = std::pair<CVector2F, CVector2F>;
    struct Case {
        const char* name;
        std::vector<Wall> lowerEdge;
        // A room placed over its walls, as a paste puts it, has no corner
        // where they meet.
        bool placedOverWalls = false;
    } cases[] = {
        {"a hair outside the room", {{{0.0, -0.65}, {3640.0, -0.65}}}},
        {"exactly on the edge", {{{0.0, 0.0}, {3640.0, 0.0}}}},
        {"a hair inside the room", {{{0.0, 0.65}, {3640.0, 0.65}}}},
        {"two walls meeting a hair outside the edge",
         {{{0.0, 0.0}, {1820.0, -0.73}}, {{1820.0, -0.73}, {3640.0, 0.0}}}},
        {"two walls meeting a hair inside the edge",
         {{{0.0, 0.0}, {1820.0, 0.73}}, {{1820.0, 0.73}, {3640.0, 0.0}}}},
        {"its middle stretch a hair beside the edge",
         {{{0.0, 0.0}, {910.0, 0.0}}, {{910.0, -0.25}, {2730.0, -0.25}}, {{2730.0, 0.0}, {3640.0, 0.0}}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        if (!c.placedOverWalls)
            bench.AddRoom("洋室", 0, 0, 3640, 2730);
        for (const auto& [start, end] : c.lowerEdge)
            bench.AddWall(start, end);
        bench.AddWall(CVector2F(3640, 0), CVector2F(3640, 2730));
        bench.AddWall(CVector2F(3640, 2730), CVector2F(0, 2730));
        bench.AddWall(CVector2F(0, 2730), CVector2F(0, 0));
        if (c.placedOverWalls)
            bench.AddRoom("洋室", 0, 0, 3640, 2730);
        bench.Start(32805);
        bench.Click(1820, 1365);
        bench.Start(kCopy);
        bench.Start(kPaste);
        bench.Key(' ');
        bench.Key(' ');
        bench.Click(7280, 0);

        const std::vector<CRoomEx*> rooms = RoomsOf(bench);
        const std::vector<CWallEx*> walls = WallsOf(bench);
        ASSERT_EQ(rooms.size(), 2u);
        EXPECT_EQ(PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(rooms, walls), {}),
                  std::vector<std::string>{});
    }
}

// A room picked with a click comes with the walls on its edges, but for one
// running past its corners, which serves the rooms beyond too; a band around
// the room leaves out a wall a turned paste left a rounding past the band's
// edge. The copy takes the stretch of such a wall along the room's edge, so
// the room is pasted closed there, turned or not, and without a stub past its
// corner.
TEST(CopyPaste, ARoomIsPastedWithTheStretchAlongItsEdgeOfAWallLeftOutOfTheSelection)
{
    const double aRoundingPast = std::nextafter(2730.0, 3000.0);
    struct Case {
        const char* name;
        double rightFrom, rightTo; // the right wall
        double top;                // the top wall's line
        bool band;
        int turns;
        bool roomAlone = false; // the selection settings pick rooms without walls
    } cases[] = {
        {"clicked, a wall past one corner", -910, 2730, 2730, false, 0},
        {"clicked, a wall past one corner, turned three quarters", -910, 2730, 2730, false, 3},
        {"clicked, a wall past both corners, turned half round", -910, 3640, 2730, false, 2},
        {"a band on the top wall", 0, 2730, 2730, true, 1},
        {"a band a rounding short of the top wall, turned a quarter", 0, 2730, aRoundingPast, true, 1},
        {"clicked, picking rooms without walls", -910, 2730, 2730, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        bench.AddRoom("洋室", 0, 0, 3640, 2730);
        bench.AddWall(CVector2F(0, 0), CVector2F(3640, 0));
        bench.AddWall(CVector2F(3640.0, c.top), CVector2F(0.0, c.top));
        bench.AddWall(CVector2F(0, 2730), CVector2F(0, 0));
        AddUncutWall(bench, CVector2F(3640.0, c.rightFrom), CVector2F(3640.0, c.rightTo));
        if (c.roomAlone)
            bench.app.GetEnvData().SelectionPairing[0] = 0;
        bench.Start(32805);
        if (c.band) {
            bench.view.rubberBand = CRect{-455, -2730, 4095, 455};
            bench.Send(ToolEvent::LeftDown, -455, 2730);
            bench.view.rubberBand.reset();
        } else {
            bench.Click(1820, 1365);
        }
        bench.Start(kCopy);
        bench.Start(kPaste);
        for (int turn = 0; turn < c.turns; ++turn)
            bench.Key(' ');
        bench.Click(7280, 0);

        const std::vector<CRoomEx*> rooms = RoomsOf(bench);
        const std::vector<CWallEx*> walls = WallsOf(bench);
        ASSERT_EQ(rooms.size(), 2u);
        std::vector<CVector2F> pastedEnds;
        CVector2F start, end;
        for (CWallEx* wall : walls)
            if (wall->GetEndPoints(start, end) && start.x > 5000.0)
                pastedEnds.insert(pastedEnds.end(), {start, end});
        if (c.roomAlone) {
            EXPECT_TRUE(pastedEnds.empty()) << "the room is pasted alone";
            continue;
        }
        EXPECT_EQ(PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(rooms, walls), {}),
                  std::vector<std::string>{});
        CVector2F low, high;
        rooms.back()->GetExtents(low, high);
        for (const CVector2F& point : pastedEnds)
            EXPECT_TRUE(point.x > low.x - 1.0 && point.x < high.x + 1.0 && point.y > low.y - 1.0 &&
                        point.y < high.y + 1.0)
                << "a pasted wall ends at (" << point.x << ", " << point.y << ")";
    }
}

// A room placed across walls a few millimetres apart side by side, as a paste
// places it, cuts them into pieces a reader of the drawing takes for one wall, and one goes. The
// one kept is that between the room edges running along them, 5 mm from
// each, which it closes from beside; the other would leave the far edge 10 mm
// off, open. Whichever side the second wall lies on, the middle one stays.
TEST(CopyPaste, ARoomPlacedAcrossWallsSideBySideKeepsThePieceBetweenTheRoomEdgesAlongThem)
{
    for (double second : {5.0, -5.0}) {
        SCOPED_TRACE(second);
        EditBench bench;
        bench.AddRoom("洋室", -1820, -1820, -5, 0);
        bench.AddRoom("洋室", 5, -1820, 1820, 0);
        bench.AddWall(CVector2F(second, -1820.0), CVector2F(second, 455.0));
        bench.AddWall(CVector2F(0.0, -1820.0), CVector2F(0.0, 2730.0));
        bench.AddRoom("和室", -1820, 0, 1820, 910);

        std::vector<double> piecesBelow;
        for (CArchiBase* element : bench.Alive(kTypeWall)) {
            CVector2F start, end;
            static_cast<CWallEx*>(element)->GetEndPoints(start, end);
            if (std::max(start.y, end.y) <= 0.0)
                piecesBelow.push_back(start.x);
        }
        EXPECT_EQ(piecesBelow, std::vector<double>{0.0});
    }
}
