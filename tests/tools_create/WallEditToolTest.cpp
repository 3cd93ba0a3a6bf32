#include "CEnvData.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CWallEx.h"
#include "WallEditTestBed.h"
#include "WallOverlaps.h"
#include "WallThickness.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kCut = 33147;
constexpr int kThickness = 33167;
constexpr int kOuterThickness = 33192;

using WallEditToolTest = WallEditTestBed;

// --- the cut-out ---------------------------------------------------------------

TEST_F(WallEditToolTest, ACutInTheMiddleLeavesTwoWallsWithTheRoomsSidesAndOneUndoRestoresTheWall)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    CFittingEx* door = AddFitting({1365, 0}, 0.0, 600.0);
    CFittingEx* window = AddFitting({2730, 0}, 0.0, 600.0);
    const int steps = UndoSteps();

    Cut({910, 0}, {1820, 0});

    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(UndoName(), "壁のくりぬき");
    CWallEx* left = WallBetween({0, 0}, {910, 0});
    CWallEx* right = WallBetween({1820, 0}, {3640, 0});
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(WallBetween({910, 0}, {1820, 0}), nullptr);
    EXPECT_EQ(WallBetween({0, 0}, {3640, 0}), nullptr);
    for (CWallEx* piece : {left, right}) {
        EXPECT_NE(piece->GetRoom1() ? piece->GetRoom1() : piece->GetRoom2(), nullptr);
        EXPECT_TRUE(piece->IsExterior()) << "one side faces out";
        EXPECT_EQ(piece->GetHeightAt(0), kStoryHeight);
    }
    EXPECT_FALSE(door->IsAlive()) << "its anchor lies on the stretch";
    EXPECT_TRUE(window->IsAlive());
    EXPECT_EQ(CurrentToolClass(), "CSelectProc");

    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_NE(WallBetween({0, 0}, {3640, 0}), nullptr);
    EXPECT_EQ(WallBetween({0, 0}, {910, 0}), nullptr);
    EXPECT_TRUE(door->IsAlive());
}

TEST_F(WallEditToolTest, ACutFromEndToEndErasesTheWallAndItsFittingsWithoutPieces)
{
    DrawWall({0, 0}, {3640, 0});
    CFittingEx* door = AddFitting({1820, 0}, 0.0);
    const size_t walls = AliveOfType(kTypeWall).size() + AliveOfType(kTypeFitting).size();
    ASSERT_EQ(walls, 2u);

    Cut({0, 0}, {3640, 0});

    EXPECT_TRUE(AliveWalls().empty());
    EXPECT_FALSE(door->IsAlive());
    EXPECT_EQ(UndoName(), "壁のくりぬき");
    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_EQ(AliveWalls().size(), 1u);
    EXPECT_TRUE(door->IsAlive());
}

TEST_F(WallEditToolTest, ShiftTurnsSnappingOffSoTheCutFollowsTheCursor)
{
    DrawWall({0, 0}, {3640, 0});
    m_view.transform.SnapSwitch = 1;
    m_view.gridStep = 910.0;
    m_view.snapToGrid = true;

    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift);
        KeyboardState::OverrideShiftHeld(shift);
        Cut({1000, 30}, {2000, -30});
        const double cutStart = shift ? 1000 : 910;
        EXPECT_NE(WallBetween({0.0, 0.0}, {cutStart, 0.0}), nullptr);
        ASSERT_TRUE(m_plan.GetHistory().Undo());
    }
}

TEST_F(WallEditToolTest, AFirstClickAwayFromEveryWallOrASecondClickOnTheFirstIsIgnored)
{
    DrawWall({0, 0}, {3640, 0});
    const int steps = UndoSteps();
    Start(kCut);
    Click(1820, 101);
    EXPECT_EQ(m_manager->GetCurrentProc()->GetStep(), 0);

    Click(1820, 99);
    EXPECT_EQ(m_manager->GetCurrentProc()->GetStep(), 1) << "within 100 mm of the wall";
    Click(1820, 40);
    EXPECT_EQ(m_manager->GetCurrentProc()->GetStep(), 1) << "held to the first point";
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(CurrentToolClass(), "CWallProcCut");
}

TEST_F(WallEditToolTest, TheCutFollowsTheWallOfAJointTheCursorMovesAlong)
{
    DrawWall({0, 0}, {3640, 0});
    DrawWall({3640, 0}, {3640, 2730});
    Start(kCut);
    Click(3640, 0);
    Move(3600, 900);
    Click(3630, 1820);

    EXPECT_NE(WallBetween({3640, 1820}, {3640, 2730}), nullptr);
    EXPECT_NE(WallBetween({0, 0}, {3640, 0}), nullptr) << "the other wall of the joint is untouched";
}

TEST_F(WallEditToolTest, AShortWallMerelyNearTheStretchIsNotErasedWithIt)
{
    DrawWall({0, 0}, {3640, 0});
    DrawWall({1500, 20}, {1500, 45});
    Cut({910, 0}, {1820, 0});

    EXPECT_NE(WallBetween({1500, 20}, {1500, 45}), nullptr);
    EXPECT_EQ(AliveWalls().size(), 3u);
}

// A wall drawn a few millimetres beside the cut wall, as after a turn left walls
// off the grid, still runs under a door whose anchor lies on the stretch: the
// door stays on it. One that wall runs under only in part, or that lies 12 mm
// off, goes with the stretch.
TEST_F(WallEditToolTest, ADoorOnTheStretchStaysWhereAWallBesideStillRunsUnderTheWholeOfIt)
{
    struct Case {
        const char* name;
        CVector2F besideFrom, besideTo;
        bool doorStays;
    } cases[] = {
        {"a wall 4 mm beside under the whole door", {0, -4}, {3640, -4}, true},
        {"a wall 12 mm beside under the whole door", {0, -12}, {3640, -12}, false},
        {"a wall 4 mm beside under part of the door", {1000, -4}, {3640, -4}, false},
    };
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawWall(offset, CVector2F(1820, 0) + offset);
        DrawWall(c.besideFrom + offset, c.besideTo + offset);
        CFittingEx* door = AddFitting(CVector2F(910, 0) + offset, 0.0, 600.0);

        Cut(CVector2F(455, 0) + offset, CVector2F(1365, 0) + offset);

        EXPECT_EQ(WallBetween(CVector2F(455, 0) + offset, CVector2F(1365, 0) + offset), nullptr);
        EXPECT_NE(WallBetween(c.besideFrom + offset, c.besideTo + offset), nullptr);
        EXPECT_EQ(door->IsAlive(), c.doorStays);
        ASSERT_TRUE(m_plan.GetHistory().Undo());
        EXPECT_TRUE(door->IsAlive());
        offset = offset + CVector2F(0, 9100);
    }
}

// --- the thickness change ---------------------------------------------------------

TEST_F(WallEditToolTest, TwoWallsOfACornerThickenedTogetherJoinEachOtherInPlace)
{
    DrawWall({0, 0}, {3640, 0});
    DrawWall({3640, 0}, {3640, 2730});
    Select({WallBetween({0, 0}, {3640, 0}), WallBetween({3640, 0}, {3640, 2730})});
    const int steps = UndoSteps();

    Start(kThickness);

    EXPECT_EQ(m_wallDialogs.lastCaption, "壁厚変更");
    EXPECT_EQ(m_wallDialogs.lastCount, 2);
    EXPECT_TRUE(m_wallDialogs.lastAllEqual);
    EXPECT_EQ(m_wallDialogs.lastInner + m_wallDialogs.lastOuter, 100);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(UndoName(), "壁厚変更");
    ASSERT_EQ(AliveWalls().size(), 2u) << "no neighbour copied again";
    CWallEx* bottom = WallBetween({0, 0}, {3640, 0});
    CWallEx* side = WallBetween({3640, 0}, {3640, 2730});
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(bottom->GetThickness(), 200);
    EXPECT_EQ(bottom->m_nStartExtension, 0);
    EXPECT_EQ(bottom->m_nEndExtension, 100);
    EXPECT_EQ(side->m_nStartExtension, 100);
    EXPECT_EQ(side->m_nEndExtension, 0);
    EXPECT_TRUE(m_manager->GetSelection()->IsEmpty());

    ASSERT_TRUE(m_plan.GetHistory().Undo());
    for (CWallEx* wall : AliveWalls())
        EXPECT_EQ(wall->GetThickness(), 100);
}

TEST_F(WallEditToolTest, OneWallOfACornerThickenedAloneReplacesItsNeighbourByAFittedCopy)
{
    struct Case {
        int neighbourCommand;
        int cornerExtension;
    };
    // A hollow neighbour is of another kind: neither joins the other.
    for (Case c : {Case{32775, 100}, Case{33182, 0}}) {
        SCOPED_TRACE(c.neighbourCommand);
        DrawWall({0, 0}, {3640, 0});
        DrawWall({3640, 0}, {3640, 2730}, c.neighbourCommand);
        CWallEx* neighbour = WallBetween({3640, 0}, {3640, 2730});
        const int oldExtension = neighbour->m_nStartExtension;
        Select({WallBetween({0, 0}, {3640, 0})});
        Start(kThickness);

        CWallEx* side = WallBetween({3640, 0}, {3640, 2730});
        CWallEx* bottom = WallBetween({0, 0}, {3640, 0});
        EXPECT_EQ(bottom->GetThickness(), 200);
        EXPECT_EQ(bottom->m_nEndExtension, c.cornerExtension == 0 ? 0 : 50);
        EXPECT_EQ(side->m_nStartExtension, c.cornerExtension == 0 ? oldExtension : c.cornerExtension);
        EXPECT_EQ(side != neighbour, c.cornerExtension != 0) << "only a joined neighbour is replaced";

        ASSERT_TRUE(m_plan.GetHistory().Undo());
        EXPECT_TRUE(neighbour->IsAlive());
        EXPECT_EQ(neighbour->m_nStartExtension, oldExtension);
        EXPECT_EQ(WallBetween({0, 0}, {3640, 0})->GetThickness(), 100);
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
    }
}

// A wall end that reached into the changed wall is drawn back to the thinner
// wall's face, also when the neighbour found at the changed wall's end is
// another wall of the corner.
TEST_F(WallEditToolTest, AWallEndReachingIntoAThinnedWallIsDrawnBackToItsFace)
{
    const std::pair<CVector2F, CVector2F> below = {{3640, -910}, {3640, 0}};
    const std::pair<CVector2F, CVector2F> above = {{3640, 0}, {3640, 910}};
    // The wall across of the same kind, or a balcony's open wall: drawn back
    // all the same, as nothing else holds its end.
    for (const int acrossKind : {0, 2})
        for (const auto& [a, b] : {below, above}) {
            SCOPED_TRACE(testing::Message() << a.y << " kind " << acrossKind);
            // The wall across reaches into the thickened wall as a joined end does.
            DrawWall({3640, 0}, {6370, 0});
            DrawWall(below.first, below.second);
            DrawWall(above.first, above.second);
            m_wallDialogs.thickness = 200;
            Select({WallBetween(a, b)});
            Start(kThickness);
            WallBetween({3640, 0}, {6370, 0})->m_nStartExtension = 100;
            WallBetween({3640, 0}, {6370, 0})->SetWallKind(acrossKind);

            m_wallDialogs.thickness = 100;
            Select({WallBetween(a, b)});
            Start(kThickness);
            EXPECT_EQ(WallBetween({3640, 0}, {6370, 0})->m_nStartExtension, 50);
            ASSERT_TRUE(m_plan.GetHistory().Undo());
            EXPECT_EQ(WallBetween({3640, 0}, {6370, 0})->m_nStartExtension, 100);
            for (CWallEx* wall : AliveWalls())
                wall->SetErased(true);
        }
}

// An end that stops at the old face of a thick wall, short of its centre line,
// and reaches across it to the far face is drawn back to the far face of the
// thinner wall, from either side.
TEST_F(WallEditToolTest, AWallEndStoppingShortOfAThinnedWallsLineReachesItsFarFace)
{
    struct Case {
        std::pair<CVector2F, CVector2F> meeting;
        bool atStart;
    };
    for (const Case& c : {Case{{{1820, 0}, {1820, 2730}}, false}, Case{{{1820, 2830}, {1820, 5460}}, true}}) {
        SCOPED_TRACE(c.meeting.first.y);
        DrawWall({0, 2780}, {3640, 2780});
        DrawWall(c.meeting.first, c.meeting.second);
        m_wallDialogs.thickness = 200;
        Select({WallBetween({0, 2780}, {3640, 2780})});
        Start(kThickness);
        // Through the old body to its far face.
        CWallEx* meeting = WallBetween(c.meeting.first, c.meeting.second);
        (c.atStart ? meeting->m_nStartExtension : meeting->m_nEndExtension) = 150;

        m_wallDialogs.thickness = 100;
        Select({WallBetween({0, 2780}, {3640, 2780})});
        Start(kThickness);
        meeting = WallBetween(c.meeting.first, c.meeting.second);
        EXPECT_EQ(c.atStart ? meeting->m_nStartExtension : meeting->m_nEndExtension, 100);
        for (CWallEx* wall : AliveWalls())
            for (const bool atStart : {true, false})
                EXPECT_FALSE(EndReachesIntoNoWall(m_plan.GetHouse(), *wall->GetStory(), *wall, atStart));
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
    }
}

// A wall meeting a thickened wall's end at a slant reaches into it only as
// far as the thicker body holds its tip: the half thickness along the slant
// would take the tip out past the thickened wall's end, and so would a tip
// let stand a millimetre out across that end, the more so the flatter the slant.
TEST_F(WallEditToolTest, AWallMeetingAThickenedWallsEndAtASlantStaysInsideItsBody)
{
    struct Case {
        const char* name;
        std::pair<CVector2F, CVector2F> thickened; // its end is the joint
        std::pair<CVector2F, CVector2F> meeting;   // its start is the joint
        int thickness;
        int reachBelow;
    } cases[] = {
        {"an oblique wall meets a straight one",
         {{910, 1365}, {3640, 1365}},
         {{3640, 1365}, {2275, 3185}},
         200,
         100},
        {"a straight wall meets a flat oblique one",
         {{5915, 4550}, {5005, 2730}},
         {{5005, 2730}, {6370, 2730}},
         300,
         150},
    };
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::pair<CVector2F, CVector2F> thickened{c.thickened.first + offset,
                                                        c.thickened.second + offset};
        const std::pair<CVector2F, CVector2F> meeting{c.meeting.first + offset, c.meeting.second + offset};
        DrawWall(thickened.first, thickened.second);
        DrawWall(meeting.first, meeting.second);
        WallBetween(thickened.first, thickened.second)->m_nEndExtension = 50;
        WallBetween(meeting.first, meeting.second)->m_nStartExtension = 50;
        m_wallDialogs.thickness = c.thickness;
        Select({WallBetween(thickened.first, thickened.second)});
        Start(kThickness);

        ASSERT_EQ(WallBetween(thickened.first, thickened.second)->GetThickness(), c.thickness);
        const int reach = WallBetween(meeting.first, meeting.second)->m_nStartExtension;
        EXPECT_GT(reach, 50) << "it reaches deeper into the thicker wall";
        EXPECT_LT(reach, c.reachBelow) << "but not past the thicker wall's end";
        EXPECT_EQ(WallEndsReachingIntoNothing(AliveWalls()), std::vector<std::string>());
        for (CWallEx* wall : AliveWalls())
            for (const bool atStart : {true, false})
                EXPECT_FALSE(EndReachesIntoNoWall(m_plan.GetHouse(), *wall->GetStory(), *wall, atStart));
        offset = offset + CVector2F(0, 9100);
    }
}

// A wall thickened where it meets the end of a thick wall lying at a flat
// slant to it reaches into that wall only as far as its body holds the tip:
// the thick wall's half thickness, taken along the thickened wall, would run
// out past the thick wall's end.
TEST_F(WallEditToolTest, AWallThickenedAtAThickSlantingWallsEndReachesNoFurtherThanItsBody)
{
    for (const bool jointAtStart : {true, false}) {
        SCOPED_TRACE(jointAtStart ? "the joint at the start" : "the joint at the end");
        const CVector2F joint = CVector2F(5005, 2730);
        const CVector2F far = CVector2F(6370, 2730);
        DrawWall(CVector2F(5915, 4550), joint);
        jointAtStart ? DrawWall(joint, far) : DrawWall(far, joint);
        CWallEx* slanting = WallBetween(CVector2F(5915, 4550), joint);
        slanting->SetThicknesses(150, 150);
        slanting->m_nEndExtension = 50;
        slanting->BuildShape();
        CWallEx* straight = WallBetween(joint, far);
        CVector2F start, end;
        ASSERT_TRUE(straight->GetEndPoints(start, end));
        ASSERT_EQ(start == joint, jointAtStart);
        (jointAtStart ? straight->m_nStartExtension : straight->m_nEndExtension) = 100;
        straight->BuildShape();
        ASSERT_EQ(WallEndsReachingIntoNothing(AliveWalls()), std::vector<std::string>());

        m_wallDialogs.thickness = 120;
        Select({straight});
        Start(kThickness);
        ASSERT_EQ(WallBetween(joint, far)->GetThickness(), 120);
        EXPECT_EQ(WallEndsReachingIntoNothing(AliveWalls()), std::vector<std::string>());
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
    }
}

// A wall lying along the face of a thick wall, its ends reaching on inside
// that wall's body, is left reaching into no wall when the thick wall gets
// thinner: both its ends are drawn back to what still holds them. One lying
// on the thinner wall's body too keeps its reach. One alongside off both the
// old and the new body, whose ends reached into no wall already, is left as
// it was: drawn back, it could leave another end it held reaching into none.
TEST_F(WallEditToolTest, AWallAlongTheFaceOfAThinnedWallDrawsBackItsEnds)
{
    struct Case {
        double y;
        int reach;
        int thickBefore = 180;
        int thickAfter = 100;
    };
    for (const Case& c :
         {Case{2690, 0}, Case{2740, 40}, Case{2685, 40, 100, 180}, Case{2875, 40, 100, 180}}) {
        SCOPED_TRACE(c.y);
        DrawWall({0, 2780}, {3640, 2780});
        m_wallDialogs.thickness = c.thickBefore;
        Select({WallBetween({0, 2780}, {3640, 2780})});
        Start(kThickness);
        DrawWall(CVector2F(910.0, c.y), CVector2F(2730.0, c.y));
        CWallEx* along = WallBetween(CVector2F(910.0, c.y), CVector2F(2730.0, c.y));
        ASSERT_NE(along, nullptr);
        along->m_nStartExtension = along->m_nEndExtension = 40;
        along->BuildShape();

        m_wallDialogs.thickness = c.thickAfter;
        Select({WallBetween({0, 2780}, {3640, 2780})});
        Start(kThickness);
        along = WallBetween(CVector2F(910.0, c.y), CVector2F(2730.0, c.y));
        ASSERT_NE(along, nullptr);
        EXPECT_EQ(along->m_nStartExtension, c.reach);
        EXPECT_EQ(along->m_nEndExtension, c.reach);
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
    }
}

// A short wall standing out of a thick wall's end, whose free end lay inside
// the thick body, has that end drawn back to the thinner wall's face; one
// still held keeps its reach. A short wall starting off the thick wall's
// line, as a room's wall off the grid may, whose free end the thinner wall
// no longer holds at all, reaches no further than that end. The free end is
// drawn back as well where the end on the line, which a thinner wall running
// on in line kept from being fitted as the thick wall's neighbour, is drawn
// back to the new face.
TEST_F(WallEditToolTest, AShortWallsFreeEndInAThinnedWallIsDrawnBackToItsFace)
{
    struct Case {
        const char* name;
        CVector2F joint, free;
        int thickness;
        int reachBefore;
        int reach;
        int thinnedTo = 180;
        // How far the end on the line reaches across it; the drawn reach if 0.
        int jointReach = 0;
        // A thinner wall drawn on in line past the joint, which the thickened
        // wall then meets there instead of the short wall.
        bool inLineBeyond = false;
    };
    for (const Case& c :
         {Case{"above, out past the new face", {3640, 910}, {3640, 967}, 240, 50, 33},
          Case{"below, out past the new face", {3640, 910}, {3640, 853}, 240, 50, 33},
          Case{"above, held by the new body", {3640, 910}, {3640, 940}, 240, 50, 50},
          Case{"above from off the line, out of the new body", {3640, 927}, {3640, 1041}, 300, 19, 0},
          Case{"below from off the line, out of the new body", {3640, 893}, {3640, 779}, 300, 19, 0},
          Case{"above, pointing at the line from past the old face", {3640, 1150}, {3640, 1100}, 300, 50, 0},
          Case{"below, pointing at the line from past the old face", {3640, 670}, {3640, 720}, 300, 50, 0},
          Case{"above, end in, tip out of a body of 150", {3640, 910}, {3640, 967}, 240, 50, 18, 150},
          Case{"below, end in, tip out of a body of 150", {3640, 910}, {3640, 853}, 240, 50, 18, 150},
          Case{"above, both ends out", {3640, 910}, {3640, 967}, 240, 50, 18, 150, 120},
          Case{"below, both ends out", {3640, 910}, {3640, 853}, 240, 50, 18, 150, 120},
          Case{"above, both out, a wall in line", {3640, 910}, {3640, 967}, 240, 50, 18, 150, 120, true},
          Case{"below, both out, a wall in line", {3640, 910}, {3640, 853}, 240, 50, 18, 150, 120, true},
          Case{"below, crossing the line past the wall's start within its reach", {-40, 2000}, {-40, 860}, 240,
               50, 0, 180, 1},
          Case{"below, crossing the line just short of the wall's start", {10, 2000}, {10, 860}, 240, 50, 40, 180,
               1}}) {
        SCOPED_TRACE(c.name);
        DrawWall({0, 910}, {3640, 910});
        m_wallDialogs.thickness = c.thickness;
        Select({WallBetween({0, 910}, {3640, 910})});
        Start(kThickness);
        // Its body runs on past its start, as a wall's free end reaches.
        CWallEx* thick = WallBetween({0, 910}, {3640, 910});
        thick->m_nStartExtension = 50;
        thick->BuildShape();
        DrawWall(c.joint, c.free);
        if (c.inLineBeyond)
            DrawWall({3640, 910}, {4550, 910});
        CWallEx* shortWall = WallBetween(c.joint, c.free);
        ASSERT_NE(shortWall, nullptr);
        shortWall->m_nEndExtension = c.reachBefore;
        if (c.jointReach)
            shortWall->m_nStartExtension = c.jointReach;
        shortWall->BuildShape();
        ASSERT_FALSE(EndReachesIntoNoWall(m_plan.GetHouse(), *shortWall->GetStory(), *shortWall, false));

        m_wallDialogs.thickness = c.thinnedTo;
        Select({WallBetween({0, 910}, {3640, 910})});
        Start(kThickness);
        shortWall = WallBetween(c.joint, c.free);
        ASSERT_NE(shortWall, nullptr);
        EXPECT_EQ(shortWall->m_nEndExtension, c.reach);
        for (CWallEx* wall : AliveWalls())
            for (const bool atStart : {true, false})
                EXPECT_FALSE(EndReachesIntoNoWall(m_plan.GetHouse(), *wall->GetStory(), *wall, atStart));
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
    }
}

// A wall in line with a thickened wall reaches along it, not across: a short
// thickened wall must not leave it reaching past its far end into no wall.
TEST_F(WallEditToolTest, AWallInLineWithAShortThickenedWallKeepsItsReach)
{
    struct Case {
        std::pair<CVector2F, CVector2F> inLine;
        // The wall across meets the short wall's other end.
        std::pair<CVector2F, CVector2F> across;
    };
    for (const Case& c : {Case{{{0, 0}, {3640, 0}}, {{3690, 0}, {3690, -2730}}},
                          Case{{{3690, 0}, {7280, 0}}, {{3640, 0}, {3640, 2730}}}}) {
        SCOPED_TRACE(c.inLine.first.x);
        const bool endMeets = c.inLine.first.x == 0;
        DrawWall(c.inLine.first, c.inLine.second);
        DrawWall({3640, 0}, {3690, 0});
        DrawWall(c.across.first, c.across.second);
        // As a room's walls reach into each other.
        (endMeets ? WallBetween(c.inLine.first, c.inLine.second)->m_nEndExtension
                  : WallBetween(c.inLine.first, c.inLine.second)->m_nStartExtension) = 50;
        WallBetween(c.across.first, c.across.second)->m_nStartExtension = 50;
        m_wallDialogs.thickness = 240;
        Select({WallBetween({3640, 0}, {3690, 0})});
        Start(kThickness);

        CWallEx* inLine = WallBetween(c.inLine.first, c.inLine.second);
        EXPECT_EQ(endMeets ? inLine->m_nEndExtension : inLine->m_nStartExtension, 50);
        for (CWallEx* wall : AliveWalls())
            for (const bool atStart : {true, false})
                EXPECT_FALSE(EndReachesIntoNoWall(m_plan.GetHouse(), *wall->GetStory(), *wall, atStart));
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
    }
}

// The thickened wall's own end meeting a short thick wall in line keeps its
// reach too: the short wall's half would take it past that wall's far end.
TEST_F(WallEditToolTest, AThickenedWallsEndInLineWithAShortThickWallKeepsItsReach)
{
    DrawWall({0, 0}, {3640, 0});
    DrawWall({3640, 0}, {3690, 0});
    m_wallDialogs.thickness = 120;
    Select({WallBetween({3640, 0}, {3690, 0})});
    Start(kThickness);
    WallBetween({0, 0}, {3640, 0})->m_nEndExtension = 50;
    m_wallDialogs.thickness = 180;
    Select({WallBetween({0, 0}, {3640, 0})});
    Start(kThickness);

    CWallEx* thickened = WallBetween({0, 0}, {3640, 0});
    ASSERT_EQ(thickened->GetThickness(), 180);
    EXPECT_EQ(thickened->m_nEndExtension, 50);
    for (CWallEx* wall : AliveWalls())
        for (const bool atStart : {true, false})
            EXPECT_FALSE(EndReachesIntoNoWall(m_plan.GetHouse(), *wall->GetStory(), *wall, atStart));
}

// A wall's end that meets no wall keeps the reach that holds another wall's
// end lying beyond it: the join would draw it back and leave that end
// reaching into no wall.
TEST_F(WallEditToolTest, AThickenedWallKeepsTheReachThatHoldsAnotherWallsEnd)
{
    DrawWall({0, 0}, {0, 2730});
    DrawWall({0, 2780}, {3640, 2780});
    WallBetween({0, 0}, {0, 2730})->m_nEndExtension = 50;
    WallBetween({0, 2780}, {3640, 2780})->m_nStartExtension = 50;
    m_wallDialogs.thickness = 240;
    Select({WallBetween({0, 0}, {0, 2730})});
    Start(kThickness);

    EXPECT_EQ(WallBetween({0, 0}, {0, 2730})->GetThickness(), 240);
    EXPECT_EQ(WallBetween({0, 0}, {0, 2730})->m_nEndExtension, 50);
    EXPECT_EQ(WallBetween({0, 0}, {0, 2730})->m_nStartExtension, 0) << "a free end reaches nowhere";
    for (CWallEx* wall : AliveWalls())
        for (const bool atStart : {true, false})
            EXPECT_FALSE(EndReachesIntoNoWall(m_plan.GetHouse(), *wall->GetStory(), *wall, atStart));
}

// Ends may hold each other in a chain, each reaching into the next one's
// reach: a wall end the thickening draws back to the thickened wall's face
// leaves the end it held drawn back to it too, not reaching into no wall.
TEST_F(WallEditToolTest, AnEndHeldByAnEndTheThickeningDrewBackIsDrawnBackToo)
{
    DrawWall({-50, 0}, {0, 0});
    DrawWall({0, 0}, {50, 0});
    DrawWall({0, 0}, {0, 455});
    DrawWall({50, 50}, {50, 0});
    DrawWall({50, 100}, {50, 50});
    WallBetween({0, 0}, {0, 455})->m_nStartExtension = 150;
    for (const auto& [start, end] : {std::pair<CVector2F, CVector2F>{{50, 50}, {50, 0}}, {{50, 100}, {50, 50}}})
        WallBetween(start, end)->m_nEndExtension = 150;
    for (CWallEx* wall : AliveWalls())
        wall->BuildShape();
    ASSERT_EQ(WallEndsReachingIntoNothing(AliveWalls()), std::vector<std::string>());
    m_wallDialogs.thickness = 180;
    Select({WallBetween({-50, 0}, {0, 0})});
    Start(kThickness);

    ASSERT_EQ(WallBetween({-50, 0}, {0, 0})->GetThickness(), 180);
    EXPECT_EQ(WallBetween({50, 50}, {50, 0})->m_nEndExtension, 90) << "drawn back to the thickened wall's face";
    EXPECT_EQ(WallEndsReachingIntoNothing(AliveWalls()), std::vector<std::string>());
}

// A wall end already reaching into no wall at a thickened wall's end, on its
// line or a few millimetres off it, is drawn back to what holds it: the
// thicker wall's face lies across its line only along the wall, not past its
// end, so the face's distance would carry the tip further into no wall.
TEST_F(WallEditToolTest, AnEndReachingIntoNoWallAtAThickenedWallsEndIsDrawnBackNotOut)
{
    struct Case {
        const char* name;
        std::pair<CVector2F, CVector2F> thickened;
        std::pair<CVector2F, CVector2F> meeting; // its end is near the thickened wall's end
        int meetingThickness;
        int reach;
        int thickness;
        // A wall whose start is at the joint too, when there is one, reaching as far.
        std::optional<std::pair<CVector2F, CVector2F>> joined;
    } cases[] = {
        {"at a slanting wall's end",
         {{455, 455}, {0, 0}},
         {{910, 0}, {0, 0}},
         180,
         100,
         240,
         std::pair<CVector2F, CVector2F>{{0, 0}, {0, -2730}}},
        {"off the line past a wall's end",
         {{3640, 0}, {0, 0}},
         {{3648, -460}, {3648, -8}},
         100,
         90,
         150,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& thickened = c.thickened;
        const auto& meeting = c.meeting;
        DrawWall(meeting.first, meeting.second);
        if (c.joined) {
            DrawWall(c.joined->first, c.joined->second);
            WallBetween(c.joined->first, c.joined->second)->m_nStartExtension = c.reach;
        }
        DrawWall(thickened.first, thickened.second);
        CWallEx* met = WallBetween(meeting.first, meeting.second);
        met->SetThicknesses(c.meetingThickness / 2, c.meetingThickness / 2);
        met->m_nEndExtension = c.reach;
        met->BuildShape();
        m_wallDialogs.thickness = c.thickness;
        Select({WallBetween(thickened.first, thickened.second)});
        Start(kThickness);

        ASSERT_EQ(WallBetween(thickened.first, thickened.second)->GetThickness(), c.thickness);
        EXPECT_LE(WallBetween(meeting.first, meeting.second)->m_nEndExtension, c.reach);
        EXPECT_EQ(WallEndsReachingIntoNothing(AliveWalls()), std::vector<std::string>());
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
    }
}

TEST_F(WallEditToolTest, ADoorIsRefittedToTheNewFacesAndAFixtureInTheBodyIsPushedOut)
{
    DrawWall({0, 0}, {3640, 0});
    CFittingEx* door = AddFitting({1820, 0}, 0.0);
    // Side 1 of the wall is above it: the fixture touches the old face at y = 50.
    CFixtureEx* cupboard = AddFixture({1820, 350}, 1);
    CFixtureEx* upstairs = AddFixture({1820, 350}, 2);
    CFixtureEx* tatami = AddFixture({600, 350}, 1, 40960);
    CFixtureEx* below = AddFixture({2800, -400}, 1);
    m_plan.GetHistory().BeginStep("test");
    CWallEx* wall = ChangeWallThickness(m_plan, *WallBetween({0, 0}, {3640, 0}), 150, 50, false);
    m_plan.GetHistory().EndStep();

    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GetThickness1(), 150);
    EXPECT_EQ(wall->GetThickness2(), 50);
    EXPECT_FALSE(door->IsAlive());
    ASSERT_EQ(AliveFittings().size(), 1u);
    CFittingEx& refitted = *AliveFittings().front();
    EXPECT_DOUBLE_EQ(refitted.m_dDepth, 200.0);
    EXPECT_EQ(refitted.m_ptReference, CVector2F(0, 50)) << "from the centre line to the middle of the faces";
    EXPECT_EQ(AnchorOf(refitted), CVector2F(1820, 0));

    EXPECT_FALSE(cupboard->IsAlive());
    EXPECT_TRUE(upstairs->IsAlive()) << "another story's fixture stays";
    EXPECT_TRUE(tatami->IsAlive());
    EXPECT_TRUE(below->IsAlive()) << "clear of the thinner side";
    std::vector<CVector2F> anchors;
    for (CFixtureEx* fixture : AliveFixtures())
        anchors.push_back(AnchorOf(*fixture));
    EXPECT_NE(std::find(anchors.begin(), anchors.end(), CVector2F(1820, 450)), anchors.end())
        << "moved out by the 100 mm the face advanced into it";
}

TEST_F(WallEditToolTest, ADoorAsWideAsItsWallIsMeasuredAndOneOutsideTheBodyKeepsItsSize)
{
    DrawWall({0, 0}, {780, 0});
    AddFitting({390, 0}, 0.0);
    // Off the wall's line: the body does not hold it.
    CFittingEx* beside = AddFitting({390, 300}, 0.0);
    CArchiSet related;
    related.SetHouse(&m_plan.GetHouse());
    for (CFittingEx* fitting : AliveFittings())
        related.Add(fitting, 0);
    m_plan.GetHistory().BeginStep("test");
    CWallEx* wall = ChangeWallThickness(m_plan, *AliveWalls().front(), 120, 120, false);
    RefitFittings(m_plan.GetHouse(), m_plan.GetHistory(), related, *wall);
    m_plan.GetHistory().EndStep();

    EXPECT_TRUE(beside->IsAlive());
    EXPECT_DOUBLE_EQ(beside->m_dDepth, 100.0);
    for (CFittingEx* fitting : AliveFittings()) {
        if (fitting != beside) {
            EXPECT_DOUBLE_EQ(fitting->m_dDepth, 240.0) << "its ends lie on the wall's end faces";
        }
    }
}

TEST_F(WallEditToolTest, NoWallSelectedOrACancelledDialogLeavesNoUndoStep)
{
    DrawWall({0, 0}, {3640, 0});
    const int steps = UndoSteps();
    Select({});
    Start(kThickness);
    EXPECT_EQ(m_wallDialogs.thickCalls, 0);

    m_wallDialogs.thickness.reset();
    Select({AliveWalls().front()});
    Start(kThickness);
    EXPECT_EQ(m_wallDialogs.thickCalls, 1);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(AliveWalls().front()->GetThickness(), 100);
}

TEST_F(WallEditToolTest, WallsOfDifferentThicknessesAskWithoutACommonValue)
{
    DrawWall({0, 0}, {3640, 0});
    m_app->SetWallThicknessDefaults(150, 150);
    DrawWall({0, 2000}, {3640, 2000});
    Select({AliveWalls()[0], AliveWalls()[1]});
    Start(kThickness);
    EXPECT_FALSE(m_wallDialogs.lastAllEqual);
    for (CWallEx* wall : AliveWalls())
        EXPECT_EQ(wall->GetThickness(), 200);
}

// --- the outer walls --------------------------------------------------------------

class OuterWallTest : public WallEditToolTest {
protected:
    // Two rooms side by side on the first floor, a veranda below the first,
    // and a room on the second floor.
    void DrawHouse()
    {
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        DrawRoom("洋室", {3640, 0}, {7280, 2730});
        DrawRoom("ベランダ", {0, -1820}, {3640, 0});
        ShowStory(2);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        ShowStory(1);
    }

    CWallEx* WallOnStory(CVector2F a, CVector2F b, int story)
    {
        for (CWallEx* wall : AliveWalls()) {
            CVector2F start, end;
            if (wall->GetStory() == Story(story) && wall->GetEndPoints(start, end) &&
                ((start == a && end == b) || (start == b && end == a)))
                return wall;
        }
        return nullptr;
    }
};

TEST_F(OuterWallTest, ExteriorWallsOfTheFirstFloorChangeAndWallsBetweenRoomsStay)
{
    DrawHouse();
    ShowStory(2);
    const int steps = UndoSteps();
    m_wallDialogs.thickness = 240;
    Start(kOuterThickness);

    EXPECT_EQ(m_wallDialogs.lastCaption, "外壁厚変更");
    EXPECT_EQ(m_wallDialogs.lastCount, 1);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(UndoName(), "外壁厚変更");
    ASSERT_NE(WallOnStory({3640, 0}, {3640, 2730}, 1), nullptr);
    EXPECT_EQ(WallOnStory({3640, 0}, {3640, 2730}, 1)->GetThickness(), 100) << "between two rooms";
    ASSERT_NE(WallOnStory({0, 0}, {3640, 0}, 1), nullptr);
    EXPECT_EQ(WallOnStory({0, 0}, {3640, 0}, 1)->GetThickness(), 240) << "between a room and the veranda";
    CWallEx* outer = WallOnStory({0, 0}, {0, 2730}, 1);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->GetThickness(), 240);
    EXPECT_EQ(outer->m_nStartExtension, 120);
    EXPECT_EQ(outer->m_nEndExtension, 120);
    for (CWallEx* wall : AliveWalls()) {
        if (wall->GetStory() == Story(2)) {
            EXPECT_EQ(wall->GetThickness(), 100) << "the second floor is never changed";
        }
    }

    CEnvData& settings = m_app->GetEnvData();
    EXPECT_EQ(settings.AllWallThickRight, 120);
    EXPECT_EQ(settings.AllWallThickLeft, 120);
    EXPECT_EQ(m_wallDialogs.progressText, "外壁厚変更中です。");
    ASSERT_FALSE(m_wallDialogs.progress.main.empty());
    EXPECT_EQ(m_wallDialogs.progress.main.back(), 100);
    for (int position : m_wallDialogs.progress.second)
        EXPECT_LE(position, 100) << "the wall bar counts walls";

    Start(kOuterThickness);
    EXPECT_EQ(m_wallDialogs.lastInner, 120) << "the confirmed values are offered again";
}

TEST_F(OuterWallTest, AVerandaOnEitherSideOfAWallMakesItAnOuterWall)
{
    // The room lands on side 1 of the shared wall when drawn first, on side 2
    // when the veranda was.
    struct Case {
        const char* where;
        CVector2F verandaFrom, verandaTo, wallFrom, wallTo;
    };
    const Case cases[] = {
        {"below", {0, -1820}, {3640, 0}, {0, 0}, {3640, 0}},
        {"above", {0, 2730}, {3640, 4550}, {0, 2730}, {3640, 2730}},
        {"left", {-1820, 0}, {0, 2730}, {0, 0}, {0, 2730}},
        {"right", {3640, 0}, {5460, 2730}, {3640, 0}, {3640, 2730}},
    };
    for (bool verandaFirst : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.where) + (verandaFirst ? ", veranda drawn first" : ""));
            if (verandaFirst)
                DrawRoom("ベランダ", c.verandaFrom, c.verandaTo);
            DrawRoom("洋室", {0, 0}, {3640, 2730});
            if (!verandaFirst)
                DrawRoom("ベランダ", c.verandaFrom, c.verandaTo);
            if (verandaFirst) {
                // The room's refit makes the wall interior; a wall drawn on its
                // own between the two keeps its exterior flag.
                ASSERT_NE(WallOnStory(c.wallFrom, c.wallTo, 1), nullptr);
                WallOnStory(c.wallFrom, c.wallTo, 1)->SetExterior(true);
            }
            m_wallDialogs.thickness = 240;
            Start(kOuterThickness);
            CWallEx* wall = WallOnStory(c.wallFrom, c.wallTo, 1);
            ASSERT_NE(wall, nullptr);
            EXPECT_EQ(wall->GetThickness(), 240);
            for (CArchiBase* element : AliveOfType(kTypeWall))
                element->SetErased(true);
            for (CArchiBase* element : AliveOfType(kTypeRoom))
                element->SetErased(true);
        }
}

TEST_F(OuterWallTest, APorchKeepsTheWallsOnlyItHas)
{
    // A room turned into a porch after its walls were built: its outer walls
    // face nothing but the porch.
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("洋室", {3640, 0}, {5460, 2730});
    for (CRoomEx* room : AliveRooms()) {
        if (room->GetOutline()->GetMinCorner().x > 3640 - 1)
            room->GetRoomData().Name = "ポーチ";
    }
    m_wallDialogs.thickness = 240;
    Start(kOuterThickness);

    ASSERT_NE(WallOnStory({0, 0}, {0, 2730}, 1), nullptr);
    EXPECT_EQ(WallOnStory({0, 0}, {0, 2730}, 1)->GetThickness(), 240);
    ASSERT_NE(WallOnStory({5460, 0}, {5460, 2730}, 1), nullptr);
    EXPECT_EQ(WallOnStory({5460, 0}, {5460, 2730}, 1)->GetThickness(), 100) << "a wall of the porch alone";
}

TEST_F(OuterWallTest, AnEmptyFirstFloorOrACancelChangesNothingAndLeavesNoStep)
{
    ShowStory(2);
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    const int steps = UndoSteps();
    Start(kOuterThickness);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(m_wallDialogs.progress.opened, 0);

    m_wallDialogs.thickness.reset();
    ShowStory(1);
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    Start(kOuterThickness);
    EXPECT_EQ(UndoSteps(), steps + 1) << "only the room";
}

} // namespace
