#include "CRoomEx.h"
#include "CRoomPolyProc.h"
#include "CWallEx.h"
#include "CWallMoveTransformProc.h"
#include "EditToolRegistry.h"
#include "WallEditTestBed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace {

constexpr int kWallMove = 33145;

class WallMoveToolTest : public WallEditTestBed {
protected:
    void SetUp() override
    {
        WallEditTestBed::SetUp();
        RegisterEditTools();
    }

    // Selects the wall between the points and starts the wall move.
    void StartMoving(CVector2F a, CVector2F b)
    {
        CWallEx* wall = WallBetween(a, b);
        ASSERT_NE(wall, nullptr);
        Select({wall});
        Start(kWallMove);
    }

    // The x or y extremes of a room's outline.
    static std::pair<double, double> Span(CRoomEx& room, bool alongX)
    {
        std::vector<double> values;
        for (const CVector2F& p : room.GetOutline()->Values())
            values.push_back(alongX ? p.x : p.y);
        return {*std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end())};
    }

    CRoomEx* RoomAt(CVector2F point)
    {
        for (CRoomEx* room : AliveRooms())
            if (room->GetOutline()->IsPointInside(point, 0.1))
                return room;
        return nullptr;
    }

    // A 3LDK drawn room by room as a user draws it: the LDK and the 和室 below, the
    // hall across, the two 洋室 above it side by side; a door into the hall from
    // every room, one in the wall between the 洋室, windows in the outer walls.
    void DrawThreeLdk()
    {
        DrawRoom("ＬＤＫ", {0, 0}, {4550, 3640});
        DrawRoom("和室", {4550, 0}, {7280, 3640});
        DrawRoom("廊下", {0, 3640}, {7280, 4550});
        DrawRoom("洋室", {0, 4550}, {3640, 7280});
        DrawRoom("洋室", {3640, 4550}, {7280, 7280});
        for (CVector2F door :
             {CVector2F(2275, 3640), CVector2F(5915, 3640), CVector2F(1820, 4550), CVector2F(5460, 4550)})
            AddFitting(door, 0.0);
        AddFitting({3640, 5915}, 90.0);
        for (CVector2F window : {CVector2F(1820, 7280), CVector2F(5915, 7280), CVector2F(2275, 0)})
            AddFitting(window, 0.0, 1690.0);
        AddFitting({0, 5915}, 90.0, 1690.0);
        AddFitting({7280, 1820}, 90.0, 1690.0);
    }

    std::set<CArchiBase*> AliveElements()
    {
        std::set<CArchiBase*> alive;
        for (auto& child : *m_plan.GetHouse().GetChildList())
            if (child->IsAlive())
                alive.insert(child.get());
        return alive;
    }

    // The end points of every fitting to the millimetre: x, y of one end, x, y of the other, in order.
    using Ends = std::array<long, 4>;
    std::multiset<Ends> FittingEnds()
    {
        std::multiset<Ends> ends;
        for (CFittingEx* fitting : AliveFittings()) {
            CVector2F a, b;
            fitting->GetEndPoints(a, b);
            ends.insert(Ordered(a, b));
        }
        return ends;
    }

    static Ends Ordered(CVector2F a, CVector2F b)
    {
        Ends first = {std::lround(a.x), std::lround(a.y)};
        Ends second = {std::lround(b.x), std::lround(b.y)};
        if (second < first)
            std::swap(first, second);
        return {first[0], first[1], second[0], second[1]};
    }

    // The length of the line y = at covered by walls, and whether two of them overlap.
    std::pair<double, bool> HorizontalCover(double at)
    {
        std::vector<std::pair<double, double>> spans;
        for (CWallEx* wall : AliveWalls()) {
            CVector2F a, b;
            if (wall->GetEndPoints(a, b) && std::fabs(a.y - at) < 0.1 && std::fabs(b.y - at) < 0.1)
                spans.emplace_back(std::min(a.x, b.x), std::max(a.x, b.x));
        }
        std::sort(spans.begin(), spans.end());
        double length = 0.0;
        bool overlap = false;
        for (size_t i = 0; i < spans.size(); ++i) {
            length += spans[i].second - spans[i].first;
            overlap = overlap || (i > 0 && spans[i].first < spans[i - 1].second - 0.1);
        }
        return {length, overlap};
    }

    std::vector<std::string> MessageTexts()
    {
        std::vector<std::string> texts;
        for (const auto& box : m_messages.Boxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(WallMoveToolTest, MovingTheWallBetweenTwoRoomsWidensOneMovesItsDoorAndOneUndoRestoresAll)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("洋室", {3640, 0}, {7280, 2730});
    CFittingEx* door = AddFitting({3640, 1365}, 90.0);
    CFittingEx* window = AddFitting({1820, 0}, 0.0);
    const int steps = UndoSteps();

    StartMoving({3640, 0}, {3640, 2730});
    EXPECT_EQ(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(m_manager->GetCurrentProc()->GetStep(), 2);
    EXPECT_EQ(m_document.Pane(1), "移動先の点を指示して下さい。");
    Move(4000, 1500);
    Move(4550, 1200);
    Click(4550, 1200);

    EXPECT_NE(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(UndoName(), "移動");
    ASSERT_EQ(AliveRooms().size(), 2u);
    CRoomEx* wide = RoomAt({1000, 1000});
    CRoomEx* narrow = RoomAt({6000, 1000});
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(Span(*wide, true), std::make_pair(0.0, 4550.0));
    EXPECT_EQ(Span(*narrow, true), std::make_pair(4550.0, 7280.0));
    EXPECT_NE(WallBetween({4550, 0}, {4550, 2730}), nullptr);
    EXPECT_EQ(WallBetween({3640, 0}, {3640, 2730}), nullptr);
    EXPECT_FALSE(door->IsAlive());
    std::vector<CVector2F> anchors;
    for (CFittingEx* fitting : AliveFittings())
        anchors.push_back(AnchorOf(*fitting));
    EXPECT_EQ(anchors.size(), 2u);
    EXPECT_NE(std::find(anchors.begin(), anchors.end(), CVector2F(4550, 1365)), anchors.end());
    EXPECT_NE(std::find(anchors.begin(), anchors.end(), CVector2F(1820, 0)), anchors.end())
        << "a window on a rebuilt wall stays";
    EXPECT_TRUE(m_manager->GetSelection()->IsEmpty());

    ASSERT_TRUE(m_plan.GetHistory().Undo());
    ASSERT_EQ(AliveRooms().size(), 2u);
    EXPECT_EQ(Span(*RoomAt({1000, 1000}), true), std::make_pair(0.0, 3640.0));
    EXPECT_EQ(Span(*RoomAt({6000, 1000}), true), std::make_pair(3640.0, 7280.0));
    EXPECT_TRUE(door->IsAlive());
    EXPECT_TRUE(window->IsAlive());
    EXPECT_NE(WallBetween({3640, 0}, {3640, 2730}), nullptr);
}

TEST_F(WallMoveToolTest, TheOuterWallOfALoneRoomEnlargesOrShrinksIt)
{
    for (double target : {4550.0, 2730.0}) {
        SCOPED_TRACE(target);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        StartMoving({3640, 0}, {3640, 2730});
        Move(target, 500);
        Click(target, 500);
        ASSERT_EQ(AliveRooms().size(), 1u);
        EXPECT_EQ(Span(*AliveRooms().front(), true), std::make_pair(0.0, target));
        EXPECT_NE(WallBetween({target, 0.0}, {target, 2730.0}), nullptr);
        ASSERT_TRUE(m_plan.GetHistory().Undo());
        ASSERT_TRUE(m_plan.GetHistory().Undo());
    }
}

TEST_F(WallMoveToolTest, AnObliqueWallIsRefusedWithAMessageAtTheFirstMouseMove)
{
    DrawWall({0, 0}, {2000, 1500});
    const int steps = UndoSteps();
    StartMoving({0, 0}, {2000, 1500});
    Move(500, 500);

    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"水平／垂直ではありません。\n壁移動処理を中断します。"});
    EXPECT_NE(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(WallMoveToolTest, AClickBeforeAnyMoveIsIgnoredAndAnObliqueWallIsRefusedAtTheClickToo)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    const int steps = UndoSteps();
    StartMoving({3640, 0}, {3640, 2730});
    Dispatch(ToolEvent::LeftDown, 0, {3640, 1000});
    EXPECT_EQ(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(m_manager->GetCurrentProc()->GetStep(), 2);
    EXPECT_EQ(UndoSteps(), steps);
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_NE(CurrentToolClass(), "CWallMoveTransformProc");

    DrawWall({10000, 0}, {12000, 1500});
    StartMoving({10000, 0}, {12000, 1500});
    Dispatch(ToolEvent::LeftDown, 0, {11000, 700});
    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(UndoSteps(), steps + 1) << "only the free wall";
}

TEST_F(WallMoveToolTest, AnOutlineThatWouldCrossItselfIsRefusedAndTheToolStays)
{
    SelectRoomType("洋室");
    m_palette.Press(3, 0, 0, "洋室");
    Start(32868);
    for (CVector2F p : std::vector<CVector2F>{
             {0, 0}, {3640, 0}, {3640, 1820}, {1820, 1820}, {1820, 3640}, {0, 3640}, {0, 0}})
        Click(p.x, p.y);
    ASSERT_EQ(AliveRooms().size(), 1u);
    const int steps = UndoSteps();

    StartMoving({3640, 1820}, {1820, 1820});
    Move(2500, -910);
    Click(2500, -910);

    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"変形できない形状です。"});
    EXPECT_EQ(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(m_manager->GetCurrentProc()->GetStep(), 2);
    EXPECT_EQ(UndoSteps(), steps);

    // Moved up instead, the L's short arm grows.
    Move(2500, 2730);
    Click(2500, 2730);
    EXPECT_EQ(UndoSteps(), steps + 1);
    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(AliveRooms().front()->GetOutline()->Values().size(), 6u);
    EXPECT_NE(WallBetween({3640, 2730}, {1820, 2730}), nullptr);
}

} // namespace

TEST_F(WallMoveToolTest, TheWallBetweenTheTwoRoomsOfAThreeLdkMovesAloneAndEveryFittingStays)
{
    DrawThreeLdk();
    m_wallDialogs.thickness = 300;
    Select({WallBetween({3640, 4550}, {3640, 7280})});
    Start(33167); // the partition made 300 mm thick
    CWallEx* partition = WallBetween({3640, 4550}, {3640, 7280});
    ASSERT_NE(partition, nullptr);
    ASSERT_EQ(partition->GetThickness(), 300);
    const int kind = partition->GetWallKind();
    const auto endsBefore = FittingEnds();
    const std::set<CArchiBase*> before = AliveElements();
    const size_t wallsBefore = AliveWalls().size();

    StartMoving({3640, 4550}, {3640, 7280});
    Move(4000, 6000);
    Move(4550, 6000);
    Click(4550, 6000);

    ASSERT_EQ(UndoName(), "移動");
    CWallEx* moved = WallBetween({4550, 4550}, {4550, 7280});
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetThickness(), 300) << "the moved wall keeps its thickness";
    EXPECT_EQ(moved->GetWallKind(), kind);
    for (CWallEx* wall : AliveWalls()) {
        CVector2F a, b;
        wall->GetEndPoints(a, b);
        for (CVector2F end : {a, b}) {
            EXPECT_FALSE(std::fabs(end.x - 3640) < 0.1 && end.y > 4550.1 && end.y < 7279.9)
                << "a piece of wall left at the old place ends at " << end.y;
        }
        EXPECT_FALSE(std::fabs(a.x - 3640) < 0.1 && std::fabs(b.x - 3640) < 0.1 &&
                     std::max(a.y, b.y) > 4550.1)
            << "a piece of wall left at the old place";
    }
    for (double y : {4550.0, 7280.0})
        EXPECT_EQ(HorizontalCover(y), std::make_pair(7280.0, false)) << "the walls along y = " << y;
    EXPECT_EQ(AliveWalls().size(), wallsBefore + 2) << "the hall and outer walls split at the moved wall";
    for (CWallEx* wall : AliveWalls())
        EXPECT_EQ(wall->GetThickness(), wall == moved ? 300 : 100);

    // Every door and window is still there; the one in the moved wall moved with it.
    auto expected = endsBefore;
    expected.erase(expected.find(Ordered({3640, 5525}, {3640, 6305})));
    expected.insert(Ordered({4550, 5525}, {4550, 6305}));
    EXPECT_EQ(FittingEnds(), expected);
    for (const Ends& ends : FittingEnds())
        EXPECT_FALSE(ends[1] > 4550 && ends[1] == ends[3] && ends[0] < 4550 + 150 && ends[2] > 4550 - 150)
            << "a fitting across the new partition at y = " << ends[1];

    const std::set<CArchiBase*> after = AliveElements();
    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_EQ(AliveElements(), before);
    EXPECT_EQ(FittingEnds(), endsBefore);
    ASSERT_TRUE(m_plan.GetHistory().Redo());
    EXPECT_EQ(AliveElements(), after);
}

TEST_F(WallMoveToolTest, AFittingThePartitionNowRunsThroughGoesAndALoneRoomShrinksWithoutAStub)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("洋室", {3640, 0}, {7280, 2730});
    CFittingEx* inTheWay = AddFitting({4300, 2730}, 0.0);
    CFittingEx* clear = AddFitting({5460, 2730}, 0.0);
    StartMoving({3640, 0}, {3640, 2730});
    Move(4550, 1000);
    Click(4550, 1000);
    EXPECT_FALSE(inTheWay->IsAlive()) << "the moved wall runs through it";
    EXPECT_TRUE(clear->IsAlive());

    // The outer wall of the right room moved in: the walls along it are cut back.
    StartMoving({7280, 0}, {7280, 2730});
    Move(6370, 1000);
    Click(6370, 1000);
    EXPECT_EQ(HorizontalCover(0), std::make_pair(6370.0, false));
    EXPECT_EQ(HorizontalCover(2730), std::make_pair(6370.0, false));
    EXPECT_TRUE(clear->IsAlive());
}
