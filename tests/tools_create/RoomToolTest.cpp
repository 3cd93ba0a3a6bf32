#include "CActProcManager.h"
#include "CCeiling.h"
#include "CDrawLine.h"
#include "CFloor.h"
#include "CHatchPattern.h"
#include "CHouseEditor.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CRoomProc.h"
#include "CWallEx.h"
#include "ToolMessages.h"
#include "ToolTestBed.h"
#include "WallOverlaps.h"

#include <algorithm>

namespace {

class RoomToolTest : public ToolTestBed {
protected:
    CRoomProc& Tool() { return dynamic_cast<CRoomProc&>(*m_manager->GetCurrentProc()); }

    static std::vector<CVector2F> Corners(CArchiBase& element) { return element.GetOutline()->Values(); }

    void StartFixed(const std::string& type, int category, int button, double width, double depth)
    {
        SelectRoomType(type);
        m_palette.Press(1, category, button, type, width, depth);
        Start(32774);
    }

    // Every wall is one reading the drawing keeps, and none lies over another.
    void ExpectEveryWallKeptByReading();

    // The next case starts on an empty story.
    void ClearPlan()
    {
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
        for (CRoomEx* room : AliveRooms())
            room->SetErased(true);
    }
};

TEST_F(RoomToolTest, RectangleRoomGetsFourExteriorWallsInOneStep)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});

    ASSERT_EQ(AliveRooms().size(), 1u);
    CRoomEx& room = *AliveRooms().front();
    EXPECT_EQ(room.GetRoomData().Name, "洋室");
    EXPECT_EQ(room.GetStory(), Story(1));
    EXPECT_EQ(Corners(room), (std::vector<CVector2F>{{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}}));
    ASSERT_EQ(AliveWalls().size(), 4u);
    for (CWallEx* wall : AliveWalls()) {
        EXPECT_EQ(wall->GetRoom1(), &room);
        EXPECT_EQ(wall->GetRoom2(), nullptr);
        EXPECT_TRUE(wall->IsExterior());
        EXPECT_TRUE(wall->GetFinish2()->IsExterior());
        EXPECT_EQ(wall->GetFinish2()->GetCode(6, 0), kExteriorOgl);
        EXPECT_EQ(wall->GetHeightAt(0), kStoryHeight);
    }
    EXPECT_EQ(UndoSteps(), 1);
    std::string caption;
    ASSERT_TRUE(m_plan.GetHistory().GetUndoName(caption));
    EXPECT_EQ(caption, "部屋の作成");
    EXPECT_EQ(m_dialogs.calls, 1);
    EXPECT_EQ(m_dialogs.lastInputMode, 2);
    EXPECT_EQ(m_view.overlays % 2, 0);
}

TEST_F(RoomToolTest, NewRoomCarriesFloorAndCeilingOfItsType)
{
    CRoomData& type = *m_app->GetRoomInfo().FindByName("洋室");
    type.SetCode(7, 0, 7001);
    type.SetCode(7, 1, 7002);
    type.SetCode(8, 0, 8001);
    type.SetCode(8, 1, 8002);
    type.SetFloorLevel(150);
    type.SetHeight(2450);
    DrawRoom("洋室", {0, 0}, {3640, 2730});

    ASSERT_EQ(AliveRooms().size(), 1u);
    CRoomEx& room = *AliveRooms().front();
    CFloor* floor = nullptr;
    CCeiling* ceiling = nullptr;
    for (auto& child : *room.GetChildList()) {
        floor = floor ? floor : dynamic_cast<CFloor*>(child.get());
        ceiling = ceiling ? ceiling : dynamic_cast<CCeiling*>(child.get());
    }
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(ceiling, nullptr);
    EXPECT_EQ(floor->GetMaterial(0), 7001);
    EXPECT_EQ(floor->GetMaterial(1), 7002);
    EXPECT_EQ(floor->GetFloorValue(), 150.0);
    EXPECT_EQ(ceiling->GetMaterial(0), 8001);
    EXPECT_EQ(ceiling->GetMaterial(1), 8002);
    EXPECT_EQ(ceiling->GetCeilingHeight(), 2450.0);
    EXPECT_EQ(floor->GetOutline()->GetCount(), 4);
}

TEST_F(RoomToolTest, UndoRemovesTheRoomWithItsWallsAndRedoBringsThemBack)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});

    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_TRUE(AliveRooms().empty());
    EXPECT_TRUE(AliveWalls().empty());

    ASSERT_TRUE(m_plan.GetHistory().Redo());
    EXPECT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(AliveWalls().size(), 4u);
}

TEST_F(RoomToolTest, FixedRoomTurnsAQuarterOnSpaceAndHangsFromTheCursor)
{
    StartFixed("洋室", 0, 4, 2730, 3640);
    EXPECT_EQ(Tool().GetStep(), 2);
    Key(32);
    EXPECT_EQ(Tool().GetRotation(), 90);
    EXPECT_EQ(Tool().GetSecondCorner(), CVector2F(3640, 2730));
    Dispatch(WM_PLOT_ROTATE90);
    Dispatch(WM_PLOT_ROTATE90);
    Key(32);
    EXPECT_EQ(Tool().GetRotation(), 0);
    EXPECT_EQ(Tool().GetSecondCorner(), CVector2F(2730, 3640));

    Key(32);
    Move(500, 500);
    Click(1000, 1000);
    ASSERT_EQ(AliveRooms().size(), 1u);
    CRoomEx& room = *AliveRooms().front();
    EXPECT_EQ(Corners(room),
              (std::vector<CVector2F>{{1000, 1000}, {4640, 1000}, {4640, 3730}, {1000, 3730}}));
    EXPECT_EQ(room.GetAngle(), 90);
    EXPECT_EQ(m_view.overlays % 2, 0);
}

TEST_F(RoomToolTest, SpaceDoesNothingInRectangleInput)
{
    SelectRoomType("洋室");
    m_palette.Press(2, 0, 0, "洋室");
    Start(32774);
    Click(0, 0);
    Move(910, 910);
    Key(32);
    EXPECT_EQ(Tool().GetRotation(), 0);
    EXPECT_EQ(Tool().GetSecondCorner(), CVector2F(910, 910));
}

TEST_F(RoomToolTest, TatamiPresetSnapsTheDragToTheNearerOrientation)
{
    m_manager->SetTatamiPreset(32899); // 3 x 4
    SelectRoomType("和室");
    m_palette.Press(2, 1, 0, "和室");
    Start(32774);
    Click(0, 0);
    Move(-2000, 3000);
    EXPECT_EQ(Tool().GetSecondCorner(), CVector2F(-2730, 3640));
    Move(-3000, 2000);
    EXPECT_EQ(Tool().GetSecondCorner(), CVector2F(-3640, 2730));
    Click(-3000, 2000);

    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(Corners(*AliveRooms().front()),
              (std::vector<CVector2F>{{-3640, 0}, {0, 0}, {0, 2730}, {-3640, 2730}}));
    EXPECT_EQ(m_manager->GetTatamiPreset().width, 0);
}

TEST_F(RoomToolTest, LoftBecomesThreeDottedLinesAndNoRoom)
{
    DrawRoom("ロフト", {0, 0}, {3640, 2730});

    EXPECT_TRUE(AliveRooms().empty());
    EXPECT_TRUE(AliveWalls().empty());
    std::vector<CArchiBase*> lines = AliveOfType(kTypeLine);
    ASSERT_EQ(lines.size(), 1u);
    auto* outline = dynamic_cast<CDrawLine*>(lines.front());
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->GetOutline()->GetCount(), 5);
    std::vector<CDrawLine*> all{outline};
    for (auto& child : *outline->GetChildList())
        if (auto* line = dynamic_cast<CDrawLine*>(child.get()))
            all.push_back(line);
    ASSERT_EQ(all.size(), 3u);
    for (CDrawLine* line : all) {
        EXPECT_EQ(line->Attributes().lineType, 2);
        EXPECT_EQ(line->Attributes().colour, 0x020202u);
        EXPECT_EQ(line->GetName(), "ロフト");
        EXPECT_EQ(line->GetStory(), Story(1));
    }
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(RoomToolTest, WesternRoomBesideAnotherSharesOneInteriorWall)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("洋室", {3640, 0}, {7280, 2730});

    EXPECT_EQ(AliveRooms().size(), 2u);
    EXPECT_EQ(AliveWalls().size(), 7u);
    CWallEx* shared = WallBetween({3640, 0}, {3640, 2730});
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(shared->GetRoom1(), nullptr);
    EXPECT_NE(shared->GetRoom2(), nullptr);
    EXPECT_FALSE(shared->IsExterior());
    EXPECT_FALSE(shared->GetFinish1()->IsExterior());
    EXPECT_FALSE(shared->GetFinish2()->IsExterior());
    EXPECT_EQ(shared->GetHeightAt(0), kStoryHeight);
}

TEST_F(RoomToolTest, VerandaWallsAreLowOpenWallsAndTheHouseWallStays)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("ベランダ", {0, 2730}, {3640, 3640});

    CWallEx* house = WallBetween({0, 2730}, {3640, 2730});
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->GetHeightAt(0), kStoryHeight);
    EXPECT_EQ(house->GetWallKind(), 0);
    for (auto [a, b] : {std::pair{CVector2F(3640, 2730), CVector2F(3640, 3640)},
                        std::pair{CVector2F(3640, 3640), CVector2F(0, 3640)},
                        std::pair{CVector2F(0, 3640), CVector2F(0, 2730)}}) {
        CWallEx* wall = WallBetween(a, b);
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->GetHeightAt(0), 900);
        EXPECT_EQ(wall->GetWallKind(), 2);
        EXPECT_TRUE(wall->GetFinish1()->IsExterior());
        EXPECT_TRUE(wall->GetFinish2()->IsExterior());
    }
}

TEST_F(RoomToolTest, RoomTypeDecidesTheKindOfItsNewWalls)
{
    struct Case {
        std::string type;
        size_t walls;
        int kind;
    };
    double x = 0;
    for (const Case& c : {Case{"ＲＣ躯体", 4, 5}, Case{"ポーチ", 0, 0}, Case{"土地", 0, 0}}) {
        SCOPED_TRACE(c.type);
        size_t before = AliveWalls().size();
        DrawRoom(c.type, {x, 0.0}, {x + 3640, 2730.0});
        EXPECT_EQ(AliveWalls().size() - before, c.walls);
        for (CWallEx* wall : AliveWalls()) {
            CVector2F start, end;
            if (wall->GetEndPoints(start, end) && start.x >= x - 1) {
                EXPECT_EQ(wall->GetWallKind(), c.kind);
            }
        }
        x += 10000;
    }
}

TEST_F(RoomToolTest, EntranceAgainstCorridorLeavesNoWallBetween)
{
    DrawRoom("廊下", {0, 0}, {1820, 910});
    DrawRoom("玄関", {0, 910}, {1820, 2730});

    EXPECT_EQ(AliveRooms().size(), 2u);
    EXPECT_EQ(WallBetween({0, 910}, {1820, 910}), nullptr);
    EXPECT_EQ(AliveWalls().size(), 6u);
}

// A corridor drawn over an entrance that lies inside a larger room opens onto
// the entrance, not onto the larger room: the wall the three share stays.
// Beside the larger room, the wall between corridor and entrance goes.
TEST_F(RoomToolTest, ACorridorKeepsTheWallToARoomAnEntranceLiesInside)
{
    struct Case {
        CVector2F roomCorner;
        bool wallStays;
    };
    for (const Case& c : {Case{{3640, 2730}, true}, Case{{-3640, 2730}, false}}) {
        SCOPED_TRACE(c.wallStays);
        DrawRoom("洋室", {0, 0}, c.roomCorner);
        DrawRoom("玄関", {910, 910}, {1820, 1820});
        DrawRoom("廊下", {0, 0}, {1365, 1365});
        EXPECT_EQ(WallBetween({1365, 910}, {1365, 1365}) != nullptr, c.wallStays);
        ClearPlan();
    }
}

TEST_F(RoomToolTest, ABayWindowOpensOntoTheRoomItIsDrawnAgainst)
{
    struct Case {
        std::string existing;
        bool open;
    };
    // Two of the types a bay window opens onto are not among the shipped ones: the user names them.
    CRoomDataList& types = m_app->GetRoomInfo();
    for (const char* named : {"ＵＢ", "その他"}) {
        auto type = std::make_unique<CRoomData>(*types.FindByName("洋室"));
        type->Name = named;
        types.Add(std::move(type));
    }
    double x = 0;
    for (const Case& c :
         {Case{"洋室", true}, Case{"和室", true}, Case{"台所", true}, Case{"玄関", true}, Case{"収納", true},
          Case{"浴室", true}, Case{"ＵＢ", true}, Case{"洗面所", true}, Case{"トイレ", true},
          Case{"階段", true}, Case{"ベランダ", true}, Case{"廊下", true}, Case{"その他", true},
          Case{"ポーチ", false}, Case{"ＬＤＫ", false}, Case{"押入", false}}) {
        SCOPED_TRACE(c.existing);
        DrawRoom(c.existing, {x, 0.0}, {x + 3640, 2730.0});
        DrawRoom("出窓", {x + 910, 2730.0}, {x + 2730, 3185.0});
        EXPECT_EQ(WallBetween(CVector2F(x + 910, 2730.0), CVector2F(x + 2730, 2730.0)) == nullptr, c.open);
        x += 10000;
    }
}

TEST_F(RoomToolTest, AnIdenticalSecondRoomLeavesThePlanAsItWas)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    std::vector<CRoomEx*> rooms = AliveRooms();
    std::vector<CWallEx*> walls = AliveWalls();

    DrawRoom("洋室", {3640, 2730}, {0, 0});

    EXPECT_EQ(AliveRooms(), rooms);
    EXPECT_EQ(AliveWalls(), walls);
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(RoomToolTest, ThinRectangleMakesNothing)
{
    DrawRoom("洋室", {0.0, 0.0}, {3640.0, 0.05});
    EXPECT_TRUE(AliveRooms().empty());
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(RoomToolTest, EscapeEndsBackspaceStepsBackOrEnds)
{
    SelectRoomType("洋室");
    m_palette.Press(2, 0, 0, "洋室");
    Start(32774);
    Click(0, 0);
    Move(910, 910);
    Key(8);
    EXPECT_EQ(Tool().GetStep(), 0);
    EXPECT_EQ(m_view.overlays % 2, 0);
    Click(0, 0);
    size_t commands = m_view.commands.size();
    Key(27);
    EXPECT_EQ(m_view.commands.size(), commands + 1);
    EXPECT_EQ(m_view.commands.back(), 32805);

    StartFixed("洋室", 0, 4, 2730, 3640);
    Move(0, 0);
    Key(8);
    EXPECT_EQ(m_view.commands.back(), 32805);
    EXPECT_EQ(m_view.overlays % 2, 0);
    EXPECT_TRUE(AliveRooms().empty());
}

TEST_F(RoomToolTest, NoRoomButtonEndsTheToolAtOnce)
{
    m_palette.Press(0, 0, 0, "");
    Start(32774);
    EXPECT_EQ(m_view.commands.back(), 32805);
}

TEST_F(RoomToolTest, CancelledNameDialogMakesNoRoom)
{
    m_dialogs.answers.push_back({-1, ""});
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    EXPECT_TRUE(AliveRooms().empty());
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(m_view.commands.back(), 32805);
}

TEST_F(RoomToolTest, NameChosenInTheDialogBecomesTheRoomType)
{
    m_dialogs.answers.push_back({1, "台所"});
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(AliveRooms().front()->GetRoomData().Name, "台所");
    EXPECT_EQ(m_app->GetRoomInfo().GetDefault()->Name, "台所");
}

TEST_F(RoomToolTest, EventsWhileTheNameDialogIsUpLeaveTheToolAlone)
{
    m_dialogs.whileOpen = [this] {
        EXPECT_TRUE(Tool().IsDialogOpen());
        Move(5000, 5000);
        Key(27);
        Dispatch(WM_PLOT_STEPBACK);
    };
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(Corners(*AliveRooms().front()),
              (std::vector<CVector2F>{{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}}));
}

TEST_F(RoomToolTest, KitchenRectangleGetsFlooringWhenAskedFor)
{
    SelectRoomType("台所");
    m_app->GetRoomInfo().FindByName("台所")->Pattern.Shown = 1;
    DrawRoom("台所", {0, 0}, {3640, 2730});
    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(AliveRooms().front()->GetRoomData().Pattern.Shown, 1);
}

// The settings' flooring display is the "部屋フローリング付きON/OFF" switch.
TEST_F(RoomToolTest, NewRoomsGetFlooringWhileTheFlooringSwitchIsOn)
{
    CHatchPattern flooring = m_app->GetFlooringPattern();
    for (int on : {1, 0}) {
        flooring.SetShown(on);
        m_app->SetFlooringPattern(flooring);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        ASSERT_EQ(AliveRooms().size(), 1u);
        EXPECT_EQ(AliveRooms().front()->GetRoomData().Pattern.Shown, on);
        AliveRooms().front()->SetErased(true);
    }
}

TEST_F(RoomToolTest, RoomOnTheSiteStoryBecomesTheSiteWithoutWalls)
{
    auto site = std::make_unique<CRoomData>(*m_app->GetRoomInfo().FindByName("土地"));
    site->Name = "敷地";
    m_app->GetRoomInfo().Add(std::move(site));
    ShowStory(0);
    DrawRoom("洋室", {0, 0}, {10000, 10000});

    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(AliveRooms().front()->GetRoomData().Name, "敷地");
    EXPECT_EQ(AliveRooms().front()->GetName(), "敷地");
    EXPECT_TRUE(AliveWalls().empty());
}

TEST_F(RoomToolTest, WallDrawnBetweenTwoRoomsIsInteriorOnBothSides)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("洋室", {3640, 0}, {7280, 2730});
    size_t before = AliveWalls().size();
    DrawWall({3640, 0}, {3640, 2730});

    EXPECT_EQ(AliveWalls().size(), before);
    CWallEx* wall = WallBetween({3640, 0}, {3640, 2730});
    ASSERT_NE(wall, nullptr);
    EXPECT_FALSE(wall->IsExterior());
    EXPECT_FALSE(wall->GetFinish1()->IsExterior());
    EXPECT_FALSE(wall->GetFinish2()->IsExterior());
}

} // namespace

namespace {

// Whether some alive wall has a part inside the rectangle's interior.
bool AWallRunsInside(const std::vector<CWallEx*>& walls, CVector2F low, CVector2F high)
{
    for (CWallEx* wall : walls) {
        CVector2F a, b;
        wall->GetEndPoints(a, b);
        const CVector2F middle = (a + b) / 2.0;
        if (middle.x > low.x + 1 && middle.x < high.x - 1 && middle.y > low.y + 1 && middle.y < high.y - 1)
            return true;
    }
    return false;
}

TEST_F(RoomToolTest, WallsARoomOrAWallCrossesOrCoversAreCutSoNoneRunsInsideOrAlongAnother)
{
    struct Case {
        const char* name;
        std::vector<std::pair<CVector2F, CVector2F>> walls;
        bool room; // then a 洋室 from (1820, 0) to (5460, 2730)
    } cases[] = {
        {"a room across a wall that crosses its edges between the wall's ends",
         {{{0, 1365}, {7280, 1365}}},
         true},
        {"a room over a wall that ends inside it", {{{0, 1365}, {3640, 1365}}}, true},
        {"a room along part of a longer wall", {{{1820, -910}, {1820, 3640}}}, true},
        {"a room along a wall running 5 mm past its right corner", {{{1820, 0}, {5465, 0}}}, true},
        {"a room along a wall running 5 mm past its left corner", {{{1815, 0}, {5460, 0}}}, true},
        {"a room along a wall running 5 mm past both corners", {{{1815, 0}, {5465, 0}}}, true},
        {"a wall over a shorter wall along it", {{{0, 0}, {1820, 0}}, {{-910, 0}, {2730, 0}}}, false},
        {"a wall with the same ends as another", {{{0, 0}, {1820, 0}}, {{1820, 0}, {0, 0}}}, false},
        {"a wall over one end of another", {{{0, 0}, {1820, 0}}, {{910, 0}, {2730, 0}}}, false},
    };
    // Each case on its own stretch of the site, far from the others.
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [a, b] : c.walls)
            DrawWall(a + offset, b + offset);
        const CVector2F low = CVector2F(1820, 0) + offset;
        const CVector2F high = CVector2F(5460, 2730) + offset;
        if (c.room) {
            DrawRoom("洋室", low, high);
            EXPECT_FALSE(AWallRunsInside(AliveWalls(), low, high));
        }
        EXPECT_EQ(OverlappingWallStretches(AliveWalls()), std::vector<std::string>());
        offset = offset + CVector2F(0, 9100);
    }
}

// A wall drawn across a room puts a point on the room's edge; a room drawn
// over that one takes the point, so its edge ends in the middle of the wall
// along it. The wall is cut there rather than covered by a new one.
TEST_F(RoomToolTest, ARoomWhoseEdgeEndsInTheMiddleOfAWallAlongItLeavesNoTwoWallsThere)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("和室", {3640, 0}, {6370, 2730});
    DrawRoom("ＬＤＫ", {1820, 1820}, {2730, 4550});
    DrawWall({910, 2275}, {-2730, 2275});
    DrawRoom("台所", {0, 0}, {2730, 2730});
    EXPECT_EQ(OverlappingWallStretches(AliveWalls()), std::vector<std::string>());
}

// A room drawn wholly inside another leaves both as they are: no piece of the
// outer room the size of the new one lies on it as a third room.
TEST_F(RoomToolTest, ARoomDrawnWhollyInsideAnotherLeavesTwoRooms)
{
    struct Case {
        const char* name;
        CVector2F from, to;
        bool notched; // a room drawn into the outer one's corner first leaves it L-shaped
    } cases[] = {
        {"apart from the outer room's sides", {910, 910}, {1820, 1820}, false},
        {"touching the outer room's side", {0, 910}, {1820, 1820}, false},
        {"touching the inner corner of an L-shaped room", {455, 910}, {2275, 2275}, true},
    };
    CVector2F offset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = AliveRooms().size();
        DrawRoom("洋室", offset, CVector2F(3640, 2730) + offset);
        if (c.notched)
            DrawRoom("台所", CVector2F(2275, 0) + offset, CVector2F(5005, 910) + offset);
        const size_t around = AliveRooms().size();
        DrawRoom("収納", c.from + offset, c.to + offset);
        EXPECT_EQ(AliveRooms().size(), around + 1);
        EXPECT_EQ(around, before + (c.notched ? 2 : 1));
        offset = offset + CVector2F(0, 9100);
    }
}

} // namespace

// A room whose corner lies a few millimetres off its neighbour's leaves no
// sliver of wall there, neither built on the short edge beside the corner nor
// cut off the neighbour's wall: reading the drawing would drop it. 10 mm off,
// the short wall is one a drawing keeps.
TEST_F(RoomToolTest, ARoomDrawnAFewMillimetresOffANeighboursCornerLeavesNoSliverOfWall)
{
    for (const double top : {2735.0, 2725.0, 2740.0, 2720.0}) {
        SCOPED_TRACE(top);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        DrawRoom("洋室", {3640, 0}, CVector2F(7280.0, top));
        ExpectEveryWallKeptByReading();
        EXPECT_EQ(AliveRooms().size(), 2u);
        ClearPlan();
    }
}

// A room drawn over a neighbour's edge by a hair, as after the plan was
// turned off its grid, moves that edge onto its own: the neighbour's walls
// across it are cut there, and the hair of them left inside the new room goes
// with it. Reading the drawing would drop such a sliver.
TEST_F(RoomToolTest, ARoomDrawnAHairOverANeighboursEdgeLeavesNoSliverOfItsWalls)
{
    struct Case {
        const char* name;
        double neighbourEdge, newEdge;
    } cases[] = {
        {"neighbour above, new room's top a hair inside it", 909.834, 910.0},
        {"neighbour above, new room's top a hair short of it", 910.166, 910.0},
        {"neighbour below, new room's bottom a hair inside it", 910.166, 910.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool above = std::string(c.name).find("above") != std::string::npos;
        if (above) {
            DrawRoom("洋室", CVector2F(1000.0, c.neighbourEdge), CVector2F(2000.0, 2730.0));
            DrawRoom("和室", CVector2F(0.0, 0.0), CVector2F(3640.0, c.newEdge));
        } else {
            DrawRoom("洋室", CVector2F(1000.0, -1820.0), CVector2F(2000.0, c.neighbourEdge));
            DrawRoom("和室", CVector2F(0.0, c.newEdge), CVector2F(3640.0, 2730.0));
        }
        ExpectEveryWallKeptByReading();
        EXPECT_EQ(AliveRooms().size(), 2u);
        ClearPlan();
    }
}

// A room drawn over all of a room but a square at its corner that a
// neighbour drawn first left: under 10 mm across, the square is too small for
// any wall along its edges and goes; 12 mm across, it stays a room.
TEST_F(RoomToolTest, ARoomDrawnOverAllOfARoomButASpeckAtItsCornerLeavesNoSpeckOfARoom)
{
    for (const double side : {8.5, 12.0}) {
        SCOPED_TRACE(side);
        DrawRoom("台所", {0, 0}, {1820, 1820});
        DrawRoom("洋室", CVector2F(1820.0 - side, 0.0), CVector2F(3640.0, 1820.0 - side));
        DrawRoom("和室", {0, 0}, CVector2F(1820.0 - side, 2730.0));
        EXPECT_EQ(AliveRooms().size(), side < CWallEx::kShortestWall ? 2u : 3u);
        ClearPlan();
    }
}

// A room whose edge runs a few millimetres beside a neighbour's wall, as
// after the plan was turned off its grid, takes that wall, or its piece cut
// where the edge ends, as the wall of the edge: a second wall there would
// double it, and reading the drawing would drop both. 10 mm off, the two
// walls are ones a drawing keeps.
TEST_F(RoomToolTest, ARoomEdgeAFewMillimetresBesideAWallTakesItAsItsWall)
{
    struct Case {
        const char* name;
        CVector2F from, to;
        size_t walls;
    } cases[] = {
        {"5 mm to the right", {3645, 0}, {7280, 2730}, 7},
        {"5 mm to the right and up", {3645, 5}, {7280, 2735}, 7},
        {"7 mm to the left, over the neighbour", {3633, 0}, {7280, 2730}, 7},
        {"10 mm to the right", {3650, 10}, {7280, 2740}, 8},
        // The wall runs on past both ends of the edge: it is cut there, and
        // its middle piece is the wall of both rooms.
        {"5 mm to the right along the middle of the wall", {3645, 910}, {7280, 1820}, 9},
        {"10 mm to the right along the middle of the wall", {3650, 910}, {7280, 1820}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        DrawRoom("和室", c.from, c.to);
        ExpectEveryWallKeptByReading();
        EXPECT_EQ(AliveRooms().size(), 2u);
        EXPECT_EQ(AliveWalls().size(), c.walls);
        ClearPlan();
    }
}

// A room whose edge only a wall a few millimetres beside it closes, that
// wall having the edge's ends, and a room drawn into it across that edge: the
// wall is cut where the new room's edge along it ends, and the piece between
// serves the new room, so that each piece left of the old edge still has a
// wall with its ends and no second wall lies a few millimetres beside. 10 mm
// off, the new room gets a wall of its own and the far wall stays whole.
TEST_F(RoomToolTest, ARoomDrawnIntoAnEdgeAWallBesideClosesCutsThatWallAtItsCorners)
{
    struct Case {
        const char* name;
        double beside;
        CVector2F from, to;
        std::vector<std::pair<long, long>> pieces;
    } cases[] = {
        {"5 mm beside, across the room",
         -5,
         {2275.0, 0.0},
         {2730.0, 910.0},
         {{915, 2275}, {2275, 2730}, {2730, 3645}}},
        {"5 mm beside, into the room",
         -5,
         {2275.0, 0.0},
         {2730.0, 455.0},
         {{915, 2275}, {2275, 2730}, {2730, 3645}}},
        {"5 mm beside, at its end", -5, {2730.0, 0.0}, {3645.0, 455.0}, {{915, 2730}, {2730, 3645}}},
        {"10 mm beside", -10, {2275.0, 0.0}, {2730.0, 455.0}, {{915, 3645}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawWall({915.0, c.beside}, {3645.0, c.beside});
        DrawRoom("洋室", {915, 0}, {3645, 910});
        DrawRoom("台所", c.from, c.to);
        ExpectEveryWallKeptByReading();
        std::vector<std::pair<long, long>> pieces;
        for (CWallEx* wall : AliveWalls()) {
            CVector2F a, b;
            wall->GetEndPoints(a, b);
            if (std::fabs(a.y - c.beside) < 0.5 && std::fabs(b.y - c.beside) < 0.5)
                pieces.emplace_back(std::lround(std::min(a.x, b.x)), std::lround(std::max(a.x, b.x)));
        }
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces, c.pieces);
        ClearPlan();
    }
}

// Walls a few millimetres apart side by side, as after a turn left some off
// the grid, end a wall apart where a room drawn across them cuts them: of the
// two pieces below the room, with the same ends to a reader of the drawing,
// one stays. 10 mm apart, the two are walls a drawing keeps.
TEST_F(RoomToolTest, ARoomCuttingWallsSideBySideLeavesOneOfThePiecesWithTheSameEnds)
{
    struct Case {
        const char* name;
        double apart;
        size_t piecesBelow;
    } cases[] = {
        {"5 mm apart", 5, 1},
        {"8.5 mm apart, the other side", -8.5, 1},
        {"10 mm apart", 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawWall({0, -1820}, {0, 2730});
        DrawWall({c.apart, 455.0}, {c.apart, -1820.0});
        DrawRoom("洋室", {-1820, 0}, {1820, 910});
        ExpectEveryWallKeptByReading();
        size_t piecesBelow = 0;
        for (CWallEx* wall : AliveWalls()) {
            CVector2F start, end;
            wall->GetEndPoints(start, end);
            piecesBelow += std::max(start.y, end.y) <= 0.0 && std::fabs(start.x - end.x) < 1.0;
        }
        EXPECT_EQ(piecesBelow, c.piecesBelow);
        ClearPlan();
    }
}

// The same for walls drawn by hand a few millimetres from another wall's end:
// one in line over its end still takes its place there; one across it, short
// of its end, leaves it whole.
TEST_F(RoomToolTest, AWallDrawnAFewMillimetresFromAnotherWallsEndLeavesNoSliverOfWall)
{
    struct Case {
        CVector2F from;
        CVector2F to;
        // The first wall afterwards.
        CVector2F keptEnd;
    };
    for (const Case& c : {Case{{3635, 0}, {7280, 0}, {3635, 0}}, Case{{3635, 0}, {3635, 2730}, {3640, 0}},
                          Case{{3635, -2730}, {3635, 2730}, {3640, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        DrawWall({0, 0}, {3640, 0});
        DrawWall(c.from, c.to);
        EXPECT_NE(WallBetween({0, 0}, c.keptEnd), nullptr);
        ExpectEveryWallKeptByReading();
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
    }
}

// A slanting wall drawn from a wall a hair short of its corner cuts it there,
// and crosses the room's edge on from the corner a hair away: the stub it
// cuts off and its own first piece have the same ends to a reader, and one
// of them goes. 25 mm short, their ends lie 12.5 mm apart and both are walls
// a drawing keeps; 5 mm short, the wall starts at the corner.
TEST_F(RoomToolTest, AWallStartingAHairShortOfACornerLeavesNoTwoWallsWithTheSameEnds)
{
    for (const double shortOfCorner : {10.0, 5.0, 20.0, 25.0}) {
        SCOPED_TRACE(testing::Message() << shortOfCorner << " mm short of the corner");
        DrawRoom("洋室", {-3640, 10}, {0, 2740});
        DrawRoom("収納", {0, 10}, {2730, 2740});
        DrawWall(CVector2F(0.0, 2740.0 - shortOfCorner), {455, 3640});
        ExpectEveryWallKeptByReading();
        ClearPlan();
    }
}

void RoomToolTest::ExpectEveryWallKeptByReading()
{
    for (CWallEx* wall : AliveWalls()) {
        CVector2F start, end;
        wall->GetEndPoints(start, end);
        EXPECT_TRUE(wall->IsValid()) << start.x << "," << start.y << " - " << end.x << "," << end.y;
    }
    EXPECT_EQ(OverlappingWallStretches(AliveWalls()), std::vector<std::string>());
}
