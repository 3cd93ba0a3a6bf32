/*
 * Checks how a wall gets its height, exterior flag and side finishes from the rooms beside it. One
 * pair of tests covers walls already in the plan, where it matters whether a room stood on a side
 * before; the other covers copied walls, which follow different rules for height and exterior
 * bits. Each case builds a new bench, because deriving changes the wall in place.
 */
#include "WallSideRules.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "EditBench.h"

#include <gtest/gtest.h>

namespace {

// A wall drawn upwards at x = 3640 between a room on its left (side 1) and,
// unless erased, a higher room on its right (side 2).
struct WallBetween : EditBench {
    WallBetween()
    {
        left = AddRoom("洋室", 0, 0, 3640, 2730);
        right = AddRoom("和室", 3640, 0, 7280, 2730);
        // The heights differ on purpose: 2700 can only come from this room, 2500 from the story
        // and 1000 from the wall itself, so a result tells its source.
        right->GetRoomData().SetHeight(2700);
        right->GetRoomData().SetCode1(0, 1234);
        wall = AddWall({3640, 0}, {3640, 2730});
        wall->SetHeight(1000);
        Story()->m_nHeight = 2500;
    }
    CRoomEx* left;
    CRoomEx* right;
    CWallEx* wall;
};

} // namespace

TEST(WallSideRules, RoomsOnBothSidesGiveTheirFinishAndTheHigherHeight)
{
    WallBetween bench;
    // Both exterior flags start out set, so the test sees them being cleared.
    bench.wall->GetFinish2()->SetExterior(1);
    bench.wall->SetExterior(true);
    WallSideRules::DeriveFromRooms(*bench.wall, *bench.Story(), nullptr);
    EXPECT_EQ(bench.wall->GetHeightAt(0), 2700);
    EXPECT_FALSE(bench.wall->IsExterior());
    EXPECT_FALSE(bench.wall->GetFinish2()->IsExterior());
    EXPECT_EQ(bench.wall->GetFinish2()->GetCode1(0), 1234);
}

TEST(WallSideRules, AnOpenSideBecomesExteriorWhereARoomStoodBefore)
{
    struct Case {
        bool rightBefore;
        int height;
        bool exterior;
    } cases[] = {{true, 2500, true}, {false, 1000, false}};
    // With a room formerly on side 2, the wall turns exterior and rises from 1000 to the story's
    // 2500; with none before, it keeps 1000 and stays interior.
    for (const Case& c : cases) {
        WallBetween bench;
        bench.right->SetErased(true);
        WallSideRules::RoomsBefore before{false, c.rightBefore};
        WallSideRules::DeriveFromRooms(*bench.wall, *bench.Story(), &before);
        EXPECT_EQ(bench.wall->GetHeightAt(0), c.height);
        EXPECT_EQ(bench.wall->IsExterior(), c.exterior);
        EXPECT_EQ(bench.wall->GetFinish2()->IsExterior() != 0, c.rightBefore);
        if (c.rightBefore) {
            EXPECT_EQ(bench.wall->GetFinish2()->GetCode1(0), bench.Story()->m_nMaterialOgl);
        }
    }
}

TEST(WallSideRules, ACopiedWallKeepsTheExteriorBitItsRoomBringsAndTakesTheHigherRoom)
{
    WallBetween bench;
    // The room's exterior bit reaches the finish on its side, while the wall as a whole stays
    // interior between two rooms.
    bench.right->GetRoomData().SetExterior(1);
    WallSideRules::DeriveCopiedFromRooms(*bench.wall, *bench.Story(), {true, true});
    EXPECT_EQ(bench.wall->GetHeightAt(0), 2700) << "the higher of the two rooms, whichever side it is on";
    EXPECT_FALSE(bench.wall->IsExterior());
    EXPECT_TRUE(bench.wall->GetFinish2()->IsExterior());
    EXPECT_EQ(bench.wall->GetFinish2()->GetCode1(0), 1234);
}

TEST(WallSideRules, ACopiedWallWithAnOpenSideKeepsItsHeightOnlyWhenItWasAnOuterWall)
{
    for (bool outerBefore : {true, false}) {
        WallBetween bench;
        bench.right->SetErased(true);
        // The flag decides the height: an outer wall keeps its 1000, an inner one takes the
        // story's 2500, and both end up exterior.
        bench.wall->SetExterior(outerBefore);
        WallSideRules::DeriveCopiedFromRooms(*bench.wall, *bench.Story(), {true, false});
        EXPECT_EQ(bench.wall->GetHeightAt(0), outerBefore ? 1000 : 2500) << outerBefore;
        EXPECT_TRUE(bench.wall->IsExterior());
    }
}
