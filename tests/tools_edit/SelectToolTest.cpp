#include "CFittingEx.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CSelectProc.h"
#include "CWallEx.h"
#include "EditBench.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool holds(const std::vector<CArchiBase*>& elements, CArchiBase* element)
{
    return std::find(elements.begin(), elements.end(), element) != elements.end();
}

// A 4 × 3 ken room with its four walls and a door in the bottom wall.
struct RoomWithDoor : EditBench {
    RoomWithDoor()
    {
        room = AddRoom("洋室", 0, 0, 3640, 2730);
        walls = AddWallsAround(0, 0, 3640, 2730);
        door = AddFitting({1820, 0}, 910, 0);
        Start(32805);
    }
    CSelectProc* Tool() { return dynamic_cast<CSelectProc*>(manager.GetCurrentProc()); }

    CRoomEx* room;
    std::vector<CWallEx*> walls;
    CFittingEx* door;
};

} // namespace

TEST(SelectTool, ClickOnDoorSelectsOnlyTheDoor)
{
    RoomWithDoor bench;
    bench.Click(1820, 0);
    EXPECT_EQ(bench.Selected(), std::vector<CArchiBase*>{bench.door});
}

TEST(SelectTool, ClickOnFloorSelectsRoomWithItsWallsAndFittings)
{
    RoomWithDoor bench;
    bench.Click(1820, 1820);
    std::vector<CArchiBase*> selected = bench.Selected();
    EXPECT_TRUE(holds(selected, bench.room));
    for (CWallEx* wall : bench.walls)
        EXPECT_TRUE(holds(selected, wall));
    EXPECT_TRUE(holds(selected, bench.door));
    EXPECT_EQ(bench.Tool()->GetStep(), 1); // the box is shown
    EXPECT_EQ(bench.Selection().GetClickPick(), 1);
}
