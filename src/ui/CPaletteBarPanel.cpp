/*
 * Builds the fixed-size palette panel once, in the constructor, and afterwards answers lookups by
 * control id. The Create methods called there each make one area's widgets as children of the
 * panel, and Place gives them their name and their pixel rectangle from dialog units. Several
 * areas cover the same rectangles, so the order of those calls decides which widget lies on top.
 * The members filled on the way are plain pointers that the parent deletes.
 */
#include "CPaletteBarPanel.h"

#include "CBitmapButtonEx.h"
#include "CBitmapResources.h"
#include "CColorButton.h"
#include "CUpDownControl.h"
#include "DialogUnits.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

using namespace PaletteControl;

namespace {

// In dialog units, and just large enough: the arrow boxes end at 336 + 14 = 350 and the tabs at 25
// + 100 = 125.
constexpr int kWidthUnits = 125;
constexpr int kHeightUnits = 352;
// Left and top edges of the part buttons, two to a row in five rows, so ten buttons at most. The
// columns are 37 apart, exactly a button's width; the rows are 46 apart, which leaves 3 units
// between buttons 43 high.
constexpr int kPartColumns[] = {35, 72};
constexpr int kPartRows[] = {23, 69, 115, 161, 207};
// Labels without a control id of their own.
constexpr int kNoId = -1;

} // namespace

CPaletteBarPanel::CPaletteBarPanel(QWidget* parent) : QWidget(parent)
{
    QFont font;
    font.setFamilies({"ＭＳ Ｐゴシック", "IPAPGothic"});
    font.setPointSize(9);
    setFont(font);
    setFixedSize(DluToPixels(kWidthUnits), DluToPixels(kHeightUnits));

    // This must run before the other Create methods: Qt puts a later sibling above an earlier one,
    // and the frame made here would otherwise lie over the buttons and inputs inside it and take
    // their clicks.
    CreatePartArea();
    CreateGroupAndPartButtons();
    CreateWallThicknessInput();
    CreateShapeWidthInputs();
    CreateLineSettings();
}

QWidget* CPaletteBarPanel::Control(int id) const
{
    // The search compares object names, so it finds the widgets that Place named; the line-setting
    // captions made with kNoId have no name and cannot be reached here.
    return findChild<QWidget*>(QString::number(id));
}

// Takes a widget already made with the panel as its parent, and hands it back with its own type so
// that callers can keep it in a typed member.
template <class Widget> Widget* CPaletteBarPanel::Place(Widget* control, int id, const QRect& dialogUnits)
{
    if (id != kNoId)
        control->setObjectName(QString::number(id));
    control->setGeometry(
        DluRect(dialogUnits.x(), dialogUnits.y(), dialogUnits.width(), dialogUnits.height()));
    return control;
}

QLabel* CPaletteBarPanel::PlaceLabel(int id, const char* text, const QRect& dialogUnits,
                                     Qt::Alignment alignment)
{
    auto* label = Place(new QLabel(QString::fromUtf8(text), this), id, dialogUnits);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

void CPaletteBarPanel::CreatePartArea()
{
    auto* frame = Place(new QFrame(this), PartFrame, QRect(32, 15, 91, 238));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);

    tabs = Place(new QTabBar(this), Tabs, QRect(25, 6, 100, 14));
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    tabs->setUsesScrollButtons(false);
    // Narrow tabs, so that all four captions fit the width of the template.
    tabs->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 1px 3px; border: 1px solid gray; border-bottom: none; }"
                       "QTabBar::tab:selected { background: white; font-weight: bold; }"));

    partScroll = Place(new QScrollBar(Qt::Vertical, this), PartScrollBar, QRect(111, 22, 9, 228));
    hint = PlaceLabel(HintLine, "", QRect(35, 255, 87, 19), Qt::AlignHCenter);
    hint->setWordWrap(true);

    textInput =
        Place(new QPushButton(QStringLiteral("文字入力"), this), TextInputCheck, QRect(4, 286, 56, 14));
    compass =
        Place(new QPushButton(QStringLiteral("方位計配置"), this), CompassCheck, QRect(64, 286, 56, 14));
    for (QPushButton* check : {textInput, compass})
        check->setCheckable(true);
}

void CPaletteBarPanel::CreateGroupAndPartButtons()
{
    for (int g = 0; g < kGroupCount; ++g)
        groupButtons[g] = Place(new CBitmapButtonEx(this), kGroupButtons[g], QRect(4, 20 + 29 * g, 28, 29));
    for (int b = 0; b < kPartCount; ++b) {
        // Buttons fill row by row: b = 5 gives column 5 % 2 = 1 and row 5 / 2 = 2, so its corner
        // is at (72, 115).
        const QRect place(kPartColumns[b % 2], kPartRows[b / 2], 37, 43);
        partButtons[b] = Place(new CBitmapButtonEx(this), kFirstPartButton + b, place);
    }
}

void CPaletteBarPanel::CreateWallThicknessInput()
{
    PlaceLabel(WallThicknessLabel, "　壁　厚", QRect(36, 201, 32, 12));
    wallThickness = Place(new QLineEdit(this), WallThicknessEdit, QRect(68, 200, 30, 13));
    wallThicknessSpin = Place(new CUpDownControl(this), WallThicknessSpin, QRect(98, 200, 9, 13));
    // The edit field has to exist before it can be made the buddy. It ends at 68 + 30 = 98, where
    // the spin control begins, so the two look like one input.
    wallThicknessSpin->SetBuddy(wallThickness);
    PlaceLabel(WallThicknessUnit, "㎜", QRect(109, 201, 12, 12));
    wallThicknessReload = Place(new QPushButton(QStringLiteral("初期値読込"), this), WallThicknessReload,
                                QRect(56, 218, 50, 15));
}

void CPaletteBarPanel::CreateShapeWidthInputs()
{
    auto* direction = Place(new QLabel(this), DirectionPicture, QRect(60, 168, 48, 5));
    direction->setPixmap(QPixmap::fromImage(CBitmapResources::Load(kDirectionBitmap)));
    direction->setAlignment(Qt::AlignCenter);
    PlaceLabel(DirectionLabel, "方向", QRect(36, 165, 22, 10));

    PlaceLabel(UpperWidthLabel, "上側の幅", QRect(36, 175, 34, 11));
    upperWidth = Place(new QLineEdit(this), UpperWidthEdit, QRect(70, 174, 28, 12));
    upperWidthSpin = Place(new CUpDownControl(this), UpperWidthSpin, QRect(98, 174, 9, 12));
    upperWidthSpin->SetBuddy(upperWidth);
    PlaceLabel(UpperWidthUnit, "㎜", QRect(109, 175, 12, 11));

    PlaceLabel(LowerWidthLabel, "下側の幅", QRect(36, 187, 34, 11));
    lowerWidth = Place(new QLineEdit(this), LowerWidthEdit, QRect(70, 186, 28, 12));
    lowerWidthSpin = Place(new CUpDownControl(this), LowerWidthSpin, QRect(98, 186, 9, 12));
    lowerWidthSpin->SetBuddy(lowerWidth);
    PlaceLabel(LowerWidthUnit, "㎜", QRect(109, 187, 12, 11));
}

QComboBox* CPaletteBarPanel::CreateCombo(int id, const QRect& dialogUnits,
                                         std::initializer_list<const char*> items)
{
    // Items take the indexes 0, 1, 2 and so on in list order, and the first one added becomes the
    // current item.
    auto* combo = Place(new QComboBox(this), id, dialogUnits);
    for (const char* item : items)
        combo->addItem(QString::fromUtf8(item));
    return combo;
}

void CPaletteBarPanel::CreateLineSettings()
{
    PlaceLabel(kNoId, "線種", QRect(4, 301, 40, 10));
    PlaceLabel(kNoId, "線幅", QRect(50, 301, 40, 10));
    PlaceLabel(kNoId, "線色", QRect(99, 301, 22, 10));
    PlaceLabel(kNoId, "始点矢印", QRect(4, 326, 56, 10));
    PlaceLabel(kNoId, "終点矢印", QRect(64, 326, 56, 10));

    lineType = CreateCombo(LineType, QRect(4, 311, 44, 14), {"実線", "破線", "点線", "一点鎖線", "二点鎖線"});
    lineWidth = CreateCombo(LineWidth, QRect(50, 311, 46, 14), {"細線", "中細線", "中線", "中太線", "太線"});
    lineColour = Place(new CColorButton(this), LineColor, QRect(99, 311, 22, 13));
    startArrow = CreateCombo(StartArrow, QRect(4, 336, 56, 14), {"矢印なし", "開矢印", "黒矢印", "黒丸"});
    endArrow = CreateCombo(EndArrow, QRect(64, 336, 56, 14), {"矢印なし", "開矢印", "黒矢印", "黒丸"});
}
