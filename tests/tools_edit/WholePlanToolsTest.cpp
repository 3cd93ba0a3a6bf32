#include "CAssist.h"
#include "CAssistFlock.h"
#include "CDrawArc.h"
#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CRoomEx.h"
#include "CStoryEx.h"
#include "EditBench.h"
#include "IToolDialogs.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kWholeMove = 33000;
constexpr int kWholeRotate = 33183;

// Answers the rotate dialog as scripted; nothing scripted is a cancel.
class ScriptedRotateDialog : public IToolDialogs {
public:
    ScriptedRotateDialog() { SetToolDialogs(this); }
    ~ScriptedRotateDialog() override { SetToolDialogs(nullptr); }
    int RunRoomNameDialog(int, int, int, std::string&) override { return -1; }
    bool RunRotateDialog(int& sign, int& degrees) override
    {
        ++runs;
        if (!answer)
            return false;
        sign = answer->first;
        degrees = answer->second;
        return true;
    }
    std::optional<std::pair<int, int>> answer;
    int runs = 0;
};

// A room on the first story, a door, a room on the second story and a
// horizontal auxiliary line across the site.
struct Plan : EditBench {
    Plan()
    {
        room = AddRoom("洋室", 0, 0, 3640, 2730);
        door = AddFitting({910, 0}, 910, 0);
        upstairs =
            AddRoomToPlan(plan, plan.GetHouse().GetStoryList()->FindByNumber(2), "洋室", 0, 0, 1820, 1820);
        Start(32817);
        Click(0, 1820);
        manager.ClearProcs();
    }
    CAssist* Line()
    {
        for (auto& child : *plan.GetHouse().GetChildList())
            if (auto* group = dynamic_cast<CAssistFlock*>(child.get()); group && group->IsAlive())
                for (auto position = group->GetHeadChildPosition(); position;)
                    if (auto* line = dynamic_cast<CAssist*>(group->GetNextChild(position));
                        line && line->IsAlive())
                        return line;
        return nullptr;
    }
    // The extents of the alive rooms, in house order.
    std::vector<std::pair<CVector2F, CVector2F>> RoomBoxes()
    {
        std::vector<std::pair<CVector2F, CVector2F>> boxes;
        for (auto& child : *plan.GetHouse().GetChildList())
            if (child && child->IsAlive() && child->GetType() == kTypeRoom) {
                CVector2F low, high;
                child->GetExtents(low, high);
                boxes.push_back({low, high});
            }
        return boxes;
    }

    CRoomEx* room;
    CFittingEx* door;
    CRoomEx* upstairs;
};

} // namespace

TEST(WholePlanMove, MovesEveryStoryInOneStepAndStretchesTheGuidesAgain)
{
    Plan bench;
    bench.Start(kWholeMove);
    bench.Click(0, 0);
    bench.Send(ToolEvent::MouseMove, 910, 0);
    bench.Click(910, 0);
    EXPECT_EQ(bench.UndoName(), "全体移動");
    EXPECT_FALSE(bench.room->IsAlive());
    EXPECT_FALSE(bench.upstairs->IsAlive());
    auto boxes = bench.RoomBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].first, CVector2F(910, 0));
    EXPECT_EQ(boxes[1].first, CVector2F(910, 0)) << "the second story moves too";
    std::vector<CArchiBase*> doors = bench.Alive(kTypeFitting);
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(PointsOf(*doors[0])[0], CVector2F(1820, 0));
    ASSERT_NE(bench.Line(), nullptr);
    EXPECT_EQ(PointsOf(*bench.Line()), (std::vector<CVector2F>{{0, 1820}, {15000, 1820}}))
        << "shifted, then stretched across the site again";
    EXPECT_NE(bench.plan.GetHouse().FindSketch(), nullptr) << "the options holder stays";

    bench.plan.GetHistory().Undo();
    EXPECT_TRUE(bench.room->IsAlive());
    EXPECT_TRUE(bench.upstairs->IsAlive());
    EXPECT_TRUE(bench.door->IsAlive());
}

TEST(WholePlanRotate, RightNinetyEqualsLeftTwoSeventyAndLeavesTheGuides)
{
    std::vector<std::pair<CVector2F, CVector2F>> results[2];
    const std::pair<int, int> answers[2] = {{-1, 90}, {1, 270}};
    for (int i = 0; i < 2; ++i) {
        Plan bench;
        ScriptedRotateDialog dialog;
        dialog.answer = answers[i];
        CAssist* line = bench.Line();
        bench.Start(kWholeRotate);
        EXPECT_EQ(dialog.runs, 1);
        EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr);
        EXPECT_EQ(bench.UndoName(), "全体回転");
        results[i] = bench.RoomBoxes();
        EXPECT_EQ(bench.Line(), line) << "auxiliary lines are neither turned nor copied";
        std::vector<CArchiBase*> doors = bench.Alive(kTypeFitting);
        ASSERT_EQ(doors.size(), 1u);
        EXPECT_NEAR(static_cast<CFittingEx*>(doors[0])->m_dAngle, 270.0, 1e-9)
            << "the door turns with its wall";
    }
    ASSERT_EQ(results[0].size(), 2u);
    EXPECT_EQ(results[0], results[1]);
}

TEST(WholePlanRotate, ClockwiseAboutTheMiddleOfTheStorysDrawing)
{
    Plan bench;
    ScriptedRotateDialog dialog;
    dialog.answer = {-1, 90};
    bench.Start(kWholeRotate);
    // The story's drawing spans (0, -50)-(3640, 2730), the door reaching below
    // the room; its middle (1820, 1340) snaps to the grid point (1820, 910),
    // and a quarter turn clockwise about it maps (x, y) to (910 + y, 2730 - x).
    auto boxes = bench.RoomBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].first, CVector2F(910, -910));
    EXPECT_EQ(boxes[0].second, CVector2F(3640, 2730));
}

TEST(WholePlanRotate, CancelChangesNothingAndAnEmptyStoryTurnsAboutTheOrigin)
{
    EditBench bench;
    ScriptedRotateDialog dialog;
    bench.Start(kWholeRotate);
    std::string caption;
    EXPECT_FALSE(bench.plan.GetHistory().GetUndoName(caption));

    CStoryData* second = bench.plan.GetHouse().GetStoryList()->FindByNumber(2);
    AddRoomToPlan(bench.plan, second, "洋室", 910, 0, 1820, 910);
    dialog.answer = {1, 90};
    bench.Start(kWholeRotate);
    CVector2F low, high;
    std::vector<CArchiBase*> rooms;
    for (auto& child : *bench.plan.GetHouse().GetChildList())
        if (child && child->IsAlive() && child->GetType() == kTypeRoom)
            rooms.push_back(child.get());
    ASSERT_EQ(rooms.size(), 1u);
    rooms[0]->GetExtents(low, high);
    EXPECT_EQ(low, CVector2F(-910, 910));
    EXPECT_EQ(high, CVector2F(0, 1820));
}

// For each alive fitting, in house order: how many wall ends lie exactly on
// its anchor, and on how many walls it is seated.
std::vector<std::pair<int, int>> FittingsAtWallEnds(EditBench& bench)
{
    std::vector<std::pair<int, int>> found;
    const std::vector<CArchiBase*> walls = bench.Alive(kTypeWall);
    for (CArchiBase* element : bench.Alive(kTypeFitting)) {
        auto* fitting = static_cast<CFittingEx*>(element);
        const CVector2F anchor = PointsOf(*fitting)[0];
        int endsAtAnchor = 0;
        int seatedOn = 0;
        for (CArchiBase* wall : walls) {
            for (const CVector2F& end : PointsOf(*wall))
                endsAtAnchor += end.x == anchor.x && end.y == anchor.y;
            seatedOn += fitting->IsOnWall(wall);
        }
        found.push_back({endsAtAnchor, seatedOn});
    }
    return found;
}

// Windows whose middles sit right on walls' ends, half beside a wall or
// across two walls in line: a turn keeps them on the same walls, neither
// seated on a wall (a hair inside it) nor taken off one. A turn by right
// angles keeps their middles exactly on the ends; any turn keeps the middles
// and the ends together, as both are turned alike.
TEST(WholePlanRotate, TurnsKeepFittingsAnchoredOnWallEndsExactlyThere)
{
    const std::pair<int, int> turns[] = {{-1, 90}, {1, 90},  {1, 180}, {-1, 270}, {1, 270},
                                         {1, 45},  {-1, 30}, {1, 135}, {-1, 331}};
    for (const auto& [sign, degrees] : turns) {
        SCOPED_TRACE(sign * degrees);
        EditBench bench;
        bench.AddWallsAround(0, 0, 3640, 2730);
        bench.AddWall({3640, 2730}, {3640, 4550});
        bench.AddFitting({3640, 0}, 1820, 0);
        bench.AddFitting({3640, 2730}, 1820, 90);
        bench.AddFitting({1365, 2730}, 910, 180);
        const std::vector<std::pair<int, int>> before = FittingsAtWallEnds(bench);
        ASSERT_EQ(before, (std::vector<std::pair<int, int>>{{2, 0}, {3, 0}, {0, 1}}));
        ScriptedRotateDialog dialog;
        dialog.answer = {sign, degrees};
        bench.Start(kWholeRotate);
        ASSERT_EQ(bench.UndoName(), "全体回転");
        EXPECT_EQ(FittingsAtWallEnds(bench), before);
    }
}
