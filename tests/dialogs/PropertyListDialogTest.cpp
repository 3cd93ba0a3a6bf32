/*
 * Follows a mixed selection through the dialog that lists its parts: labels are built from the
 * selection, the user picks a row, and MoveToFront reorders the set by that row index.
 */
#include "CArchiSet.h"
#include "CDrawText.h"
#include "CPropertyListDlg.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(PropertyListDialog, ListsTheSelectionAndPutsTheChosenPartFirst)
{
    CRoomEx room;
    room.GetRoomData().Name = "和室";
    CDrawText text;
    CArchiSet selection;
    selection.Add(&room, 0);
    selection.Add(&text, 0);

    CPropertyListDlg dialog(selection);
    EXPECT_EQ(dialog.GetNames(), (std::vector<std::string>{"部屋 和室", "文字"}));
    WhenModal<CPropertyListDlg>([](CPropertyListDlg& shown) {
        // Rows keep the order in which the parts were added, so row 1 is the text.
        shown.Item<QListWidget>(CPropertyListDlg::kListId)->setCurrentRow(1);
        shown.Item<QPushButton>(IDOK)->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChosen(), 1);

    CPropertyListDlg::MoveToFront(selection, dialog.GetChosen());
    // GetNext returns the current part and moves the position on, so the two calls read the set in
    // order.
    auto position = selection.GetHeadPosition();
    EXPECT_EQ(selection.GetNext(position), &text);
    EXPECT_EQ(selection.GetNext(position), &room);
    selection.DeselectAll();
}
