/*
 * Checks the rotation dialog, which yields a sign for the direction and a number of degrees. The
 * angle comes from a preset button or, with the last button chosen, from a text that is first read
 * by its leading number and then held to 1 to 359 when OK is pressed. RunRotateDialog wraps this
 * for the tools and reports cancel as false.
 */
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "CRadioGroupBox.h"
#include "CRotateDlg.h"
#include "CToolDialogs.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Records the message boxes while it lives.
struct RecordedMessages {
    // The service points at the member below, which is built before this body runs and destroyed
    // after the destructor's body. The pointer is thus withdrawn while the recorder still exists,
    // also when an assertion leaves the test early.
    RecordedMessages() { CMessageService::Install(&messages); }
    ~RecordedMessages() { CMessageService::Install(nullptr); }
    CHeadlessMessages messages;
};

} // namespace

TEST(RotateDialog, StartsRightNinetyWithTheGivenAngleDisabled)
{
    CRotateDlg dialog;
    dialog.InitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("回転"));
    EXPECT_EQ(dialog.GetTemplateNumber(), 814);
    EXPECT_TRUE(dialog.Item<QRadioButton>(1934)->isChecked());
    EXPECT_EQ(dialog.Item<QRadioButton>(1935)->text(), QStringLiteral("左(&L)"));
    EXPECT_TRUE(dialog.Item<QRadioButton>(1936)->isChecked());
    EXPECT_FALSE(dialog.Item<QLineEdit>(1940)->isEnabled());
    EXPECT_EQ(dialog.Item<QLabel>(1941)->text(), QStringLiteral("(1-359)"));
    dialog.Item<QRadioButton>(1939)->click();
    EXPECT_TRUE(dialog.Item<QLineEdit>(1940)->isEnabled()) << "指定 enables the angle text";
    // Right, the starting direction, has the sign -1. The degrees are 0 because the given angle is
    // now selected and its text is still empty.
    EXPECT_EQ(dialog.GetSign(), -1);
    EXPECT_EQ(dialog.GetDegrees(), 0);
}

TEST(RotateDialog, TheAngleTextIsReadByItsLeadingNumber)
{
    // Reading skips leading blanks, takes a sign and stops at the first character that is not a
    // digit. Text without a number gives 0 and a huge number stops at 999. 360 passes here, since
    // the range is checked later, by OK.
    struct Case {
        const char* text;
        int degrees;
    } cases[] = {{"45", 45}, {"12abc", 12}, {"  +7", 7},  {"-10", -10},
                 {"", 0},    {"abc", 0},    {"360", 360}, {"99999999999999999999", 999}};
    for (const Case& c : cases)
        EXPECT_EQ(CRotateDlg::ParseLeadingDegrees(c.text), c.degrees) << c.text;
}

TEST(RotateDialog, AGivenAngleOutsideOneTo359IsRefusedAndTheDialogStaysOpen)
{
    RecordedMessages recorded;
    // The empty text is read as 0 and so is refused like a typed 0.
    for (const char* text : {"0", "360", "-10", ""}) {
        CRotateDlg dialog;
        dialog.InitDialog();
        dialog.Item<QRadioButton>(1939)->click();
        dialog.Item<QLineEdit>(1940)->setText(QString::fromUtf8(text));
        dialog.Item<QPushButton>(IDOK)->click();
        EXPECT_EQ(dialog.result(), 0) << text << ": still open";
        ASSERT_EQ(recorded.messages.Boxes().size(), 1u) << text;
        EXPECT_EQ(recorded.messages.Boxes()[0].text, "指定角度が有効範囲ではありません。");
        // One recorder serves all four texts, so it is emptied before the next dialog is counted.
        recorded.messages.Clear();
    }
}

TEST(RotateDialog, OkHandsTheToolTheSignAndDegrees)
{
    WhenModal<CRotateDlg>([](CRotateDlg& dialog) {
        // Left gives the sign 1, and the trailing letters of the angle text are dropped, which
        // leaves 12.
        dialog.Item<QRadioButton>(1935)->click();
        dialog.Item<QRadioButton>(1939)->click();
        dialog.Item<QLineEdit>(1940)->setText(QStringLiteral("12abc"));
        dialog.Item<QPushButton>(IDOK)->click();
    });
    CToolDialogs dialogs;
    int sign = 0, degrees = 0;
    ASSERT_TRUE(dialogs.RunRotateDialog(sign, degrees));
    EXPECT_EQ(sign, 1);
    EXPECT_EQ(degrees, 12);

    WhenModal<CRotateDlg>([](CRotateDlg& dialog) {
        // A preset is taken without touching the direction. The sign is back at -1, so the left
        // turn of the first run was not remembered.
        dialog.Item<QRadioButton>(1938)->click();
        dialog.Item<QPushButton>(IDOK)->click();
    });
    ASSERT_TRUE(dialogs.RunRotateDialog(sign, degrees));
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(degrees, 270);

    WhenModal<CRotateDlg>([](CRotateDlg& dialog) { dialog.Item<QPushButton>(IDCANCEL)->click(); });
    EXPECT_FALSE(dialogs.RunRotateDialog(sign, degrees));
}
