/*
 * Checks what deletion, undo and redo do to a plan of rooms, walls, fittings and fixtures. Each
 * test builds its plan on an EditBench, fills the selection by a click or directly, and starts
 * commands by number: 32805 followed by a click picks a room, 32809 deletes the selection, 57643
 * undoes and 57644 redoes. Erased elements stay readable through the pointers taken while
 * building, so the tests ask those same pointers whether they are erased or alive again.
 */
#include "CFittingEx.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CRedoProc.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CWallEx.h"
#include "EditBench.h"
#include "UndoMenuText.h"

#include <gtest/gtest.h>

namespace {

// Two adjoining rooms with their walls; the wall between them drawn upwards
// (the left room on side 1).
struct Neighbours : EditBench {
    // The order of the corners fixes the meaning of the indices in outer: walls 1, 2 and 3 bound
    // only the right room, walls 4, 5 and 0 only the left one. The wall at x = 3640 is kept apart
    // in shared, because both rooms use it.
    explicit Neighbours(const char* rightType = "洋室")
    {
        left = AddRoom("洋室", 0, 0, 3640, 2730);
        right = AddRoom(rightType, 3640, 0, 7280, 2730);
        const CVector2F corners[] = {{0, 0}, {3640, 0}, {7280, 0}, {7280, 2730}, {3640, 2730}, {0, 2730}};
        for (int i = 0; i < 6; ++i)
            outer.push_back(AddWall(corners[i], corners[(i + 1) % 6]));
        shared = AddWall({3640, 0}, {3640, 2730});
    }
    // Finds the wall that deletion puts in place of the shared one, by its exact end points in the
    // drawn order. The original is skipped, so a result is always a different element; null means
    // no such wall stands, which callers must check before using it.
    CWallEx* SharedCopy()
    {
        for (CArchiBase* element : Alive(kTypeWall))
            if (element != shared && PointsOf(*element)[0] == CVector2F(3640, 0) &&
                PointsOf(*element)[1] == CVector2F(3640, 2730))
                return static_cast<CWallEx*>(element);
        return nullptr;
    }

    CRoomEx* left;
    CRoomEx* right;
    std::vector<CWallEx*> outer;
    CWallEx* shared;
};

// A 600 mm square fixture standing at the point, outside any undo step.
CArchiBase* AddFixture(EditBench& bench, CVector2F at)
{
    auto fixture = std::make_unique<CFixtureEx>();
    fixture->SetSinglePoint(&at);
    fixture->m_dWidth = fixture->m_dDepth = 600.0;
    fixture->SetStory(bench.Story());
    fixture->BuildShape();
    return bench.plan.GetHouse().AddChild(std::move(fixture));
}

} // namespace

TEST(DeleteTool, DeletingOneOfTwoRoomsKeepsTheSharedWallAsOuterWall)
{
    Neighbours bench;
    bench.Start(32805);
    // x = 5460 is the middle of the right room, which runs from 3640 to 7280, so the click cannot
    // touch the shared wall.
    bench.Click(5460, 1820);
    bench.Start(32809);
    EXPECT_EQ(bench.UndoName(), "部材の削除");
    EXPECT_TRUE(bench.right->IsErased());
    EXPECT_TRUE(bench.left->IsAlive());
    EXPECT_TRUE(bench.shared->IsErased());
    for (int i : {1, 2, 3})
        EXPECT_TRUE(bench.outer[i]->IsErased()) << "a wall only the deleted room had";
    for (int i : {0, 4, 5})
        EXPECT_TRUE(bench.outer[i]->IsAlive());

    CWallEx* kept = bench.SharedCopy();
    ASSERT_NE(kept, nullptr);
    // The wall is drawn upwards with the left room on side 1, so side 2 faced the deleted room and
    // now faces outdoors.
    EXPECT_TRUE(kept->GetFinish2()->IsExterior());
    EXPECT_EQ(kept->GetHeightAt(0), 2400);
    EXPECT_EQ(kept->GetWallKind(), CWallEx::kOrdinary);
    EXPECT_TRUE(bench.Selected().empty());

    // A single undo has to bring back the room and the original wall and also erase the
    // replacement, which shows that all of it was recorded in one step.
    bench.Start(57643);
    EXPECT_TRUE(bench.right->IsAlive());
    EXPECT_TRUE(bench.shared->IsAlive());
    EXPECT_TRUE(kept->IsErased());
}

TEST(DeleteTool, SharedWallBesideAVerandaBecomesALowWaistWall)
{
    Neighbours bench("ベランダ");
    bench.Start(32805);
    bench.Click(1820, 1820); // the left room goes, the veranda stays
    bench.Start(32809);
    CWallEx* kept = bench.SharedCopy();
    ASSERT_NE(kept, nullptr);
    // Here the room on side 1 is the one deleted, so the exterior finish is expected on side 1,
    // opposite to the test above.
    EXPECT_TRUE(kept->GetFinish1()->IsExterior());
    // The bench builds walls 2400 high, so 900 can only come from the replacement made for the
    // veranda.
    EXPECT_EQ(kept->GetHeightAt(0), 900);
    EXPECT_EQ(kept->GetWallKind(), CWallEx::kWaist);
}

// A 洋室 with a lower room beside it along half its right side, that side in
// two walls; a window over their joint, its middle on the upper wall. The
// window runs along the lower room's edge too, but deleting that room keeps
// the walls under it, and so the window.
TEST(DeleteTool, ARoomGoesWithoutAWindowOfTheRoomBesideRunningAlongItsEdge)
{
    EditBench bench;
    bench.AddRoom("洋室", 0, 0, 3640, 2730);
    CRoomEx* lower = bench.AddRoom("洋室", 3640, 0, 7280, 1365);
    const CVector2F corners[] = {{0, 0},       {3640, 0},    {7280, 0}, {7280, 1365},
                                 {3640, 1365}, {3640, 2730}, {0, 2730}};
    for (size_t i = 0; i < std::size(corners); ++i)
        bench.AddWall(corners[i], corners[(i + 1) % std::size(corners)]);
    bench.AddWall({3640, 0}, {3640, 1365});
    // Turned by 90 degrees and 1820 wide, the window covers y from 910 to 2730. The walls meet at
    // 1365, so it overlaps the lower room's edge from 910 to 1365 while its middle, 1820, lies on
    // the upper wall.
    CFittingEx* window = bench.AddFitting({3640, 1820}, 1820, 90);
    bench.Start(32805);
    bench.Click(5460, 682);
    bench.Start(32809);
    EXPECT_TRUE(lower->IsErased());
    EXPECT_TRUE(window->IsAlive());
}

TEST(DeleteTool, EmptySelectionOpensNoStep)
{
    EditBench bench;
    bench.AddRoom("洋室", 0, 0, 910, 910);
    // Adding the room has already left a step in the history, so the name is compared with this
    // earlier value and not with an empty one.
    std::string before = bench.UndoName();
    bench.Start(32809);
    EXPECT_EQ(bench.UndoName(), before);
}

TEST(UndoRedo, MenuTextsAndEnableStatesFollowTheHistory)
{
    EditBench bench;
    std::string text;
    // The return value is the enabled state of the menu entry; the text is filled in even when
    // there is nothing to undo.
    EXPECT_FALSE(UndoMenuText::ForUndo(bench.plan.GetHistory(), text));
    EXPECT_EQ(text, "元に戻す\tCtrl+Z");
    EXPECT_FALSE(UndoMenuText::ForRedo(bench.plan.GetHistory(), text));
    EXPECT_EQ(text, "やり直し\tCtrl+R");

    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 1820, 1820);
    // Selected on purpose, so that the empty selection expected after the undo shows that undoing
    // clears it.
    bench.Selection().Add(room, 0);
    EXPECT_TRUE(UndoMenuText::ForUndo(bench.plan.GetHistory(), text));
    EXPECT_EQ(text, "元に戻す - 部屋の作成\tCtrl+Z");

    bench.Start(57643);
    EXPECT_TRUE(room->IsErased());
    EXPECT_TRUE(bench.Selected().empty());
    EXPECT_TRUE(UndoMenuText::ForRedo(bench.plan.GetHistory(), text));
    EXPECT_EQ(text, "やり直し - 部屋の作成\tCtrl+R");
    EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr) << "the one-shot is popped";

    bench.Start(57644);
    EXPECT_TRUE(room->IsAlive());
    EXPECT_FALSE(UndoMenuText::ForRedo(bench.plan.GetHistory(), text));

    // The undo makes a redo available again; without it the next check would pass with nothing to
    // discard.
    bench.Start(57643);
    bench.AddRoom("和室", 0, 0, 910, 910);
    EXPECT_FALSE(UndoMenuText::ForRedo(bench.plan.GetHistory(), text)) << "a new step discards redo";
}

TEST(DeleteTool, OneWallTakesTheFittingsInItsPickAreaAlongButLeavesTheFixtures)
{
    EditBench bench;
    CWallEx* wall = bench.AddWall({0, 0}, {3640, 0});
    CFittingEx* door = bench.AddFitting({1820, 0}, 910, 0);
    bench.Selection().Add(wall, 0);
    // The rectangle reaches 500 to either side of the wall, so it holds both the door at y = 0 and
    // the fixture at y = 200. Neither is selected itself, so their different fates depend on their
    // kind and not on their position.
    bench.Selection().SetPickRect(CVector2F(-100, -500), CVector2F(3740, 500));
    CArchiBase* sink = AddFixture(bench, {1820, 200});
    bench.Start(32809);
    EXPECT_TRUE(wall->IsErased());
    EXPECT_TRUE(door->IsErased());
    EXPECT_TRUE(sink->IsAlive()) << "a fixture stands in a room, not in the wall";
}

TEST(DeleteTool, SeveralWallsGoWithoutTheFixturesPickedWithThemOrStandingInTheirArea)
{
    // Both ways of picking must give the same result, and each run gets a fresh bench so that
    // nothing is carried over from the first.
    for (bool shiftPicked : {false, true}) {
        SCOPED_TRACE(shiftPicked ? "picked one by one" : "picked by a rectangle");
        EditBench bench;
        std::vector<CWallEx*> walls = bench.AddWallsAround(0, 0, 3640, 2730);
        CArchiBase* picked = AddFixture(bench, {910, 910});
        // This fixture is only inside the rectangle, while the other one is also added to the
        // selection; both must survive.
        CArchiBase* inTheArea = AddFixture(bench, {2730, 1820});
        for (CWallEx* wall : walls)
            bench.Selection().Add(wall, 0);
        bench.Selection().Add(picked, 0);
        bench.Selection().SetPickRect(CVector2F(-100, -100), CVector2F(3740, 2830));
        bench.Selection().SetMultiPick(shiftPicked ? 1 : 0);

        bench.Start(32809);

        EXPECT_EQ(bench.UndoName(), "部材の削除");
        for (CWallEx* wall : walls)
            EXPECT_TRUE(wall->IsErased());
        EXPECT_TRUE(picked->IsAlive());
        EXPECT_TRUE(inTheArea->IsAlive());
        EXPECT_TRUE(bench.Selected().empty());
    }
}
