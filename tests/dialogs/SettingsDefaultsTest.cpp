/*
 * Checks that defaults registered from a settings page survive a restart and can be recalled.
 * Registering goes to a registry file in a temporary folder, and Restart builds a new store and
 * application over that same file. The tests register values, restart, put different values into
 * the settings, recall, and look at the controls. Where a dialog takes part, they also check that
 * a recall leaves the live settings alone until OK. The last test covers the opposite case, image
 * sizes that must be refused and leave no trace.
 */
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CHouseFixingPage.h"
#include "CImageSetupPage.h"
#include "CInitialDlgSheet.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "CSettingsPageDlg.h"
#include "CStairTextPage.h"
#include "CTextPropPage.h"
#include "CWallSetDlg.h"
#include "CWallThickDlg.h"
#include "MessageBox.h"
#include "TempDir.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Presses a button found by its control id, which is its object name; QAbstractButton covers push
// buttons, check boxes and radio buttons alike. A missing button records a fatal failure, but the
// assertion returns from this helper alone and the calling test goes on.
void Click(QWidget& host, int controlId)
{
    auto* button = host.findChild<QAbstractButton*>(QString::number(controlId));
    ASSERT_NE(button, nullptr) << controlId;
    button->click();
}

// The registered defaults outlive the program: an application over a
// registry file that a second application, started afresh, reads again.
class SettingsDefaultsTest : public testing::Test {
protected:
    SettingsDefaultsTest()
    {
        // The message service is in place before the first application is built, so messages
        // raised while loading are collected as well.
        CMessageService::Install(&m_messages);
        Restart();
    }
    ~SettingsDefaultsTest() override
    {
        // The application goes first because it was given a raw pointer to the store. The message
        // service is withdrawn last, while m_messages still exists.
        m_app.reset();
        m_store.reset();
        CMessageService::Install(nullptr);
    }

    // The next start: a new application whose settings holder loads from the
    // registry file the last one wrote.
    void Restart()
    {
        // The old application must be gone before its store is replaced, or it would be left with
        // a pointer to a deleted store.
        m_app.reset();
        m_store = std::make_unique<CRegistryStore>(m_temp.file("registry.txt"));
        m_app = std::make_unique<CPlotApp>(CPlotApp::Folders{(m_temp.path() / "user").string() + "/",
                                                             (m_temp.path() / "program").string() + "/"},
                                           m_store.get());
        // Without room start-up data loading reports failure; every other group is read.
        m_app->GetEnvData().Load(*m_app);
        // Messages from loading are dropped, so a test that counts boxes starts from zero.
        m_messages.Clear();
    }
    CEnvData& Settings() { return m_app->GetEnvData(); }

    // A page shown alone, as its settings command shows it; the dialog owns the page.
    template <class Page> std::unique_ptr<CSettingsPageDlg> OpenAlone(Page*& page)
    {
        // The caller gets a plain pointer to the page, valid for as long as the returned dialog
        // lives.
        page = new Page;
        auto dialog = std::make_unique<CSettingsPageDlg>(QStringLiteral("設定"), *page, *m_app, Settings());
        // The dialog is not shown here, so its controls are filled by calling InitDialog directly.
        dialog->InitDialog();
        return dialog;
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the store
    // and the application that work in it.
    TempDir m_temp;
    CHeadlessMessages m_messages;
    std::unique_ptr<CRegistryStore> m_store;
    std::unique_ptr<CPlotApp> m_app;
};

} // namespace

TEST_F(SettingsDefaultsTest, TheWallPageRecallsAfterARestartWhatItRegistered)
{
    {
        // The inner block destroys the dialog and its page before Restart replaces the application
        // they refer to.
        CWallSetDlg* page = nullptr;
        auto dialog = OpenAlone(page);
        page->Item<QSpinBox>(CWallSetDlg::kWholeThicknessId)->setValue(150);
        // The first shade id plus 2 selects shade 2, the value that later appears in Shade and,
        // after OK, in WallBlack.
        Click(*page, CWallSetDlg::kFirstShadeId + 2);
        Click(*dialog, CSettingsPageDlg::kRegisterButtonId);
        dialog->reject();
    }
    EXPECT_EQ(Settings().WallThickRight, 50) << "registering leaves the settings";
    Restart();
    // These values differ from the registered ones: the page opens with 20 + 20 = 40, so 150 after
    // the click must come from the recall.
    Settings().WallThickRight = Settings().WallThickLeft = 20;
    Settings().WallBlack = 0;
    CWallSetDlg* page = nullptr;
    auto dialog = OpenAlone(page);
    auto* thickness = page->Item<QSpinBox>(CWallSetDlg::kWholeThicknessId);
    EXPECT_EQ(thickness->value(), 40);
    Click(*dialog, CSettingsPageDlg::kRecallButtonId);
    EXPECT_EQ(thickness->value(), 150);
    EXPECT_EQ(page->Shade, 2);
    EXPECT_EQ(Settings().WallThickRight, 20) << "a recall reaches the settings only through OK";
    dialog->accept();
    // The recalled 150 is divided evenly between the sides, 75 and 75.
    EXPECT_EQ(Settings().WallThickRight, 75);
    EXPECT_EQ(Settings().WallThickLeft, 75);
    EXPECT_EQ(Settings().WallBlack, 2);
}

TEST_F(SettingsDefaultsTest, TheHouseEquipmentPageRecallsAfterARestartWhatItRegistered)
{
    {
        CHouseFixingPage* page = nullptr;
        auto dialog = OpenAlone(page);
        // The colour is set in the page's field, which spares the test a colour dialog; the two
        // styles go through their radio buttons.
        page->FittingColor = 0x0000FF;
        Click(*page, CHouseFixingPage::kFittingStyleId + 1);
        Click(*page, CHouseFixingPage::kFixtureStyleId + 1);
        Click(*dialog, CSettingsPageDlg::kRegisterButtonId);
        dialog->reject();
    }
    Restart();
    Settings().HouseFitColor = 0;
    Settings().HouseFitDraw = Settings().HouseFixDraw = 0;
    CHouseFixingPage* page = nullptr;
    auto dialog = OpenAlone(page);
    Click(*dialog, CSettingsPageDlg::kRecallButtonId);
    EXPECT_EQ(page->FittingColor, 0x0000FF);
    EXPECT_EQ(page->FittingStyle, 1);
    EXPECT_EQ(page->FixtureStyle, 1);
    // Looking at the button as well as the field shows that a recall also brings the controls up
    // to date.
    EXPECT_TRUE(page->Item<QRadioButton>(CHouseFixingPage::kFixtureStyleId + 1)->isChecked());
    EXPECT_EQ(Settings().HouseFitDraw, 0);
}

TEST_F(SettingsDefaultsTest, TheTextPageRecallsAfterARestartWhatItRegisteredAndTheFontWaitsForOk)
{
    {
        CTextPropPage* page = nullptr;
        auto dialog = OpenAlone(page);
        Click(*page, CTextPropPage::kBoldId);
        Click(*page, CTextPropPage::kVerticalId);
        Click(*dialog, CSettingsPageDlg::kRegisterButtonId);
        EXPECT_EQ(Settings().TextFont.Bold, 0) << "registering leaves the settings' font";
        EXPECT_EQ(Settings().TextVertical, 0);
        dialog->reject();
    }
    Restart();
    // Clearing both values ensures that the page opens unticked, so the ticked box further down is
    // the work of the recall.
    Settings().TextFont.Bold = 0;
    Settings().TextVertical = 0;
    CTextPropPage* page = nullptr;
    auto dialog = OpenAlone(page);
    EXPECT_FALSE(page->Item<QCheckBox>(CTextPropPage::kBoldId)->isChecked());
    Click(*dialog, CSettingsPageDlg::kRecallButtonId);
    EXPECT_TRUE(page->Item<QCheckBox>(CTextPropPage::kBoldId)->isChecked());
    EXPECT_EQ(page->GetVertical(), 1);
    EXPECT_EQ(Settings().TextFont.Bold, 0);
    dialog->accept();
    EXPECT_EQ(Settings().TextFont.Bold, 1);
    EXPECT_EQ(Settings().TextVertical, 1);
}

TEST_F(SettingsDefaultsTest, TheStairTextPageRecallsAfterARestartWhatItRegistered)
{
    {
        // This page is used without a dialog or a settings object handed to it, so registering and
        // recalling are called as methods instead of through buttons.
        CStairTextPage page;
        CFontData font;
        font.TextHeight = 500.0;
        font.Reverse = 1;
        page.SetFont(font);
        page.RegisterDefaults();
    }
    EXPECT_EQ(Settings().TextFont.Reverse, 0);
    Restart();
    // The settings' font gets 300 so that it can be told apart from the registered 500, and any
    // write by the recall would show.
    Settings().TextFont.TextHeight = 300.0;
    CStairTextPage page;
    page.RecallDefaults();
    EXPECT_DOUBLE_EQ(page.GetFont().TextHeight, 500.0);
    EXPECT_EQ(page.GetFont().Reverse, 1);
    EXPECT_DOUBLE_EQ(Settings().TextFont.TextHeight, 300.0) << "the settings keep their own font";
}

TEST_F(SettingsDefaultsTest, TheWallThicknessDialogRecallsAfterARestartWhatItRegistered)
{
    {
        CWallThickDlg dialog;
        dialog.SetThickness(50, 50);
        dialog.InitDialog();
        dialog.Item<QLineEdit>(CWallThickDlg::kThicknessEditId)->setText("240");
        Click(dialog, CWallThickDlg::kRegisterButtonId);
        // Clearing the edit comes after registering: it tests the button state and leaves the 240
        // already registered.
        dialog.Item<QLineEdit>(CWallThickDlg::kThicknessEditId)->clear();
        EXPECT_FALSE(dialog.Item<QPushButton>(CWallThickDlg::kRegisterButtonId)->isEnabled())
            << "no thickness, nothing to register";
    }
    Restart();
    CWallThickDlg dialog;
    // The uneven start of 40 and 60 shows what a recall does to the split: 240 comes back as 120
    // and 120, not in the former proportion.
    dialog.SetThickness(40, 60);
    dialog.InitDialog();
    Click(dialog, CWallThickDlg::kRecallButtonId);
    EXPECT_EQ(dialog.Item<QLineEdit>(CWallThickDlg::kThicknessEditId)->text(), "240");
    int inner = 0;
    int outer = 0;
    // The call returns the whole thickness and fills the two sides through its reference
    // arguments.
    EXPECT_EQ(dialog.GetThickness(inner, outer), 240);
    EXPECT_EQ(inner, 120);
    EXPECT_EQ(outer, 120);
    EXPECT_TRUE(dialog.Item<QPushButton>(IDOK)->isEnabled());
}

TEST_F(SettingsDefaultsTest, TheImagePageRecallsAfterARestartWhatItRegistered)
{
    {
        CImageSetupPage page;
        page.LoadPage(Settings());
        page.Item<QLineEdit>(CImageSetupPage::kPixelsEdit)->setText("700");
        page.Item<QLineEdit>(CImageSetupPage::kDpiEdit)->setText("150");
        Click(page, CImageSetupPage::kMonochromeCheck);
        Click(page, CImageSetupPage::kRegisterButton);
    }
    EXPECT_EQ(Settings().ImagePixels, 350);
    Restart();
    EXPECT_EQ(Settings().ImagePixels, 700) << "the next start reads what was registered";
    // After the restart the settings already hold the registered values. They are changed here so
    // that the page does not show 700 before the recall.
    Settings().ImagePixels = 350;
    Settings().ImageMonoColor = 0;
    CImageSetupPage page;
    page.LoadPage(Settings());
    Click(page, CImageSetupPage::kRecallButton);
    EXPECT_EQ(page.Item<QLineEdit>(CImageSetupPage::kPixelsEdit)->text(), "700");
    EXPECT_EQ(page.Item<QLineEdit>(CImageSetupPage::kDpiEdit)->text(), "150");
    EXPECT_TRUE(page.Item<QCheckBox>(CImageSetupPage::kMonochromeCheck)->isChecked());
    EXPECT_EQ(Settings().ImagePixels, 350);
}

TEST_F(SettingsDefaultsTest, AnImageSizeOutOfRangeIsRefusedWithAMessageWhereverItWouldBeStored)
{
    // A case spoils one of the two fields and leaves the other valid, so the expected message
    // tells which range was checked. Pixels are tried below the range, at 0 and just above it with
    // 5001.
    const struct {
        const char* pixels;
        const char* dpi;
        const char* message;
    } cases[] = {
        {"-100", "72", CImageSetupPage::kPixelsRangeMessage},
        {"0", "72", CImageSetupPage::kPixelsRangeMessage},
        {"5001", "72", CImageSetupPage::kPixelsRangeMessage},
        {"350", "0", CImageSetupPage::kDpiRangeMessage},
    };
    for (const auto& c : cases) {
        m_messages.Clear();
        CImageSetupPage page;
        page.LoadPage(Settings());
        page.Item<QLineEdit>(CImageSetupPage::kPixelsEdit)->setText(c.pixels);
        page.Item<QLineEdit>(CImageSetupPage::kDpiEdit)->setText(c.dpi);
        // QDialog uses 0 for rejected and 1 for accepted. With -1 set beforehand, an unchanged
        // result proves that accept did not close the page.
        page.setResult(-1);
        page.accept();
        EXPECT_EQ(page.result(), -1) << c.pixels << " stays open";
        Click(page, CImageSetupPage::kRegisterButton);
        // Two boxes are expected: one from accept and one from the register button, which both
        // have to refuse the value.
        ASSERT_EQ(m_messages.Boxes().size(), 2u) << c.pixels;
        EXPECT_EQ(m_messages.Boxes()[0].text, c.message);
    }
    Restart();
    // Restart loads from the registry file again, so a refused size that had slipped into it would
    // show up here.
    EXPECT_EQ(Settings().ImagePixels, 350) << "nothing was registered";

    // Inside the sheet the refused size keeps the sheet open and the settings as they were.
    m_messages.Clear();
    CInitialDlgSheet sheet;
    sheet.SetSettings(&Settings());
    sheet.SetFileBuffer(&m_app->GetEnvBuffer());
    sheet.InitDialog();
    sheet.ImagePage().Item<QLineEdit>(CImageSetupPage::kPixelsEdit)->setText("-100");
    // The wall value is valid in itself. It checks that one refused page holds back the whole
    // sheet: WallThickRight stays at 50 and does not become 150.
    sheet.WallPage().Item<QSpinBox>(CWallSetDlg::kWholeThicknessId)->setValue(300);
    sheet.setResult(-1);
    sheet.accept();
    EXPECT_EQ(sheet.result(), -1);
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes()[0].text, CImageSetupPage::kPixelsRangeMessage);
    EXPECT_EQ(Settings().ImagePixels, 350);
    EXPECT_EQ(Settings().WallThickRight, 50);
}
