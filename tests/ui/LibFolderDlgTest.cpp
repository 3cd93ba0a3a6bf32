/*
 * Drives the modal folder dialog from a zero-delay timer and checks which folder browsing starts
 * from and what OK and Cancel leave in m_folder.
 */
#include "CLibFolderDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(LibFolderDlgTest, BrowsingStartsFromTheOpeningFolderAndOkKeepsTheText)
{
    CLibFolderDlg dialog;
    dialog.m_folder = "/opt/datalib";
    std::vector<QString> starts;
    dialog.ChooseFolder = [&](QWidget*, const QString& title, const QString& start) {
        EXPECT_EQ(title, QStringLiteral("ライブラリフォルダを選択して下さい。"));
        starts.push_back(start);
        return QStringLiteral("/srv/lib%1").arg(starts.size());
    };
    // Queued before DoModal blocks, so it runs inside the dialog's own event loop; the click at
    // its end is what lets DoModal return.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.FolderEdit()->text(), QStringLiteral("/opt/datalib"));
        dialog.FolderEdit()->setText(QStringLiteral("/typed"));
        dialog.Browse();
        dialog.Browse();
        dialog.findChild<QPushButton*>(QStringLiteral("control1"))->click();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    // Neither the typed text nor the first pick moves the starting folder. The second pick,
    // /srv/lib2, replaces the first in the edit field and is what OK stores.
    EXPECT_EQ(starts, (std::vector<QString>{QStringLiteral("/opt/datalib"), QStringLiteral("/opt/datalib")}));
    EXPECT_EQ(dialog.m_folder, "/srv/lib2");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("フォルダの設定"));
}

TEST(LibFolderDlgTest, CancelKeepsTheFolder)
{
    CLibFolderDlg dialog;
    dialog.m_folder = "/opt/datalib";
    QTimer::singleShot(0, &dialog, [&] {
        // Changes the edit field only; m_folder must still hold the old value after Cancel.
        dialog.FolderEdit()->setText(QStringLiteral("/elsewhere"));
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("control2"));
        EXPECT_EQ(cancel->text(), QStringLiteral("ｷｬﾝｾﾙ"));
        cancel->click();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_folder, "/opt/datalib");
    EXPECT_NE(
        dialog.findChild<QLabel*>()->text().indexOf(QStringLiteral("正しいフォルダを指定してください。")),
        -1);
}

} // namespace
