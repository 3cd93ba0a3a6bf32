/*
 * Drives the polygon room tool with simulated clicks, cursor moves, keys and messages, then checks
 * the rooms, walls and undo steps it leaves. A drawing test first picks a room type and a palette
 * button, then starts the tool, feeds it vertices and usually closes the outline by giving the
 * first vertex again. Other tests run the outline helpers on bare point lists, or rebuild an
 * existing room by calling the tool directly inside an open history step. The plan, palette, view
 * and dialogs are state of the test bed, so whatever one case draws is still there for the next
 * case of the same test unless it is erased.
 */
#include "CActProcManager.h"
#include "CHouseEditor.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CRoomEx.h"
#include "CRoomPolyProc.h"
#include "CWallEx.h"
#include "EditToolRegistry.h"
#include "PolygonInput.h"
#include "ToolMessages.h"
#include "ToolTestBed.h"
#include "WallOverlaps.h"

#include <algorithm>
#include <cmath>

namespace {

// The inner corner is (1820, 1820). Walked in this order the corners enclose a positive signed
// area, the opposite sense to the clockwise test below.
const std::vector<CVector2F> kLShape{{0, 0}, {3640, 0}, {3640, 1820}, {1820, 1820}, {1820, 3640}, {0, 3640}};

class PolygonRoomToolTest : public ToolTestBed {
protected:
    // The cast is to a reference, so it throws when another tool is running instead of handing
    // back a null pointer.
    CRoomPolyProc& Tool() { return dynamic_cast<CRoomPolyProc&>(*m_manager->GetCurrentProc()); }

    // The type and the palette button are set before the start, so the tool finds them in place. A
    // first Press argument of 3 goes with free polygons, 1 with rooms of fixed size.
    void StartFree(const std::string& type)
    {
        SelectRoomType(type);
        m_palette.Press(3, 0, 0, type);
        Start(32868);
    }

    // Leaves the outline open: a caller that wants a room must click the first vertex once more.
    void ClickAll(const std::vector<CVector2F>& points)
    {
        for (const CVector2F& p : points)
            Click(p.x, p.y);
    }
};

TEST_F(PolygonRoomToolTest, LShapeClosedOnTheFirstVertexGivesOneRoomWithSixWalls)
{
    StartFree("洋室");
    ClickAll(kLShape);
    Click(0, 0);

    ASSERT_EQ(AliveRooms().size(), 1u);
    // Compares order and starting point too, so the closing click must not add a seventh vertex.
    EXPECT_EQ(AliveRooms().front()->GetOutline()->Values(), kLShape);
    EXPECT_EQ(AliveWalls().size(), 6u);
    for (CWallEx* wall : AliveWalls())
        EXPECT_EQ(wall->GetRoom1(), AliveRooms().front());
    EXPECT_EQ(m_dialogs.calls, 1);
    EXPECT_EQ(m_dialogs.lastInputMode, 3);
    // Room and walls share a single step, which is why the one undo below must take away both.
    EXPECT_EQ(UndoSteps(), 1);
    // An odd count would mean an overlay drawn without its matching second draw.
    EXPECT_EQ(m_view.overlays % 2, 0);

    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_TRUE(AliveRooms().empty());
    EXPECT_TRUE(AliveWalls().empty());
}

TEST_F(PolygonRoomToolTest, ClockwiseInputStillPutsTheRoomOnTheWallsFirstSide)
{
    StartFree("洋室");
    // The same rectangle as in the Enter test but walked the other way round, which makes its
    // signed area negative. The side the room takes on its walls must not follow the click order.
    ClickAll({{0, 0}, {0, 2730}, {3640, 2730}, {3640, 0}});
    Click(0, 0);
    ASSERT_EQ(AliveRooms().size(), 1u);
    ASSERT_EQ(AliveWalls().size(), 4u);
    for (CWallEx* wall : AliveWalls())
        EXPECT_EQ(wall->GetRoom1(), AliveRooms().front());
}

TEST_F(PolygonRoomToolTest, ClosingWithEnterSkipsTheNameDialog)
{
    StartFree("洋室");
    ClickAll({{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
    // Enter works at the cursor, which the last click left at (0, 2730), so it has to go back to
    // the first vertex before the key can close the outline.
    Move(0, 0);
    Key(13);
    EXPECT_EQ(AliveRooms().size(), 1u);
    // Closing the L-shape by a click asked for the name once; this way of closing must not ask at
    // all.
    EXPECT_EQ(m_dialogs.calls, 0);
}

TEST_F(PolygonRoomToolTest, EnterAddsVerticesSquareToTheLastEdge)
{
    StartFree("洋室");
    Move(0, 0);
    Key(13);
    Move(3000, 200); // nearer horizontal: along x
    Key(13);
    Move(2800, 2000); // after a horizontal edge: vertical
    Key(13);
    // From (0, 0) the cursor is 3000 away in x and 200 in y, so y is held and the vertex is (3000,
    // 0). The next vertex holds x at 3000 and takes just the 2000 from the cursor.
    EXPECT_EQ(Tool().GetVertices(), (std::vector<CVector2F>{{0, 0}, {3000, 0}, {3000, 2000}}));
}

TEST_F(PolygonRoomToolTest, CrossingOutlineIsRefusedWithAMessage)
{
    StartFree("洋室");
    // The first and third edges cross at (1820, 1365), the middle of the rectangle the four points
    // span.
    ClickAll({{0, 0}, {3640, 2730}, {3640, 0}, {0, 2730}});
    Click(0, 0);

    EXPECT_TRUE(AliveRooms().empty());
    // A refused outline must not leave an empty step behind, or the user's next undo would appear
    // to do nothing.
    EXPECT_EQ(UndoSteps(), 0);
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes().front().text, CRoomPolyProc::kCrossingMessage);
}

TEST_F(PolygonRoomToolTest, RepeatedVerticesAreIgnoredAndStepBackDropsTheLast)
{
    StartFree("洋室");
    // The third point lies 0.05 from the second and counts as the same vertex. The fourth returns
    // to the start while there are just two vertices, too few for an outline, so it neither closes
    // nor adds anything.
    ClickAll({{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 0.05}, {0.0, 0.0}, {3640.0, 2730.0}});
    EXPECT_EQ(Tool().GetVertices(), (std::vector<CVector2F>{{0, 0}, {3640, 0}, {3640, 2730}}));
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_EQ(Tool().GetVertices(), (std::vector<CVector2F>{{0, 0}, {3640, 0}}));
    // Two vertices are left here, so two more messages empty the list and bring the tool back to
    // step 0.
    Dispatch(WM_PLOT_STEPBACK);
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_TRUE(Tool().GetVertices().empty());
    EXPECT_EQ(Tool().GetStep(), 0);
    EXPECT_EQ(m_view.overlays % 2, 0);
}

TEST_F(PolygonRoomToolTest, FinishRightAfterTheFirstVertexMakesNothing)
{
    StartFree("洋室");
    Click(0, 0);
    // One vertex encloses nothing, so finishing must end quietly without a room or a history step.
    Dispatch(WM_PLOT_FINISHINPUT);
    EXPECT_TRUE(AliveRooms().empty());
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(PolygonRoomToolTest, FixedLShapeTurnsOnSpaceAndIsPlacedAtTheClick)
{
    SelectRoomType("廊下");
    m_palette.Press(1, 3, 3, "廊下", 2730, 3640);
    Start(32868);
    // With a fixed shape there are no vertices to collect: the whole outline is ready on starting,
    // its first corner repeated at the end, hence seven points for six corners.
    EXPECT_EQ(Tool().GetStep(), 2);
    EXPECT_EQ(Tool().GetVertices(),
              (std::vector<CVector2F>{
                  {0, 0}, {2730, 0}, {2730, 1820}, {1820, 1820}, {1820, 3640}, {0, 3640}, {0, 0}}));
    // Space turns the shape a quarter and keeps it in the positive quadrant: (x, y) becomes (3640
    // - y, x). So (2730, 1820) goes to (1820, 2730), and the inner corner (1820, 1820) stays where
    // it is.
    Key(32);
    EXPECT_EQ(Tool().GetVertices(),
              (std::vector<CVector2F>{
                  {3640, 0}, {3640, 2730}, {1820, 2730}, {1820, 1820}, {0, 1820}, {0, 0}, {3640, 0}}));
    Move(1000, 1000);
    Click(1000, 1000);

    ASSERT_EQ(AliveRooms().size(), 1u);
    CRoomEx& room = *AliveRooms().front();
    // The repeated closing point of the tool's list must not reach the room.
    EXPECT_EQ(room.GetOutline()->GetCount(), 6);
    EXPECT_EQ(room.GetAngle(), 90);
    std::vector<CVector2F> corners = room.GetOutline()->Values();
    // The turned corner (3640, 0) moved by the click. Unturned, the shape would reach no further
    // than x = 3730, so this corner also proves the turn.
    EXPECT_NE(std::find(corners.begin(), corners.end(), CVector2F(4640, 1000)), corners.end());
    EXPECT_NE(std::find(corners.begin(), corners.end(), CVector2F(2820, 2820)), corners.end());
    EXPECT_EQ(m_view.overlays % 2, 0);
}

TEST_F(PolygonRoomToolTest, PolygonKitchenGetsNoFlooring)
{
    // Switched on in the room type first, so that the 0 found on the finished room must come from
    // the tool and not from the type.
    m_app->GetRoomInfo().FindByName("台所")->Pattern.Shown = 1;
    StartFree("台所");
    ClickAll({{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
    Click(0, 0);
    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(AliveRooms().front()->GetRoomData().Pattern.Shown, 0);
}

TEST_F(PolygonRoomToolTest, PolygonLoftIsARoomWithWalls)
{
    StartFree("ロフト");
    ClickAll({{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
    Click(0, 0);
    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(AliveWalls().size(), 4u);
}

// A slanting edge of a new room meets a wall end that reaches deep into a
// thick wall: the end a cut leaves on the edge, or the edge's own end on the
// thick wall's end. It is drawn back until its tip lies in what holds it still,
// measured along its slant, not merely within a millimetre across a face.
TEST_F(PolygonRoomToolTest, AWallEndMeetingASlantingEdgeReachesNoFurtherThanAWallHoldsIt)
{
    struct Case {
        const char* name;
        std::vector<std::pair<CVector2F, CVector2F>> walls;
        std::pair<CVector2F, CVector2F> thick;
        int half;
        // Left as {} its two points are equal, which the loop takes to mean that there is no such
        // wall.
        std::pair<CVector2F, CVector2F> reaching; // its end reaches the thick wall's half
        std::vector<CVector2F> outline;
        int kind = 0; // of the thick wall and the one reaching into it
    } cases[] = {
        {"the edge cuts a balcony's wall reaching through a thick wall's end",
         {},
         {{1870, 1515}, {3235, 1515}},
         150,
         {{1870, 2425}, {1870, 1515}},
         {{1365, 910}, {2730, 910}, {2730, 3185}, {2275, 3185}},
         2},
        {"the edge starts where a thick wall ends on a wall across",
         {{{5005, -1365}, {5005, 1365}}, {{5005, 1365}, {5005, 5005}}},
         {{4095, 1365}, {5005, 1365}},
         120,
         {},
         {{3640, 1365}, {5005, 1365}, {4550, 2275}, {3640, 2275}}},
    };
    // Moves 9100 in y after each case, to keep its walls clear of the ground used before.
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [a, b] : c.walls)
            DrawWall(a + offset, b + offset);
        DrawWall(c.thick.first + offset, c.thick.second + offset);
        CWallEx* thick = WallBetween(c.thick.first + offset, c.thick.second + offset);
        ASSERT_NE(thick, nullptr);
        thick->SetThicknesses(c.half, c.half);
        thick->SetWallKind(c.kind);
        thick->BuildShape();
        if (!(c.reaching.first == c.reaching.second)) {
            DrawWall(c.reaching.first + offset, c.reaching.second + offset);
            CWallEx* reaching = WallBetween(c.reaching.first + offset, c.reaching.second + offset);
            ASSERT_NE(reaching, nullptr);
            // Takes the end from the thick wall's centre line to its far face: in the first case
            // from y = 1515 to 1365. The room's slanting edge later cuts this wall at y = 2172.5.
            reaching->m_nEndExtension = c.half;
            reaching->SetWallKind(c.kind);
            reaching->BuildShape();
        }
        // Checked before the room is drawn too, so that a finding afterwards can be laid to the
        // room.
        ASSERT_EQ(WallEndsReachingIntoNothing(AliveWalls()), std::vector<std::string>());

        const int steps = UndoSteps();
        StartFree("台所");
        for (const CVector2F& corner : c.outline)
            Click(corner.x + offset.x, corner.y + offset.y);
        Click(c.outline.front().x + offset.x, c.outline.front().y + offset.y);
        ASSERT_EQ(UndoSteps(), steps + 1);
        EXPECT_EQ(WallEndsReachingIntoNothing(AliveWalls()), std::vector<std::string>());

        ASSERT_TRUE(m_plan.GetHistory().Undo());
        // The undo takes back the room's step alone; the walls drawn beforehand are erased
        // directly, outside the history.
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
        offset = offset + CVector2F(0, 9100);
    }
}

// A room whose edge only a wall a few millimetres beside it closes, and a
// polygon room drawn into it whose corner alone meets that edge, splitting
// it: the wall is cut across from the corner, so that each part of the old
// edge still has a wall with its ends. 10 mm off, the room has a wall of its
// own and the far wall stays whole.
TEST_F(PolygonRoomToolTest, ACornerSplittingAnEdgeAWallBesideClosesCutsThatWallAcrossFromIt)
{
    struct Case {
        const char* name;
        // The y of the wall. The old room's bottom edge is at y = 0, so -5 puts the wall 5 mm
        // below it.
        double beside;
        std::vector<CVector2F> outline;
        // The x ranges expected of the walls at that y, from left to right.
        std::vector<std::pair<long, long>> pieces;
    } cases[] = {
        {"5 mm beside, an edge across the wall from the corner",
         -5,
         {{2275, 0}, {2730, 455}, {2275, 455}},
         {{915, 2275}, {2275, 3645}}},
        {"5 mm beside, two slanting edges from the corner",
         -5,
         {{2275, 0}, {2730, 910}, {1820, 910}},
         {{915, 2275}, {2275, 3645}}},
        {"10 mm beside", -10, {{2275, 0}, {2730, 455}, {2275, 455}}, {{915, 3645}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawWall({915.0, c.beside}, {3645.0, c.beside});
        // Drawn after the wall, so that the room finds it already lying beside its bottom edge.
        DrawRoom("洋室", {915, 0}, {3645, 910});
        StartFree("台所");
        ClickAll(c.outline);
        Click(c.outline.front().x, c.outline.front().y);
        std::vector<std::pair<long, long>> pieces;
        for (CWallEx* wall : AliveWalls()) {
            CVector2F a, b;
            wall->GetEndPoints(a, b);
            EXPECT_TRUE(wall->IsValid()) << a.x << "," << a.y << " - " << b.x << "," << b.y;
            // Half a millimetre tells the far wall from one on the edge itself, which is 5 or 10
            // mm away. A wall may run either way, so its ends are put in order before they are
            // compared.
            if (std::fabs(a.y - c.beside) < 0.5 && std::fabs(b.y - c.beside) < 0.5)
                pieces.emplace_back(std::lround(std::min(a.x, b.x)), std::lround(std::max(a.x, b.x)));
        }
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(OverlappingWallStretches(AliveWalls()), std::vector<std::string>());
        // The cases share one spot, unlike those of the test above, so both walls and rooms must
        // go before the next one.
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
        for (CRoomEx* room : AliveRooms())
            room->SetErased(true);
    }
}

TEST(PolygonInputTest, CrossingAndCornerCleaning)
{
    // The diagonals meet at (5, 5), inside both edges. In the L-shape below, edges meet just at
    // shared corners, which is no crossing.
    EXPECT_TRUE(HasSelfCrossing({{0, 0}, {10, 10}, {10, 0}, {0, 10}}));
    EXPECT_FALSE(HasSelfCrossing(kLShape));
    // An edge running back over another touches it.
    EXPECT_TRUE(HasSelfCrossing({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 0}, {0, 5}}));
    // Seven points shrink to four: (5, 0) lies on a straight run, (10, 0.05) is too close to its
    // neighbour, and the last point repeats the first.
    EXPECT_EQ(OutlineCorners(
                  {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}, {10.0, 0.05}, {10.0, 10.0}, {0.0, 10.0}, {0.0, 0.0}}),
              (std::vector<CVector2F>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

} // namespace

namespace {

class RoomRebuildTest : public ToolTestBed {
protected:
    // Rebuilds the one room on a new outline, inside a step as the wall move opens it.
    CRoomEx* Rebuild(const std::vector<CVector2F>& outline)
    {
        CRoomEx* old = AliveRooms().front();
        // Created without being started as the current tool; the pointer here owns it until the
        // helper returns.
        std::unique_ptr<CActProc> tool = m_manager->CreateProc(32868);
        auto* rebuilder = dynamic_cast<CRoomPolyProc*>(tool.get());
        EXPECT_NE(rebuilder, nullptr);
        rebuilder->SetVertices(outline);
        CHouseEditor& history = m_plan.GetHistory();
        EXPECT_TRUE(history.BeginStep("壁の移動"));
        EXPECT_TRUE(rebuilder->RebuildRoom(&m_view, m_manager.get(), old));
        // The old room is still alive while the new one is built from it. Its erasing is recorded
        // before the step ends, so one undo brings it back and removes the new room.
        old->SetErased(true);
        history.Record(old, CObjectEntry::kErased);
        history.EndStep();
        return AliveRooms().empty() ? nullptr : AliveRooms().back();
    }
};

TEST_F(RoomRebuildTest, RoomRebuiltOnANewOutlineKeepsItsTypeAndGetsWalls)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    CRoomEx* rebuilt = Rebuild({{0, 0}, {4550, 0}, {4550, 2730}, {0, 2730}});

    ASSERT_EQ(AliveRooms().size(), 1u);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetRoomData().Name, "洋室");
    EXPECT_EQ(rebuilt->GetOutline()->Values(),
              (std::vector<CVector2F>{{0, 0}, {4550, 0}, {4550, 2730}, {0, 2730}}));
    EXPECT_NE(WallBetween({4550, 0}, {4550, 2730}), nullptr);
    ASSERT_TRUE(m_plan.GetHistory().Undo());
    ASSERT_EQ(AliveRooms().size(), 1u);
    // The second corner tells the two outlines apart: x is 3640 in the old one and 4550 in the
    // rebuilt one.
    EXPECT_EQ(AliveRooms().front()->GetOutline()->Values().at(1), CVector2F(3640, 0));
}

TEST_F(RoomRebuildTest, RebuiltConcreteFrameGetsNoNewWalls)
{
    DrawRoom("ＲＣ躯体", {0, 0}, {3640, 2730});
    size_t walls = AliveWalls().size();
    Rebuild({{0, 0}, {4550, 0}, {4550, 2730}, {0, 2730}});
    EXPECT_EQ(WallBetween({4550, 0}, {4550, 2730}), nullptr);
    // Rebuilding may take walls away but must not add to their number.
    EXPECT_LE(AliveWalls().size(), walls);
}

} // namespace

TEST_F(PolygonRoomToolTest, ThePalettesPolygonButtonStartsThePolygonToolForItsRoomType)
{
    RegisterEditTools();
    SelectRoomType("和室");
    m_palette.Press(3, 1, 1, "和室");
    // This is the command the rectangular rooms start with as well; the 3 passed to the palette is
    // what turns it into 32868.
    Start(32774);
    ASSERT_NE(dynamic_cast<CRoomPolyProc*>(m_manager->GetCurrentProc()), nullptr);
    EXPECT_EQ(m_manager->GetCurrentCommand(), 32868);

    // Two clicks do not finish a polygon; closing it on the first vertex does.
    Click(0, 0);
    Click(3640, 0);
    EXPECT_TRUE(AliveRooms().empty());
    ClickAll({{3640, 2730}, {0, 2730}});
    Click(0, 0);
    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(AliveRooms().front()->GetRoomData().Name, "和室");
}
