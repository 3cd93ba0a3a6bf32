/*
 * Drives the tools that move a room's name, a fitting along its wall and a group of fixtures, by
 * sending them mouse and key events. A test builds a plan on its own EditBench, fills the
 * selection, starts a command by number and looks at what is alive afterwards. Selection order
 * matters: the room name tool looks at the first element, the fixture tool takes the last as its
 * reference. A finished move puts new elements in place of the old, so pointers taken earlier
 * still show the original state.
 */
#include "CFittingEx.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CMoveFittingProc.h"
#include "CMoveFixtureProc.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CWallEx.h"
#include "EditBench.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRoomNameMove = 33103;
constexpr int kFixtureMove = 33105;
constexpr int kFittingMove = 33106;

// Puts a fixture into the house as a recorded step of its own, so that undoing a later move stops
// short of removing the fixture. The size and angle are set before BuildShape runs.
CFixtureEx* AddFixture(EditBench& bench, CVector2F at, double width, double depth, double angle)
{
    auto fixture = std::make_unique<CFixtureEx>();
    fixture->AddPoint(std::make_unique<CVector2F>(at));
    fixture->GetOutline()->RecomputeCorners();
    fixture->m_dWidth = width;
    fixture->m_dDepth = depth;
    fixture->SetAngle(angle);
    CHouseEditor& history = bench.plan.GetHistory();
    history.BeginStep("備品の作成");
    // Taken before the move into the house, which leaves the unique_ptr empty; the house owns the
    // fixture from then on.
    CFixtureEx* raw = fixture.get();
    raw->SetStory(bench.Story());
    bench.plan.GetHouse().AddChild(std::move(fixture));
    raw->BuildShape();
    history.Record(raw, CObjectEntry::kCreated);
    history.EndStep();
    return raw;
}

// Null both when no element of the type is alive and when several are, so a move that left its
// original behind fails the caller's null check. The cast is unchecked: Element has to match the
// type number.
template <class Element> Element* OnlyAlive(EditBench& bench, int type)
{
    std::vector<CArchiBase*> found = bench.Alive(type);
    return found.size() == 1 ? static_cast<Element*>(found[0]) : nullptr;
}

} // namespace

TEST(RoomNameMove, ANameDraggedToTheLowerRightCornerStoresHalfWidthAndMinusHalfHeight)
{
    EditBench bench;
    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    bench.Selection().Add(room, 0);
    bench.Start(kRoomNameMove);
    bench.Click(100, 100); // where the first click lands does not matter
    bench.Send(ToolEvent::MouseMove, 2730, 910);
    bench.Click(3640, 0);

    EXPECT_EQ(bench.UndoName(), "部屋名移動");
    auto* moved = OnlyAlive<CRoomEx>(bench, kTypeRoom);
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, room);
    // The offsets are shares of the room's size measured from its centre (1820, 1365): the click
    // at (3640, 0) gives 1820 / 3640 = 0.5 and -1365 / 2730 = -0.5.
    EXPECT_DOUBLE_EQ(moved->GetRoomData().LabelOffsetX, 0.5);
    EXPECT_DOUBLE_EQ(moved->GetRoomData().LabelOffsetY, -0.5);
    EXPECT_EQ(room->GetRoomData().LabelOffsetX, 0.0) << "the original is replaced, not changed";
    EXPECT_TRUE(bench.Selected().empty());
}

TEST(RoomNameMove, EndsAtOnceWithoutARoomFirstInTheSelection)
{
    EditBench bench;
    bench.Selection().Add(bench.AddFitting({910, 0}, 910, 0), 0);
    bench.Start(kRoomNameMove);
    EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr);
    // The newest step is still the one that made the fitting, so the tool recorded nothing.
    EXPECT_EQ(bench.UndoName(), "建具の作成");
}

TEST(FittingMove, ADoorStopsAtTheEndOfItsWallRunAndOpensTowardsTheCursor)
{
    EditBench bench;
    bench.AddWall({0, 0}, {1820, 0});
    bench.AddWall({1820, 0}, {3640, 0});
    CFittingEx* door = bench.AddFitting({910, 0}, 910, 0);
    bench.Selection().Add(door, 0);
    bench.Start(kFittingMove);
    auto* tool = dynamic_cast<CMoveFittingProc*>(bench.manager.GetCurrentProc());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetRunStart(), CVector2F(0, 0));
    EXPECT_EQ(tool->GetRunEnd(), CVector2F(3640, 0)) << "the run joins both walls";
    double angleAbove = 0.0;
    bench.Send(ToolEvent::MouseMove, 2730, 455);
    angleAbove = tool->GetFittingAngle();
    EXPECT_EQ(door->m_dAngle, 0.0) << "the live door is not touched while the ghost moves";
    bench.Send(ToolEvent::MouseMove, 2730, -455);
    EXPECT_NEAR(std::fabs(tool->GetFittingAngle() - angleAbove), 180.0, 1e-9) << "the other side flips it";
    // The click lies 1820 mm past the run's end, so the door has to stop at x = 3640; the negative
    // y keeps the cursor on the lower side.
    bench.Click(5460, -455);

    EXPECT_EQ(bench.UndoName(), "建具移動");
    auto* moved = OnlyAlive<CFittingEx>(bench, kTypeFitting);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(PointsOf(*moved)[0], CVector2F(3640, 0)) << "held at the run's end";
    // The check above accepts a flip either way; this one fixes the sign, the angle below the wall
    // being 180 less than the one above.
    EXPECT_NEAR(moved->m_dAngle, angleAbove - 180.0, 1e-9);
}

TEST(FittingMove, EndsWithoutAWallUnderTheFittingOrWithoutAFitting)
{
    EditBench bench;
    CFittingEx* door = bench.AddFitting({910, 910}, 910, 0);
    bench.Selection().Add(door, 0);
    bench.Start(kFittingMove);
    EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr) << "no wall within 20 mm";

    // This wall passes through the door's place, so the second start does not end for want of a
    // wall there.
    bench.AddWall({0, 910}, {3640, 910});
    bench.Selection().DeselectAll();
    bench.Selection().Add(bench.AddRoom("洋室", 0, 0, 910, 910), 0);
    bench.Start(kFittingMove);
    EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr) << "the reference is no fitting";
}

TEST(FixtureMove, AFixtureIsPushedOutOfTheWallAndShiftLetsItFollowTheCursor)
{
    // The flags go with both the mouse move and the click; placed is where the reference has to
    // land for a cursor at (2000, 100). Without Shift its y becomes 350, half the 600 mm depth
    // plus 50.
    struct Case {
        unsigned flags;
        CVector2F placed;
    } cases[] = {{0, {2000, 350}}, {ToolFlag::Shift, {2000, 100}}};
    for (const Case& c : cases) {
        EditBench bench;
        bench.view.gridStep = 0; // no grid snapping: the points are taken as given
        bench.view.snapToGrid = false;
        bench.AddWall({0, 0}, {5460, 0});
        CFixtureEx* first = AddFixture(bench, {1000, 2000}, 600, 600, 0);
        CFixtureEx* second = AddFixture(bench, {3000, 2000}, 600, 600, 0);
        bench.Selection().Add(first, 0);
        bench.Selection().Add(second, 0);
        bench.Start(kFixtureMove);
        // The reference is the last fixture; the move takes its anchor as base.
        bench.Send(ToolEvent::MouseMove, 2000, 100, c.flags);
        bench.Click(2000, 100, c.flags);
        EXPECT_EQ(bench.UndoName(), "移動");
        std::vector<CArchiBase*> fixtures = bench.Alive(kTypeFixture);
        ASSERT_EQ(fixtures.size(), 2u);
        // Both fixtures shift by what the reference moved, push included: without Shift that is
        // (-1000, -1650), which takes the first one to (0, 350).
        CVector2F delta = c.placed - CVector2F(3000, 2000);
        EXPECT_EQ(PointsOf(*fixtures[0])[0], CVector2F(1000, 2000) + delta) << c.flags;
        EXPECT_EQ(PointsOf(*fixtures[1])[0], c.placed) << c.flags;
    }
}

TEST(FixtureMove, TheSpaceBarTurnsTheReferenceAndUndoBringsItBack)
{
    EditBench bench;
    CFixtureEx* fixture = AddFixture(bench, {2000, 2000}, 600, 400, 0);
    CFixtureEx* other = AddFixture(bench, {4000, 2000}, 600, 400, 0);
    bench.Selection().Add(other, 0);
    // Added last although it was created first, which makes it the reference that the space bar
    // turns.
    bench.Selection().Add(fixture, 0);
    bench.Start(kFixtureMove);
    auto* tool = dynamic_cast<CMoveFixtureProc*>(bench.manager.GetCurrentProc());
    ASSERT_NE(tool, nullptr);
    bench.Send(ToolEvent::MouseMove, 2730, 2730);
    bench.Key(' ');
    EXPECT_EQ(tool->GetChosenAngle(), 90.0);
    EXPECT_EQ(fixture->m_dAngle, 0.0) << "the live fixture keeps its angle";
    bench.Click(2730, 2730);

    std::vector<CArchiBase*> fixtures = bench.Alive(kTypeFixture);
    ASSERT_EQ(fixtures.size(), 2u);
    // The results come in selection order, not creation order, so the reference is the second one.
    auto* turned = static_cast<CFixtureEx*>(fixtures[1]);
    EXPECT_EQ(PointsOf(*turned)[0], CVector2F(2730, 2730));
    EXPECT_EQ(turned->m_dAngle, 90.0);
    EXPECT_EQ(static_cast<CFixtureEx*>(fixtures[0])->m_dAngle, 0.0) << "the other fixture only moves";

    bench.plan.GetHistory().Undo();
    EXPECT_TRUE(fixture->IsAlive());
    EXPECT_EQ(fixture->m_dAngle, 0.0);
    EXPECT_EQ(PointsOf(*fixture)[0], CVector2F(2000, 2000));
}

TEST(FixtureMove, EndsUnlessTheReferenceIsAFixture)
{
    EditBench bench;
    CFixtureEx* fixture = AddFixture(bench, {2000, 2000}, 600, 400, 0);
    bench.Selection().Add(fixture, 0);
    // The room comes last and so is the reference; a fixture earlier in the selection does not
    // keep the tool running.
    bench.Selection().Add(bench.AddRoom("洋室", 0, 0, 910, 910), 0);
    bench.Start(kFixtureMove);
    EXPECT_EQ(bench.manager.GetCurrentProc(), nullptr);
}
