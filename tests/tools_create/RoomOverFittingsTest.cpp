#include "CWallEx.h"
#include "FittingsLeftOnNoWall.h"
#include "WallEditTestBed.h"
#include "WallEndsLeftReaching.h"
#include "WallOverlaps.h"

namespace {

class RoomOverFittingsTest : public WallEditTestBed {
protected:
    // Erases the wall in a step of its own, as a room drawn over it would, and
    // draws back the ends left reaching into it.
    void EraseAndDrawBack(CWallEx* erased)
    {
        CHouseEditor& history = m_plan.GetHistory();
        history.BeginStep("部屋の作成");
        erased->SetErased(true);
        history.Record(erased, CObjectEntry::kErased);
        WallEndsLeftReaching::DrawThemBack(m_plan.GetHouse(), history, *Story(1));
        history.EndStep();
    }

    // A polygon room of the type, drawn with the tool and closed on its first corner.
    void DrawPolygonRoom(const std::string& type, const std::vector<CVector2F>& corners)
    {
        SelectRoomType(type);
        m_palette.Press(3, 0, 0, type);
        Start(32868);
        for (const CVector2F& corner : corners)
            Click(corner.x, corner.y);
        Click(corners.front().x, corners.front().y);
    }
};

// A 洋室 and a 和室 side by side with their walls, a door in the shared wall
// from y = 853.5 to 1876.5 and a window in the bottom wall from x = 910 to
// 2730; then a room drawn over part of them. A fitting whose middle the new
// room holds goes with the room's merge, unless the walls the room keeps or
// builds along its edge run under the whole of it; one whose middle lies on
// the room's edge stays, with the wall under it.
TEST_F(RoomOverFittingsTest, AFittingWhoseMiddleTheNewRoomHoldsGoesAndOneWhoseMiddleItsEdgeCutsStays)
{
    struct Case {
        const char* name;
        CVector2F from, to;
        bool doorStays, windowStays;
        bool splitUnderDoor = false; // a wall from the door's middle splits its wall there first
    } cases[] = {
        {"a room over the door's upper half, its edge through the door's middle",
         {2730, 1365},
         {4550, 4550},
         true,
         true},
        {"a room over the door's upper end only", {2730, 1820}, {4550, 4550}, true, true},
        {"a room over the door's middle", {2730, 910}, {4550, 4550}, false, true},
        {"a room whose corner lands under the window", {1365, 0}, {2730, 1365}, true, true},
        {"a room that only touches the door's wall at its end", {3640, 2730}, {5460, 4550}, true, true},
        {"a room with its edge through the window's middle", {1820, -1365}, {2730, 1365}, true, true},
        {"a room over the lower of two walls joined under the door's middle",
         {2730, 0},
         {4550, 1365},
         true,
         true,
         true},
        {"a room beside two walls joined under the door's middle", {4550, 0}, {5460, 1365}, true, true, true},
        // The room's own wall along its edge runs a few millimetres beside the
        // door's wall, under the door; 12 mm off, it no longer holds the door.
        {"a room over the door's middle, its edge 5 mm beside the door's wall",
         {3635, 910},
         {4550, 4550},
         true,
         true},
        {"a room over the door's middle, its edge 12 mm beside the door's wall",
         {3628, 910},
         {4550, 4550},
         false,
         true},
    };
    // Each case on its own stretch of the site, far from the others.
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("洋室", offset, CVector2F(3640, 2730) + offset);
        DrawRoom("和室", CVector2F(3640, 0) + offset, CVector2F(6370, 2730) + offset);
        if (c.splitUnderDoor)
            DrawWall(CVector2F(3640, 1365) + offset, CVector2F(4550, 1365) + offset);
        CFittingEx* door = AddFitting(CVector2F(3640, 1365) + offset, 90.0, 1023.0);
        CFittingEx* window = AddFitting(CVector2F(1820, 0) + offset, 0.0, 1820.0);
        DrawRoom("洋室", c.from + offset, c.to + offset);
        EXPECT_EQ(door->IsAlive(), c.doorStays);
        EXPECT_EQ(window->IsAlive(), c.windowStays);
        m_plan.GetHistory().Undo();
        EXPECT_TRUE(door->IsAlive() && window->IsAlive()) << "one undo brings them back";
        offset = offset + CVector2F(0, 9100);
    }
}

// A polygon room whose slanting edge cuts a window's wall a little past the
// window's middle, which the room holds, its straight edge a few millimetres
// beside the wall: the piece of the wall outside and the room's own wall
// beside it, joined where the slanting edge cuts, run under the whole window,
// which stays; 12 mm beside, the room's wall no longer holds it up.
TEST_F(RoomOverFittingsTest, APolygonRoomWhoseEdgeRunsBesideAWindowsWallKeepsTheWindowTheWallsStillRunUnder)
{
    struct Case {
        const char* name;
        double edgeAt; // of the room's straight edge beside the wall at y = 3175
        bool windowStays;
    } cases[] = {
        {"the edge 10 mm beside the wall", 3185, true},
        {"the edge 12 mm beside the wall", 3187, false},
    };
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("和室", CVector2F(445, -465) + offset, CVector2F(3175, 3175) + offset);
        CFittingEx* window = AddFitting(CVector2F(1810, 3175) + offset, 0.0, 910.0);
        DrawPolygonRoom("玄関", {CVector2F(0, 2275) + offset, CVector2F(2730, 2275) + offset,
                                 CVector2F(1820.0, c.edgeAt) + offset, CVector2F(0.0, c.edgeAt) + offset});
        EXPECT_EQ(window->IsAlive(), c.windowStays);
        if (c.windowStays) {
            EXPECT_TRUE(FittingsLeftOnNoWall::StandsWhollyOnWalls(m_plan.GetHouse(), *Story(1), *window));
        }
        offset = offset + CVector2F(0, 9100);
    }
}

// A 洋室 and a 和室 side by side with a window in the bottom wall from x = 910
// to 2730; then a room drawn over the window's left part, not its middle.
// The wall under the window stays under the whole of it: where the window's
// wall is in pieces, one starting at the window's end; where the window is
// turned about, so that its ends lie a rounding off the line through the
// room's corner on it; and where a door set over the window has its middle in
// the room, which then keeps the door on that wall too.
TEST_F(RoomOverFittingsTest, AWindowTheRoomReachesOverKeepsAWallUnderTheWholeOfIt)
{
    struct Case {
        const char* name;
        CVector2F from, to;
        std::vector<double> splits = {}; // walls drawn down from the bottom wall first
        double windowAngle = 0.0;
        bool doorOverWindow = false;
    } cases[] = {
        {"a room over a piece of the wall starting at the window's end",
         {455, -910},
         {1365, 910},
         {910, 1365}},
        {"a room over the window's left end, the window turned about", {0, -910}, {1365, 910}, {1365}, 180.0},
        {"a room holding the middle of a door set over the window", {455, -910}, {1600, 910}, {}, 0.0, true},
    };
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("洋室", offset, CVector2F(3640, 2730) + offset);
        DrawRoom("和室", CVector2F(3640, 0) + offset, CVector2F(6370, 2730) + offset);
        for (double x : c.splits)
            DrawWall(CVector2F(x, 0.0) + offset, CVector2F(x, -910.0) + offset);
        std::vector<CFittingEx*> fittings = {AddFitting(CVector2F(1820, 0) + offset, c.windowAngle, 1820.0)};
        if (c.doorOverWindow)
            fittings.push_back(AddFitting(CVector2F(1365, 0) + offset, 0.0, 780.0));
        DrawRoom("洋室", c.from + offset, c.to + offset);
        for (CFittingEx* fitting : fittings) {
            EXPECT_TRUE(fitting->IsAlive());
            EXPECT_TRUE(FittingsLeftOnNoWall::StandsWhollyOnWalls(m_plan.GetHouse(), *Story(1), *fitting));
        }
        offset = offset + CVector2F(0, 9100);
    }
}

// A room whose edge cuts the door's wall a few millimetres short of the
// door's end keeps the door (its middle lies outside), but the wall under the
// door's tip inside the room would be shorter than any wall a drawing keeps:
// the room takes it with the rest of the wall inside, also where the wall
// ends at the door's tip. Where the wall ends a few millimetres outside the
// room, the piece from there to the tip is too short as well, and the room
// does not cut the wall at the tip. Where the door's wall is split a few
// millimetres short of the tip, the two short pieces under the tip inside the
// room are one run long enough to keep. The door still stands on its wall.
TEST_F(RoomOverFittingsTest, AFittingReachingAFewMillimetresIntoTheNewRoomLeavesNoSliverOfWall)
{
    struct Case {
        const char* name;
        CVector2F from, to;
        double wallAcrossAt = 0.0; // where a wall across splits the door's wall first, if anywhere
    } cases[] = {
        {"the door's upper tip 6.5 mm inside", {2730, 1870}, {4550, 4550}},
        {"the door's lower tip 6.5 mm inside", {2730, -1820}, {4550, 860}},
        {"the door's upper tip 10.5 mm inside", {2730, 1866}, {4550, 4550}},
        {"the door's upper tip 6.5 mm inside, its wall ending there", {2730, 1870}, {4550, 4550}, 1876.5},
        {"the door's upper tip 4.5 mm inside, its wall ending 4.5 mm outside", {2730, 1872}, {4550, 4550}, 1867.5},
        {"the door's lower tip 4.5 mm inside, its wall ending 4.5 mm outside", {2730, -1820}, {4550, 858}, 862.5},
        {"the door's upper tip 12.5 mm inside, its wall split 8.5 mm short of the tip",
         {2730, 1864},
         {4550, 4550},
         1868.0},
        {"the door's lower tip 12.5 mm inside, its wall split 8.5 mm short of the tip",
         {2730, -1820},
         {4550, 866},
         862.0},
    };
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("洋室", offset, CVector2F(3640, 2730) + offset);
        DrawRoom("和室", CVector2F(3640, 0) + offset, CVector2F(6370, 2730) + offset);
        if (c.wallAcrossAt > 0.0)
            DrawWall(CVector2F(3640.0, c.wallAcrossAt) + offset, CVector2F(4550.0, c.wallAcrossAt) + offset);
        CFittingEx* door = AddFitting(CVector2F(3640, 1365) + offset, 90.0, 1023.0);
        DrawRoom("洋室", c.from + offset, c.to + offset);
        EXPECT_TRUE(door->IsAlive());
        EXPECT_TRUE(FittingsLeftOnNoWall::StandsWhollyOnWalls(m_plan.GetHouse(), *Story(1), *door));
        for (CWallEx* wall : AliveWalls()) {
            CVector2F start, end;
            wall->GetEndPoints(start, end);
            EXPECT_TRUE(wall->IsValid()) << start.x << "," << start.y << " - " << end.x << "," << end.y;
        }
        offset = offset + CVector2F(0, 9100);
    }
}

// A hall drawn beside another leaves no wall between them, but where a window
// stands partly on that wall: the wall stays under it, and the window stands
// wholly on walls still.
TEST_F(RoomOverFittingsTest, AWallBetweenTwoHallsStaysUnderAWindowStandingPartlyOnIt)
{
    struct Case {
        const char* name;
        double windowMiddle, windowWidth; // along the first hall's right wall
        bool wallBetweenStays;
    } cases[] = {
        {"a window reaching past the end of the edge the halls share", 2850, 700, true},
        {"a window beyond the edge the halls share", 3300, 400, false},
    };
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("廊下", CVector2F(0, 0) + offset, CVector2F(910, 3640) + offset);
        CFittingEx* window = AddFitting(CVector2F(910.0, c.windowMiddle) + offset, 90.0, c.windowWidth);
        DrawRoom("廊下", CVector2F(910, 0) + offset, CVector2F(1820, 2730) + offset);
        EXPECT_TRUE(window->IsAlive());
        EXPECT_TRUE(FittingsLeftOnNoWall::StandsWhollyOnWalls(m_plan.GetHouse(), *Story(1), *window));
        EXPECT_EQ(WallBetween(CVector2F(910, 0) + offset, CVector2F(910, 2730) + offset) != nullptr,
                  c.wallBetweenStays);
        offset = offset + CVector2F(0, 9100);
    }
}

// Walls the new room takes away (its inside, or the walls towards a room it
// opens onto) leave no end of another wall reaching into where they were.
TEST_F(RoomOverFittingsTest, AWallEndLeftReachingIntoAWallTheRoomTookAwayIsDrawnBack)
{
    struct Case {
        const char* name;
        const char* first;
        CVector2F firstFrom, firstTo;
        const char* drawn;
        CVector2F from, to;
    } cases[] = {
        {"a hall drawn against an entrance", "玄関", {0, 0}, {1820, 1820}, "廊下", {0, 1820}, {2730, 2730}},
        {"a hall drawn over an entrance's corner",
         "玄関",
         {0, 0},
         {1820, 1820},
         "廊下",
         {910, 910},
         {2730, 2730}},
        {"a room drawn over another's corner",
         "洋室",
         {0, 0},
         {1820, 1820},
         "洋室",
         {910, 910},
         {2730, 2730}},
    };
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom(c.first, c.firstFrom + offset, c.firstTo + offset);
        DrawRoom(c.drawn, c.from + offset, c.to + offset);
        EXPECT_EQ(WallEndsReachingIntoNothing(AliveWalls()), std::vector<std::string>());
        offset = offset + CVector2F(0, 9100);
    }
}

// The step's own bookkeeping: a wall erased in the open step leaves the end
// that reached into it drawn back, to the face of a wall still there or to
// its end point, through a recorded copy that one undo takes back.
TEST_F(RoomOverFittingsTest, AnEndThatReachedIntoAWallTheStepErasedIsDrawnBackToWhatHoldsItStill)
{
    struct Case {
        const char* name;
        bool wallAcrossStays; // a second wall across the end point stays
        int reachAfter;
    } cases[] = {{"no wall left at the end", false, 0}, {"a wall across still there", true, 50}};
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawWall(CVector2F(0, 0) + offset, CVector2F(0, 1820) + offset);
        if (c.wallAcrossStays)
            DrawWall(CVector2F(-1820, 0) + offset, CVector2F(0, 0) + offset);
        DrawWall(CVector2F(0, 0) + offset, CVector2F(1820, 0) + offset);
        CWallEx* erased = WallBetween(CVector2F(0, 0) + offset, CVector2F(1820, 0) + offset);
        ASSERT_NE(erased, nullptr);
        CWallEx* standing = WallBetween(CVector2F(0, 0) + offset, CVector2F(0, 1820) + offset);
        ASSERT_NE(standing, nullptr);
        standing->m_nStartExtension = 50;
        EraseAndDrawBack(erased);
        CWallEx* after = WallBetween(CVector2F(0, 0) + offset, CVector2F(0, 1820) + offset);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->m_nStartExtension, c.reachAfter);
        EXPECT_EQ(after->m_nEndExtension, standing->m_nEndExtension);
        m_plan.GetHistory().Undo();
        EXPECT_TRUE(standing->IsAlive() && standing->m_nStartExtension == 50) << "one undo gives it back";
        offset = offset + CVector2F(0, 9100);
    }
}

// An end whose tip the step's erased wall held and, beside it, the reach of a
// wall further on in the house, which reached into the erased wall too: that
// reach is drawn back, and so is the end it alone still held, though the
// sweep looks at that end first.
TEST_F(RoomOverFittingsTest, AnEndHeldOnlyByAReachTheSameStepDrawsBackIsDrawnBackToo)
{
    DrawWall({0, 0}, {0, 1820});
    DrawWall({-1820, -100}, {-50, -100});
    DrawWall({-50, -100}, {1820, -100});
    CWallEx* held = WallBetween({0, 0}, {0, 1820});
    CWallEx* holding = WallBetween({-1820, -100}, {-50, -100});
    CWallEx* erased = WallBetween({-50, -100}, {1820, -100});
    ASSERT_NE(held, nullptr);
    ASSERT_NE(holding, nullptr);
    ASSERT_NE(erased, nullptr);
    held->m_nStartExtension = 60;
    held->BuildShape();
    holding->m_nEndExtension = 100;
    holding->BuildShape();
    EraseAndDrawBack(erased);
    EXPECT_EQ(WallEndsReachingIntoNothing(AliveWalls()), std::vector<std::string>());
    CWallEx* heldAfter = WallBetween({0, 0}, {0, 1820});
    ASSERT_NE(heldAfter, nullptr);
    EXPECT_EQ(heldAfter->m_nStartExtension, 0);
}

// A short wall lies in the body of a wall across it, its far end on that
// wall's face, a hair past it as a turned paste leaves it; the wall in line
// beyond that end goes. The end is drawn back to the face, not past it.
TEST_F(RoomOverFittingsTest, AnEndOnTheFaceOfAWallAcrossIsDrawnBackToThatFace)
{
    DrawWall({-1820, 0}, {1820, 0});
    DrawWall({0, 50}, {0, 1820});
    DrawWall({0, 0}, {0, 50});
    CWallEx* erased = WallBetween({0, 50}, {0, 1820});
    CWallEx* piece = WallBetween({0, 0}, {0, 50});
    ASSERT_NE(erased, nullptr);
    ASSERT_NE(piece, nullptr);
    piece->m_nEndExtension = 50;
    piece->BuildShape();
    for (CWallEx* wall : AliveWalls())
        if (wall != erased && wall != piece) {
            wall->Move(CVector2F(0.0, 1e-9));
            wall->BuildShape();
        }
    EraseAndDrawBack(erased);
    CWallEx* after = WallBetween({0, 0}, {0, 50});
    ASSERT_NE(after, nullptr);
    // Within the millimetre a tip on a face may count as.
    EXPECT_LE(after->m_nEndExtension, 1);
}

} // namespace
