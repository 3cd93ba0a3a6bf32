/*
 * Checks that the about dialog shows its version text in a read-only edit and has OK but no
 * Cancel.
 */
#include "CAboutDlg.h"
#include "MessageBox.h"
#include "SystemFunctions.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

TEST(AboutDialogTest, ShowsTheNameAndProductVersionReadOnly)
{
    EXPECT_EQ(CAboutDlg::VersionText(), "Kalvento3\r\nVersion " + GetProductVersion() + "\t");
    CAboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "ﾊﾞｰｼﾞｮﾝ情報");
    auto* text = dialog.Item<QPlainTextEdit>(CAboutDlg::kVersionText);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    // The edit gives its lines back joined by \n, so the \r\n of VersionText is expected without
    // its \r.
    EXPECT_EQ(text->toPlainText(), QString::fromStdString("Kalvento3\nVersion " + GetProductVersion() + "\t"));
    EXPECT_NE(dialog.GetDlgItem(IDOK), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(IDCANCEL), nullptr);
}
