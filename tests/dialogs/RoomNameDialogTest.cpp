/*
 * Covers the choice of a room name, from the table that holds the rules up to the calls the tools
 * make. A category picks a table row, the input mode decides whether to ask and which groups to
 * show, and the dialog fills its name list from the current group. RunRoomNameDialog answers 1 for
 * a chosen name, 0 when nothing is asked and -1 on cancel. The rename call skips the category and
 * offers the groups in one list.
 */
#include "CRoomNameDlg.h"
#include "CToolDialogs.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr int kFixed = RoomNameTable::kFixedSize;
constexpr int kRect = RoomNameTable::kRectangle;
constexpr int kPoly = RoomNameTable::kPolygon;

QStringList Texts(const QListWidget& list)
{
    // Rows are read in display order, so the comparisons below check order as well as content.
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

QListWidget& Groups(CRoomNameDlg& dialog)
{
    return *dialog.Item<QListWidget>(CRoomNameDlg::kGroupListId);
}

QListWidget& Names(CRoomNameDlg& dialog)
{
    return *dialog.Item<QListWidget>(CRoomNameDlg::kNameListId);
}

// Selects the row as a click does, then double-clicks it.
void DoubleClick(QListWidget& list, int row)
{
    // Emitting the signal does not move the selection, so the row is made current first. The
    // handlers then see the choice a real double click would have left.
    list.setCurrentRow(row);
    emit list.itemDoubleClicked(list.item(row));
}

} // namespace

TEST(RoomNameTable, DecidesWhenTheNameIsAsked)
{
    struct Case {
        int category, sizeButton, inputMode;
        bool asks;
    };
    // In fixed size input, category 5 does not ask even with button 3 pressed, while category 4
    // turns on the button: 5 does not ask, 6 does.
    const Case cases[] = {
        {0, 0, kRect, false},  {1, 0, kPoly, false},  {6, 0, kRect, false}, // rows without the dialog
        {3, 0, kRect, true},   {5, 0, kPoly, true},   {7, 0, kRect, true},
        {2, 0, kFixed, true}, // the kitchen asks in every input
        {3, 0, kFixed, false}, {5, 3, kFixed, false}, {7, 1, kFixed, false},
        {4, 2, kFixed, false}, {4, 5, kFixed, false}, {4, 9, kFixed, false}, // storage: only buttons 6-8
        {4, 6, kFixed, true},  {4, 7, kFixed, true},  {4, 8, kFixed, true},
        {-1, 0, kRect, false}, {8, 0, kRect, false}, // no row for them
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoomNameTable::NeedsDialog(c.category, c.sizeButton, c.inputMode), c.asks)
            << c.category << " " << c.sizeButton << " " << c.inputMode;
}

TEST(RoomNameTable, FixedSizeShowsOnlyGroupsWithNamesAndBalconyBecomesVeranda)
{
    // FindRow returns null for a category without a row, as 8 shows below, so it may be
    // dereferenced only for a known one.
    const RoomNameTable::Row& other = *RoomNameTable::FindRow(7);
    EXPECT_EQ(RoomNameTable::VisibleEntries(other, kRect), (std::vector<int>{0, 1, 2}));
    // The entries are indexes into the row. Fixed size drops 0 and 1, the balcony and the land,
    // whose name list holds nothing but the group's own name.
    EXPECT_EQ(RoomNameTable::VisibleEntries(other, kFixed), (std::vector<int>{2}));
    EXPECT_EQ(RoomNameTable::RoomNameFor("バルコニー"), "ベランダ");
    EXPECT_EQ(RoomNameTable::RoomNameFor("ＭＢ"), "ＭＢ");
    EXPECT_EQ(RoomNameTable::FindRow(8), nullptr);
}

TEST(RoomNameDialog, StairsAndCorridorInRectangleInput)
{
    CRoomNameDlg dialog(*RoomNameTable::FindRow(3), kRect);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("部屋名の設定"));
    EXPECT_EQ(Texts(Groups(dialog)), (QStringList{"階段", "廊下"}));
    EXPECT_EQ(Texts(Names(dialog)), QStringList{"階段"}) << "a group of one name shows it";
    EXPECT_EQ(dialog.ChosenName(), "階段");
    // This group has one name, so nothing is left to choose and the double click accepts the
    // dialog.
    DoubleClick(Groups(dialog), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenName(), "廊下");
}

TEST(RoomNameDialog, StorageButtonSevenInFixedSizeListsTheStorageNames)
{
    CRoomNameDlg dialog(*RoomNameTable::FindRow(4), kFixed);
    EXPECT_EQ(Texts(Groups(dialog)), QStringList{"収納"});
    EXPECT_EQ(Texts(Names(dialog)), (QStringList{"押入", "収納", "ｸﾛｰｾﾞｯﾄ"}));
    // The first name is chosen as soon as the group is shown.
    EXPECT_EQ(dialog.ChosenName(), "押入");
    // A group with names does not close on a double click.
    DoubleClick(Groups(dialog), 0);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    DoubleClick(Names(dialog), 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenName(), "ｸﾛｰｾﾞｯﾄ");
}

TEST(RoomNameDialog, ChangingGroupRefillsTheNames)
{
    CRoomNameDlg dialog(*RoomNameTable::FindRow(7), kPoly);
    EXPECT_EQ(Texts(Names(dialog)), QStringList{"バルコニー"});
    // Changing the group replaces the names and selects the first of them. The choice made in the
    // old group does not carry over.
    Groups(dialog).setCurrentRow(2);
    EXPECT_EQ(Texts(Names(dialog)), (QStringList{"ポーチ", "ＲＣ躯体", "ＰＳ", "ＭＢ", "ロフト"}));
    EXPECT_EQ(dialog.ChosenName(), "ポーチ");
    Names(dialog).setCurrentRow(4);
    EXPECT_EQ(dialog.ChosenName(), "ロフト");
    Groups(dialog).setCurrentRow(1);
    EXPECT_EQ(Texts(Names(dialog)), QStringList{"土地"});
    EXPECT_EQ(dialog.ChosenName(), "土地");
    DoubleClick(Names(dialog), 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenName(), "土地");
}

TEST(RoomNameDialog, RunAnswersByInputAndButton)
{
    CToolDialogs dialogs;
    std::string name = "left over";
    // Storage with button 2 in fixed size asks nothing, so no modal action is prepared. The answer
    // is 0 and the old text in name is cleared.
    EXPECT_EQ(dialogs.RunRoomNameDialog(4, 2, kFixed, name), 0);
    EXPECT_EQ(name, "");

    // OK at once takes the first group and its first name.
    WhenModal<CRoomNameDlg>([](CRoomNameDlg& dialog) { dialog.Item<QPushButton>(IDOK)->click(); });
    EXPECT_EQ(dialogs.RunRoomNameDialog(2, 0, kRect, name), 1);
    EXPECT_EQ(name, "台所");

    WhenModal<CRoomNameDlg>([](CRoomNameDlg& dialog) { dialog.Item<QPushButton>(IDOK)->click(); });
    // The dialog lists the balcony first, but the caller receives the room name that RoomNameFor
    // gives for it.
    EXPECT_EQ(dialogs.RunRoomNameDialog(7, 0, kRect, name), 1);
    EXPECT_EQ(name, "ベランダ");

    WhenModal<CRoomNameDlg>([](CRoomNameDlg& dialog) {
        Groups(dialog).setCurrentRow(1);
        dialog.Item<QPushButton>(IDCANCEL)->click();
    });
    // Cancel answers -1 and clears the name, even though another group had been selected.
    EXPECT_EQ(dialogs.RunRoomNameDialog(5, 0, kPoly, name), -1);
    EXPECT_EQ(name, "");
}

TEST(RoomNameDialog, RenameListsEveryNameAndStartsAtTheRoomsOwn)
{
    CToolDialogs dialogs;
    std::string name;
    WhenModal<CRoomNameDlg>([](CRoomNameDlg& dialog) {
        EXPECT_EQ(Texts(Groups(dialog)),
                  (QStringList{"洋室", "和室", "台所", "階段", "廊下", "玄関", "収納", "浴室", "洗面所",
                               "トイレ", "ＵＢ", "バルコニー", "土地", "その他"}));
        // The room's name is not a group of its own. It is found among the names of the storage
        // group, row 6, and both lists start there.
        EXPECT_EQ(Groups(dialog).currentRow(), 6);
        EXPECT_EQ(Names(dialog).currentItem()->text(), "ｸﾛｰｾﾞｯﾄ");
        // Row 1 holds a single name, so this double click closes the dialog with it.
        DoubleClick(Groups(dialog), 1);
    });
    EXPECT_TRUE(dialogs.RunRoomRenameDialog("ｸﾛｰｾﾞｯﾄ", name));
    EXPECT_EQ(name, "和室");

    WhenModal<CRoomNameDlg>([](CRoomNameDlg& dialog) { dialog.Item<QPushButton>(IDCANCEL)->click(); });
    EXPECT_FALSE(dialogs.RunRoomRenameDialog("洋室", name));
}
