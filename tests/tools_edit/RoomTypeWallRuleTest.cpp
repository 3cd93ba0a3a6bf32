/*
 * Checks what happens to the walls around a room when they are refitted to it. Each test lays out
 * rooms and walls on a bench, runs the refit as one history step and then looks at the walls still
 * alive. A refitted wall may be an erased original plus a new copy, so results are read from the
 * alive walls, while the old pointers show what was replaced or kept.
 */
#include "CHouseEditor.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CWallEx.h"
#include "EditBench.h"
#include "RoomTypeWallRule.h"

#include <gtest/gtest.h>

namespace {

struct RuleBench : EditBench {
    void Refit(CRoomEx& room, int delta)
    {
        // The refit records into the open step, so it has to run between BeginStep and EndStep;
        // one Undo then brings back the walls it replaced.
        CHouseEditor& history = plan.GetHistory();
        history.BeginStep("部材ﾌﾟﾛﾊﾟﾃｨの変更");
        RoomTypeWallRule::RefitWalls(plan.GetHouse(), history, room, delta);
        history.EndStep();
    }
    std::vector<CWallEx*> AliveWalls()
    {
        std::vector<CWallEx*> walls;
        for (CArchiBase* element : Alive(kTypeWall))
            walls.push_back(static_cast<CWallEx*>(element));
        return walls;
    }
};

constexpr int kMarker = 77;

} // namespace

TEST(RoomTypeWallRule, WallsOfTheRoomTakeItsFinishAsRecordedCopies)
{
    RuleBench bench;
    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    std::vector<CWallEx*> old = bench.AddWallsAround(0, 0, 3640, 2730);
    // Set after the walls are placed, so that the refit has to carry the marker into their finish.
    room->GetRoomData().SetDimension1(kMarker);

    bench.Refit(*room, 0);

    for (CWallEx* wall : old)
        EXPECT_TRUE(wall->IsErased());
    std::vector<CWallEx*> walls = bench.AliveWalls();
    ASSERT_EQ(walls.size(), 4u);
    for (CWallEx* wall : walls) {
        EXPECT_EQ(wall->GetFinish1()->GetDimension1(), kMarker);
        EXPECT_EQ(wall->GetHeightAt(0), 2400) << "only verandas and balconies move";
    }
    ASSERT_TRUE(bench.plan.GetHistory().Undo());
    EXPECT_EQ(bench.AliveWalls().size(), 4u);
    for (CWallEx* wall : old)
        EXPECT_TRUE(wall->IsAlive());
}

TEST(RoomTypeWallRule, AVerandaMovesItsFreeWallsAndLeavesTheHouseWall)
{
    RuleBench bench;
    bench.AddRoom("洋室", 0, 0, 3640, 2730);
    CRoomEx* veranda = bench.AddRoom("ベランダ", 3640, 0, 5460, 2730);
    // The house wall between them runs upwards: the room on its side 1, the veranda on side 2.
    CWallEx* shared = bench.AddWall({3640, 0}, {3640, 2730});
    bench.AddWall({3640, 0}, {5460, 0});
    bench.AddWall({5460, 0}, {5460, 2730});
    bench.AddWall({5460, 2730}, {3640, 2730});

    bench.Refit(*veranda, 300);

    EXPECT_TRUE(shared->IsAlive()) << "a wall with a room beyond keeps its side";
    int raised = 0;
    // A raised wall stands at 2400 + 300 = 2700 at both ends.
    for (CWallEx* wall : bench.AliveWalls())
        if (wall != shared && wall->GetHeightAt(0) == 2700 && wall->GetHeightAt(1) == 2700)
            ++raised;
    EXPECT_EQ(raised, 3);
}
