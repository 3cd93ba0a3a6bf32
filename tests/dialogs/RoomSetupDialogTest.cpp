/*
 * Exercises the room settings dialog in its three uses: over one room, over the application's list
 * of room types, and as a page inside a sheet. The kind chosen in the list selects the record
 * being edited and decides which controls take input. Edits go into the dialog's own record first,
 * and reach a room through GetRoom or the settings through OK. Most tests call InitDialog directly
 * and so run without a visible window, while those that need focus, a picture or a modal run show
 * it.
 */
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CRoomEx.h"
#include "CRoomSetupDlg.h"
#include "CTextPropPage.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The order matters, since the kind list is compared entry by entry and the first kind is the one
// shown at the start. The blank name, the bay window and the loft are there to be filtered out.
const char* const kTypes[] = {"洋室", "和室", " ", "出窓", "ロフト", "ＲＣ躯体", "ｸﾛｰｾﾞｯﾄ", "収納", "台所"};

// An application whose settings hold a few room types, with flooring shown.
struct RoomTypesApp {
    RoomTypesApp()
    {
        // The app member is already constructed when this body runs, so its settings can be filled
        // here.
        CRoomDataList& list = app.App().GetEnvData().RoomTypes;
        for (const char* name : kTypes) {
            auto type = std::make_unique<CRoomData>();
            type->Name = name;
            type->UserName = name;
            type->Pattern.Shown = 1;
            type->Pattern.Kind = 1;
            list.Add(std::move(type));
        }
    }
    // Gives the record in the settings itself, so a change made before the dialog is initialised
    // is what the dialog loads. The name has to be one from kTypes, because the search result is
    // dereferenced unchecked.
    CRoomData& Type(const char* name) { return *app.App().GetEnvData().RoomTypes.FindByName(name); }
    TestPlotApp app;
};

QStringList Kinds(CRoomSetupDlg& dialog)
{
    QStringList kinds;
    auto* list = dialog.Item<QComboBox>(CRoomSetupDlg::kKindList);
    for (int i = 0; i < list->count(); ++i)
        kinds << list->itemText(i);
    return kinds;
}

// Types into the edit as a user does: its edit handlers run.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    // Qt emits textEdited for typing but not for setText, so it is sent by hand.
    emit edit->textEdited(text);
}

// Chooses the entry as a user does: the list's choice handler runs.
void ChooseEntry(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    // Changing the index from code does not emit activated, which Qt keeps for a choice made by
    // the user.
    emit list->activated(index);
}

bool Enabled(CRoomSetupDlg& dialog, int controlId)
{
    return dialog.GetDlgItem(controlId)->isEnabled();
}

std::unique_ptr<CRoomEx> RoomOf(const char* type)
{
    auto room = std::make_unique<CRoomEx>();
    // The kind is written both to the room's data and to the room's own name, the two places
    // GetRoom fills as well.
    room->GetRoomData().Name = type;
    room->SetName(type);
    return room;
}

// The dialog in room mode over the room, initialised as when it is shown.
std::unique_ptr<CRoomSetupDlg> RoomDialog(CRoomEx& room)
{
    auto dialog = std::make_unique<CRoomSetupDlg>();
    // Mode and room are set before InitDialog, which builds the kind list and fills the controls
    // from them.
    dialog->SetRoomMode(1);
    dialog->SetRoom(&room);
    dialog->InitDialog();
    return dialog;
}

} // namespace

TEST(RoomSetupDialog, KindListHidesTheUnnamedBayWindowAndLoftOutsideRoomMode)
{
    RoomTypesApp types;
    CRoomSetupDlg settings;
    settings.InitDialog();
    EXPECT_EQ(Kinds(settings), QStringList({"洋室", "和室", "ＲＣ躯体", "ｸﾛｰｾﾞｯﾄ", "収納", "台所"}));
    EXPECT_EQ(settings.Item<QComboBox>(CRoomSetupDlg::kKindList)->currentText(), "洋室");

    auto room = RoomOf("洋室");
    auto dialog = RoomDialog(*room);
    // Room mode brings back the loft alone. The blank name and the bay window stay out of this
    // list too.
    EXPECT_EQ(Kinds(*dialog), QStringList({"洋室", "和室", "ロフト", "ＲＣ躯体", "ｸﾛｰｾﾞｯﾄ", "収納", "台所"}));
}

TEST(RoomSetupDialog, RoomKindDecidesWhichControlsTakeInput)
{
    RoomTypesApp types;
    CRoomSetupDlg dialog;
    dialog.InitDialog();
    // The dialog starts at the first kind, a western room, which takes flooring and no tatami.
    EXPECT_TRUE(Enabled(dialog, CRoomSetupDlg::kFlooringShown));
    EXPECT_TRUE(Enabled(dialog, CRoomSetupDlg::kPitchY));
    EXPECT_FALSE(Enabled(dialog, CRoomSetupDlg::kTatamiShown));

    dialog.ChooseKind("和室");
    EXPECT_FALSE(Enabled(dialog, CRoomSetupDlg::kFlooringShown));
    EXPECT_FALSE(Enabled(dialog, CRoomSetupDlg::kPitchY));
    EXPECT_FALSE(Enabled(dialog, CRoomSetupDlg::kLineTypeFirst));
    EXPECT_TRUE(Enabled(dialog, CRoomSetupDlg::kTatamiShown));
    // The window is not shown in this test, so isVisible would be false for every control.
    // isHidden tells whether the control itself was hidden.
    EXPECT_FALSE(dialog.GetDlgItem(CRoomSetupDlg::kRoomColor)->isHidden());

    dialog.ChooseKind("ＲＣ躯体");
    EXPECT_FALSE(Enabled(dialog, CRoomSetupDlg::kTatamiShown));
    // For this kind the colour control disappears, whereas the flooring and tatami controls are
    // merely disabled.
    EXPECT_TRUE(dialog.GetDlgItem(CRoomSetupDlg::kRoomColor)->isHidden());

    // The closet takes the closet mark, storage takes the X mark and the kitchen takes neither, so
    // the two marks are told apart.
    struct Case {
        const char* kind;
        bool closet;
        bool xMark;
    } cases[] = {{"ｸﾛｰｾﾞｯﾄ", true, false}, {"収納", false, true}, {"台所", false, false}};
    for (const Case& c : cases) {
        dialog.ChooseKind(c.kind);
        EXPECT_EQ(Enabled(dialog, CRoomSetupDlg::kClosetMark), c.closet) << c.kind;
        EXPECT_EQ(Enabled(dialog, CRoomSetupDlg::kXMark), c.xMark) << c.kind;
    }
}

TEST(RoomSetupDialog, FlooringRangeEnablesPlacementAndBoundary)
{
    RoomTypesApp types;
    CRoomSetupDlg dialog;
    dialog.InitDialog();
    dialog.Item<QRadioButton>(CRoomSetupDlg::kWhole)->click();
    EXPECT_FALSE(Enabled(dialog, CRoomSetupDlg::kPlacement));
    EXPECT_FALSE(Enabled(dialog, CRoomSetupDlg::kBoundary));
    // The button after kWhole limits the flooring to a part of the room. The click reaches the
    // record at once, as DrawArea 1.
    dialog.Item<QRadioButton>(CRoomSetupDlg::kWhole + 1)->click();
    EXPECT_TRUE(Enabled(dialog, CRoomSetupDlg::kPlacement));
    EXPECT_TRUE(Enabled(dialog, CRoomSetupDlg::kBoundary));
    EXPECT_EQ(dialog.GetCurrentRecord()->Pattern.DrawArea, 1);
}

TEST(RoomSetupDialog, ShowingASizeLeavesTheRecordAndTypingOneSetsBoth)
{
    RoomTypesApp types;
    auto room = RoomOf("洋室");
    // One point is 25 units of width, so 200 shows as 8. A height of 360 is not the 400 that
    // typing 8 would give, which reveals a record rewritten just by being shown.
    room->GetRoomData().TextWidth = 200;
    room->GetRoomData().TextHeight = 360;
    auto dialog = RoomDialog(*room);
    EXPECT_EQ(dialog->Item<QLineEdit>(CRoomSetupDlg::kSizeEdit)->text(), "8");
    EXPECT_DOUBLE_EQ(dialog->GetCurrentRecord()->TextWidth, 200);
    EXPECT_DOUBLE_EQ(dialog->GetCurrentRecord()->TextHeight, 360);

    auto* size = dialog->Item<QLineEdit>(CRoomSetupDlg::kSizeEdit);
    TypeInto(size, "10");
    // 10 points give a width of 10 * 25 = 250 and a height of twice that, 500.
    EXPECT_DOUBLE_EQ(dialog->GetCurrentRecord()->TextWidth, 250);
    EXPECT_DOUBLE_EQ(dialog->GetCurrentRecord()->TextHeight, 500);
    EXPECT_EQ(dialog->Item<QLineEdit>(CRoomSetupDlg::kHeightEdit)->text(), "500");
}

// The room name's size takes the points the text dialogs take: a size out of
// range is not kept, and OK refuses it with their message and hands the edit
// the focus back, in the room's dialog and in the room types' dialog alike.
TEST(RoomSetupDialog, OkRefusesARoomNameSizeOutOfRange)
{
    struct Case {
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {{"0", false},   {"99999", false}, {"100.5", false}, {"-8", false},
                          {"abc", false}, {"1", true},      {"100", true}};
    RoomTypesApp types;
    CHeadlessMessages messages;
    // Boxes are recorded instead of shown, so a refused OK does not wait for an answer.
    CMessageService::Install(&messages);
    for (const Case& c : cases) {
        for (const int roomMode : {1, 0}) {
            const std::string label = std::string(c.typed) + (roomMode ? " (room)" : " (types)");
            // The settings are set back on each pass, because an accepted OK outside room mode
            // writes its size into them.
            types.Type("洋室").TextWidth = 200;
            types.Type("洋室").TextHeight = 400;
            auto room = RoomOf("洋室");
            room->GetRoomData().TextWidth = 200;
            room->GetRoomData().TextHeight = 400;
            CRoomSetupDlg dialog;
            dialog.SetRoomMode(roomMode);
            if (roomMode)
                dialog.SetRoom(room.get());
            // Shown without a modal loop, so the test keeps control while a refused dialog stays
            // open.
            dialog.show();
            auto* size = dialog.Item<QLineEdit>(CRoomSetupDlg::kSizeEdit);
            TypeInto(size, QString::fromUtf8(c.typed));
            dialog.Item<QPushButton>(IDOK)->click();

            // An accepted size is worth 25 units a point: 100 gives a width of 2500 and a height
            // of 5000. A refused one leaves the 200 and 400 set above.
            const double width = c.accepted ? QString::fromUtf8(c.typed).toDouble() * 25 : 200;
            EXPECT_DOUBLE_EQ(dialog.GetCurrentRecord()->TextWidth, width) << label;
            EXPECT_DOUBLE_EQ(dialog.GetCurrentRecord()->TextHeight, width * 2) << label;
            if (!roomMode)
                EXPECT_DOUBLE_EQ(types.Type("洋室").TextWidth, width) << label << ": the settings";
            if (c.accepted) {
                EXPECT_EQ(dialog.result(), QDialog::Accepted) << label;
                EXPECT_TRUE(messages.Boxes().empty()) << label;
                // The remaining checks concern the refusal, and an accepted size has no box to
                // look at.
                continue;
            }
            EXPECT_EQ(dialog.result(), 0) << label << ": still open";
            ASSERT_EQ(messages.Boxes().size(), 1u) << label;
            EXPECT_EQ(messages.Boxes()[0].text, CTextPropPage::kSizeOutOfRange) << label;
            EXPECT_EQ(dialog.focusWidget(), size) << label;
            EXPECT_EQ(dialog.Item<QLineEdit>(CRoomSetupDlg::kWidthEdit)->text(), "200") << label;
            // Emptied so that the next pass can again expect exactly one box.
            messages.Clear();
        }
    }
    // The service was given the address of a local object and has to let go of it before that
    // object is destroyed.
    CMessageService::Install(nullptr);
}

TEST(RoomSetupDialog, TatamiCountListAndItsDecimals)
{
    RoomTypesApp types;
    // Mode 3 is the count by area with one decimal. The two decimals button turns the same count
    // into mode 4.
    types.Type("洋室").AutoJyousuu = 3;
    CRoomSetupDlg dialog;
    dialog.InitDialog();
    auto* count = dialog.Item<QComboBox>(CRoomSetupDlg::kTatamiCountList);
    ASSERT_EQ(count->count(), 3);
    EXPECT_EQ(count->itemText(0), "帖数付加無し");
    EXPECT_EQ(count->itemText(1), "帖数自動付加(長さ判定)");
    EXPECT_EQ(count->itemText(2), "帖数自動付加(面積判定)");

    EXPECT_TRUE(dialog.Item<QRadioButton>(CRoomSetupDlg::kOneDecimal)->isChecked());
    dialog.Item<QRadioButton>(CRoomSetupDlg::kTwoDecimals)->click();
    EXPECT_EQ(dialog.GetCurrentRecord()->AutoJyousuu, 4);
}

// The decimals are enabled only while the list shows the count by area, and
// one of them is always checked: the record's, or the one the count by area
// takes when it is chosen.
TEST(RoomSetupDialog, TatamiDecimalsAreEnabledOnlyByAreaAndAlwaysShowAChoice)
{
    RoomTypesApp types;
    // Modes 3 to 5 share the list entry for the area and differ in their decimals. Mode 2 is the
    // count by length. Modes 0 and 9 are shown like 1, with no count, so an unexpected stored
    // value still gives a valid entry.
    struct Case {
        int mode;
        int entry;
        bool decimalsEnabled;
        int checked;
    } cases[] = {{0, 0, false, CRoomSetupDlg::kOneDecimal},
                 {9, 0, false, CRoomSetupDlg::kOneDecimal},
                 {1, 0, false, CRoomSetupDlg::kOneDecimal},
                 {2, 1, false, CRoomSetupDlg::kOneDecimal},
                 {3, 2, true, CRoomSetupDlg::kOneDecimal},
                 {4, 2, true, CRoomSetupDlg::kTwoDecimals},
                 {5, 2, true, CRoomSetupDlg::kCutDecimals}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        types.Type("和室").AutoJyousuu = c.mode;
        CRoomSetupDlg dialog;
        dialog.InitDialog();
        dialog.ChooseKind("和室");
        EXPECT_EQ(dialog.Item<QComboBox>(CRoomSetupDlg::kTatamiCountList)->currentIndex(), c.entry);
        // Checking all three buttons each time proves that exactly one is checked, even while they
        // are disabled.
        for (int radio :
             {CRoomSetupDlg::kOneDecimal, CRoomSetupDlg::kTwoDecimals, CRoomSetupDlg::kCutDecimals}) {
            EXPECT_EQ(Enabled(dialog, radio), c.decimalsEnabled) << radio;
            EXPECT_EQ(dialog.Item<QRadioButton>(radio)->isChecked(), radio == c.checked) << radio;
        }
    }
}

// Leaving the count by area and coming back brings back the decimals chosen.
TEST(RoomSetupDialog, TheCountByAreaKeepsItsDecimalsWhileAnotherCountIsShown)
{
    RoomTypesApp types;
    types.Type("洋室").AutoJyousuu = 5;
    CRoomSetupDlg dialog;
    dialog.InitDialog();
    dialog.ChooseKind("洋室");
    auto* count = dialog.Item<QComboBox>(CRoomSetupDlg::kTatamiCountList);
    auto* cut = dialog.Item<QRadioButton>(CRoomSetupDlg::kCutDecimals);

    // The record now holds 1, so the cut decimals of mode 5 are remembered only by the disabled
    // button that stays checked.
    ChooseEntry(count, 0);
    EXPECT_EQ(dialog.GetCurrentRecord()->AutoJyousuu, 1);
    EXPECT_TRUE(cut->isChecked());
    EXPECT_FALSE(cut->isEnabled());
    dialog.show();
    // Lets pending layout and paint events run before the picture is taken. The picture is saved
    // for viewing and is not compared with anything.
    QApplication::processEvents();
    dialog.grab().save(QStringLiteral(KV_TEST_OUTPUT_DIR "/room-settings.png"));

    // The list entry alone could mean mode 3, 4 or 5. The button still checked settles it as 5.
    ChooseEntry(count, 2);
    EXPECT_EQ(dialog.GetCurrentRecord()->AutoJyousuu, 5);
    EXPECT_TRUE(cut->isChecked());
    EXPECT_TRUE(cut->isEnabled());
}

TEST(RoomSetupDialog, APitchBelowOneHundredDisablesOkOnlyInTheDialog)
{
    RoomTypesApp types;
    auto room = RoomOf("洋室");
    room->GetRoomData().Pattern.Shown = 1;
    room->GetRoomData().Pattern.Kind = 1;
    auto dialog = RoomDialog(*room);
    auto* pitch = dialog->Item<QLineEdit>(CRoomSetupDlg::kPitchY);
    auto* ok = dialog->Item<QPushButton>(IDOK);
    // 99 is just under the limit and blocks OK. The longer 990 enables it again and is kept in the
    // record.
    TypeInto(pitch, "99");
    EXPECT_FALSE(ok->isEnabled());
    TypeInto(pitch, "990");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_DOUBLE_EQ(dialog->GetCurrentRecord()->Pattern.PitchY, 990);

    // Declared before the page so that the page is destroyed first. A Qt parent that went first
    // would delete its children itself, even those on the stack.
    QWidget host;
    CRoomSetupDlg page;
    page.CreateAsPage(CRoomSetupDlg::kPageTemplateId, &host);
    auto* pagePitch = page.Item<QLineEdit>(CRoomSetupDlg::kPitchY);
    TypeInto(pagePitch, "50");
    EXPECT_EQ(page.GetTemplateId(), CRoomSetupDlg::kPageTemplateId);
    // As a page, the pitch of 50 goes into the record although it is below one hundred.
    EXPECT_DOUBLE_EQ(page.GetCurrentRecord()->Pattern.PitchY, 50);
    for (int hidden : {CRoomSetupDlg::kRecall, CRoomSetupDlg::kRegister})
        EXPECT_TRUE(page.GetDlgItem(hidden)->isHidden()) << "the sheet loads and registers, not its page";
}

TEST(RoomSetupDialog, RoomModeEditsACopyOfTheRoom)
{
    RoomTypesApp types;
    // The colour is given to the type in the settings. Finding it in the target room shows that
    // choosing a kind loads that type's whole record, not just its name.
    types.Type("和室").RoomColor = 0x3366CC;
    auto room = RoomOf("洋室");
    auto dialog = RoomDialog(*room);
    EXPECT_EQ(dialog->windowTitle(), "部屋プロパティ");
    for (int hidden : {CRoomSetupDlg::kRecall, CRoomSetupDlg::kRegister, CRoomSetupDlg::kFontForAll})
        EXPECT_TRUE(dialog->GetDlgItem(hidden)->isHidden()) << hidden;

    dialog->ChooseKind("和室");
    EXPECT_EQ(dialog->Item<QLineEdit>(CRoomSetupDlg::kNameEdit)->text(), "和室");
    EXPECT_EQ(room->GetRoomData().Name, "洋室") << "only the copy changes before OK";

    // The result goes into a separate room, so the values found there can have come only from
    // GetRoom.
    CRoomEx target;
    EXPECT_EQ(dialog->GetRoom(target), 1);
    EXPECT_EQ(target.GetRoomData().Name, "和室");
    EXPECT_EQ(target.GetRoomData().RoomColor, 0x3366CCu);
    EXPECT_EQ(target.GetName(), "和室");
}

TEST(RoomSetupDialog, OkOutsideRoomModeStoresTheTypesByName)
{
    RoomTypesApp types;
    CRoomSetupDlg dialog;
    dialog.InitDialog();
    dialog.ChooseKind("台所");
    // The record is changed directly, after InitDialog. The change has to survive DoModal and OK
    // to reach the settings.
    dialog.GetCurrentRecord()->RoomColor = 0x00FF00;
    WhenModal<CRoomSetupDlg>([](CRoomSetupDlg& shown) { shown.Item<QPushButton>(IDOK)->click(); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(types.Type("台所").RoomColor, 0x00FF00u);

    CRoomDataList other;
    auto only = std::make_unique<CRoomData>();
    only->Name = "台所";
    other.Add(std::move(only));
    // Types are matched by name and none are added: of the dialog's kinds, the kitchen alone finds
    // its place here.
    dialog.StoreRoomTypes(other);
    EXPECT_EQ(other.GetCount(), 1) << "names the list lacks are skipped";
    EXPECT_EQ(other.GetAt(0)->RoomColor, 0x00FF00u);
}
