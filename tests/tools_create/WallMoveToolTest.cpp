#include "CRoomEx.h"
#include "CRoomPolyProc.h"
#include "CWallEx.h"
#include "CWallMoveTransformProc.h"
#include "EditToolRegistry.h"
#include "WallEditTestBed.h"

#include <algorithm>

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
