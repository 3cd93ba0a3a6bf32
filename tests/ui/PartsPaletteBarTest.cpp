/*
 * Drives the parts palette bar through clicks, tab changes and typed text, and reads the effect
 * back from the controls, from the bar's query methods and from what the fake owner and view
 * recorded. The view keeps commands in two lists: rooms, walls and stairs arrive in sent, while
 * fittings, fixtures, text and compass arrive in posted. The owner holds the settings as numbers
 * by key. The bar reaches the view through its owner, so clearing owner.view stands for having no
 * drawing.
 */
#include "CBitmapButtonEx.h"
#include "CColorButton.h"
#include "CPaletteBarPanel.h"
#include "CommandIds.h"
#include "Cp932.h"
#include "FakePaletteOwner.h"
#include "PaletteControlIds.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>

using namespace PaletteControl;

namespace {

constexpr const char* kRotateHint = "回転はマウスの右クリック";

class PartsPaletteBarTest : public testing::Test {
protected:
    PartsPaletteBarTest() : bar(owner)
    {
        // The owner gets its bar and view before InitButtons, so the bar starts up as it would
        // with a drawing open.
        owner.bar = &bar;
        owner.view = &view;
        bar.InitButtons();
    }

    CPaletteBarPanel& panel() { return bar.Panel(); }
    // Asks isHidden and not isVisible: most tests never show the bar, and a child of an unshown
    // window is not visible even when it would appear with its parent.
    bool shown(int id) { return !panel().Control(id)->isHidden(); }
    void page(int index) { panel().tabs->setCurrentIndex(index); }
    void group(int g) { panel().groupButtons[g]->click(); }
    void part(int b) { panel().partButtons[b]->click(); }
    int partState(int b) { return panel().partButtons[b]->GetState(); }
    // The result tells how the pressed button makes a room: 1 for a fixed size, 2 for a free
    // rectangle, 3 for a free polygon, 0 when it makes none.
    PalettePart selected(int& result)
    {
        PalettePart chosen;
        result = bar.GetSelectedPart(&view, chosen);
        return chosen;
    }

    FakePaletteView view;
    FakePaletteOwner owner;
    CPartsPaletteBar bar;
};

void SendMouse(QWidget& widget, QEvent::Type type)
{
    const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
    // Qt's buttons() holds the state after the event, so a release carries no button while the
    // other types carry the left one.
    QMouseEvent event(type, inside, widget.mapToGlobal(inside), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void DoubleClick(QWidget& widget)
{
    // Qt delivers the second press of a double click as MouseButtonDblClick, so the sequence has
    // one plain press but two releases.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        SendMouse(widget, type);
}

} // namespace

TEST_F(PartsPaletteBarTest, StartsOnTheRoomsPageWithTheWesternRooms)
{
    ASSERT_EQ(panel().tabs->count(), 4);
    EXPECT_EQ(panel().tabs->tabText(0), "部 屋");
    EXPECT_EQ(panel().tabs->tabText(3), "作 画");
    EXPECT_EQ(bar.GetCurrentPage(), 0);
    EXPECT_EQ(panel().groupButtons[0]->GetState(), CBitmapButtonEx::kPressed);
    // The Western rooms fill seven of these ten buttons; buttons 7 to 9 stay hidden, and no part
    // is pressed at the start.
    for (int b = 0; b < 10; ++b) {
        EXPECT_EQ(!panel().partButtons[b]->isHidden(), b < 7) << b;
        EXPECT_NE(partState(b), CBitmapButtonEx::kPressed);
    }
    for (int id : kWallThicknessControls)
        EXPECT_FALSE(shown(id)) << id;
    for (int id : kShapeWidthControls)
        EXPECT_FALSE(shown(id)) << id;
    EXPECT_FALSE(shown(PartScrollBar));
    // Filling the controls from the settings writes none back.
    EXPECT_TRUE(owner.writes.empty());
}

TEST_F(PartsPaletteBarTest, OnlyTheWallsAndWideShapesGroupsShowTheirInputs)
{
    struct Case {
        int page, group;
        bool wallThickness, shapeWidths;
    };
    // Each group that shows inputs is followed by one on the same page that does not, so the rows
    // also prove that the inputs are hidden again.
    const Case cases[] = {
        {0, 8, true, false}, {0, 2, false, false}, {3, 1, false, true}, {3, 0, false, false}};
    for (const Case& c : cases) {
        page(c.page);
        group(c.group);
        EXPECT_EQ(shown(WallThicknessEdit), c.wallThickness) << c.page << "/" << c.group;
        EXPECT_EQ(shown(WallThicknessReload), c.wallThickness) << c.page << "/" << c.group;
        EXPECT_EQ(shown(UpperWidthEdit), c.shapeWidths) << c.page << "/" << c.group;
        EXPECT_EQ(shown(DirectionPicture), c.shapeWidths) << c.page << "/" << c.group;
        EXPECT_EQ(view.sent.back(), CommandId::Select);
    }
}

TEST_F(PartsPaletteBarTest, EachPageComesBackWithItsLastGroupAndNoPartPressed)
{
    page(1);
    group(3);
    part(0);
    page(2);
    EXPECT_EQ(panel().groupButtons[0]->GetState(), CBitmapButtonEx::kPressed);
    EXPECT_TRUE(panel().groupButtons[6]->isHidden());
    page(1);
    // GetRoomKind gives the group of the current page, here group 3 of page 1, although this page
    // does not hold the rooms.
    EXPECT_EQ(bar.GetRoomKind(), 3);
    EXPECT_EQ(panel().groupButtons[3]->GetState(), CBitmapButtonEx::kPressed);
    EXPECT_NE(panel().groupButtons[0]->GetState(), CBitmapButtonEx::kPressed);
    for (int b = 0; b < 10; ++b)
        EXPECT_NE(partState(b), CBitmapButtonEx::kPressed) << b;
}

TEST_F(PartsPaletteBarTest, WesternSixMatsGivesItsSizeScaledToTheGrid)
{
    part(3);
    EXPECT_EQ(partState(3), CBitmapButtonEx::kPressed);
    EXPECT_EQ(view.roomType, "洋室");
    EXPECT_EQ(view.sent.back(), CommandId::Room);
    EXPECT_GT(view.focusCount, 0);
    EXPECT_EQ(bar.GetHintText(), kRotateHint);

    int result = 0;
    PalettePart chosen = selected(result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen.kind, 0);
    EXPECT_EQ(chosen.index, 3);
    EXPECT_EQ(chosen.name, "洋室");
    EXPECT_NEAR(chosen.width, 3640, 1e-9);
    EXPECT_NEAR(chosen.depth, 2730, 1e-9);

    view.grid = CVector2F(1000.0, 1000.0);
    // Asked again without a new press: the size follows the grid of the view passed in. The room
    // is 4 by 3 cells, 3640 by 2730 on the default grid and 4000 by 3000 on this one.
    chosen = selected(result);
    EXPECT_NEAR(chosen.width, 4000, 1e-9);
    EXPECT_NEAR(chosen.depth, 3000, 1e-9);
    EXPECT_TRUE(bar.IsSelectedPart(&view));
}

// The free-input buttons and the room input style of the menu follow each other.
TEST_F(PartsPaletteBarTest, FreeInputButtonsAgreeWithTheRoomInputStyle)
{
    part(0); // 四角形
    EXPECT_EQ(view.roomInputStyles, std::vector<int>{0});
    // Moves the press from button 0 to button 1 without a click, so the same query now gives 3
    // instead of 2; passing false moves it back.
    bar.ShowFreeRoomInput(true);
    EXPECT_EQ(partState(1), CBitmapButtonEx::kPressed);
    EXPECT_NE(partState(0), CBitmapButtonEx::kPressed);
    int result = 0;
    selected(result);
    EXPECT_EQ(result, 3);
    bar.ShowFreeRoomInput(false);
    EXPECT_EQ(partState(0), CBitmapButtonEx::kPressed);
    selected(result);
    EXPECT_EQ(result, 2);

    // A room of fixed size keeps its button; polygon buttons leave the style to the room tool.
    part(3);
    bar.ShowFreeRoomInput(true);
    EXPECT_EQ(partState(3), CBitmapButtonEx::kPressed);
    part(1);
    // One more 0 has been recorded since the first check and never a 1, though the polygon button
    // was pressed last.
    EXPECT_EQ(view.roomInputStyles, (std::vector<int>{0, 0}));
}

TEST_F(PartsPaletteBarTest, RotationHintForOblongRoomsStorageAndWetRooms)
{
    struct Case {
        int group, button;
        const char* hint;
    };
    const Case cases[] = {
        {0, 4, ""},          // 洋室８帖, square
        {0, 3, kRotateHint}, // 洋室６帖
        {4, 6, kRotateHint}, // 収納０．５帖, square but storage
        {5, 7, kRotateHint}, // トイレ１帖
        {5, 3, kRotateHint}, // 浴室２帖, square but in the wet-room group
        {6, 3, kRotateHint}, // ユニットバスＡ２帖, square
        {7, 0, ""},          // free rectangle
    };
    // The last row expects an empty hint after several rows with one, so a press must also clear
    // what the previous part left.
    for (const Case& c : cases) {
        group(c.group);
        part(c.button);
        EXPECT_EQ(bar.GetHintText(), c.hint) << c.group << "/" << c.button;
    }
}

TEST_F(PartsPaletteBarTest, RoomPageToolsMakeWesternRoomCurrentBeforeTheirCommand)
{
    group(3);
    // No room button has been pressed yet, so the room type checked next can come from this tool
    // button alone.
    part(8);
    EXPECT_EQ(view.roomType, "洋室");
    EXPECT_EQ(view.sent.back(), CommandId::StairPolygon);
    group(8);
    part(0);
    EXPECT_EQ(view.sent.back(), CommandId::Wall);
}

TEST_F(PartsPaletteBarTest, BayWindowGroupHoldsRoomsAndFittings)
{
    page(1);
    group(5);
    part(0);
    int result = 0;
    PalettePart chosen = selected(result);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(chosen.kind, 0);
    EXPECT_EQ(chosen.name, "出窓");
    EXPECT_EQ(view.roomType, "出窓");
    EXPECT_EQ(view.sent.back(), CommandId::Room);
    EXPECT_EQ(bar.GetHintText(), "");
    EXPECT_EQ(bar.GetSelectedFitting(nullptr), 0u);

    part(1);
    selected(result);
    EXPECT_EQ(result, 3);

    // This button shares its group with the two room buttons but answers the fitting query
    // instead. What a press yields depends on the button, not on the page or group.
    part(2);
    selected(result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(view.posted.back(), CommandId::Fitting);
    EXPECT_EQ(bar.GetSelectedFitting(nullptr), 0x9617u);
}

TEST_F(PartsPaletteBarTest, FittingsGiveTheirCodesCounterpartsAndHandedFlag)
{
    page(1);
    part(0); // 開き戸
    std::uint32_t counterpart = 0;
    EXPECT_EQ(bar.GetSelectedFitting(&counterpart), 0x9500u);
    // A handed fitting has a counterpart with another code and a non-zero flag. The sliding window
    // below has no hand: its counterpart is its own code, 0x9706, and its flag is 0.
    EXPECT_EQ(counterpart, 0x9502u);
    EXPECT_EQ(bar.GetSelectedFittingFlag(), 0x40000000u);
    EXPECT_EQ(bar.GetSelectedFixture(&counterpart), 0u);
    EXPECT_EQ(view.posted.back(), CommandId::Fitting);
    // Starts at -1 so that the 0 checked below must have been written by the query.
    int result = -1;
    selected(result);
    EXPECT_EQ(result, 0);

    group(1);
    part(0); // ２枚 of 窓・引き戸
    EXPECT_EQ(bar.GetSelectedFitting(&counterpart), 0x9706u);
    EXPECT_EQ(counterpart, 0x9706u);
    EXPECT_EQ(bar.GetSelectedFittingFlag(), 0u);
}

TEST_F(PartsPaletteBarTest, FixturesGiveTheirCodesAndTheSinkHint)
{
    page(2);
    part(2); // シンク
    EXPECT_EQ(bar.GetHintText(), "スペースキーで回転");
    EXPECT_EQ(view.posted.back(), CommandId::FixtureSink);
    std::uint32_t counterpart = 0;
    EXPECT_EQ(bar.GetSelectedFixture(&counterpart), 0x9C51u);
    EXPECT_EQ(bar.GetSelectedFitting(&counterpart), 0u);

    group(5);
    part(4); // 半円板
    EXPECT_EQ(bar.GetSelectedFixture(&counterpart), 0xA025u);
    EXPECT_EQ(counterpart, 0xA021u);
    EXPECT_EQ(bar.GetHintText(), "");
}

TEST_F(PartsPaletteBarTest, DoubleClickTurnsContinuousPlacementOnAndAClickOff)
{
    bar.show();
    CBitmapButtonEx& button = *panel().partButtons[3];
    DoubleClick(button);
    EXPECT_TRUE(owner.continuous);
    EXPECT_EQ(partState(3), CBitmapButtonEx::kPressed);
    // Picked once by the click of the first press and once by the double click.
    EXPECT_EQ(std::count(view.sent.begin(), view.sent.end(), CommandId::Room), 2);
    // Continuous placement draws a second red frame inside the usual one, and pixel (3, 3) lies on
    // it. After the single click below that pixel is no longer red.
    const QImage twoFrames = button.grab().toImage();
    EXPECT_EQ(twoFrames.pixel(3, 3), qRgb(255, 0, 0));

    SendMouse(button, QEvent::MouseButtonPress);
    SendMouse(button, QEvent::MouseButtonRelease);
    EXPECT_FALSE(owner.continuous);
    EXPECT_NE(button.grab().toImage().pixel(3, 3), qRgb(255, 0, 0));
}

TEST_F(PartsPaletteBarTest, TextInputAndCompassStartTheirToolsAndUncheckAtOnce)
{
    // A part is pressed first so that the test can see the text tool release it.
    part(3);
    panel().textInput->click();
    EXPECT_EQ(view.posted.back(), CommandId::DrawText);
    EXPECT_FALSE(panel().textInput->isChecked());
    EXPECT_NE(partState(3), CBitmapButtonEx::kPressed);

    panel().compass->click();
    EXPECT_EQ(view.posted.back(), CommandId::Compass);
    EXPECT_FALSE(panel().compass->isChecked());
}

TEST_F(PartsPaletteBarTest, WithoutADrawingTheCommandsChangeNothing)
{
    owner.view = nullptr;
    part(3);
    EXPECT_NE(partState(3), CBitmapButtonEx::kPressed);
    group(2);
    EXPECT_EQ(bar.GetRoomKind(), 0);
    page(2);
    // The tab bar has already moved when the bar hears of the change, so the bar has to put the
    // tab back as well as keep its own page.
    EXPECT_EQ(panel().tabs->currentIndex(), 0);
    EXPECT_EQ(bar.GetCurrentPage(), 0);
    // Answers true for a null view although nothing is pressed, so callers cannot read true as
    // proof of a pressed part.
    EXPECT_TRUE(bar.IsSelectedPart(nullptr));
    EXPECT_TRUE(view.sent.empty());
    EXPECT_TRUE(view.posted.empty());
}

TEST_F(PartsPaletteBarTest, ToolTipsFollowThePageAndAreNotCutShort)
{
    for (int g = 0; g < 9; ++g)
        EXPECT_TRUE(bar.OnToolTipText(kGroupButtons[g]).has_value()) << g;
    EXPECT_EQ(bar.OnToolTipText(kGroupButtons[8]), "壁の選択");
    // The longest tip is 78 bytes in CP932 and longer in UTF-8; it comes out whole.
    const std::string bathTip =
        "浴室・洗面所・トイレの選択 (浴槽・ﾄｲﾚ等はマークであって方向等は関係ありません)";
    EXPECT_EQ(Cp932::ByteLength(bathTip), 78u);
    // A full-width character takes two bytes in CP932 but three in UTF-8, so a limit of 80 bytes
    // that suits the first would cut this tip in the second.
    EXPECT_GT(bathTip.size(), 80u);
    EXPECT_EQ(bar.OnToolTipText(kGroupButtons[5]), bathTip);

    EXPECT_EQ(bar.OnToolTipText(kFirstPartButton + 3), "洋室６帖");
    // Button 8 is hidden in this group of seven rooms, and a hidden button gives no tip at all
    // rather than an empty one.
    EXPECT_FALSE(bar.OnToolTipText(kFirstPartButton + 8).has_value());
    EXPECT_EQ(bar.OnToolTipText(TextInputCheck), "部屋の特徴や使用方法などご自由にお書き入れ下さい。");

    page(1);
    EXPECT_EQ(bar.OnToolTipText(kGroupButtons[0]), "扉・開き戸");
    EXPECT_TRUE(panel().groupButtons[6]->isHidden());
    EXPECT_FALSE(bar.OnToolTipText(kGroupButtons[6]).has_value());
    EXPECT_EQ(bar.OnToolTipText(kFirstPartButton), "開き戸");
}

TEST_F(PartsPaletteBarTest, LineSettingsAreStoredAndOnlySolidLinesHaveAWidth)
{
    // Unlike the part, group and page commands, the line settings are stored even without a
    // drawing.
    owner.view = nullptr;
    panel().lineType->setCurrentIndex(2);
    EXPECT_EQ(owner.values[PaletteValue::LineStyleType], 2);
    EXPECT_FALSE(panel().lineWidth->isEnabled());
    panel().lineType->setCurrentIndex(0);
    EXPECT_TRUE(panel().lineWidth->isEnabled());
    panel().endArrow->setCurrentIndex(3);
    EXPECT_EQ(owner.values[PaletteValue::LineEndMark], 3);

    owner.view = &view;
    panel().startArrow->setCurrentIndex(1);
    EXPECT_EQ(owner.values[PaletteValue::LineStartMark], 1);
    // The three changes made without a view gave no focus; the single count comes from the start
    // arrow.
    EXPECT_EQ(view.focusCount, 1);

    owner.values[PaletteValue::LineStyleType] = 4;
    owner.values[PaletteValue::LineColor] = 0x00FF00;
    // Settings changed behind the bar's back reach the controls through this call, which also
    // brings the enabled state of the width field in line: type 4 is not solid.
    bar.ShowLineSettings();
    EXPECT_EQ(panel().lineType->currentIndex(), 4);
    EXPECT_FALSE(panel().lineWidth->isEnabled());
    EXPECT_EQ(panel().lineColour->GetColor(), 0x00FF00u);
}

TEST_F(PartsPaletteBarTest, ColourButtonAsksForAColourAndKeepsIt)
{
    panel().lineColour->click();
    EXPECT_EQ(owner.colourDialogTitle, "作画色設定");
    // Uses count because operator[] would itself insert a zero entry and hide whether the
    // cancelled dialog stored something.
    EXPECT_EQ(owner.values.count(PaletteValue::LineColor), 0u);

    owner.chosenColour = 0x123456;
    panel().lineColour->click();
    EXPECT_EQ(owner.values[PaletteValue::LineColor], 0x123456);
    EXPECT_EQ(panel().lineColour->GetColor(), 0x123456u);
}

TEST_F(PartsPaletteBarTest, TypedSizesAreReadAsPlainDecimals)
{
    struct Case {
        const char* text;
        int value;
    };
    // Leading digits count and the rest is dropped, so "120mm" gives 120 and text without leading
    // digits gives 0. Rows expecting 0 follow non-zero ones, so the 0 must really be written. No
    // upper limit applies here: 20000 is kept. The lower field feeds two settings, the upper one
    // is checked for one.
    const Case cases[] = {{"250", 250}, {"abc", 0}, {"120mm", 120}, {"", 0}, {"20000", 20000}};
    for (const Case& c : cases) {
        panel().lowerWidth->setText(c.text);
        EXPECT_EQ(owner.values[PaletteValue::AppShapeWidthRight], c.value) << c.text;
        EXPECT_EQ(owner.values[PaletteValue::DrawWidthRight], c.value) << c.text;
        panel().upperWidth->setText(c.text);
        EXPECT_EQ(owner.values[PaletteValue::DrawWidthLeft], c.value) << c.text;
    }
}

TEST_F(PartsPaletteBarTest, TheWallThicknessTakesOnlyNumbersFromTwoToTenThousand)
{
    struct Case {
        const char* text;
        int held;
    };
    // The rows depend on their order: a refused text leaves the value of the last accepted row.
    // Thus "abc", "0" and "1" still show 250, and "99999", "120mm" and "" still show 10000. Unlike
    // the shape widths, "120mm" is refused whole and not read as 120.
    const Case cases[] = {{"250", 250},     {"abc", 250},     {"0", 250},       {"1", 250},  {"2", 2},
                          {"10000", 10000}, {"99999", 10000}, {"120mm", 10000}, {"", 10000}, {"150", 150}};
    for (const Case& c : cases) {
        panel().wallThickness->setText(c.text);
        EXPECT_EQ(owner.values[PaletteValue::AppWallThickness], c.held) << c.text;
    }
    // Typing is held to digits, and a bad value left in the field goes back to the one in use.
    EXPECT_NE(panel().wallThickness->validator(), nullptr);
    // setText passes by the validator and does not send editingFinished, so the bad value can be
    // put in the field and the signal has to be sent by hand. The last accepted row was 150.
    panel().wallThickness->setText("99999");
    emit panel().wallThickness->editingFinished();
    EXPECT_EQ(panel().wallThickness->text(), "150");
}

TEST_F(PartsPaletteBarTest, ReloadTakesTheWallThicknessFromTheSettings)
{
    // The two settings are added up: 60 + 75 = 135, shown in the field and stored as the thickness
    // in use.
    owner.values[PaletteValue::WallThickL] = 60;
    owner.values[PaletteValue::WallThickR] = 75;
    page(0);
    group(8);
    panel().wallThicknessReload->click();
    EXPECT_EQ(panel().wallThickness->text(), "135");
    EXPECT_EQ(owner.values[PaletteValue::AppWallThickness], 135);
}

TEST_F(PartsPaletteBarTest, ScrollingStaysWithinTheRowsOfTheGroup)
{
    // The first group fits without a scroll bar, so its only row is 0 and even a thumb position of
    // 3 is held there.
    for (int code : {kScrollLineDown, kScrollPageDown, kScrollLineUp, kScrollThumbTrack}) {
        bar.OnVScroll(code, 3);
        EXPECT_EQ(bar.GetScrollRow(), 0) << code;
    }
}
