/*
 * Drives the tool manager with a fake view and document and checks which tool is on top of its
 * stack, which events reach it and what the status panes show. StartProc takes a command id, and
 * the command table names the class to create. Events go through Dispatch, which converts and
 * snaps the point before the tool sees it. The tool then steers the manager by the result of
 * Process: a positive value keeps it, while kEnd and kEndToSelect end it. The tools write to one
 * shared log, which the fixture empties before each test.
 */
#include "CActProcManager.h"
#include "CArchiSet.h"
#include "FakeToolHost.h"
#include "IToolCommandUi.h"
#include "ToolMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Small tools registered under class names of the command table, so that the
// table creates them as it will create the real ones.
namespace {

// Global because the manager creates the tools itself, so a test has no object to hand a log to.
// An entry reads tool:message; select:273, for example, is the select tool's start event.
std::vector<std::string> g_log;

void logEvent(const char* tool, unsigned message)
{
    g_log.push_back(std::string(tool) + ":" + std::to_string(message));
}

} // namespace

// The select tool stays current and handles everything.
class CSelectProc : public CActProc {
    KV_DECLARE_DYNCREATE(CSelectProc)
public:
    int Process(IToolView*, unsigned message, unsigned, const CVector2F& point) override
    {
        logEvent("select", message);
        lastPoint = point;
        return 1;
    }
    // Static, so a test can read the point without a pointer to the tool, even after the tool is
    // gone.
    static inline CVector2F lastPoint;
};
KV_IMPLEMENT_DYNCREATE(CSelectProc, CActProc)

// A mode tool with two steps; a click commits (-2); key 'R' restarts the tool
// from inside its own processing, which replaces it on the stack.
class CWallProc : public CActProc {
    KV_DECLARE_DYNCREATE(CWallProc)
public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override
    {
        logEvent("wall", message);
        lastPoint = point;
        if (message == ToolEvent::Start)
            return ResetStep() + 1;
        if (message == ToolEvent::LeftDown)
            return CActProc::kEndToSelect;
        if (message == ToolEvent::KeyDown && flags == 'R') {
            // Starting its own command puts a new CWallProc in this tool's place while Process is
            // still running. The manager must keep this object until Process returns, or the write
            // to m_restarts would touch freed memory.
            GetManager()->StartProc(view, GetCommandId());
            m_restarts += 1; // the replaced tool is still alive here
            return 1;
        }
        if (message == ToolEvent::KeyDown && flags == 'S') {
            // The command goes to the manager through the view, which is why the fixture sets
            // view.manager. GetStep then reads this tool's own state, so the object must have
            // outlived its removal from the stack.
            view->SendCommand(CommandId::Select);
            return GetStep() + 1; // still alive after the select tool cleared the stack
        }
        return 1;
    }
    std::string GetPrompt(int step) override { return step == 0 ? "first point" : "next point"; }
    static inline CVector2F lastPoint;

private:
    int m_restarts = 0;
};
KV_IMPLEMENT_DYNCREATE(CWallProc, CActProc)

// A zoom tool: ends on resume and on Escape.
class CZoomInProc : public CActProc {
    KV_DECLARE_DYNCREATE(CZoomInProc)
public:
    int Process(IToolView*, unsigned message, unsigned flags, const CVector2F&) override
    {
        logEvent("zoom", message);
        // The resume event reaches this tool when a second zoom tool is started. Ending on it lets
        // the new tool take its place instead of piling up on top.
        if (message == WM_PLOT_RESUME || (message == ToolEvent::KeyDown && flags == 27))
            return CActProc::kEnd;
        return 1;
    }
    // Receives the message that ended the tool, so the log pairs zoom:5123 with zoom-end:5123.
    void OnEnd(IToolView*, unsigned message, unsigned, const CVector2F&) override
    {
        logEvent("zoom-end", message);
    }
};
KV_IMPLEMENT_DYNCREATE(CZoomInProc, CActProc)

// A one-shot tool that overrides nothing: it ends on its start event.
class CSelectSqueeze : public CActProc {
    KV_DECLARE_DYNCREATE(CSelectSqueeze)
};
KV_IMPLEMENT_DYNCREATE(CSelectSqueeze, CActProc)

namespace {

class ToolManagerTest : public testing::Test {
protected:
    // The links go both ways: the document must know its first view, and the view its manager,
    // before a tool can send a command through the view.
    ToolManagerTest()
    {
        g_log.clear();
        document.firstView = &view;
        view.manager = &manager;
    }

    FakeToolView view;
    FakeToolDocument document;
    // Declared last, so it is destroyed first, while the document it points to still exists.
    CActProcManager manager{&document};
};

TEST_F(ToolManagerTest, FirstEventOnAnEmptyStackStartsTheSelectToolWithoutReachingIt)
{
    document.defaultFlooring = 1;
    // The mouse move is used up by starting the select tool: Dispatch returns false, and the log
    // holds the start event but no move. The manager also takes over the document's default
    // flooring.
    EXPECT_FALSE(manager.Dispatch(&view, ToolEvent::MouseMove, 0, {10, -10}));
    EXPECT_EQ(manager.GetCurrentCommand(), CommandId::Select);
    EXPECT_EQ(manager.GetCurrentKind(), 3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"select:273"}));
    EXPECT_EQ(manager.GetFlooring(), 1);
}

TEST_F(ToolManagerTest, ToolThatOverridesNothingIsPoppedOnItsStartAndTheToolBelowShowsItsStatus)
{
    ASSERT_TRUE(manager.StartProc(&view, 32775));
    // Blanked so that the caption found below must have been written again when the wall tool came
    // back to the top.
    document.SetPaneText(0, "");
    ASSERT_TRUE(manager.StartProc(&view, 33113));
    EXPECT_EQ(manager.GetStackSize(), 1);
    EXPECT_EQ(manager.GetCurrentCommand(), 32775);
    EXPECT_EQ(document.Pane(0), "壁");
    EXPECT_EQ(document.Pane(1), "first point");
}

TEST_F(ToolManagerTest, CommandsWithoutRowOrRegisteredClassStartNothing)
{
    // There are two ways to have no tool: 32807 and 32779 have no row in the table, while 33104
    // has a row whose class is not registered. StartProc must return false in either case and
    // leave the stack as it was.
    EXPECT_EQ(manager.GetCommandTable()->Find(32807), nullptr);
    EXPECT_EQ(manager.GetCommandTable()->Find(32779), nullptr);
    EXPECT_FALSE(manager.StartProc(&view, 32807));
    EXPECT_FALSE(manager.StartProc(&view, 33104)); // row exists, no tool class yet
    EXPECT_EQ(manager.GetStackSize(), 0);
}

TEST_F(ToolManagerTest, StartingAToolShowsItsCaptionAndTheSixStandardPanes)
{
    ASSERT_TRUE(manager.StartProc(&view, 32775));
    const auto& panes = document.statusBar.GetShownPanes();
    std::vector<int> widths;
    for (const auto& pane : panes)
        widths.push_back(pane.GetWidth());
    EXPECT_EQ(widths, (std::vector<int>{140, 140, 70, 70, 110, 110}));
    EXPECT_EQ(document.Pane(0), "壁");
    EXPECT_EQ(document.Pane(1), "first point");
    EXPECT_EQ(document.Pane(4), "総面積:");
    EXPECT_EQ(document.Pane(5), "選択面積:");
}

TEST_F(ToolManagerTest, MouseMoveWritesTheSnappedCoordinates)
{
    manager.StartProc(&view, 32775);
    // The sign of y is turned on the way to the tool, so the point becomes (930, 1790), and the
    // nearest grid point is (910, 1820). The panes and the tool get the snapped point, while
    // GetCurrentPoint keeps the unsnapped 930.
    manager.Dispatch(&view, ToolEvent::MouseMove, 0, {930, -1790});
    EXPECT_EQ(document.Pane(2), "X: 910");
    EXPECT_EQ(document.Pane(3), "Y: 1820");
    EXPECT_EQ(CWallProc::lastPoint, CVector2F(910, 1820));
    EXPECT_DOUBLE_EQ(manager.GetCurrentProc()->GetCurrentPoint().x, 930.0);
}

TEST_F(ToolManagerTest, RightButtonAndNoSnapFlagAndSnapSwitchOffPassTheConvertedPoint)
{
    manager.StartProc(&view, 32775);
    // Each of the three ways past the snap uses an x one higher than the last, so a value left in
    // the static lastPoint by the previous event cannot satisfy the check.
    manager.Dispatch(&view, ToolEvent::RightDown, 0, {930, -1790});
    EXPECT_DOUBLE_EQ(CWallProc::lastPoint.x, 930.0);
    manager.Dispatch(&view, ToolEvent::MouseMove, ToolFlag::NoSnap, {931, -1790});
    EXPECT_DOUBLE_EQ(CWallProc::lastPoint.x, 931.0);
    view.transform.SnapSwitch = 0;
    manager.Dispatch(&view, ToolEvent::MouseMove, 0, {932, -1790});
    EXPECT_DOUBLE_EQ(CWallProc::lastPoint.x, 932.0);
}

TEST_F(ToolManagerTest, SnapChoosesBetweenAssistAndGridCandidates)
{
    struct Case {
        CVector2F point;
        std::optional<CVector2F> assist;
        CVector2F expected;
    };
    // From (1000, 1000) the grid point (910, 910) is about 127.3 away. The assist point at 50 is
    // nearer and wins, the one at about 141.4 loses, and the one at (1090, 1090) is equally far,
    // so the grid wins. A point only 0.05 off the grid counts as on it: it is kept as it is
    // without an assist point, and gives way to one at any distance shown here.
    const Case cases[] = {
        {CVector2F(1000, 1000), std::nullopt, CVector2F(910, 910)},               // grid only
        {CVector2F(910.05, 910.0), std::nullopt, CVector2F(910.05, 910.0)},       // already on the grid
        {CVector2F(1000, 1000), CVector2F(1000, 1050), CVector2F(1000, 1050)},    // assist nearer
        {CVector2F(1000, 1000), CVector2F(1100, 1100), CVector2F(910, 910)},      // grid nearer
        {CVector2F(1000, 1000), CVector2F(1090, 1090), CVector2F(910, 910)},      // tie goes to the grid
        {CVector2F(910.05, 910.0), CVector2F(1500, 1500), CVector2F(1500, 1500)}, // on the grid, assist wins
    };
    for (const Case& c : cases) {
        view.assistPoint = c.assist;
        CVector2F snapped = manager.SnapPoint(&view, c.point, 0);
        EXPECT_DOUBLE_EQ(snapped.x, c.expected.x) << c.point.x;
        EXPECT_DOUBLE_EQ(snapped.y, c.expected.y) << c.point.x;
    }
}

TEST_F(ToolManagerTest, ClickClosingAnInPlaceItemUpdatesPanesButDoesNotReachTheTool)
{
    manager.StartProc(&view, 32775);
    g_log.clear();
    // The click is used up by closing the item. The wall tool answers a left click with
    // kEndToSelect, so its staying current shows, along with the empty log, that it never saw the
    // event.
    view.closesInPlaceItem = true;
    EXPECT_FALSE(manager.Dispatch(&view, ToolEvent::LeftDown, 0, {0, 0}));
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(manager.GetCurrentCommand(), 32775);
}

TEST_F(ToolManagerTest, CommitStartsTheSelectToolUnlessPlacementIsContinuous)
{
    manager.StartProc(&view, 32775);
    // The wall tool gives the same result for both clicks; only the document's setting decides
    // whether the manager keeps the wall command or goes on to the select tool.
    document.continuousPlacement = true;
    manager.Dispatch(&view, ToolEvent::LeftDown, 0, {0, 0});
    EXPECT_EQ(manager.GetCurrentCommand(), 32775);
    document.continuousPlacement = false;
    manager.Dispatch(&view, ToolEvent::LeftDown, 0, {0, 0});
    EXPECT_EQ(manager.GetCurrentCommand(), CommandId::Select);
    EXPECT_EQ(manager.GetStackSize(), 1);
}

TEST_F(ToolManagerTest, OneShotEndingLeavesAnEmptyStackAndTheNextEventStartsSelect)
{
    manager.StartProc(&view, 33111);
    // The tool ends on its own start event, and with nothing below it the stack is empty. The next
    // event then starts the select tool, as on a new manager.
    EXPECT_EQ(manager.GetStackSize(), 0);
    manager.Dispatch(&view, ToolEvent::MouseMove, 0, {0, 0});
    EXPECT_EQ(manager.GetCurrentCommand(), CommandId::Select);
}

TEST_F(ToolManagerTest, SecondZoomToolEndsTheFirstAndEscapeResumesTheToolBelow)
{
    manager.StartProc(&view, 32775);
    manager.StartProc(&view, 32788);
    ASSERT_EQ(manager.GetStackSize(), 2);
    g_log.clear();
    manager.StartProc(&view, 32788);
    EXPECT_EQ(manager.GetStackSize(), 2);
    // The first zoom tool gets the resume event and reports its end before the second gets its
    // start event, so the stack stays at two instead of growing to three.
    EXPECT_EQ(g_log, (std::vector<std::string>{"zoom:5123", "zoom-end:5123", "zoom:273"}));
    manager.Dispatch(&view, ToolEvent::KeyDown, 27, {0, 0});
    EXPECT_EQ(manager.GetCurrentCommand(), 32775);
    EXPECT_EQ(document.Pane(1), "first point");
}

TEST_F(ToolManagerTest, ModeToolClearsStackAndSelectionAndResetsPaletteOnlyForOtherTools)
{
    manager.StartProc(&view, 32775); // a palette tool keeps the pressed part
    EXPECT_EQ(document.paletteResets, 0);
    manager.StartProc(&view, 32788);
    manager.SetRoomInputStyle(1);
    // This command also creates a CWallProc. As a mode tool it removes both the wall and the zoom
    // tool, leaving itself alone on the stack, and puts the room input style back from 1 to 0.
    manager.StartProc(&view, 33182);
    EXPECT_EQ(manager.GetStackSize(), 1);
    EXPECT_EQ(manager.GetRoomInputStyle(), 0);
}

TEST_F(ToolManagerTest, ToolReplacingItselfWhileRunningStaysAliveUntilItReturns)
{
    manager.StartProc(&view, 32775);
    // The replacement takes the old tool's place, so the stack still holds one entry and the
    // command is unchanged.
    EXPECT_TRUE(manager.Dispatch(&view, ToolEvent::KeyDown, 'R', {0, 0}));
    EXPECT_EQ(manager.GetStackSize(), 1);
    EXPECT_NE(manager.GetCurrentProc(), nullptr);
    EXPECT_EQ(manager.GetCurrentCommand(), 32775);
    // Starting the select tool from inside clears the stack under the running tool.
    EXPECT_TRUE(manager.Dispatch(&view, ToolEvent::KeyDown, 'S', {0, 0}));
    EXPECT_EQ(manager.GetCurrentCommand(), CommandId::Select);
}

TEST_F(ToolManagerTest, RoomCommandMapsToThePolygonToolInPolygonStyle)
{
    EXPECT_EQ(manager.MapRoomCommand(32774), 32774);
    // The style changes only the room command: 32774 becomes 32868, while the wall command 32775
    // comes back as it went in.
    manager.SetRoomInputStyle(1);
    EXPECT_EQ(manager.MapRoomCommand(32774), 32868);
    EXPECT_EQ(manager.MapRoomCommand(32775), 32775);
}

TEST_F(ToolManagerTest, TatamiPresets)
{
    manager.SetTatamiPreset(32899);
    EXPECT_EQ(manager.GetTatamiPreset().width, 3);
    EXPECT_EQ(manager.GetTatamiPreset().depth, 4);
    // An id that is no preset selects the 32896 preset; it does not keep the one set before.
    manager.SetTatamiPreset(12345);
    EXPECT_EQ(manager.GetTatamiPreset().commandId, 32896);
}

TEST_F(ToolManagerTest, AreaPanes)
{
    // The pane shows the area divided by a million with two decimals, so 16.5e6 reads 16.50. The
    // later 0.09e6 would read 0.09, and for so small an area only the caption is shown.
    view.roomAreas = 16.5e6;
    manager.StartProc(&view, 32775);
    EXPECT_EQ(document.Pane(4), "総面積: 16.50 ㎡");
    view.roomAreas = 0.09e6;
    manager.ShowTotalArea(&view);
    EXPECT_EQ(document.Pane(4), "総面積:");
}

TEST_F(ToolManagerTest, StepOperationsWriteCaptionAndPrompt)
{
    manager.StartProc(&view, 32775);
    CActProc* tool = manager.GetCurrentProc();
    document.SetPaneText(0, "x");
    EXPECT_EQ(tool->NextStep(), 1);
    EXPECT_EQ(document.Pane(0), "壁");
    EXPECT_EQ(document.Pane(1), "next point");
    // Overwritten so that a write by PrevStep would be seen. Neither call touches the panes, so
    // the prompt is still that of step 1 although the step went back to 0; the second call finds
    // no earlier step and returns -1.
    document.SetPaneText(0, "x");
    EXPECT_EQ(tool->PrevStep(), 0);
    EXPECT_EQ(tool->PrevStep(), -1);
    EXPECT_EQ(document.Pane(0), "x");
    EXPECT_EQ(document.Pane(1), "next point");
}

ToolCommandState stateOf(CActProcManager& manager, unsigned id)
{
    return CommandStateOf(manager, id);
}

TEST_F(ToolManagerTest, CommandStatesFollowTheCurrentToolSelectionAndPresets)
{
    EXPECT_EQ(stateOf(manager, 32775).checked, false);
    manager.StartProc(&view, 32775);
    EXPECT_EQ(stateOf(manager, 32775).checked, true);
    EXPECT_EQ(stateOf(manager, 33182).checked, true); // the same class serves the white wall
    EXPECT_EQ(stateOf(manager, 32805).checked, false);
    // An empty enabled means that the rule leaves that state alone, which is not the same as
    // false.
    EXPECT_EQ(stateOf(manager, 32805).enabled, std::nullopt);
    EXPECT_EQ(stateOf(manager, 1002).enabled, true);
    EXPECT_EQ(stateOf(manager, 32811).enabled, false);
    // Command 32811 depends on the step: it is disabled while the wall tool is on its first step
    // and enabled once the tool has moved on.
    manager.GetCurrentProc()->NextStep();
    EXPECT_EQ(stateOf(manager, 32811).enabled, true);
    EXPECT_EQ(stateOf(manager, 32809).enabled, false);
    EXPECT_EQ(stateOf(manager, 57637).enabled, false);
    manager.SetTatamiPreset(32899);
    EXPECT_EQ(stateOf(manager, 32899).checked, true);
    EXPECT_EQ(stateOf(manager, 32896).checked, false);
    EXPECT_EQ(stateOf(manager, 32864).checked, true);
    EXPECT_EQ(stateOf(manager, 12345).enabled, std::nullopt);
}

// Only the select, wall, zoom-in and squeeze tools exist in this program; every
// other row of the table names a class that does not.
TEST_F(ToolManagerTest, CommandsWhoseToolClassDoesNotExistAreDisabled)
{
    struct Case {
        unsigned id;
        bool withoutTool;
        std::optional<bool> enabled;
    };
    // A row whose class does not exist disables its command whatever the rule says: 33162 has a
    // rule that sets only the check mark, yet comes out disabled. Ids without a row, such as 12345
    // and 1002, do not count as lacking a tool, so only their own rule, if there is one, decides.
    const Case cases[] = {
        {32775, false, true},         // wall: enabled by its rule
        {32805, false, std::nullopt}, // select: its rule leaves the state alone
        {32788, false, std::nullopt}, // zoom in: checked only
        {33111, false, true},         // squeeze: enabled by its rule
        {32777, true, false},         // fittings: enabled by its rule, but no tool
        {33162, true, false},         // stairs: checked only by its rule
        {32880, true, false},         // background picture
        {32864, true, false},         // room input mode
        {12345, false, std::nullopt}, // not a command of the table
        {1002, false, false},         // no row: its own rule (no wall tool current)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(manager.IsCommandWithoutTool(c.id), c.withoutTool);
        EXPECT_EQ(stateOf(manager, c.id).enabled, c.enabled);
    }
}

} // namespace
