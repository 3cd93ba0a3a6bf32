/*
 * Runs the hatching dialog through CToolDialogs on a pattern and checks which controls each choice
 * opens and what comes back. The handler given to WhenModal works the controls while the dialog is
 * open, and the pattern is examined after the run returns. Edits reach the pattern on OK and are
 * dropped on Cancel.
 */
#include "CHatchPattern.h"
#include "CHatchingSetDlg.h"
#include "CRadioGroupBox.h"
#include "CToolDialogs.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

void Type(CHatchingSetDlg& dialog, int controlId, const char* text)
{
    auto* edit = dialog.Item<QLineEdit>(controlId);
    edit->setText(QString::fromUtf8(text));
    // setText does not emit textEdited, which Qt keeps for typing, so the helper sends it for the
    // dialog to react as to a user.
    emit edit->textEdited(edit->text());
}

} // namespace

TEST(HatchingSetDialog, ShowsThePatternAndOkTakesTheEdits)
{
    CHatchPattern pattern;
    pattern.SetPitchY(300.0);
    pattern.SetDrawArea(1);
    CToolDialogs dialogs;
    WhenModal<CHatchingSetDlg>([](CHatchingSetDlg& dialog) {
        EXPECT_EQ(dialog.Item<QLineEdit>(CHatchingSetDlg::kPitchY)->text(), "300.00");
        EXPECT_FALSE(dialog.Item<QLineEdit>(CHatchingSetDlg::kPitchX)->isEnabled())
            << "lines of one direction";
        EXPECT_TRUE(dialog.Item<QComboBox>(CHatchingSetDlg::kPlacement)->isEnabled()) << "corner areas";
        dialog.Item<QCheckBox>(CHatchingSetDlg::kShown)->click();
        // Tiling needs a spacing in the second direction too, so this click opens kPitchX, and
        // after OK the pattern has Kind 2.
        dialog.Item<QCheckBox>(CHatchingSetDlg::kTiling)->click();
        EXPECT_TRUE(dialog.Item<QLineEdit>(CHatchingSetDlg::kPitchX)->isEnabled());
        Type(dialog, CHatchingSetDlg::kPitchX, "90");
        EXPECT_FALSE(dialog.Item<QPushButton>(IDOK)->isEnabled()) << "boards closer than 100 mm";
        // 90 has disabled OK, and a click on a disabled button does nothing; 455 has to come first
        // to open it again.
        Type(dialog, CHatchingSetDlg::kPitchX, "455");
        dialog.Item<QPushButton>(IDOK)->click();
    });
    ASSERT_TRUE(dialogs.RunFlooringDialog(pattern));
    EXPECT_EQ(pattern.Shown, 1);
    EXPECT_EQ(pattern.Kind, 2);
    EXPECT_EQ(pattern.PitchY, 300.0);
    EXPECT_EQ(pattern.PitchX, 455.0);
    EXPECT_EQ(pattern.DrawArea, 1);

    WhenModal<CHatchingSetDlg>([](CHatchingSetDlg& dialog) {
        dialog.Item<QCheckBox>(CHatchingSetDlg::kSquare)->click();
        dialog.Item<QPushButton>(IDCANCEL)->click();
    });
    EXPECT_FALSE(dialogs.RunFlooringDialog(pattern));
    // The square choice was made before Cancel, so the tiling kind of the first run has to be
    // still there.
    EXPECT_EQ(pattern.Kind, 2);
}
