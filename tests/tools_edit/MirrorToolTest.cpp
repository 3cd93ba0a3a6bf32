#include "CFittingEx.h"
#include "CHouseEditor.h"
#include "CMirrorProc.h"
#include "CRoomEx.h"
#include "CWallEx.h"
#include "EditBench.h"
#include "PlanPromises.h"
#include "WallOverlaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kHorizontalCopy = 33153;
constexpr int kVerticalCopy = 33154;
constexpr int kHorizontalMove = 33157;
constexpr int kVerticalMove = 33158;

constexpr int kHingedDoor = 0x9500;
constexpr int kHingedDoorOtherHand = 0x9502;

CFittingEx* OnlyFitting(EditBench& bench)
{
    std::vector<CArchiBase*> fittings = bench.Alive(kTypeFitting);
    return fittings.size() == 1 ? static_cast<CFittingEx*>(fittings[0]) : nullptr;
}

int Occurrences(const std::string& text, const std::string& word)
{
    int count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

} // namespace

TEST(MirrorTool, EveryMirrorKeepsEachRoomsFloorAndCeilingAndTwoMovesGiveTheRecordsBack)
{
    struct Case {
        int command;
        bool move;
        CVector2F click;
    } cases[] = {{kHorizontalMove, true, {0, 5460}},
                 {kVerticalMove, true, {9100, 0}},
                 {kHorizontalCopy, false, {0, 5460}},
                 {kVerticalCopy, false, {9100, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EditBench bench;
        bench.AddRoomWithFloorAndCeiling("洋室", 0, 0, 3640, 2730, 100);
        bench.AddRoomWithFloorAndCeiling("和室", 3640, 0, 7280, 2730, 150);
        bench.AddWallsAround(0, 0, 7280, 2730);
        const std::vector<std::string> before = SavedFloorsAndCeilings(bench.plan);
        ASSERT_EQ(before.size(), 2u);
        for (const std::string& room : before)
            EXPECT_NE(room.find("CFloor"), std::string::npos) << room;

        auto mirrorEverything = [&] {
            for (int type : {kTypeRoom, kTypeWall})
                for (CArchiBase* element : bench.Alive(type))
                    bench.Selection().Add(element, 0);
            bench.Start(c.command);
            bench.Send(ToolEvent::MouseMove, c.click.x, c.click.y);
            bench.Click(c.click.x, c.click.y);
        };
        mirrorEverything();
        const std::vector<std::string> once = SavedFloorsAndCeilings(bench.plan);
        ASSERT_EQ(once.size(), c.move ? 2u : 4u);
        for (const std::string& room : once) {
            EXPECT_EQ(Occurrences(room, "CFloor"), 1) << room;
            EXPECT_EQ(Occurrences(room, "CCeiling"), 1) << room;
            EXPECT_EQ(room.find("off the outline"), std::string::npos) << room;
        }
        if (c.move) {
            mirrorEverything();
            EXPECT_EQ(SavedFloorsAndCeilings(bench.plan), before) << "mirrored back";
        } else {
            for (const std::string& room : before)
                EXPECT_NE(std::find(once.begin(), once.end(), room), once.end()) << "the original stays";
        }
    }
}

TEST(MirrorTool, ADoorExactlyOnTheAxisIsNotCopiedButOneJustOffItIs)
{
    struct Case {
        double doorY;
        size_t fittings;
    } cases[] = {{0.0, 1}, {0.001, 2}};
    for (const Case& c : cases) {
        EditBench bench;
        CFittingEx* door = bench.AddFitting(CVector2F(910.0, c.doorY), 910, 0);
        bench.Selection().Add(door, 0);
        bench.Start(kHorizontalCopy);
        bench.Click(0, 0);
        EXPECT_EQ(bench.Alive(kTypeFitting).size(), c.fittings) << c.doorY;
        EXPECT_TRUE(bench.Selected().empty());
    }
}

TEST(MirrorTool, AMirrorMoveKeepsADoorOnTheAxisAsItsMirrorImage)
{
    EditBench bench;
    CFittingEx* door = bench.AddFitting({910, 0}, 910, 0);
    door->m_nPartCode = kHingedDoor;
    bench.Selection().Add(door, 0);
    bench.Start(kHorizontalMove);
    bench.Click(0, 0);
    CFittingEx* mirrored = OnlyFitting(bench);
    ASSERT_NE(mirrored, nullptr) << "the door is not lost";
    EXPECT_NE(mirrored, door);
    EXPECT_EQ(mirrored->m_nPartCode, kHingedDoorOtherHand);
    EXPECT_EQ(PointsOf(*mirrored)[0], CVector2F(910, 0));
    EXPECT_EQ(bench.UndoName(), "水平ミラー移動");
}

TEST(MirrorTool, TheCopyCommandsAddMirrorImagesWithPairedPartCodes)
{
    struct Case {
        int command;
        CVector2F click;
        CVector2F door;
        const char* caption;
    } cases[] = {{kHorizontalCopy, {0, 3640}, {910, 7280 - 910}, "水平ミラー複写"},
                 {kVerticalCopy, {3640, 0}, {7280 - 910, 910}, "垂直ミラー複写"}};
    for (const Case& c : cases) {
        EditBench bench;
        CRoomEx* room = bench.AddRoom("洋室", 0, 0, 1820, 1820);
        CFittingEx* door = bench.AddFitting({910, 910}, 910, 0);
        door->m_nPartCode = kHingedDoor;
        bench.Selection().Add(room, 0);
        bench.Selection().Add(door, 0);
        bench.Start(c.command);
        bench.Send(ToolEvent::MouseMove, c.click.x, c.click.y);
        bench.Click(c.click.x, c.click.y);

        EXPECT_EQ(bench.UndoName(), c.caption);
        ASSERT_EQ(bench.Alive(kTypeRoom).size(), 2u);
        std::vector<CArchiBase*> fittings = bench.Alive(kTypeFitting);
        ASSERT_EQ(fittings.size(), 2u);
        auto* copy = static_cast<CFittingEx*>(fittings[0] == door ? fittings[1] : fittings[0]);
        EXPECT_EQ(PointsOf(*copy)[0], c.door);
        EXPECT_EQ(copy->m_nPartCode, kHingedDoorOtherHand);
        EXPECT_EQ(door->m_nPartCode, kHingedDoor) << "the original stays as it was";
    }
}

TEST(MirrorTool, OneUndoStepUndoesAMirrorMoveWithTheErasingOfTheOriginals)
{
    EditBench bench;
    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    std::vector<CWallEx*> walls = bench.AddWallsAround(0, 0, 3640, 2730);
    bench.Selection().Add(room, 0);
    bench.Start(kVerticalMove);
    bench.Click(5460, 0);

    EXPECT_FALSE(room->IsAlive());
    for (CWallEx* wall : walls)
        EXPECT_FALSE(wall->IsAlive()) << "the room's walls went with it";
    std::vector<CArchiBase*> rooms = bench.Alive(kTypeRoom);
    ASSERT_EQ(rooms.size(), 1u);
    CVector2F minimum, maximum;
    rooms[0]->GetExtents(minimum, maximum);
    EXPECT_EQ(minimum, CVector2F(10920 - 3640, 0));
    EXPECT_EQ(maximum, CVector2F(10920, 2730));
    std::vector<CArchiBase*> mirroredWalls = bench.Alive(kTypeWall);
    ASSERT_EQ(mirroredWalls.size(), 4u);
    for (CArchiBase* wall : mirroredWalls) {
        auto* copy = static_cast<CWallEx*>(wall);
        EXPECT_TRUE(copy->IsExterior());
        EXPECT_TRUE(copy->GetRoom1() == rooms[0] || copy->GetRoom2() == rooms[0])
            << "the copies find the mirrored room, not the hidden original";
    }

    bench.plan.GetHistory().Undo();
    EXPECT_TRUE(room->IsAlive());
    for (CWallEx* wall : walls)
        EXPECT_TRUE(wall->IsAlive());
    EXPECT_EQ(bench.Alive(kTypeRoom).size(), 1u);
    EXPECT_EQ(bench.Alive(kTypeWall).size(), 4u);
}

TEST(MirrorTool, TheAxisFollowsTheCursorAcrossTheSite)
{
    EditBench bench;
    bench.Selection().Add(bench.AddRoom("洋室", 0, 0, 910, 910), 0);
    bench.Start(kVerticalCopy);
    bench.Send(ToolEvent::MouseMove, 2730, 500);
    auto* tool = dynamic_cast<CMirrorProc*>(bench.manager.GetCurrentProc());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetFirstEnd(), CVector2F(2730, 0));
    EXPECT_EQ(tool->GetSecondEnd(), CVector2F(2730, 12000));
    EXPECT_TRUE(tool->IsFeedbackShown());
}

namespace {

// A 洋室 and a 和室 side by side, each wall its own edge's.
void AddTwoRoomsWithTheirWalls(EditBench& bench)
{
    bench.AddRoomWithFloorAndCeiling("洋室", 0, 0, 3640, 2730, 100);
    bench.AddRoomWithFloorAndCeiling("和室", 3640, 0, 7280, 2730, 150);
    const CVector2F corners[] = {{0, 0}, {3640, 0}, {7280, 0}, {7280, 2730}, {3640, 2730}, {0, 2730}};
    for (size_t i = 0; i < std::size(corners); ++i)
        bench.AddWall(corners[i], corners[(i + 1) % std::size(corners)]);
    bench.AddWall({3640, 0}, {3640, 2730});
}

bool AWallLiesAlong(EditBench& bench, CVector2F a, CVector2F b)
{
    for (CArchiBase* element : bench.Alive(kTypeWall)) {
        CVector2F start, end;
        static_cast<CWallEx*>(element)->GetEndPoints(start, end);
        if ((start == a && end == b) || (start == b && end == a))
            return true;
    }
    return false;
}

} // namespace

TEST(MirrorTool, MirroredWallsReplaceTheWallsTheyLandOnAndAMoveLeavesTheRoomThatStaysItsWall)
{
    struct Case {
        const char* name;
        int command;
        CVector2F click;
    } cases[] = {
        {"a copy about the room's own edge", kHorizontalCopy, {0, 0}},
        {"a copy about the far wall", kVerticalCopy, {3640, 0}},
        {"a move away from the room beside", kVerticalMove, {-1820, 0}},
        {"a move onto the room beside", kVerticalMove, {3640, 0}},
        {"a move about the room's own edge", kHorizontalMove, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        AddTwoRoomsWithTheirWalls(bench);
        CArchiBase* western = bench.Alive(kTypeRoom)[0];
        bench.Selection().Add(western, 0);
        for (CArchiBase* wall : bench.Alive(kTypeWall)) {
            CVector2F a, b;
            static_cast<CWallEx*>(wall)->GetEndPoints(a, b);
            if (a.x <= 3640 && b.x <= 3640)
                bench.Selection().Add(wall, 0);
        }
        bench.Start(c.command);
        bench.Send(ToolEvent::MouseMove, c.click.x, c.click.y);
        bench.Click(c.click.x, c.click.y);

        const std::vector<CWallEx*> walls = WallsOf(bench);
        EXPECT_EQ(OverlappingWallStretches(walls), std::vector<std::string>());
        EXPECT_TRUE(AWallLiesAlong(bench, {3640, 0}, {3640, 2730})) << "the 和室 keeps its wall";
    }
}

// The western room with its walls mirrored to the left, a window in its
// bottom wall: one standing wholly on that wall lands wholly on its copy; one
// reaching over the joint onto the eastern room's wall would land half on no
// wall and is not copied, nor is one reaching past the wall's end into
// nothing, which would land so too.
TEST(MirrorTool, AMirrorCopyPutsADoorOrWindowOnlyWhollyOnWalls)
{
    struct Case {
        const char* name;
        CVector2F window;
        size_t fittingsAfter;
    } cases[] = {
        {"a window on the room's own wall", {1820, 0}, 2},
        {"a window over the joint with the wall of the room beside", {3185, 0}, 1},
        {"a window reaching past the end of the room's wall", {0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        AddTwoRoomsWithTheirWalls(bench);
        bench.AddFitting(c.window, 1820, 0);
        auto partlyOnNoWall = [&bench] {
            const std::vector<CWallEx*> walls = WallsOf(bench);
            return PlanPromises::FittingsPartlyOnWalls(bench.Alive(kTypeFitting), walls);
        };
        const std::vector<std::string> before = partlyOnNoWall();
        bench.Selection().Add(bench.Alive(kTypeRoom)[0], 0);
        for (CArchiBase* wall : bench.Alive(kTypeWall)) {
            CVector2F a, b;
            static_cast<CWallEx*>(wall)->GetEndPoints(a, b);
            if (a.x <= 3640 && b.x <= 3640)
                bench.Selection().Add(wall, 0);
        }
        bench.Start(kVerticalCopy);
        bench.Send(ToolEvent::MouseMove, -1820, 0);
        bench.Click(-1820, 0);

        EXPECT_EQ(bench.Alive(kTypeFitting).size(), c.fittingsAfter);
        EXPECT_EQ(partlyOnNoWall(), before) << "no copy stands partly on no wall";
    }
}

// A wall a few millimetres off the edge of the room beside it finds that room
// on its side, but is not its wall where the room has a wall of its own
// there: a move takes it away rather than leaving it behind next to the
// room's own wall, where reading the drawing would drop both. Where the edge
// has no wall of its own and the wall has its two ends, as near as reading
// tells ends apart, the room tools take it for the edge's wall, and a move
// leaves it behind as that room's outer wall. The move tool leaves outer
// walls by the same rule.
namespace {

constexpr int kMove = 32832;

// The room and its walls moved 1820 mm to the left by the mirror move or the
// move, the room beside staying.
void MoveLeftWithItsWalls(EditBench& bench, CRoomEx* room, const std::vector<CWallEx*>& walls, int command)
{
    bench.Selection().Add(room, 0);
    for (CWallEx* wall : walls)
        bench.Selection().Add(wall, 0);
    bench.Start(command);
    if (command == kMove)
        bench.Click(0, 0);
    bench.Send(ToolEvent::MouseMove, -1820, 0);
    bench.Click(-1820, 0);
}

} // namespace

TEST(MirrorTool, AMoveLeavesAWallBesideTheRoomThatStaysOnlyWhereItsEdgeHasNoWallOfItsOwn)
{
    struct Case {
        const char* name;
        double gap;
        bool ownWall;
        bool left;
    } cases[] = {
        {"5 mm beside the room's own wall", 5.0, true, false},
        {"10 mm beside the room's own wall", 10.0, true, false},
        {"5 mm beside an edge without a wall", 5.0, false, true},
        {"10 mm beside an edge without a wall, ends apart to a reader", 10.0, false, false},
    };
    for (int command : {kVerticalMove, kMove})
        for (const Case& c : cases) {
            SCOPED_TRACE(command);
            SCOPED_TRACE(c.name);
            EditBench bench;
            CRoomEx* western = bench.AddRoom("洋室", 0, 0, 3640 - c.gap, 2730);
            std::vector<CWallEx*> walls = bench.AddWallsAround(0, 0, 3640 - c.gap, 2730);
            bench.AddRoom("和室", 3640, 0, 7280, 2730);
            if (c.ownWall)
                bench.AddWallsAround(3640, 0, 7280, 2730);
            MoveLeftWithItsWalls(bench, western, walls, command);

            ASSERT_FALSE(western->IsAlive()) << "the room moved";
            EXPECT_EQ(AWallLiesAlong(bench, CVector2F(3640 - c.gap, 0.0), CVector2F(3640 - c.gap, 2730.0)),
                      c.left);
            EXPECT_EQ(AWallLiesAlong(bench, {3640, 0}, {3640, 2730}), c.ownWall)
                << "the 和室 keeps its own wall";
        }
}

// The room staying beside the moved room's wall may be a strip narrower than
// the probe that finds a wall's rooms, which then lands beyond the strip in
// nothing or in a room whose edge runs a few millimetres off the wall: the
// wall is still the strip's, and a move leaves it behind as its outer wall.
TEST(MirrorTool, AMoveLeavesTheWallOfAStripStayingBesideItHoweverNarrow)
{
    struct Case {
        const char* name;
        double strip;
        bool roomBeyond;
    } cases[] = {
        {"a 4 mm strip with nothing beyond", 4.0, false},
        {"a 4 mm strip with a room beyond", 4.0, true},
        {"an 11 mm strip with a room beyond", 11.0, true},
        {"a strip a little over 1 mm wide with nothing beyond", 1.04, false},
        {"a strip a little over 1 mm wide with a room beyond", 1.04, true},
    };
    for (int command : {kVerticalMove, kMove})
        for (const Case& c : cases) {
            SCOPED_TRACE(command);
            SCOPED_TRACE(c.name);
            EditBench bench;
            CRoomEx* western = bench.AddRoom("洋室", 0, 0, 3640, 2730);
            std::vector<CWallEx*> walls = bench.AddWallsAround(0, 0, 3640, 2730);
            bench.AddRoom("和室", 3640, 0, 3640 + c.strip, 2730);
            if (c.roomBeyond)
                bench.AddRoom("台所", 3640 + c.strip, 0, 7280, 2730);
            MoveLeftWithItsWalls(bench, western, walls, command);

            ASSERT_FALSE(western->IsAlive()) << "the room moved";
            EXPECT_TRUE(AWallLiesAlong(bench, {3640, 0}, {3640, 2730})) << "the strip keeps its wall";
        }
}


// A wall placed, as a mirror, move or paste places its copies, a few
// millimetres beside a shorter wall of the story leaves that wall whole: it
// lies on a line of its own, the edge of the room it bounds. One lying on the
// placed wall's line, or ending where reading would take it for the placed
// wall, gives way to it.
TEST(MirrorTool, AWallPlacedAFewMillimetresBesideAShorterWallLeavesItWhole)
{
    struct Case {
        const char* name;
        double x;
        double from, to;
        bool stays;
    } cases[] = {
        {"5 mm beside, ending halfway", 3635, 1365, 2730, true},
        {"9 mm beside, running to the placed wall's end", 3631, 1365, 3640, true},
        {"half a millimetre off the line", 3639.5, 1365, 2730, false},
        {"5 mm beside with the placed wall's ends", 3635, 0, 3640, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        CWallEx* story = bench.AddWall({c.x, c.from}, {c.x, c.to});
        CWallEx* placed = bench.AddWall({3640, 0}, {3640, 3640});
        CHouseEditor& history = bench.plan.GetHistory();
        history.BeginStep("貼り付け");
        history.PlaceOnStory(placed, bench.Story(), 0);
        history.EndStep();

        EXPECT_TRUE(story->IsErased()) << "the story's wall is cut or taken";
        EXPECT_EQ(AWallLiesAlong(bench, {c.x, c.from}, {c.x, c.to}), c.stays);
        EXPECT_EQ(PlanPromises::WallsReadingDrops(WallsOf(bench)), std::vector<std::string>());
    }
}

// Two walls 5 mm apart, mirrored with a wall meeting them and merged with
// their own images, are cut at the same place: pieces whose ends lie within
// the same-end distance of each other would be one wall to a reader, which
// drops one of them, so the mirror keeps only one.
TEST(MirrorTool, WallsFiveMillimetresApartCutAtOnePlaceLeaveNoPiecesReadingDrops)
{
    struct Case {
        const char* name;
        int command;
        double placedEnd;
    } cases[] = {
        {"a copy meeting the near wall", kHorizontalCopy, 3635},
        {"a move meeting the near wall", kHorizontalMove, 3635},
        {"a copy meeting the far wall", kHorizontalCopy, 3640},
        {"a copy crossing both walls", kHorizontalCopy, 3700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        CWallEx* far = bench.AddWall({3640, 0}, {3640, 2730});
        CWallEx* near = bench.AddWall({3635, 460}, {3635, 2735});
        ASSERT_EQ(PlanPromises::WallsReadingDrops(WallsOf(bench)), std::vector<std::string>());
        CWallEx* placed = bench.AddWall({2275, 0}, CVector2F(c.placedEnd, 0.0));
        bench.Selection().Add(placed, 0);
        bench.Selection().Add(far, 0);
        bench.Selection().Add(near, 0);
        bench.Start(c.command);
        bench.Send(ToolEvent::MouseMove, 0, 910);
        bench.Click(0, 910);

        const std::vector<CWallEx*> walls = WallsOf(bench);
        EXPECT_TRUE(std::any_of(walls.begin(), walls.end(), [](CWallEx* wall) {
            CVector2F start, end;
            return wall->GetEndPoints(start, end) &&
                   (start == CVector2F(2275, 1820) || end == CVector2F(2275, 1820));
        })) << "the mirrored wall";
        EXPECT_EQ(PlanPromises::WallsReadingDrops(walls), std::vector<std::string>());
    }
}

// The click brings the selection in line with the display: a room selected
// alone takes its walls along, and the doors and windows on them, also the
// door of the wall it shares with the room that stays. A mirror move carries
// that door with the room; the wall stays behind as the other room's own.
TEST(MirrorTool, AMirrorMoveOfARoomSelectedAloneCarriesTheDoorOfTheWallItLeavesBehind)
{
    EditBench bench;
    AddTwoRoomsWithTheirWalls(bench);
    CFittingEx* door = bench.AddFitting({3640, 1365}, 780, 90);
    bench.Selection().Add(bench.Alive(kTypeRoom)[0], 0);
    bench.Start(kVerticalMove);
    bench.Send(ToolEvent::MouseMove, -1820, 0);
    bench.Click(-1820, 0);

    EXPECT_FALSE(door->IsAlive());
    CFittingEx* carried = OnlyFitting(bench);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(PointsOf(*carried)[0], CVector2F(-7280, 1365));
    EXPECT_TRUE(AWallLiesAlong(bench, {3640, 0}, {3640, 2730})) << "the 和室 keeps its wall";
    ASSERT_TRUE(bench.plan.GetHistory().Undo());
    EXPECT_TRUE(door->IsAlive());
}

// A room without walls of its own mirrored next to a room with its walls, its
// copy's edge landing along that room's wall or a hair over it: the wall is
// the edge between the two rooms, and the room beside keeps it whole, though
// the copy's edge has no wall of its own and the wall ends short of, or runs
// past, the copy's corners.
TEST(MirrorTool, ACopyLandingAlongTheWallOfTheRoomBesideLeavesThatRoomItsWall)
{
    struct Case {
        const char* name;
        int command;
        double x0, y0;
        double y1;
    } cases[] = {
        {"half a millimetre over the wall, which runs past the copy's corner", kVerticalCopy, 3639.5, 910,
         3640},
        {"half a millimetre over the wall, which has the copy's edge's length", kVerticalCopy, 3639.5, 0,
         2730},
        {"on the wall's line, its ends 5 mm off the copy's corners", kVerticalCopy, 3640, -5, 2725},
        {"on the wall's line, which starts halfway along the copy's edge", kVerticalCopy, 3640, 910, 3640},
        {"a move half a millimetre over the wall, which runs past the copy's corner", kVerticalMove, 3639.5,
         910, 3640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBench bench;
        CRoomEx* mirrored = bench.AddRoom("洋室", 0, 0, 1820, 2730);
        bench.AddRoom("和室", c.x0, c.y0, 7280, c.y1);
        bench.AddWallsAround(c.x0, c.y0, 7280, c.y1);
        bench.Selection().Add(mirrored, 0);
        bench.Start(c.command);
        bench.Send(ToolEvent::MouseMove, 1820, 0);
        bench.Click(1820, 0);

        std::vector<CRoomEx*> besides;
        for (CArchiBase* room : bench.Alive(kTypeRoom))
            if (room->GetOutline()->IsPointInside({5000, 1820}, 0.1))
                besides.push_back(static_cast<CRoomEx*>(room));
        ASSERT_EQ(besides.size(), 1u);
        const std::vector<CWallEx*> walls = WallsOf(bench);
        EXPECT_EQ(PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(besides, walls), {}),
                  std::vector<std::string>());
        EXPECT_EQ(OverlappingWallStretches(walls), std::vector<std::string>());
        EXPECT_EQ(PlanPromises::WallsReadingDrops(walls), std::vector<std::string>());
    }
}
