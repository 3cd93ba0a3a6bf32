/*
 * Runs the menu commands that narrow the selection, rename a room, choose the room input style and
 * control the flooring, and checks what each leaves behind. A test starts a command by its number
 * on a fresh SwitchBench, the scripted dialogs or palette supply the user's answers, and the
 * results are read from the manager, the menu state, the status panes, the plan's history and the
 * stored settings. Dialogs and palette are installed through global hooks and have to be taken out
 * again before the objects behind them go away.
 */
#include "CEnvData.h"
#include "CFittingEx.h"
#include "CHatchPattern.h"
#include "CHouseEditor.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CRoomNameChangeProc.h"
#include "CRoomPolyProc.h"
#include "CWallEx.h"
#include "EditBench.h"
#include "IToolCommandUi.h"
#include "IToolDialogs.h"
#include "PaletteSelection.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Answers the room-name and flooring dialogs as scripted.
class ScriptedDialogs : public IToolDialogs {
public:
    int RunRoomNameDialog(int, int, int, std::string&) override { return 0; }
    // Fills in the name even when it answers Cancel, so the cancelled rename passes only if the
    // command goes by the return value and not by the name.
    bool RunRoomRenameDialog(const std::string& current, std::string& name) override
    {
        shownName = current;
        name = chosenName;
        return accept;
    }
    // Touches the pattern on OK only. Shown, kind and pitch are set together, which lets the
    // flooring test see the switch go on along with the new pitch.
    bool RunFlooringDialog(CHatchPattern& pattern) override
    {
        if (!accept)
            return false;
        pattern.SetShown(1);
        pattern.SetKind(1);
        pattern.SetPitchY(300.0);
        return true;
    }
    bool accept = true;
    std::string chosenName;
    std::string shownName;
};

// The palette with one room button pressed, of the input given.
class PressedRoomButton : public IPaletteSelection {
public:
    explicit PressedRoomButton(int input) : input(input) {}
    int GetSelectedPart(int& category, int& button, std::string& name, double& width, double& depth) override
    {
        category = button = 0;
        name = "洋室";
        width = depth = 0.0;
        return input;
    }
    int GetSelectedFitting(std::uint32_t*) override { return 0; }
    int GetSelectedFixture(std::uint32_t*) override { return 0; }
    int GetPartFlag() override { return 0; }
    // Left public so that a test can change the answer while the palette stays installed.
    int input;
};

// A 4 × 3 ken room with its four walls and a door in the bottom wall, the
// select tool current.
struct SwitchBench : EditBench {
    SwitchBench()
    {
        // The hook keeps a pointer to a member of this bench. The destructor body clears it while
        // dialogs still exists, since members are destroyed after that body has run.
        SetToolDialogs(&dialogs);
        for (const char* name : {"洋室", "和室"})
            if (!app.GetRoomInfo().FindByName(name)) {
                auto type = std::make_unique<CRoomData>();
                type->Name = name;
                app.GetRoomInfo().Add(std::move(type));
            }
        room = AddRoom("洋室", 0, 0, 3640, 2730);
        walls = AddWallsAround(0, 0, 3640, 2730);
        door = AddFitting({1820, 0}, 910, 0);
        Start(32805);
    }
    ~SwitchBench() { SetToolDialogs(nullptr); }
    ToolCommandState State(unsigned id) { return CommandStateOf(manager, id); }

    ScriptedDialogs dialogs;
    // The pointers to room, walls and door stay usable after a command erases the elements: tests
    // ask them for IsErased(), and an undo brings the same objects back to life.
    CRoomEx* room;
    std::vector<CWallEx*> walls;
    CFittingEx* door;
};

} // namespace

TEST(MenuSwitchCommands, NarrowingPicksOnlyItsKindAndIsLiftedByTheSameCommand)
{
    struct Case {
        unsigned command;
        CVector2F click;
        const char* caption;
        int type;      // the one kind of element the command lets through
        size_t picked; // how many elements the click selects
    };
    const Case cases[] = {
        {33111, {0, 910}, "選択ﾓｰﾄﾞ [部材の絞込/部屋]", kTypeRoom, 1},        // on the left wall: the room
        {33112, {1820, 1820}, "選択ﾓｰﾄﾞ [部材の絞込/壁]", kTypeWall, 0},      // in the floor: nothing
        {33113, {0, 910}, "選択ﾓｰﾄﾞ [部材の絞込/柱]", kTypePost, 0},          // on the left wall: no post
        {33114, {1820, 1820}, "選択ﾓｰﾄﾞ [部材の絞込/建具]", kTypeFitting, 0}, // in the floor: nothing
        {33115, {1820, 0}, "選択ﾓｰﾄﾞ [部材の絞込/備品]", kTypeFixture, 0},    // on the door: no fixture
        {33112, {0, 910}, "選択ﾓｰﾄﾞ [部材の絞込/壁]", kTypeWall, 1},       // on the left wall: the wall alone
        {33114, {1820, 0}, "選択ﾓｰﾄﾞ [部材の絞込/建具]", kTypeFitting, 1}, // on the door
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A new bench for each case, so no narrowing or selection carries over from the case
        // before.
        SwitchBench bench;
        bench.Start(c.command);
        EXPECT_EQ(bench.manager.GetCurrentCommand(), 32805);
        EXPECT_EQ(bench.manager.GetNarrowedType(), c.type);
        EXPECT_EQ(bench.document.Pane(0), c.caption);
        // Just the command in force is ticked, yet the others stay enabled. With 33112 started,
        // 33111 and 33113 to 33115 are unticked but can still be chosen.
        for (unsigned id = 33111; id <= 33115; ++id) {
            EXPECT_EQ(bench.State(id).checked, id == c.command) << id;
            EXPECT_EQ(bench.State(id).enabled, true) << id;
        }
        bench.Click(c.click.x, c.click.y);
        EXPECT_EQ(bench.Selected().size(), c.picked);
        // Runs zero times where nothing is picked; the size check above covers those cases.
        for (CArchiBase* element : bench.Selected())
            EXPECT_EQ(element->GetType(), c.type);

        bench.Start(c.command);
        EXPECT_EQ(bench.manager.GetNarrowedType(), 0);
        EXPECT_EQ(bench.State(c.command).checked, false);
        EXPECT_EQ(bench.document.Pane(0), "選択ﾓｰﾄﾞ");
    }
}

TEST(MenuSwitchCommands, AnotherNarrowingReplacesTheOneInForce)
{
    SwitchBench bench;
    bench.Start(33111);
    bench.Start(33115);
    EXPECT_EQ(bench.manager.GetNarrowedType(), kTypeFixture);
    EXPECT_EQ(bench.State(33111).checked, false);
    EXPECT_EQ(bench.State(33115).checked, true);
    // Without narrowing, a click at this point selects the room, as the rename test shows, so an
    // empty selection means the fixture narrowing is at work.
    bench.Click(1820, 1820);
    EXPECT_TRUE(bench.Selected().empty());
}

TEST(MenuSwitchCommands, RenameGivesTheSelectedRoomTheChosenTypeInOneUndoStep)
{
    SwitchBench bench;
    bench.Click(1820, 1820);
    ASSERT_EQ(bench.Selected().front(), bench.room);
    EXPECT_EQ(bench.State(33161).enabled, true);
    // Counted after the click, so the difference further down comes from the rename alone.
    const int steps = bench.plan.GetHistory().GetStepCount();
    bench.dialogs.chosenName = "和室";

    bench.Start(33161);

    EXPECT_EQ(bench.dialogs.shownName, "洋室");
    // A rename does not edit the room in place: the old room is erased and a new one with the same
    // four corners takes over.
    EXPECT_TRUE(bench.room->IsErased());
    std::vector<CArchiBase*> rooms = bench.Alive(kTypeRoom);
    ASSERT_EQ(rooms.size(), 1u);
    auto* renamed = static_cast<CRoomEx*>(rooms.front());
    EXPECT_EQ(renamed->GetRoomData().Name, "和室");
    EXPECT_EQ(renamed->GetName(), "和室");
    EXPECT_EQ(renamed->GetOutline()->GetCount(), 4);
    // The walls around it now stand by a tatami room.
    for (CArchiBase* element : bench.Alive(kTypeWall)) {
        auto* wall = static_cast<CWallEx*>(element);
        EXPECT_TRUE(wall->GetRoom1() == renamed || wall->GetRoom2() == renamed);
    }
    // The walls are replaced in the same way, which is why one undo can restore the former walls
    // together with the room.
    for (CWallEx* wall : bench.walls)
        EXPECT_TRUE(wall->IsErased());
    EXPECT_EQ(bench.UndoName(), CRoomNameChangeProc::kStepCaption);
    EXPECT_EQ(bench.plan.GetHistory().GetStepCount(), steps + 1);
    EXPECT_EQ(bench.manager.GetCurrentCommand(), 32805);

    ASSERT_TRUE(bench.plan.GetHistory().Undo());
    EXPECT_TRUE(bench.room->IsAlive());
    EXPECT_TRUE(renamed->IsErased());
    for (CWallEx* wall : bench.walls)
        EXPECT_TRUE(wall->IsAlive());
}

TEST(MenuSwitchCommands, RenameToAnOutdoorTypeLeavesTheWallSharedWithANeighbourAlone)
{
    struct Case {
        const char* type;
        // Whether the renamed room is the neighbour, on the far side of the shared wall.
        bool renameNeighbour;
    };
    // Stored as a dimension of the new type's finish, it shows on a wall's finish whether the wall
    // took that type over.
    constexpr int kMarker = 77;
    for (const Case& c : {Case{"ポーチ", false}, Case{"ポーチ", true}, Case{"ベランダ", false}}) {
        SCOPED_TRACE(c.type + std::string(c.renameNeighbour ? " on the second side" : " on the first side"));
        SwitchBench bench;
        auto type = std::make_unique<CRoomData>();
        type->Name = c.type;
        type->SetDimension1(kMarker);
        bench.app.GetRoomInfo().Add(std::move(type));
        // The shared wall runs upwards at x = 3640: the bench's room on its first side.
        CRoomEx* neighbour = bench.AddRoom("洋室", 3640, 0, 7280, 2730);
        // Three walls only: the neighbour's left side is the bench room's right wall, walls[1],
        // which both rooms share.
        std::vector<CWallEx*> neighbourWalls = {bench.AddWall({3640, 0}, {7280, 0}),
                                                bench.AddWall({7280, 0}, {7280, 2730}),
                                                bench.AddWall({7280, 2730}, {3640, 2730})};
        CWallEx* shared = bench.walls[1];
        ASSERT_EQ(shared->GetRoom1(), bench.room);
        ASSERT_EQ(shared->GetRoom2(), neighbour);
        bench.dialogs.chosenName = c.type;

        bench.Selection().Add(c.renameNeighbour ? neighbour : bench.room, 0);
        bench.Start(33161);

        // Has to hold before the checks below mean anything, because a rename that did nothing
        // would leave the shared wall alone as well.
        ASSERT_EQ(bench.UndoName(), CRoomNameChangeProc::kStepCaption);
        EXPECT_TRUE(shared->IsAlive()) << "the wall towards the room beyond keeps its sides";
        EXPECT_NE(shared->GetFinish1()->GetDimension1(), kMarker);
        EXPECT_NE(shared->GetFinish2()->GetDimension1(), kMarker);
        // Its own walls take the new type's finish as recorded copies.
        const std::vector<CWallEx*>& own =
            c.renameNeighbour ? neighbourWalls
                              : std::vector<CWallEx*>{bench.walls[0], bench.walls[2], bench.walls[3]};
        for (CWallEx* wall : own)
            EXPECT_TRUE(wall->IsErased());
        // Counts live walls, so the erased originals are left out. The renamed room has four
        // sides, one of them the shared wall, which leaves three to carry the marker.
        int refitted = 0;
        for (CArchiBase* element : bench.Alive(kTypeWall))
            refitted += static_cast<CWallEx*>(element)->GetFinish1()->GetDimension1() == kMarker ? 1 : 0;
        EXPECT_EQ(refitted, 3);
    }
}

TEST(MenuSwitchCommands, RenameCancelledOrToTheSameTypeChangesNothing)
{
    SwitchBench bench;
    const std::string undo = bench.UndoName();
    bench.dialogs.chosenName = "和室";
    bench.dialogs.accept = false;
    bench.Selection().Add(bench.room, 0);
    bench.Start(33161);
    bench.dialogs.accept = true;
    // The second run answers OK, but with the type the room already has.
    bench.dialogs.chosenName = "洋室";
    bench.Selection().Add(bench.room, 0);
    bench.Start(33161);
    EXPECT_TRUE(bench.room->IsAlive());
    EXPECT_EQ(bench.UndoName(), undo);
}

TEST(MenuSwitchCommands, RenameWithoutSelectionTakesTheRoomClicked)
{
    SwitchBench bench;
    bench.dialogs.chosenName = "和室";
    bench.Start(33161);
    // With nothing selected the command stays current and waits for a click instead of ending at
    // once.
    EXPECT_EQ(bench.manager.GetCurrentCommand(), 33161);
    EXPECT_EQ(bench.document.Pane(1), "名前を変更する部屋を指定してください。");
    bench.Click(1820, 1820);
    EXPECT_TRUE(bench.room->IsErased());
    EXPECT_EQ(static_cast<CRoomEx*>(bench.Alive(kTypeRoom).front())->GetRoomData().Name, "和室");
}

TEST(MenuSwitchCommands, RectangleAndPolygonInputSwitchBackAndForth)
{
    SwitchBench bench;
    EXPECT_EQ(bench.State(32864).checked, true);
    bench.Start(32865);
    EXPECT_EQ(bench.manager.GetRoomInputStyle(), 1);
    EXPECT_EQ(bench.State(32864).checked, false);
    EXPECT_EQ(bench.State(32865).checked, true);
    // In polygon style the manager turns the rectangle room command 32774 into the polygon one,
    // 32868.
    EXPECT_EQ(bench.manager.MapRoomCommand(32774), 32868);
    bench.Start(32864);
    EXPECT_EQ(bench.manager.GetRoomInputStyle(), 0);
    EXPECT_EQ(bench.State(32864).checked, true);
    EXPECT_EQ(bench.State(32864).enabled, true);
    EXPECT_EQ(bench.State(32865).checked, false);
    // The document is told once per switch, in order, and not about the style in force at the
    // start.
    EXPECT_EQ(bench.document.shownRoomInputStyles, (std::vector<int>{1, 0}));
}

TEST(MenuSwitchCommands, RectangleInputRestartsThePolygonRoomToolAsTheRectangleOne)
{
    // Names both room tools, so that they are linked in.
    ASSERT_TRUE(KV_RUNTIME_CLASS(CRoomPolyProc)->IsDerivedFrom(KV_RUNTIME_CLASS(CRoomProc)));
    SwitchBench bench;
    PressedRoomButton palette(3);
    IPaletteSelection::Install(&palette);
    bench.Start(32868);
    EXPECT_EQ(bench.manager.GetCurrentCommand(), 32868);
    // The polygon tool runs: the menu ticks polygon input.
    EXPECT_EQ(bench.State(32865).checked, true);
    EXPECT_EQ(bench.State(32864).checked, false);

    // Changed before the command, so the tool that starts next finds the new answer in the
    // palette.
    palette.input = 2;
    bench.Start(32864);
    EXPECT_EQ(bench.manager.GetCurrentCommand(), 32774);
    EXPECT_EQ(bench.State(32864).checked, true);
    EXPECT_EQ(bench.State(32865).checked, false);
    // The palette is a local object, so the hook must be emptied before the test returns.
    IPaletteSelection::Install(nullptr);
}

TEST(MenuSwitchCommands, FlooringSwitchIsCheckedWhileOnAndKeptInTheSettings)
{
    SwitchBench bench;
    CEnvData& settings = bench.app.GetEnvData();
    EXPECT_EQ(bench.State(33166).checked, false);
    // The same command is started twice: the first pass turns flooring on, the second turns it off
    // again.
    for (int expected : {1, 0}) {
        bench.Start(33166);
        EXPECT_EQ(bench.manager.GetFlooring(), expected);
        EXPECT_EQ(bench.State(33166).checked, expected == 1);
        EXPECT_EQ(settings.Flooring.Shown, expected);
        EXPECT_EQ(bench.app.GetFlooringPattern().Shown, expected);
        // The default of -1 tells a value that was never stored from a stored 0, which the second
        // pass expects.
        EXPECT_EQ(bench.app.GetProfile().GetProfileInt("HatchingData", "Disp", -1), expected);
        EXPECT_EQ(bench.manager.GetCurrentCommand(), 32805);
    }
}

TEST(MenuSwitchCommands, FlooringSettingsApplyAndStoreOnOkOnly)
{
    SwitchBench bench;
    CEnvData& settings = bench.app.GetEnvData();
    bench.dialogs.accept = false;
    bench.Start(33165);
    EXPECT_EQ(settings.Flooring.PitchY, 250.0);
    // Still the default, so Cancel wrote nothing to the profile.
    EXPECT_EQ(bench.app.GetProfile().GetProfileInt("HatchingData", "PaintKind", -1), -1);

    bench.dialogs.accept = true;
    bench.Start(33165);
    EXPECT_EQ(settings.Flooring.PitchY, 300.0);
    EXPECT_EQ(settings.Flooring.Kind, 1);
    EXPECT_EQ(bench.app.GetFlooringPattern().Kind, 1);
    EXPECT_EQ(bench.app.GetProfile().GetProfileInt("HatchingData", "PaintKind", -1), 1);
    // Compares the first five characters only, so a stored text such as "300.000000" passes as
    // well.
    EXPECT_EQ(bench.app.GetProfile().GetProfileString("HatchingData", "IntervalLength", "").substr(0, 5),
              "300.0");
    // The dialog set the pattern to shown, so OK also turns the flooring switch on without command
    // 33166.
    EXPECT_EQ(bench.manager.GetFlooring(), 1);
    EXPECT_EQ(bench.State(33166).checked, true);
}
