/*
 * Runs the small dialogs around settings files through CToolDialogs and checks the answer each
 * button leads to. A handler set up with WhenModal presses the buttons while the run blocks, and
 * the returned number or name is compared afterwards. For the rename dialog a fixture also catches
 * the message boxes, since a refused name gives a message and leaves the dialog open for the next
 * try.
 */
#include "CFileConfirmDlg.h"
#include "CFileRenameDlg.h"
#include "CHeadlessMessages.h"
#include "CInitApplyDlg.h"
#include "CMessageService.h"
#include "CToolDialogs.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(InitialFileDialogs, TheClashDialogAnswersOverwriteRenameOrCancel)
{
    CToolDialogs dialogs;
    // Pairs of the button pressed and the answer expected: overwrite gives 0, rename 1 and cancel
    // -1.
    const std::pair<int, int> cases[] = {{IDOK, 0}, {CFileConfirmDlg::kRenameId, 1}, {IDCANCEL, -1}};
    for (const auto& [button, answer] : cases) {
        // The init capture makes a copy under the same name, because before C++20 a lambda cannot
        // capture a structured binding directly.
        WhenModal<CFileConfirmDlg>([button = button](CFileConfirmDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ファイルの確認"));
            EXPECT_TRUE(dialog.Item<QPushButton>(IDCANCEL)->isDefault());
            dialog.Item<QPushButton>(button)->click();
        });
        EXPECT_EQ(dialogs.RunFileConfirmDialog(), answer) << button;
    }
    // Closing the window without a button counts as cancel, so nothing is overwritten.
    WhenModal<CFileConfirmDlg>([](CFileConfirmDlg& dialog) { dialog.close(); });
    EXPECT_EQ(dialogs.RunFileConfirmDialog(), -1);
}

TEST(InitialFileDialogs, TheApplyDialogRunsTheFileOrCancels)
{
    CToolDialogs dialogs;
    WhenModal<CInitApplyDlg>([](CInitApplyDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("初期値適用選択"));
        // Applying the current values is not offered in this run, which leaves 2 for the file and
        // 3 for cancel as the answers to reach.
        EXPECT_FALSE(dialog.Item<QPushButton>(CInitApplyDlg::kApplyCurrentId)->isEnabled());
        dialog.Item<QPushButton>(CInitApplyDlg::kApplyFileId)->click();
    });
    EXPECT_EQ(dialogs.RunInitApplyDialog(), 2);
    WhenModal<CInitApplyDlg>([](CInitApplyDlg& dialog) { dialog.Item<QPushButton>(IDCANCEL)->click(); });
    EXPECT_EQ(dialogs.RunInitApplyDialog(), 3);
}

class RenameDialogTest : public ::testing::Test {
protected:
    RenameDialogTest() { CMessageService::Install(&messages); }
    // The service must not keep a pointer to messages once the fixture is gone.
    ~RenameDialogTest() override { CMessageService::Install(nullptr); }

    // Types each name in turn and presses OK; the last must be accepted.
    bool Rename(const std::string& caption, std::vector<QString> typed, std::string& result)
    {
        // The handler keeps its own copy of the names, which it goes through while the dialog is
        // running.
        WhenModal<CFileRenameDlg>([typed](CFileRenameDlg& dialog) {
            EXPECT_EQ(dialog.Item<QLabel>(CFileRenameDlg::kGivenNameId)->text(), QStringLiteral("Kalvento"));
            for (const QString& name : typed) {
                dialog.Item<QLineEdit>(CFileRenameDlg::kNewNameId)->setText(name);
                dialog.Item<QPushButton>(IDOK)->click();
            }
            // Still open means that the last name was refused or that none was given. Without the
            // reject the modal run would never return.
            if (dialog.isVisible())
                dialog.reject();
        });
        return CToolDialogs().RunFileRenameDialog("Kalvento", caption, result);
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : messages.Boxes())
            texts.push_back(box.text);
        return texts;
    }

    CHeadlessMessages messages;
};

TEST_F(RenameDialogTest, SameEmptyAndEscapingNamesKeepTheDialogOpen)
{
    std::string result;
    // The first four names are refused one after another, and "Mine" closes the dialog. The texts
    // below follow the same order, with the two names containing a slash sharing one message.
    ASSERT_TRUE(Rename("", {"Kalvento", "", "../up", "a/b", "Mine"}, result));
    EXPECT_EQ(result, "Mine");
    EXPECT_EQ(Texts(), (std::vector<std::string>{CFileRenameDlg::kSameNameMessage, CFileRenameDlg::kEmptyNameMessage,
                                                 CFileRenameDlg::kBadNameMessage, CFileRenameDlg::kBadNameMessage}));
}

TEST_F(RenameDialogTest, WithACaptionTheGivenNameMayBeKept)
{
    std::string result;
    // With a caption the rule against the same name does not apply: "Kalvento" is both given and
    // accepted, with no message.
    ASSERT_TRUE(Rename("登録", {"Kalvento"}, result));
    EXPECT_EQ(result, "Kalvento");
    EXPECT_TRUE(messages.Boxes().empty());
    // An empty list types nothing, so the helper rejects the dialog and the run returns false.
    EXPECT_FALSE(Rename("", {}, result)); // cancelled
}

} // namespace
