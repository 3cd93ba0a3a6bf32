/*
 * Checks the commands that change how the plan is displayed: colour, grid priority, snap and grid
 * settings. Each test starts a command by number on a DisplayBench and compares the state held in
 * the application, the view and the plan. The bench replaces two collaborators: a document that
 * remembers whether it was marked modified, and dialogs that answer the grid settings without a
 * user.
 */
#include "CAssistFlock.h"
#include "CHouse.h"
#include "CPlotApp.h"
#include "CRoomEx.h"
#include "CSketch.h"
#include "EditBench.h"
#include "IPlanView.h"
#include "IToolDialogs.h"

#include <gtest/gtest.h>

namespace {

struct ModifiedDocument : IPlanDocument {
    void SetModifiedFlag(bool value) override { modified = value; }
    bool modified = false;
};

// Answers the grid dialog as a user choosing 1000 × 1000 with snap 1/4.
class GridDialogs : public IToolDialogs {
public:
    int RunRoomNameDialog(int, int, int, std::string&) override { return 0; }
    // The run is counted before the answer is chosen, so a cancelled dialog still shows in runs.
    // On cancel the plan is left untouched.
    bool RunGridSettingDialog(CEnvData&, CPlan& plan) override
    {
        ++runs;
        if (!accept)
            return false;
        plan.m_GridData.Step = CVector2F(1000, 1000);
        plan.m_SnapData.Step = CVector2F(250, 250);
        plan.m_ColorData.ScreenColor = 0x123456;
        return true;
    }
    bool accept = true;
    int runs = 0;
};

struct DisplayBench : EditBench {
    DisplayBench()
    {
        plan.SetDocument(&document);
        SetToolDialogs(&dialogs);
    }
    // The registered dialogs are a member of this bench, so the registration is withdrawn here,
    // before that member is destroyed.
    ~DisplayBench() { SetToolDialogs(nullptr); }
    CSketch* Sketch() { return dynamic_cast<CSketch*>(plan.GetHouse().FindSketch()); }

    // Hides the bench's own document of the same name: the plan reports to this one, while the
    // tool manager keeps the one it was built with.
    ModifiedDocument document;
    GridDialogs dialogs;
};

} // namespace

TEST(DisplayCommands, ColourDisplayTogglesTheOptionAndMarksTheDrawingModified)
{
    DisplayBench bench;
    const int before = bench.app.GetViewOption();
    bench.Start(33193);
    // Flipping the lowest bit holds for either starting value and also requires the other bits to
    // stay as they were.
    EXPECT_EQ(bench.app.GetViewOption(), before ^ 1);
    EXPECT_EQ(bench.view.transform.ColourSwitch, before ^ 1);
    EXPECT_TRUE(bench.document.modified);
    bench.Start(33193);
    EXPECT_EQ(bench.app.GetViewOption(), before);
}

TEST(DisplayCommands, GridPriorityGoesIntoThePlanAndMarksItModified)
{
    DisplayBench bench;
    bench.Start(33195);
    EXPECT_EQ(bench.view.transform.PictureInFront, 1);
    EXPECT_EQ(bench.plan.m_bGridOnTop, 1);
    EXPECT_TRUE(bench.document.modified);
    bench.Start(33195);
    EXPECT_EQ(bench.plan.m_bGridOnTop, 0);
}

TEST(DisplayCommands, SnapTwiceLeavesSnapOnTheGridShownAndNothingSelected)
{
    DisplayBench bench;
    CRoomEx* room = bench.AddRoom("洋室", 0, 0, 3640, 2730);
    // Snap starts on and the grid flag off, so the first start switches snap off and the second
    // has to set both to 1.
    bench.view.transform.SnapSwitch = 1;
    bench.view.transform.OutputFlag = 0;
    bench.Selection().Add(room, 1);
    bench.Start(33196);
    EXPECT_EQ(bench.view.transform.SnapSwitch, 0);
    bench.Start(33196);
    EXPECT_EQ(bench.view.transform.SnapSwitch, 1);
    EXPECT_EQ(bench.view.transform.OutputFlag, 1);
    EXPECT_TRUE(bench.view.transform.IsModeZero());
    EXPECT_TRUE(bench.Selection().IsEmpty());
}

TEST(DisplayCommands, GridSettingsReplaceTheOptionsHolderWithoutAnUndoStep)
{
    DisplayBench bench;
    CSketch* old = bench.Sketch();
    ASSERT_NE(old, nullptr);
    const std::string undo = bench.UndoName();

    bench.Start(32806);

    EXPECT_EQ(bench.dialogs.runs, 1);
    // The old holder is marked erased but can still be read, and a new one takes its place.
    // Comparing the pointers below rules out a change made in place.
    EXPECT_TRUE(old->IsErased());
    CSketch* current = bench.Sketch();
    ASSERT_NE(current, nullptr);
    ASSERT_NE(current, old);
    EXPECT_EQ(current->GetDBSData1().Step, CVector2F(1000, 1000));
    EXPECT_EQ(current->GetDBSData2().Step, CVector2F(250, 250));
    EXPECT_EQ(bench.app.GetCanvasColour(), 0x123456u);
    EXPECT_EQ(bench.UndoName(), undo) << "the grid change cannot be undone";
    EXPECT_TRUE(bench.document.modified);
}

TEST(DisplayCommands, CancelledGridSettingsChangeNothing)
{
    DisplayBench bench;
    bench.dialogs.accept = false;
    CSketch* old = bench.Sketch();
    bench.Start(32806);
    // Shows that the dialog did open, so the unchanged plan results from the cancel and not from a
    // command that never ran.
    EXPECT_EQ(bench.dialogs.runs, 1);
    EXPECT_EQ(bench.Sketch(), old);
    EXPECT_FALSE(bench.document.modified);
}
