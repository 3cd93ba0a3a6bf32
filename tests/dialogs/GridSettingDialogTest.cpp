/*
 * Runs the grid setting dialog on a plan and on the settings holder of a test application, with
 * its combo boxes worked as a user would work them. GridPlan wires the three together and
 * initialises the dialog, and the tests then look at the dialog's page, the plan and the holder
 * separately. A choice in a list changes the page at once, while the plan changes when DoModal
 * ends in OK and the defaults change through the register button.
 */
#include "CEnvData.h"
#include "CGridPage.h"
#include "CGridSettingDlg.h"
#include "CPlan.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QComboBox& Modules(CGridSettingDlg& dialog)
{
    return *dialog.findChild<QComboBox*>(QString::number(CGridPage::kModuleList));
}

QComboBox& Snaps(CGridSettingDlg& dialog)
{
    return *dialog.findChild<QComboBox*>(QString::number(CGridPage::kSnapList));
}

void Choose(QComboBox& list, const QString& text)
{
    // findText gives -1 for a text that is not in the list. The assertion then leaves this helper,
    // but the calling test runs on with the old choice.
    const int index = list.findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list.setCurrentIndex(index);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal is
    // sent by hand.
    emit list.activated(index);
}

struct GridPlan {
    explicit GridPlan(double grid, double snap)
    {
        plan.m_GridData.Step = CVector2F(grid, grid);
        plan.m_SnapData.Step = CVector2F(snap, snap);
        // The dialog works on the plan and the settings by pointer, and both have to be set before
        // InitDialog fills the lists from them. Both members are declared before the dialog and so
        // outlive it.
        dialog.SetPlan(&plan);
        dialog.SetEnvData(&app.App().GetEnvData());
        dialog.InitDialog();
    }
    TestPlotApp app;
    CPlan plan;
    CGridSettingDlg dialog;
};

} // namespace

TEST(GridSettingDialog, ShowsTheModuleAndSnapOfThePlan)
{
    GridPlan grid(910, 455);
    EXPECT_EQ(grid.dialog.windowTitle(), "グリッド設定");
    EXPECT_EQ(Modules(grid.dialog).currentText(), "910x910");
    EXPECT_EQ(Snaps(grid.dialog).currentText(), "1/2");
    EXPECT_EQ(Modules(grid.dialog).count(), 4);
    EXPECT_EQ(Snaps(grid.dialog).count(), 7);
}

TEST(GridSettingDialog, AStepOutsideTheModulesSelectsNoneAndSnapChoicesDoNothing)
{
    GridPlan grid(905, 905);
    EXPECT_EQ(Modules(grid.dialog).currentIndex(), -1);
    // With no module selected there is nothing to take a quarter of, so the snap step stays at
    // 905.
    Choose(Snaps(grid.dialog), "1/4");
    EXPECT_EQ(grid.dialog.Page().GetSnap().Step, CVector2F(905, 905));

    // A search by the beginning of the text would find "90" in "900x900"; the module has to match
    // as a whole.
    GridPlan small(90, 45);
    EXPECT_EQ(Modules(small.dialog).currentIndex(), -1) << "90 is not the start of 900x900";
}

TEST(GridSettingDialog, ModuleWithQuarterSnapGoesIntoThePlanOnOkOnly)
{
    GridPlan grid(910, 455);
    Choose(Snaps(grid.dialog), "1/4");
    // The snap is kept as a fraction and worked out again for the new module: 1000 / 4 = 250.
    Choose(Modules(grid.dialog), "1000x1000");
    EXPECT_EQ(grid.dialog.Page().GetSnap().Step, CVector2F(250, 250));
    EXPECT_EQ(grid.plan.m_GridData.Step, CVector2F(910, 910)) << "nothing reaches the plan before OK";

    // The handler is set up before DoModal, which does not return until the dialog is closed.
    WhenModal<CGridSettingDlg>([](CGridSettingDlg& shown) { shown.Item<QPushButton>(IDOK)->click(); });
    EXPECT_EQ(grid.dialog.DoModal(), IDOK);
    EXPECT_EQ(grid.plan.m_GridData.Step, CVector2F(1000, 1000));
    EXPECT_EQ(grid.plan.m_SnapData.Step, CVector2F(250, 250));
}

TEST(GridSettingDialog, RegisterThenCancelChangesTheDefaultsButNotThePlan)
{
    GridPlan grid(910, 455);
    Choose(Modules(grid.dialog), "900x900");
    WhenModal<CGridSettingDlg>([](CGridSettingDlg& shown) {
        shown.Item<QPushButton>(CGridSettingDlg::kRegisterId)->click();
        shown.Item<QPushButton>(IDCANCEL)->click();
    });
    EXPECT_EQ(grid.dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(grid.app.App().GetEnvData().Grid.Step, CVector2F(900, 900));
    EXPECT_EQ(grid.plan.m_GridData.Step, CVector2F(910, 910));

    // Values that differ from the registered 900 show that recalling reads the holder again; 500
    // of 1000 is shown as "1/2".
    grid.app.App().GetEnvData().Grid.Step = CVector2F(1000, 1000);
    grid.app.App().GetEnvData().Snap.Step = CVector2F(500, 500);
    grid.dialog.Item<QPushButton>(CGridSettingDlg::kRecallId)->click();
    EXPECT_EQ(Modules(grid.dialog).currentText(), "1000x1000");
    EXPECT_EQ(Snaps(grid.dialog).currentText(), "1/2");
}
