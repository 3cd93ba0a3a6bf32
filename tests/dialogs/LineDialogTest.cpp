/*
 * Drives the line property dialog through its real Qt widgets and checks both directions of the
 * exchange. An element makes the dialog from its own values, the test clicks as a user would, and
 * the result is read back through ApplyPropertyDlg or the dialog's getters. Radio buttons are
 * addressed as a first id plus the stored code, so those codes and the control ids have to move
 * together. The last test covers the colour chooser that can stand behind the line colour button.
 */
#include "CColorButton.h"
#include "CDrawArc.h"
#include "CDrawLine.h"
#include "CDrawLineDlg.h"
#include "CLineColorPage.h"
#include "CLineTypePage.h"
#include "CPlotColorDialog.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

QRadioButton* Radio(CActDialog& dialog, int controlId)
{
    return dialog.Item<QRadioButton>(controlId);
}

// Opens the element's property dialog and narrows it to the line dialog. The result is null when
// the element makes another kind of dialog, so callers assert on it before use.
std::unique_ptr<CDrawLineDlg> LineDialogOf(CArchiBase& element)
{
    std::unique_ptr<CPropertyDlg> dialog = element.CreatePropertyDlg();
    auto* lineDialog = dynamic_cast<CDrawLineDlg*>(dialog.get());
    // On a failed cast the first pointer still owns the dialog and destroys it on return.
    if (!lineDialog)
        return nullptr;
    // Ownership is let go only once the cast has succeeded. Without the release, both smart
    // pointers would delete the same dialog.
    dialog.release();
    return std::unique_ptr<CDrawLineDlg>(lineDialog);
}

} // namespace

TEST(LineDialog, ShowsTheLineAndHandsTheUsersChoicesToIt)
{
    // Declared first, so it is destroyed after the line and the dialog that are used under it.
    InstalledServices services;
    CDrawLine line;
    line.AddPoint(std::make_unique<CVector2F>(0, 0));
    line.AddPoint(std::make_unique<CVector2F>(1000, 0));
    // Width code 2, start kind 1, end kind 2 and the colour green. The radio checks below look for
    // the same codes: width 2 is the button at kFirstWidthId + 2.
    line.Attributes() = {0, 2, 1, 2, 0x00FF00, 0, 0};
    line.Visibility() = {1, 0, 4};
    line.AddStartArrow();
    line.AddEndArrow();

    std::unique_ptr<CDrawLineDlg> dialog = LineDialogOf(line);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("作画直線プロパティ"));
    auto* tabs = dialog->Item<QTabWidget>(CDrawLineDlg::kTabId);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("線種／線幅"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("線色"));
    EXPECT_TRUE(Radio(*dialog, CLineTypePage::kFirstWidthId + 2)->isChecked());
    // The start buttons run with the stored kind: 1715 shows kind 1, and 1717, clicked further
    // down, is read back as kind 3.
    EXPECT_TRUE(Radio(*dialog, 1715)->isChecked()) << "start: open arrowhead";
    EXPECT_TRUE(Radio(*dialog, 1720)->isChecked()) << "end: filled arrowhead";
    EXPECT_EQ(dialog->Item<CColorButton>(CLineColorPage::kColorButtonId)->GetColor(), 0x00FF00u);

    // The user turns the start mark into a dot, asks for "壁優先" and a blue line.
    Radio(*dialog, 1717)->click();
    dialog->Item<QCheckBox>(CLineTypePage::kWallFirstId)->click();
    // The picker replaces the modal colour dialog, so the click below returns at once. It has to
    // be set before that click. Returning true stands for the user's OK, and the colour goes back
    // through the reference. COLORREF holds red in its low byte, so 0xFF0000 is blue.
    dialog->ColorPage().SetColorPicker([](COLORREF& colour) {
        colour = 0xFF0000;
        return true;
    });
    dialog->Item<CColorButton>(CLineColorPage::kColorButtonId)->click();
    dialog->Item<QPushButton>(IDOK)->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    // The dialog is applied to a clone, which keeps the original line out of the checks. The clone
    // has the type of its source, which is what makes the static_cast below valid.
    auto copy = line.Clone();
    ASSERT_TRUE(copy->ApplyPropertyDlg(dialog.get()));
    auto& applied = static_cast<CDrawLine&>(*copy);
    EXPECT_EQ(applied.Attributes().startKind, 3);
    EXPECT_EQ(applied.Attributes().endKind, 2);
    EXPECT_EQ(applied.Attributes().wallFirst, 1);
    // Width and end kind were left alone in the dialog and must survive the round trip beside the
    // changed values.
    EXPECT_EQ(applied.Attributes().widthCode, 2);
    EXPECT_EQ(applied.Attributes().colour, 0xFF0000u);
    EXPECT_EQ(applied.Visibility().planDisplay, 1) << "the display flags come back as they went";
    EXPECT_EQ(applied.Visibility().storyDisplay, 0);
}

TEST(LineDialog, WidthChoicesFollowTheLineType)
{
    CDrawLineDlg dialog;
    // Type 0 with width code 3. The width is chosen here so that the last check can tell a kept
    // choice from a reset one.
    dialog.SetLineStyle(0, 3, 0, 0, 0, 0, 0);
    dialog.show();
    QRadioButton* width = Radio(dialog, CLineTypePage::kFirstWidthId);
    EXPECT_TRUE(width->isEnabled());
    Radio(dialog, CLineTypePage::kFirstTypeId + 1)->click(); // "破線"
    // All five width buttons are checked, since one left enabled would let the user pick a width
    // for a dashed line.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Radio(dialog, CLineTypePage::kFirstWidthId + i)->isEnabled()) << i;
    Radio(dialog, CLineTypePage::kFirstTypeId)->click(); // back to "実線"
    EXPECT_TRUE(width->isEnabled());
    EXPECT_TRUE(Radio(dialog, CLineTypePage::kFirstWidthId + 3)->isChecked())
        << "the width chosen before stays";
}

TEST(LineDialog, CaptionFollowsModeAndLineKindAndCancelKeepsTheValues)
{
    struct Case {
        int mode, lineKind;
        QString caption;
    };
    // Mode 1 gives a property caption for line kinds 0 and 1. Kind 5 has no caption of its own and
    // falls back to the settings caption, which mode 0 shows even for kind 1.
    const Case cases[] = {
        {1, 0, QStringLiteral("作画直線プロパティ")},
        {1, 1, QStringLiteral("作画連続線プロパティ")},
        {1, 5, QStringLiteral("作画直線設定")},
        {0, 1, QStringLiteral("作画直線設定")},
    };
    for (const Case& c : cases) {
        CDrawLineDlg dialog;
        dialog.SetMode(c.mode);
        // A line type the dialog has no choice for survives untouched.
        dialog.SetLineStyle(7, 1, 2, 3, 0x123456, c.lineKind, 1);
        dialog.SetFlags(5, 6);
        // The action is handed over before DoModal, because DoModal does not return until the
        // dialog closes. It picks width 4 and then cancels, so there is a real change to throw
        // away.
        WhenModal<CDrawLineDlg>([](CDrawLineDlg& shown) {
            Radio(shown, CLineTypePage::kFirstWidthId + 4)->click();
            shown.Item<QPushButton>(IDCANCEL)->click();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        int type = 0, width = 0, start = 0, end = 0, wallFirst = 0, flag1 = 0, flag2 = 0;
        COLORREF colour = 0;
        dialog.GetLineStyle(type, width, start, end, colour, wallFirst);
        dialog.GetFlags(flag1, flag2);
        // Width still reads 1 although button 4 was clicked, and line type 7 comes back although
        // no button stands for it. Comparing one vector shows every value at once when a check
        // fails.
        EXPECT_EQ(std::vector<int>({type, width, start, end, wallFirst, flag1, flag2}),
                  std::vector<int>({7, 1, 2, 3, 1, 5, 6}));
        EXPECT_EQ(colour, 0x123456u);
    }
}

// An arc makes the same dialog class as a line and gets the straight line's caption. Its line type
// 2 turns the width choice off, just as type 1 does above.
TEST(LineDialog, ArcsOpenItAsAStraightLine)
{
    InstalledServices services;
    CDrawArc arc;
    arc.AddPoint(std::make_unique<CVector2F>(0, 0));
    arc.AddPoint(std::make_unique<CVector2F>(500, 500));
    arc.Attributes().lineType = 2;
    std::unique_ptr<CDrawLineDlg> dialog = LineDialogOf(arc);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("作画直線プロパティ"));
    EXPECT_FALSE(Radio(*dialog, CLineTypePage::kFirstWidthId)->isEnabled());
}

TEST(LineDialog, ColourDialogKeepsItsOwnCustomColoursForUnusualColours)
{
    // Pure red is a basic colour and needs no custom slot. 0x123456 is not, so it takes slot 0 and
    // the remaining slots are white.
    CPlotColorDialog red(0x0000FF);
    EXPECT_FALSE(red.UsesOwnCustomColors());
    CPlotColorDialog unusual(0x123456);
    ASSERT_TRUE(unusual.UsesOwnCustomColors());
    EXPECT_EQ(unusual.m_customColors[0], 0x123456u);
    for (size_t i = 1; i < unusual.m_customColors.size(); ++i)
        EXPECT_EQ(unusual.m_customColors[i], 0xFFFFFFu) << i;
    EXPECT_TRUE(CPlotColorDialog::IsBasicColor(0xC0C0C0));
    EXPECT_FALSE(CPlotColorDialog::IsBasicColor(0x010101));

    // Qt keeps the custom colours in one static table for the whole application. The value is
    // saved here to prove that Run puts it back.
    const QColor shared = QColorDialog::customColor(0);
    WhenModal<QColorDialog>([](QColorDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("線色の設定"));
        // The COLORREF 0x123456 splits from its low byte upwards into red 0x56, green 0x34 and
        // blue 0x12, while QColor takes red first.
        EXPECT_EQ(QColorDialog::customColor(0), QColor(0x56, 0x34, 0x12)) << "lent for the run";
        shown.reject();
    });
    unusual.m_strCaption = QStringLiteral("線色の設定");
    COLORREF chosen = 0x123456;
    EXPECT_FALSE(unusual.Run(chosen));
    EXPECT_EQ(QColorDialog::customColor(0), shared) << "the shared colours come back";
}
