/*
 * Checks the wording of the dialog that follows a registration, and that each of its two buttons
 * ends a modal run with its own id.
 */
#include "CEntryConfirmDlg.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(EntryConfirmDialog, AsksWhetherToGoBackWithOkAndContinueEditing)
{
    CEntryConfirmDlg dialog;
    EXPECT_EQ(dialog.GetTemplateNumber(), 827);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("登録確認"));
    const QLabel* question = dialog.findChild<QLabel*>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), QStringLiteral("登録しました。管理・図面作成編に戻りますか?\n\n"
                                               "ＯＫ：管理・図面作成編に戻る  /  編集続行：続行"));
    ASSERT_NE(dialog.Item<QPushButton>(IDOK), nullptr);
    EXPECT_EQ(dialog.Item<QPushButton>(IDOK)->text(), QStringLiteral("ＯＫ"));
    ASSERT_NE(dialog.Item<QPushButton>(IDCANCEL), nullptr);
    EXPECT_EQ(dialog.Item<QPushButton>(IDCANCEL)->text(), QStringLiteral("編集続行"));

    // Each pair holds the button to click and the answer expected from DoModal.
    for (const auto& [button, result] : {std::pair{IDOK, IDOK}, std::pair{IDCANCEL, IDCANCEL}}) {
        // Registered before DoModal, which blocks until the click. The id is copied because the
        // action runs later, inside that call.
        WhenModal<CEntryConfirmDlg>(
            [id = button](CEntryConfirmDlg& shown) { shown.Item<QPushButton>(id)->click(); });
        CEntryConfirmDlg run;
        EXPECT_EQ(run.DoModal(), result);
    }
}
