/*
 * Checks the pages for walls, house equipment and apply items, and the choice of a settings file,
 * each without the sheet that normally holds them. Values pass from a settings holder into the
 * page, are changed in its controls and are stored back to a holder, where the tests compare them.
 * The wall page is the one that changes values on the way, as it shows one whole thickness and
 * stores two halves. The file choice is run on folders made for the test.
 */
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CHouseFixingPage.h"
#include "CInitApplyPage.h"
#include "CInitFileSelectDlg.h"
#include "CMessageService.h"
#include "CRadioGroupBox.h"
#include "CWallSetDlg.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <fstream>

namespace {

class InitialSettingsPagesTest : public ::testing::Test {
protected:
    InitialSettingsPagesTest() { CMessageService::Install(&messages); }
    // Taken out before messages is destroyed, so that the service is not left with a dangling
    // pointer.
    ~InitialSettingsPagesTest() override { CMessageService::Install(nullptr); }

    CEnvData& Settings() { return plotApp.App().GetEnvData(); }

    TestPlotApp plotApp;
    CHeadlessMessages messages;
};

TEST_F(InitialSettingsPagesTest, TheWallPageStoresHalvesOfTheWholeThickness)
{
    // Uneven sides on purpose: 40 + 60 is shown as 100, and storing gives each side 50 even
    // without an edit.
    Settings().WallThickRight = 40;
    Settings().WallThickLeft = 60;
    Settings().WallBlack = 2;
    CWallSetDlg page;
    page.LoadSettings(Settings());
    page.InitDialog();
    auto* whole = page.Item<QSpinBox>(CWallSetDlg::kWholeThicknessId);
    EXPECT_EQ(whole->value(), 100);
    // The shade buttons have consecutive ids, so WallBlack 2 is the first id plus 2.
    EXPECT_TRUE(page.Item<QRadioButton>(CWallSetDlg::kFirstShadeId + 2)->isChecked());
    page.StoreSettings(Settings());
    EXPECT_EQ(Settings().WallThickRight, 50);
    EXPECT_EQ(Settings().WallThickLeft, 50);

    // 125 gives halves of 62; 0 or 1 would give halves of nothing and are not stored.
    for (const auto& [typed, half] : {std::pair{125, 62}, std::pair{0, 62}, std::pair{1, 62}, std::pair{2, 1}}) {
        whole->setValue(typed);
        page.StoreSettings(Settings());
        EXPECT_EQ(Settings().WallThickRight, half) << typed;
        EXPECT_EQ(Settings().WallThickLeft, half) << typed;
    }
    EXPECT_EQ(Settings().WallThickBothSides, 0);
    EXPECT_EQ(Settings().WallBlack, 2);
}

TEST_F(InitialSettingsPagesTest, TheHouseEquipmentPageShowsAndStoresItsFourValues)
{
    Settings().HouseFitColor = 0x0000FF;
    Settings().HouseFixDraw = 1;
    CHouseFixingPage page;
    page.LoadSettings(Settings());
    page.InitDialog();
    EXPECT_TRUE(page.Item<QRadioButton>(CHouseFixingPage::kFittingStyleId)->isChecked());
    EXPECT_TRUE(page.Item<QRadioButton>(CHouseFixingPage::kFixtureStyleId + 1)->isChecked());
    page.Item<QRadioButton>(CHouseFixingPage::kFittingStyleId + 1)->click();

    // Storing into the other holder shows that the values come out of the page; in Settings they
    // could simply have been left from before.
    CEnvData& stored = plotApp.App().GetEnvBuffer();
    page.StoreSettings(stored);
    EXPECT_EQ(stored.HouseFitColor, 0x0000FF);
    EXPECT_EQ(stored.HouseFitDraw, 1);
    EXPECT_EQ(stored.HouseFixDraw, 1);

    // A later load shows the loaded values again.
    Settings().HouseFitDraw = 0;
    page.LoadSettings(Settings());
    page.ShowSettings(Settings());
    // The click above had chosen the second style, and the loaded 0 has to bring the first one
    // back.
    EXPECT_TRUE(page.Item<QRadioButton>(CHouseFixingPage::kFittingStyleId)->isChecked());
}

TEST_F(InitialSettingsPagesTest, TheApplyItemsPageBindsEveryFlagToItsCheckBox)
{
    Settings().InitialApplyFlags.fill(0);
    // The index is one less than the number in the R group, so R11 is flag 10.
    Settings().InitialApplyFlags[10] = 1; // R11
    // D5 is the last of the 23 flags, so this also covers the end of the array.
    Settings().InitialApplyFlags[22] = 1; // D5
    CInitApplyPage page;
    page.LoadFlags(Settings());
    // Ids do not follow the order of the flags: 1968 is flag 10, 1970 is flag 22 and 1956 is flag
    // 12. A table off by one place would show up here.
    EXPECT_TRUE(page.Item<QCheckBox>(1968)->isChecked());
    EXPECT_TRUE(page.Item<QCheckBox>(1970)->isChecked());
    EXPECT_FALSE(page.Item<QCheckBox>(1945)->isChecked());
    EXPECT_EQ(page.Item<QCheckBox>(1956)->text(), QStringLiteral("壁厚"));
    page.Item<QCheckBox>(1956)->setChecked(true); // W2
    page.Item<QCheckBox>(1970)->setChecked(false);
    page.StoreFlags(Settings());
    std::array<int, 23> expected{};
    // Flag 10 was never touched, flag 12 was switched on and flag 22 off, so every other place has
    // to stay 0.
    expected[10] = 1;
    expected[12] = 1;
    EXPECT_EQ(Settings().InitialApplyFlags, expected);
}

TEST_F(InitialSettingsPagesTest, EnterOnAnEmbeddedPagePressesTheSheetsOk)
{
    QDialog sheet;
    auto* ok = new QPushButton(QStringLiteral("OK"), &sheet);
    CActDialog::SetControlId(ok, IDOK);
    bool pressed = false;
    QObject::connect(ok, &QPushButton::clicked, [&pressed] { pressed = true; });
    CActDialog host(815);
    CActDialog::SetControlId(ok, IDOK);
    // The button moves under the host of the page, which now owns it. Enter on the page has to
    // find the OK there.
    ok->setParent(&host);
    // The page is declared after the host and so destroyed first. It leaves the host's children by
    // itself, and the host does not try to delete an object on the stack.
    CWallSetDlg page;
    page.CreatePage(&host);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&page, &enter);
    EXPECT_TRUE(pressed);
}

TEST_F(InitialSettingsPagesTest, TheFileChoiceListsTheFolderSortedAndRefusesNoChoice)
{
    TempDir folder;
    // The ending counts in either case, so "A.INI" is listed and "c.txt" is not. Sorting ignores
    // case as well; by plain character codes "Kalvento" would come before "b".
    for (const char* name : {"b.ini", "A.INI", "c.txt", "Kalvento.ini"})
        std::ofstream(folder.file(name)) << "[Version]\n";
    CInitFileSelectDlg dialog;
    // Folder is given with its closing slash, as the sheet passes it.
    dialog.Folder = folder.path().string() + "/";
    dialog.InitDialog();
    auto* list = dialog.Item<QListWidget>(CInitFileSelectDlg::kListId);
    QStringList titles;
    for (int row = 0; row < list->count(); ++row)
        titles.append(list->item(row)->text());
    EXPECT_EQ(titles, (QStringList{"A", "b", "Kalvento"}));
    // Row 2 is "Kalvento" in the sorted list. ChosenTitle is the title as listed, without the
    // ending.
    list->setCurrentRow(2);
    dialog.accept();
    EXPECT_EQ(dialog.ChosenTitle, "Kalvento");

    TempDir empty;
    CInitFileSelectDlg none;
    none.Folder = empty.path().string() + "/";
    none.InitDialog();
    // With an empty list no row can be current, so accept shows the message and leaves ChosenTitle
    // empty.
    none.accept();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, CInitFileSelectDlg::kNothingChosenMessage);
    EXPECT_TRUE(none.ChosenTitle.empty());
}

} // namespace
