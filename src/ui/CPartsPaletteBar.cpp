/*
 * Turns clicks on a page, group or part into pressed buttons and a command for the drawing view,
 * and answers what is pressed. Button signals go to the owner, which is expected to come back
 * through OnPageChange, ShowGroup and SelectPart; the settings fields are handled here and written
 * to the owner's values. The selection is kept nowhere but in the button states, so the queries
 * look for the first pressed group and part button. An entry's index is its button's number plus
 * two for each row scrolled, which ties the queries to m_page and m_scrollRow. InitButtons must
 * run before the settings handlers store anything.
 */
#include "CPartsPaletteBar.h"

#include "CBitmapButtonEx.h"
#include "CColorButton.h"
#include "CPaletteBarPanel.h"
#include "CUpDownControl.h"
#include "CommandIds.h"
#include "DecimalText.h"
#include "IPaletteOwner.h"
#include "IPaletteView.h"
#include "PaletteControlIds.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace PaletteControl;

namespace {

constexpr const char* kRotateHint = "回転はマウスの右クリック";
constexpr const char* kSpaceRotateHint = "スペースキーで回転";
constexpr const char* kNoteToolTip = "部屋の特徴や使用方法などご自由にお書き入れ下さい。";
constexpr const char* kColourDialogTitle = "作画色設定";

// Entries shown at once, in rows of two.
constexpr int kEntriesPerRow = 2;
// Upper limit of the three size fields and of their spin controls; the wall thickness check in
// OnWallThicknessChanged uses it as well.
constexpr int kSizeInputUpper = 10000;
constexpr int kSizeInputStep = 10;
// The validator of the wall field lets 0 and 1 through, so this limit is applied separately in
// OnWallThicknessChanged.
constexpr int kMinimumWallThickness = 2;
// These are positions within one page's groups, so a number means something only together with a
// page: 5 is tested on the fittings page and, for the hint, on the rooms page; 8 counts on the
// rooms page and 1 on the drawing page.
constexpr int kBayWindowGroup = 5;
constexpr int kUnitBathGroup = 6;
constexpr int kWallsGroup = 8;
constexpr int kWideShapesGroup = 1;

// Tool-tip numbers of the controls.
constexpr int kNoteToolTipNumber = 30;
// Part tips are numbered from 1 and group tips from 20, with 30 taken by the note. The ranges must
// not meet: a 20th part would be read as the first group, and an eleventh group would get 20 + 10
// = 30, the note's number.
constexpr int kFirstGroupToolTip = 20;

// Sorts a control id into one of the tip ranges. The result 0 means the control has no number here
// and OnToolTipText asks the owner for its text.
int ToolTipNumber(int controlId)
{
    if (const int part = PartIndexOf(controlId); part >= 0)
        return part + 1;
    if (const int group = GroupIndexOf(controlId); group >= 0)
        return kFirstGroupToolTip + group;
    return controlId == TextInputCheck ? kNoteToolTipNumber : 0;
}

// Translates Qt's slider actions into the codes OnVScroll takes. Anything unlisted becomes
// kScrollEnd, which OnVScroll ignores.
PaletteScrollCode ScrollCodeOf(int sliderAction)
{
    switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepAdd:
        return kScrollLineDown;
    case QAbstractSlider::SliderSingleStepSub:
        return kScrollLineUp;
    case QAbstractSlider::SliderPageStepAdd:
        return kScrollPageDown;
    case QAbstractSlider::SliderPageStepSub:
        return kScrollPageUp;
    case QAbstractSlider::SliderToMinimum:
        return kScrollTop;
    case QAbstractSlider::SliderToMaximum:
        return kScrollBottom;
    case QAbstractSlider::SliderMove:
        return kScrollThumbTrack;
    default:
        return kScrollEnd;
    }
}

} // namespace

CPartsPaletteBar::CPartsPaletteBar(IPaletteOwner& owner, QWidget* parent)
    : QDockWidget(QStringLiteral("作成ﾂｰﾙﾊﾞｰ"), parent), m_owner(owner), m_panel(new CPaletteBarPanel(this))
{
    // QMainWindow's saveState and restoreState recognise a dock by its object name, so changing it
    // loses the saved position.
    setObjectName(QStringLiteral("PartsPaletteBar"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // Leaving out DockWidgetClosable gives the bar no close button.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setWidget(m_panel);
    // The callback holds this bar's pointer, which stays valid because the buttons live in the
    // panel, a child of the bar.
    for (CBitmapButtonEx* button : m_panel->partButtons)
        button->SetContinuousPlacementSource([this] { return m_owner.IsContinuousPlacement(); });
    ConnectControls();
    InstallToolTips();
}

CPartsPaletteBar::~CPartsPaletteBar() = default;

// ---- Set-up ------------------------------------------------------------------

void CPartsPaletteBar::ConnectControls()
{
    CPaletteBarPanel& p = *m_panel;
    // Builds a handler that forwards one control's event to the owner. The id and event are
    // captured by value because the handler outlives this function.
    auto toOwner = [this](int id, PaletteEvent event) {
        return [this, id, event] { m_owner.OnPaletteCommand(id, event); };
    };
    for (int g = 0; g < kGroupCount; ++g)
        connect(p.groupButtons[g], &QAbstractButton::clicked, this,
                toOwner(kGroupButtons[g], PaletteEvent::Clicked));
    // The part buttons' ids run on without gaps from kFirstPartButton, while the group buttons
    // take theirs from a table.
    for (int b = 0; b < kPartCount; ++b) {
        const int id = kFirstPartButton + b;
        connect(p.partButtons[b], &QAbstractButton::clicked, this, toOwner(id, PaletteEvent::Clicked));
        connect(p.partButtons[b], &CBitmapButtonEx::doubleClicked, this,
                toOwner(id, PaletteEvent::DoubleClicked));
    }
    connect(p.textInput, &QPushButton::clicked, this, toOwner(TextInputCheck, PaletteEvent::Clicked));
    connect(p.compass, &QPushButton::clicked, this, toOwner(CompassCheck, PaletteEvent::Clicked));
    connect(p.wallThicknessReload, &QPushButton::clicked, this,
            toOwner(WallThicknessReload, PaletteEvent::Clicked));
    connect(p.tabs, &QTabBar::currentChanged, this, toOwner(Tabs, PaletteEvent::PageChanged));

    // From here on the bar handles the signals itself and does not go through OnPaletteCommand.
    connect(p.lineType, &QComboBox::currentIndexChanged, this, &CPartsPaletteBar::OnLineTypeChanged);
    connect(p.lineWidth, &QComboBox::currentIndexChanged, this, &CPartsPaletteBar::OnLineWidthChanged);
    connect(p.startArrow, &QComboBox::currentIndexChanged, this, &CPartsPaletteBar::OnStartArrowChanged);
    connect(p.endArrow, &QComboBox::currentIndexChanged, this, &CPartsPaletteBar::OnEndArrowChanged);
    connect(p.lineColour, &QAbstractButton::clicked, this, &CPartsPaletteBar::OnLineColor);
    connect(p.wallThickness, &QLineEdit::textChanged, this, &CPartsPaletteBar::OnWallThicknessChanged);
    // Only digits can be typed; a value out of range goes back to the one held.
    p.wallThickness->setValidator(new QIntValidator(0, kSizeInputUpper, p.wallThickness));
    connect(p.wallThickness, &QLineEdit::editingFinished, this, &CPartsPaletteBar::OnWallThicknessEdited);
    connect(p.lowerWidth, &QLineEdit::textChanged, this, &CPartsPaletteBar::OnShapeWidth1Changed);
    connect(p.upperWidth, &QLineEdit::textChanged, this, &CPartsPaletteBar::OnShapeWidth2Changed);
    // Qt emits actionTriggered after moving the slider position but before taking it over as the
    // value, so the position set here is the one that ends up in the bar. This also undoes moves
    // that OnVScroll ignores, such as a jump to the end.
    connect(p.partScroll, &QScrollBar::actionTriggered, this, [this](int action) {
        OnVScroll(ScrollCodeOf(action), m_panel->partScroll->sliderPosition());
        // The bar, not the slider, decides where the rows stand.
        m_panel->partScroll->setSliderPosition(m_scrollRow);
    });
}

// A control whose object name reads as a number is identified by that number. The filter is put on
// those alone, and eventFilter relies on this when it converts the name back to an id.
void CPartsPaletteBar::InstallToolTips()
{
    for (QWidget* control : m_panel->findChildren<QWidget*>()) {
        bool isId = false;
        control->objectName().toInt(&isId);
        if (isId)
            control->installEventFilter(this);
    }
}

void CPartsPaletteBar::InitButtons()
{
    m_page = 0;
    m_scrollRow = 0;
    LoadGroupButtons(0);

    // Filling reads m_page and m_scrollRow, so both are set to 0 before this.
    const int count = FillPartButtons(0);
    ClearSelection(nullptr);
    Press(*m_panel->groupButtons[0]);
    m_selectedGroup.fill(0);
    SetScrollRange(count);

    {
        // Adding the first tab makes it current and would send a page change to the owner in the
        // middle of the set-up.
        const QSignalBlocker quiet(m_panel->tabs);
        for (int page = 0; page < PaletteCatalogue::kPageCount; ++page)
            m_panel->tabs->addTab(QString::fromUtf8(PaletteCatalogue::Page(page).caption));
        m_panel->tabs->setCurrentIndex(0);
    }

    InitSizeInputs();
    ReadLineSettings();
    // Set last: the fields filled above raise change signals, and until now their handlers return
    // without writing to the owner or moving the focus.
    m_ready = true;
}

void CPartsPaletteBar::InitSizeInputs()
{
    CPaletteBarPanel& p = *m_panel;
    for (CUpDownControl* spin : {p.wallThicknessSpin, p.upperWidthSpin, p.lowerWidthSpin}) {
        spin->SetAcceleration(kSizeInputStep);
        spin->SetRange(0, kSizeInputUpper);
    }
    // The text changes made in this method reach the handlers, but m_ready is still false and the
    // values just read are not written back.
    p.wallThickness->setText(QString::number(m_owner.GetValue(PaletteValue::AppWallThickness)));
    SetControlsVisible(kWallThicknessControls, false);

    // The lower field holds the right-hand width and the upper field the left-hand one, matching
    // OnShapeWidth1Changed and OnShapeWidth2Changed.
    p.lowerWidth->setText(QString::number(m_owner.GetValue(PaletteValue::AppShapeWidthRight)));
    p.upperWidth->setText(QString::number(m_owner.GetValue(PaletteValue::AppShapeWidthLeft)));
    SetControlsVisible(kShapeWidthControls, false);
}

void CPartsPaletteBar::ReadLineSettings()
{
    CPaletteBarPanel& p = *m_panel;
    {
        // Once m_ready is set, an unblocked change would write the value back to the owner and
        // take the focus to the view.
        const QSignalBlocker quietType(p.lineType), quietWidth(p.lineWidth), quietStart(p.startArrow),
            quietEnd(p.endArrow);
        p.lineType->setCurrentIndex(m_owner.GetValue(PaletteValue::LineStyleType));
        p.lineWidth->setCurrentIndex(m_owner.GetValue(PaletteValue::LineWidthType));
        p.startArrow->setCurrentIndex(m_owner.GetValue(PaletteValue::LineStartMark));
        p.endArrow->setCurrentIndex(m_owner.GetValue(PaletteValue::LineEndMark));
    }
    p.lineColour->SetColor(static_cast<std::uint32_t>(m_owner.GetValue(PaletteValue::LineColor)));
    // With the line type's signal blocked its handler does not run, so the width box has to be
    // enabled or disabled here.
    ApplyLineWidthRule();
}

void CPartsPaletteBar::ShowLineSettings()
{
    ReadLineSettings();
    m_panel->lineColour->update();
    const int thickness =
        m_owner.GetValue(PaletteValue::WallThickR) + m_owner.GetValue(PaletteValue::WallThickL);
    // Through its change handler this also sets the application's wall thickness.
    m_panel->wallThickness->setText(QString::number(thickness));
}

// ---- Groups, pages and parts -------------------------------------------------

const PalettePage& CPartsPaletteBar::CurrentPage() const
{
    return PaletteCatalogue::Page(m_page);
}

// Gives null for an index outside the group and for a gap, an entry not marked present, so callers
// need a single test before using it.
const PaletteEntry* CPartsPaletteBar::EntryOf(const PaletteGroup& group, int entry) const
{
    if (entry < 0 || entry >= static_cast<int>(group.entries.size()) || !group.entries[entry].present)
        return nullptr;
    return &group.entries[entry];
}

int CPartsPaletteBar::FirstPressedPart() const
{
    for (int b = 0; b < kPartCount; ++b)
        if (m_panel->partButtons[b]->GetState() == CBitmapButtonEx::kPressed)
            return b;
    return -1;
}

// Converts the pressed button to an entry of the pressed group: button 3 with two rows scrolled
// away is entry 3 + 2 * 2 = 7. It gives null when no button is pressed or that place has no entry.
const PaletteEntry* CPartsPaletteBar::PressedEntry() const
{
    const int button = FirstPressedPart();
    if (button < 0)
        return nullptr;
    return EntryOf(CurrentPage().groups[GetRoomKind()], button + kEntriesPerRow * m_scrollRow);
}

void CPartsPaletteBar::LoadGroupButtons(int page)
{
    const PalettePage& record = PaletteCatalogue::Page(page);
    for (int g = 0; g < kGroupCount; ++g) {
        CBitmapButtonEx& button = *m_panel->groupButtons[g];
        const PaletteGroup& group = record.groups[g];
        // A hidden button keeps its old state here. ShowGroup therefore releases the group buttons
        // itself before pressing one.
        if (!group.present) {
            button.hide();
            continue;
        }
        button.SetBitmaps(kPaletteGroupBitmapWidth, kPaletteGroupBitmapHeight, group.normalBitmap,
                          group.pressedBitmap, 0);
        button.SetState(CBitmapButtonEx::kNormal);
        button.show();
        button.update();
    }
}

// Shows the group's entries from m_scrollRow on and returns the size of the whole group, not the
// number of buttons shown, for SetScrollRange. Buttons that receive an entry return to the normal
// state, so a press has to come after the filling.
int CPartsPaletteBar::FillPartButtons(int group)
{
    const PaletteGroup& record = CurrentPage().groups[group];
    for (int b = 0; b < kPartCount; ++b) {
        CBitmapButtonEx& button = *m_panel->partButtons[b];
        const PaletteEntry* entry = EntryOf(record, b + kEntriesPerRow * m_scrollRow);
        if (!entry) {
            button.hide();
            continue;
        }
        button.SetBitmaps(kPaletteEntryBitmapSize, kPaletteEntryBitmapSize, entry->bitmap, 0, 0);
        button.SetState(CBitmapButtonEx::kNormal);
        button.show();
    }
    return static_cast<int>(record.entries.size());
}

void CPartsPaletteBar::SetScrollRange(int entryCount)
{
    QScrollBar& scroll = *m_panel->partScroll;
    if (entryCount > kPartCount) {
        // Rounds up so that an odd last entry still gets a row: three entries more than there are
        // buttons give (3 + 1) / 2 = 2 rows to scroll, and four give 5 / 2 = 2 as well.
        m_lastScrollRow = (entryCount - kPartCount + 1) / kEntriesPerRow;
        const QSignalBlocker quiet(&scroll);
        scroll.setRange(0, m_lastScrollRow);
        // The bar starts at the top, so callers set m_scrollRow to 0 before the call.
        scroll.setValue(0);
        scroll.setEnabled(true);
        scroll.show();
    } else {
        m_lastScrollRow = 0;
        scroll.hide();
    }
}

void CPartsPaletteBar::ReleasePressed(std::span<CBitmapButtonEx* const> buttons)
{
    for (CBitmapButtonEx* button : buttons) {
        if (button->GetState() == CBitmapButtonEx::kPressed) {
            button->SetState(CBitmapButtonEx::kReleased);
            // repaint draws at once, without waiting for the event loop, so the button changes
            // before the command that follows is run.
            button->repaint();
        }
    }
}

void CPartsPaletteBar::Press(CBitmapButtonEx& button)
{
    button.SetState(CBitmapButtonEx::kPressed);
    button.repaint();
}

void CPartsPaletteBar::SetControlsVisible(std::span<const int> ids, bool visible)
{
    for (int id : ids)
        if (QWidget* control = m_panel->Control(id))
            control->setVisible(visible);
}

// The index comes from the button states and not from m_selectedGroup. A result of 0 can thus mean
// either that the first group is pressed or that none is.
int CPartsPaletteBar::GetRoomKind() const
{
    for (int g = 0; g < kGroupCount; ++g)
        if (m_panel->groupButtons[g]->GetState() == CBitmapButtonEx::kPressed)
            return g;
    return 0;
}

void CPartsPaletteBar::ClearSelection(IPaletteView*)
{
    SetHint("");
    ReleasePressed(m_panel->partButtons);
}

// Acts only on the rooms page, and only when a free-input button of the other kind is pressed. It
// moves the press and the hint but sends no command and leaves the view's input style alone.
void CPartsPaletteBar::ShowFreeRoomInput(bool polygon)
{
    const PaletteEntry* pressed = PressedEntry();
    const std::uint32_t wanted = polygon ? kFreePolygon : kFreeRectangle;
    if (m_page != kRoomsPage || !pressed || (pressed->flags & (kFreeRectangle | kFreePolygon)) == 0 ||
        (pressed->flags & wanted) != 0)
        return;
    const int group = GetRoomKind();
    const std::span<const PaletteEntry> entries = CurrentPage().groups[group].entries;
    const auto found = std::find_if(entries.begin(), entries.end(), [wanted](const PaletteEntry& entry) {
        return entry.command == CommandId::Room && (entry.flags & wanted) != 0;
    });
    if (found == entries.end())
        return;
    const int index = static_cast<int>(found - entries.begin());
    ReleasePressed(m_panel->partButtons);
    // Afterwards the entry's row is the top one, so its button is 0 or 1: entry 9 lies in row 4
    // and is button 9 - 8 = 1. Scrolling refills the buttons, which is why the press comes after
    // it.
    if (index / kEntriesPerRow != m_scrollRow)
        ScrollToRow(index / kEntriesPerRow);
    Press(*m_panel->partButtons[index - kEntriesPerRow * m_scrollRow]);
    PalettePart part;
    // Without a view the sizes stay at the catalogue grid, which is enough for the hint: it needs
    // only the name and whether width and depth differ.
    if (GetSelectedPart(nullptr, part) != 0)
        SetRoomHint(group, part);
}

// Makes a group current: the old presses and the hint go, the group is remembered for its page,
// the size fields that belong to it appear and its entries are shown from the top.
void CPartsPaletteBar::ShowGroup(IPaletteView* view, int group)
{
    if (!view || group < 0 || group >= kGroupCount)
        return;
    // All group buttons are covered, hidden ones too, because GetRoomKind takes the first pressed
    // one it meets.
    ReleasePressed(m_panel->groupButtons);
    ClearSelection(view);
    m_selectedGroup[m_page] = group;
    SetControlsVisible(kWallThicknessControls, m_page == kRoomsPage && group == kWallsGroup);
    SetControlsVisible(kShapeWidthControls, m_page == kDrawingPage && group == kWideShapesGroup);

    // The row must be reset before the filling, which starts at m_scrollRow.
    m_scrollRow = 0;
    SetScrollRange(FillPartButtons(group));
    // A group without entries is left unpressed and no command is sent.
    if (CurrentPage().groups[group].entries.empty())
        return;
    for (CBitmapButtonEx* button : m_panel->partButtons)
        if (!button->isHidden())
            button->repaint();
    Press(*m_panel->groupButtons[group]);
    view->SendCommand(CommandId::Select);
}

void CPartsPaletteBar::OnPageChange(IPaletteView* view)
{
    // The tab has already moved when this is called. Without a view it is put back to m_page, with
    // signals blocked so that the owner gets no second page change.
    if (!view) {
        const QSignalBlocker quiet(m_panel->tabs);
        m_panel->tabs->setCurrentIndex(m_page);
        return;
    }
    const int page = m_panel->tabs->currentIndex();
    if (page < 0 || page >= PaletteCatalogue::kPageCount)
        return;
    m_page = page;
    ReleasePressed(m_panel->groupButtons);
    ReleasePressed(m_panel->partButtons);
    m_scrollRow = 0;
    LoadGroupButtons(m_page);
    // Reopens the group last shown on this page, which is group 0 until another one is chosen.
    ShowGroup(view, m_selectedGroup[m_page]);
    m_panel->update();
}

// Presses the part's button and starts its command. Rooms first hand their name and input style to
// the view; other parts send just their command.
void CPartsPaletteBar::SelectPart(IPaletteView* view, int button)
{
    if (!view || button < 0 || button >= kPartCount)
        return;
    ReleasePressed(m_panel->partButtons);

    const int group = GetRoomKind();
    const int index = button + kEntriesPerRow * m_scrollRow;
    // A hidden button has no entry to start.
    const PaletteEntry* entry = EntryOf(CurrentPage().groups[group], index);
    if (index >= kPartCount || !entry)
        return;
    Press(*m_panel->partButtons[button]);

    // The first two buttons of the bay-window group are handled as rooms although they are on the
    // fittings page. GetSelectedPart still refuses them unless their entry's command is Room.
    const bool bayWindowRoom = m_page == kFittingsPage && group == kBayWindowGroup && button < 2;
    if (m_page == kRoomsPage || bayWindowRoom) {
        PalettePart part;
        // Works from the button states, so the button must already be pressed at this point.
        if (GetSelectedPart(view, part) == 0)
            return;
        if (m_page == kFittingsPage)
            SetHint("");
        else
            SetRoomHint(group, part);
        // The room type and input style are handed over before the command, so that they are in
        // place when the tool starts.
        view->SelectRoomType(part.name);
        // A rectangle or fixed-size button asks for rectangle input, whatever
        // input the menu chose before.
        if ((entry->flags & kFreePolygon) == 0)
            view->SetRoomInputStyle(0);
        view->SendCommand(entry->command);
    } else {
        const bool turnsWithSpace =
            std::strcmp(entry->text, "シンク") == 0 || std::strcmp(entry->text, "コンロ") == 0;
        SetHint(turnsWithSpace ? kSpaceRotateHint : "");
        view->PostCommand(entry->command);
    }
    // Moves the keyboard to the drawing, where keys such as the space key named in the hint are
    // meant to arrive.
    view->SetFocus();
}

// Called for the rooms page only, so groups 5 and 6 are that page's groups. A room of 1820 x 910
// gets the hint; one of 1820 x 1820 gets it only in those two groups or under the storage name.
void CPartsPaletteBar::SetRoomHint(int group, const PalettePart& part)
{
    // A room that is not square can be turned; so can the storage and wet-room marks.
    const bool turnable = part.name == "収納" || std::fabs(part.width - part.depth) >= 0.1;
    const bool wetRoom = group == kBayWindowGroup || group == kUnitBathGroup;
    SetHint(turnable || wetRoom ? kRotateHint : "");
}

void CPartsPaletteBar::SetHint(const char* text)
{
    m_panel->hint->setText(QString::fromUtf8(text));
}

std::string CPartsPaletteBar::GetHintText() const
{
    return m_panel->hint->text().toStdString();
}

void CPartsPaletteBar::StartTextInput(IPaletteView* view)
{
    if (!view)
        return;
    ReleasePressed(m_panel->partButtons);
    view->PostCommand(CommandId::DrawText);
    // The box works as a push button and pops up again. setChecked does not emit clicked, so no
    // second command reaches the owner.
    m_panel->textInput->setChecked(false);
    view->SetFocus();
}

void CPartsPaletteBar::StartCompassPlacement(IPaletteView* view)
{
    if (!view)
        return;
    ReleasePressed(m_panel->partButtons);
    view->PostCommand(CommandId::Compass);
    m_panel->compass->setChecked(false);
    view->SetFocus();
}

// Page steps move one row, just like line steps. Jumps to the top or bottom are ignored.
void CPartsPaletteBar::OnVScroll(int code, int position)
{
    int row = m_scrollRow;
    switch (code) {
    case kScrollLineUp:
    case kScrollPageUp:
        --row;
        break;
    case kScrollLineDown:
    case kScrollPageDown:
        ++row;
        break;
    case kScrollThumbPosition:
    case kScrollThumbTrack:
        row = position;
        break;
    default:
        return;
    }
    // A step past either end leaves the row where it is and skips the refill, so the pressed
    // button is kept: up from row 0 gives -1, which is clamped back to 0.
    if (row < 0 || row > m_lastScrollRow) {
        m_scrollRow = std::clamp(row, 0, m_lastScrollRow);
        return;
    }
    ScrollToRow(row);
}

// Stores the row first, because the filling picks its entries by it. The refill returns the shown
// buttons to normal, so scrolling drops the selected part.
void CPartsPaletteBar::ScrollToRow(int row)
{
    m_scrollRow = row;
    {
        const QSignalBlocker quiet(m_panel->partScroll);
        m_panel->partScroll->setValue(row);
    }
    FillPartButtons(m_selectedGroup[m_page]);
    for (CBitmapButtonEx* button : m_panel->partButtons)
        button->repaint();
}

// ---- Queries of the tools ----------------------------------------------------

int CPartsPaletteBar::GetSelectedPart(IPaletteView* view, PalettePart& part) const
{
    part = PalettePart{};
    part.kind = CurrentPage().kind;
    const int group = GetRoomKind();
    const bool roomsHere = m_page == kRoomsPage || (m_page == kFittingsPage && group == kBayWindowGroup);
    if (!roomsHere)
        return 0;
    const PaletteEntry* entry = PressedEntry();
    // On the fittings page only the room entries of the bay-window group count.
    if (!entry || (m_page == kFittingsPage && entry->command != CommandId::Room))
        return 0;
    // For a room entry, first selects the name and second the size; for other entries the same
    // fields are part codes, see SelectedCode.
    const char* name = PaletteCatalogue::RoomName(entry->first);
    const RoomSize* size = PaletteCatalogue::Size(entry->second);
    if (!name || !size)
        return 0;

    part.kind = group;
    part.index = FirstPressedPart() + kEntriesPerRow * m_scrollRow;
    part.name = name;
    if (part.name == "出窓")
        part.kind = 0;
    // Catalogue sizes are for a 910 mm grid; a drawing on another grid scales them.
    const CVector2F grid = view ? view->GetGridStep() : CVector2F(kCatalogueGridStep, kCatalogueGridStep);
    // On a 1000 mm grid a catalogue width of 1820 becomes 1000 / 910 * 1820 = 2000. The two axes
    // are scaled separately.
    part.width = grid.x * (1.0 / kCatalogueGridStep) * size->width;
    part.depth = grid.y * (1.0 / kCatalogueGridStep) * size->depth;

    if (entry->flags & kFreeRectangle)
        return 2;
    return (entry->flags & kFreePolygon) ? 3 : 1;
}

// Shared by the fitting and fixture queries. When it returns 0 it leaves counterpart untouched, so
// a caller should read that only after a non-zero result. Passing null is allowed.
std::uint32_t CPartsPaletteBar::SelectedCode(PalettePageKind pageKind, std::uint32_t* counterpart) const
{
    if (m_page != pageKind)
        return 0;
    const PaletteEntry* entry = PressedEntry();
    // The bay-window rooms carry room values, not part codes.
    if (!entry || entry->command == CommandId::Room)
        return 0;
    if (counterpart)
        *counterpart = entry->second;
    return entry->first;
}

std::uint32_t CPartsPaletteBar::GetSelectedFitting(std::uint32_t* counterpart) const
{
    return SelectedCode(kFittingsPage, counterpart);
}

std::uint32_t CPartsPaletteBar::GetSelectedFixture(std::uint32_t* counterpart) const
{
    return SelectedCode(kFixturesPage, counterpart);
}

// Returns the masked flag bits themselves, not 1, when the pressed entry has them.
std::uint32_t CPartsPaletteBar::GetSelectedFittingFlag() const
{
    if (m_page != kFittingsPage)
        return 0;
    const PaletteEntry* entry = PressedEntry();
    return entry ? entry->flags & kHandedFitting : 0;
}

// Without a view the answer is true and the palette is not looked at.
bool CPartsPaletteBar::IsSelectedPart(IPaletteView* view) const
{
    PalettePart part;
    return !view || GetSelectedPart(view, part) != 0;
}

// ---- Tool tips -----------------------------------------------------------------

std::optional<std::string> CPartsPaletteBar::OnToolTipText(int controlId) const
{
    const int number = ToolTipNumber(controlId);
    std::string text;
    if (number == 0) {
        text = m_owner.LoadString(controlId);
    } else if (number == kNoteToolTipNumber) {
        text = kNoteToolTip;
    } else if (number >= kFirstGroupToolTip) {
        const PaletteGroup& group = CurrentPage().groups[number - kFirstGroupToolTip];
        if (group.present)
            text = group.toolTip;
    } else if (CurrentPage().groups[0].present) {
        // Part tips count from 1, so number 4 with one row scrolled away is entry 4 - 1 + 2 = 5,
        // the one now shown on that button.
        const PaletteEntry* entry =
            EntryOf(CurrentPage().groups[GetRoomKind()], number - 1 + kEntriesPerRow * m_scrollRow);
        if (entry)
            text = entry->text;
    }
    if (text.empty())
        return std::nullopt;
    return text;
}

bool CPartsPaletteBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QDockWidget::eventFilter(watched, event);
    // The cast holds because InstallToolTips puts the filter on widgets only.
    auto* control = static_cast<QWidget*>(watched);
    const std::optional<std::string> text = OnToolTipText(control->objectName().toInt());
    if (text)
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), QString::fromStdString(*text),
                           control);
    else
        QToolTip::hideText();
    // The event is used up even when there is no text, and the tip of a neighbouring control is
    // closed in that case.
    return true;
}

// ---- Settings controls -------------------------------------------------------

void CPartsPaletteBar::LoadWallThickness()
{
    const int thickness =
        m_owner.GetValue(PaletteValue::WallThickL) + m_owner.GetValue(PaletteValue::WallThickR);
    m_panel->wallThickness->setText(QString::number(thickness));
    // setText emits no change when the text is already the same, so the value is also written
    // directly.
    m_owner.SetValue(PaletteValue::AppWallThickness, thickness);
}

void CPartsPaletteBar::ApplyLineWidthRule()
{
    // Only a solid line has a choice of width.
    m_panel->lineWidth->setEnabled(m_panel->lineType->currentIndex() == 0);
}

void CPartsPaletteBar::FocusCurrentView()
{
    if (IPaletteView* view = m_owner.GetCurrentView())
        view->SetFocus();
}

void CPartsPaletteBar::OnLineTypeChanged()
{
    if (!m_ready)
        return;
    // An index of -1 means the box has no current item; it is not stored.
    if (const int index = m_panel->lineType->currentIndex(); index >= 0) {
        m_owner.SetValue(PaletteValue::LineStyleType, index);
        ApplyLineWidthRule();
    }
    FocusCurrentView();
}

void CPartsPaletteBar::OnLineWidthChanged()
{
    if (!m_ready)
        return;
    if (const int index = m_panel->lineWidth->currentIndex(); index >= 0)
        m_owner.SetValue(PaletteValue::LineWidthType, index);
    FocusCurrentView();
}

void CPartsPaletteBar::OnStartArrowChanged()
{
    if (!m_ready)
        return;
    if (const int index = m_panel->startArrow->currentIndex(); index >= 0)
        m_owner.SetValue(PaletteValue::LineStartMark, index);
    FocusCurrentView();
}

void CPartsPaletteBar::OnEndArrowChanged()
{
    if (!m_ready)
        return;
    if (const int index = m_panel->endArrow->currentIndex(); index >= 0)
        m_owner.SetValue(PaletteValue::LineEndMark, index);
    FocusCurrentView();
}

void CPartsPaletteBar::OnLineColor()
{
    if (!m_ready)
        return;
    // The dialog starts from the current colour and the result comes back in the same variable. On
    // a refusal neither the stored value nor the button changes.
    auto colour = static_cast<std::uint32_t>(m_owner.GetValue(PaletteValue::LineColor));
    if (!m_owner.ChooseColor(colour, kColourDialogTitle))
        return;
    m_owner.SetValue(PaletteValue::LineColor, static_cast<int>(colour));
    m_panel->lineColour->SetColor(colour);
}

// Runs on each change of the text, so partial input is judged too: typing 120 into an empty field
// first gives 1, which is refused, then 12 and 120, which are both stored.
void CPartsPaletteBar::OnWallThicknessChanged()
{
    if (!m_ready)
        return;
    bool isNumber = false;
    const int thickness = m_panel->wallThickness->text().toInt(&isNumber);
    // A wall needs some thickness and one over ten metres is a slip of the
    // keys: neither replaces the last good value.
    if (isNumber && thickness >= kMinimumWallThickness && thickness <= kSizeInputUpper)
        m_owner.SetValue(PaletteValue::AppWallThickness, thickness);
}

// If 1 is typed over a stored 120 and the field is left, the 120 is put back. That raises the
// change handler once more, which stores the same number.
void CPartsPaletteBar::OnWallThicknessEdited()
{
    const QString held = QString::number(m_owner.GetValue(PaletteValue::AppWallThickness));
    if (m_panel->wallThickness->text() != held)
        m_panel->wallThickness->setText(held);
}

void CPartsPaletteBar::OnShapeWidth1Changed()
{
    if (!m_ready)
        return;
    const int width = DecimalValue(m_panel->lowerWidth->text());
    // The width goes to two values: the App one is what InitSizeInputs fills the field from, and
    // the Draw one is updated along with it.
    m_owner.SetValue(PaletteValue::AppShapeWidthRight, width);
    m_owner.SetValue(PaletteValue::DrawWidthRight, width);
}

void CPartsPaletteBar::OnShapeWidth2Changed()
{
    if (!m_ready)
        return;
    const int width = DecimalValue(m_panel->upperWidth->text());
    m_owner.SetValue(PaletteValue::AppShapeWidthLeft, width);
    m_owner.SetValue(PaletteValue::DrawWidthLeft, width);
}
