/*
 * Drives the burner count dialog, first by itself and then through CToolDialogs. One test checks
 * its title, template number and four radio buttons with consecutive ids; the other clicks inside
 * the modal run and checks what reaches the caller.
 */
#include "CStoveCountDlg.h"
#include "CToolDialogs.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(StoveCountDialog, OffersOneToFourBurnersWithTheFirstChosen)
{
    CStoveCountDlg dialog;
    dialog.InitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("コンロ数の設定"));
    EXPECT_EQ(dialog.GetTemplateNumber(), 1926);
    const QStringList texts = {"１口コンロ", "２口コンロ", "３口コンロ", "４口コンロ"};
    for (int i = 0; i < 4; ++i) {
        auto* radio = dialog.Item<QRadioButton>(1882 + i);
        ASSERT_NE(radio, nullptr) << i;
        EXPECT_EQ(radio->text(), texts[i]);
        EXPECT_EQ(radio->isChecked(), i == 0);
    }
    EXPECT_EQ(dialog.GetBurnerIndex(), 0);
}

TEST(StoveCountDialog, TheClickedCountComesBackOnOkAndNothingOnCancel)
{
    WhenModal<CStoveCountDlg>([](CStoveCountDlg& dialog) {
        // Ids count up from 1882, so 1884 is index 2, the choice of three burners.
        dialog.Item<QRadioButton>(1884)->click();
        dialog.Item<QPushButton>(IDOK)->click();
    });
    int index = -1;
    CToolDialogs dialogs;
    ASSERT_TRUE(dialogs.RunStoveCountDialog(index));
    EXPECT_EQ(index, 2);

    WhenModal<CStoveCountDlg>([](CStoveCountDlg& dialog) {
        dialog.Item<QRadioButton>(1885)->click();
        dialog.Item<QPushButton>(IDCANCEL)->click();
    });
    // Reset, so that neither the 2 of the first run nor a 3 written despite the cancel could pass.
    index = -1;
    EXPECT_FALSE(dialogs.RunStoveCountDialog(index));
    EXPECT_EQ(index, -1);
}
