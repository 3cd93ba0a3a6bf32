/*
 * Edits the room types of the settings or, in room mode, one room, always on copies: m_pTypes
 * holds the types, m_pRoom the room, and m_pCurrent points at the record being edited in one of
 * them. User edits go straight into that record, and showRecord or enableControls then brings the
 * controls into line. Room mode and SetRoom must come before OnInitDialog, which fills the lists
 * and shows the first record. On OK the types are copied into the settings, while a room is
 * fetched with GetRoom.
 */
#include "CRoomSetupDlg.h"

#include "CColorButton.h"
#include "CEnvData.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPlotColorDialog.h"
#include "CRadioGroupBox.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CRoomEx.h"
#include "CTextPropPage.h"
#include "DialogControls.h"
#include "FlooringColumns.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "RoomTypeWallRule.h"
#include "TextFaceNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The size edit counts points: one point is 25 mm of character width, 50 of height.
constexpr double kWidthPerPoint = 25.0;
// Twice the width, so a 10 point name is 250 mm wide and 500 mm high.
constexpr double kHeightPerPoint = 50.0;
// The inverse of kWidthPerPoint (1 / 25); the two must change together, or a size would show
// differently from how it was typed.
constexpr double kPointsPerWidth = 0.04;
// Flooring boards closer than this cannot be drawn sensibly.
constexpr double kSmallestPitch = 100.0;
// A number of characters, not a distance: the longest text a pitch field takes.
constexpr int kPitchLength = 10;

// These names are compared with the kind list's text, so they must match the type names in the
// settings character for character, full-width letters included.
constexpr const char* kJapaneseRoom = "和室";
constexpr const char* kConcreteFrame = "ＲＣ躯体";
constexpr const char* kLoft = "ロフト";

// Types the kind list never offers: the unnamed one and the bay window, which
// only the room tools make; the loft only in room mode.
bool IsHiddenKind(const std::string& name, bool roomMode)
{
    return name == " " || name == "出窓" || (name == kLoft && !roomMode);
}

// Decides by the exact type name; a type renamed in the settings would lose its X mark choice.
bool TakesXMark(const QString& name)
{
    static const QStringList kinds = {"ＰＳ", "ＭＢ", "押入", kLoft, "収納"};
    return kinds.contains(name);
}

// Narrow number fields keep the dialog within a small screen.
constexpr int kNumberFieldWidth = 72;

// Hands the same widget back so that it can wrap a creation in one expression.
QLineEdit* numberField(QLineEdit* edit)
{
    edit->setMaximumWidth(kNumberFieldWidth);
    return edit;
}

CColorButton* colourButton(CColorButton* button)
{
    button->setMinimumSize(48, 24);
    return button;
}

QString Decimal(const char* format, double value)
{
    return QString::asprintf(format, value);
}

} // namespace

using namespace DialogControls;

CRoomSetupDlg::CRoomSetupDlg(QWidget* parent)
    : CActDialog(kTemplateId, parent), m_pTypes(std::make_unique<CRoomDataList>()),
      m_pRoom(std::make_unique<CRoomEx>())
{
    setWindowTitle(QStringLiteral("部屋設定"));
    // The controls must exist before connectControls, which uses their pointers.
    buildControls();
    connectControls();
    // Colours are asked through this function object, so pickColor does not depend on the dialog
    // class. The argument brings in the start colour and takes the chosen one, which counts only
    // when the call returns true.
    m_picker = [this](COLORREF& colour, const QString& caption) {
        CPlotColorDialog dialog(colour, this);
        dialog.m_strCaption = caption;
        return dialog.Run(colour);
    };
}

CRoomSetupDlg::~CRoomSetupDlg() = default;

// --- controls -------------------------------------------------------------------------

void CRoomSetupDlg::buildControls()
{
    m_pKindList = WithId(new QComboBox, kKindList);
    m_pNameEdit = WithId(new QLineEdit, kNameEdit);
    auto* top = new QGridLayout;
    top->addWidget(LabelFor(QStringLiteral("部屋名"), m_pKindList), 0, 0);
    top->addWidget(m_pKindList, 0, 1);
    top->addWidget(LabelFor(QStringLiteral("部屋の名称(&N)"), m_pNameEdit), 1, 0);
    top->addWidget(m_pNameEdit, 1, 1);

    m_pRecall = WithId(new QPushButton(QStringLiteral("初期値呼出(&G)")), kRecall);
    m_pRegister = WithId(new QPushButton(QStringLiteral("初期値登録(&S)")), kRegister);
    // Kept as a member so that CreateAsPage can hide OK and Cancel together.
    m_pButtonRow = CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pRecall);
    buttons->addWidget(m_pRegister);
    buttons->addWidget(m_pButtonRow, 1);

    auto* layout = new QGridLayout(this);
    layout->addLayout(top, 0, 0, 1, 2);
    layout->addWidget(buildNameGroup(), 1, 0);
    layout->addWidget(buildMarksGroup(), 1, 1);
    layout->addWidget(buildFlooringGroup(), 2, 0, 1, 2);
    layout->addLayout(buttons, 3, 0, 1, 2);
}

QWidget* CRoomSetupDlg::buildNameGroup()
{
    m_pFaceList = WithId(new QComboBox, kFaceList);
    m_pSizeEdit = numberField(WithId(new QLineEdit, kSizeEdit));
    m_pWidthEdit = numberField(WithId(new QLineEdit, kWidthEdit));
    m_pHeightEdit = numberField(WithId(new QLineEdit, kHeightEdit));
    // Width and height are read-only because they follow from the point size, which onSizeEdited
    // converts.
    m_pWidthEdit->setReadOnly(true);
    m_pHeightEdit->setReadOnly(true);
    m_pBold = WithId(new QCheckBox(QStringLiteral("ﾎﾞｰﾙﾄﾞ")), kBold);
    m_pItalic = WithId(new QCheckBox(QStringLiteral("ｲﾀﾘｯｸ")), kItalic);
    m_pVertical = WithId(new QCheckBox(QStringLiteral("縦書き")), kVertical);
    m_pCanvasBox = WithId(new QCheckBox(QStringLiteral("ｷｬﾝﾊﾟｽ色箱枠")), kCanvasBox);
    m_pWhiteLetters = WithId(new QCheckBox(QStringLiteral("白抜き文字(&R)")), kWhiteLetters);
    m_pRoomColor = colourButton(WithId(new CColorButton, kRoomColor));
    m_pTextColor = colourButton(WithId(new CColorButton, kTextColor));
    m_pFrameColor = colourButton(WithId(new CColorButton, kFrameColor));
    // Stays hidden, though showRecord still gives it the record's frame colour.
    m_pFrameColor->hide();
    m_pFontForAll = WithId(new QPushButton(QStringLiteral(" フォント\n一括変更")), kFontForAll);

    auto* group = new QGroupBox(QStringLiteral("フォント"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_pFaceList, 0, 0, 1, 2);
    m_pFaceList->setMaximumWidth(240);
    grid->addWidget(m_pFontForAll, 0, 2, 2, 1);
    grid->addWidget(Labelled(QStringLiteral("サイズ"), m_pSizeEdit, QStringLiteral("Pt")), 1, 0, 1, 2);
    grid->addWidget(Labelled(QStringLiteral("幅"), m_pWidthEdit, QStringLiteral("mm")), 2, 0);
    grid->addWidget(Labelled(QStringLiteral("高さ"), m_pHeightEdit, QStringLiteral("mm")), 2, 1);
    grid->addWidget(m_pBold, 3, 0);
    grid->addWidget(m_pItalic, 3, 1);
    grid->addWidget(m_pVertical, 3, 2);
    grid->addWidget(m_pCanvasBox, 4, 0);
    grid->addWidget(m_pWhiteLetters, 4, 1);
    grid->addWidget(Labelled(QStringLiteral("部屋色"), m_pRoomColor), 5, 0);
    grid->addWidget(Labelled(QStringLiteral("文字色"), m_pTextColor), 5, 1);
    grid->addWidget(m_pFrameColor, 5, 2);
    return group;
}

QWidget* CRoomSetupDlg::buildMarksGroup()
{
    m_pTatamiShown = WithId(new QCheckBox(QStringLiteral("畳表示")), kTatamiShown);
    m_pRoomNameShown = WithId(new QCheckBox(QStringLiteral("部屋名自動記入")), kRoomNameShown);
    m_pClosetMark = WithId(new QCheckBox(QStringLiteral("クローゼット記号")), kClosetMark);
    m_pXMark = WithId(new QCheckBox(QStringLiteral("Ｘ記号")), kXMark);
    m_pTatamiCount = WithId(new QComboBox, kTatamiCountList);
    m_pOneDecimal = WithId(new QRadioButton(QStringLiteral("小数点以下1桁表示")), kOneDecimal);
    m_pTwoDecimals = WithId(new QRadioButton(QStringLiteral("小数点以下2桁表示")), kTwoDecimals);
    m_pCutDecimals = WithId(new QRadioButton(QStringLiteral("小数点以下切捨")), kCutDecimals);
    // One decimal is what choosing the count by area gives until another is chosen.
    m_pOneDecimal->setChecked(true);

    auto* count = new QGroupBox(QStringLiteral("帖数表示設定"));
    auto* countLayout = new QVBoxLayout(count);
    countLayout->addWidget(m_pTatamiCount);
    // The three radio buttons become children of this one box, and sharing a parent is what makes
    // Qt uncheck the others when one is checked.
    auto* byArea = new QGroupBox(QStringLiteral("面積判定"));
    auto* areaLayout = new QVBoxLayout(byArea);
    areaLayout->addWidget(m_pOneDecimal);
    areaLayout->addWidget(m_pTwoDecimals);
    areaLayout->addWidget(m_pCutDecimals);
    countLayout->addWidget(byArea);

    auto* group = new QWidget;
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* box : {static_cast<QWidget*>(m_pTatamiShown), static_cast<QWidget*>(m_pRoomNameShown),
                         static_cast<QWidget*>(m_pClosetMark), static_cast<QWidget*>(m_pXMark)})
        layout->addWidget(box);
    layout->addWidget(count);
    return group;
}

QWidget* CRoomSetupDlg::buildFlooringGroup()
{
    m_pFlooringShown = WithId(new QCheckBox(QStringLiteral("フローリング表示有無")), kFlooringShown);
    m_pPitchY = numberField(WithId(new QLineEdit, kPitchY));
    m_pPitchX = numberField(WithId(new QLineEdit, kPitchX));
    m_pPitchY->setMaxLength(kPitchLength);
    m_pPitchX->setMaxLength(kPitchLength);
    // The index goes into the pattern as its Vertical value: 0 for the first text, 1 for the
    // second.
    m_pDirection = new CRadioGroupBox(QStringLiteral("方向"), {QStringLiteral("&1.水平"), QStringLiteral("&2.垂直")},
                                      kHorizontal);
    m_pSquare = WithId(new QCheckBox(QStringLiteral("方形")), kSquare);
    m_pTiling = WithId(new QCheckBox(QStringLiteral("ﾀｲﾘﾝｸﾞ")), kTiling);
    // The position of a text is the LineType stored in the record, so reordering the texts would
    // change what saved records mean. Only index 0, the solid line, opens the line widths in
    // enableControls.
    m_pLineType = new CRadioGroupBox(
        QStringLiteral("線種"), {QStringLiteral("実線"), QStringLiteral("破線"), QStringLiteral("点線"),
                                 QStringLiteral("一点鎖線"), QStringLiteral("二点鎖線")},
        kLineTypeFirst);
    m_pLineWidth = new CRadioGroupBox(QStringLiteral("線幅"),
                                      {QStringLiteral("極細"), QStringLiteral("細"), QStringLiteral("中"),
                                       QStringLiteral("太"), QStringLiteral("極太")},
                                      kLineWidthFirst);
    m_pLineColor = colourButton(WithId(new CColorButton, kLineColor));
    // Index 0 covers the whole room; the two corner choices are the ones that make placement and
    // boundary available.
    m_pRange = new CRadioGroupBox(QStringLiteral("フローリング範囲"),
                                  {QStringLiteral("全体"), QStringLiteral("左上・右下"), QStringLiteral("左下・右上")},
                                  kWhole);
    m_pPlacement = WithId(new QComboBox, kPlacement);
    m_pBoundary = WithId(new QCheckBox(QStringLiteral("境界線あり")), kBoundary);

    m_pFlooringGroup = new QGroupBox(QStringLiteral("フローリング"));
    auto* grid = new QGridLayout(m_pFlooringGroup);
    grid->addLayout(FlooringColumns::Pitches(m_pPitchY, m_pPitchX, m_pSquare, m_pTiling, m_pLineColor), 0, 0);
    grid->addWidget(m_pDirection, 0, 1, Qt::AlignTop);
    grid->addWidget(m_pLineType, 0, 2);
    grid->addWidget(m_pLineWidth, 0, 3);
    grid->addLayout(FlooringColumns::Range(m_pRange, m_pPlacement, m_pBoundary), 0, 4);

    auto* outer = new QWidget;
    auto* layout = new QVBoxLayout(outer);
    layout->setContentsMargins(0, 0, 0, 0);
    // The check box sits outside the group it controls: enableControls disables the whole group
    // while flooring is hidden, and inside it the box could never be switched on again.
    layout->addWidget(m_pFlooringShown);
    layout->addWidget(m_pFlooringGroup);
    return outer;
}

// Ties a check box to one integer field of the record through a member pointer, so one handler
// serves seven boxes.
void CRoomSetupDlg::connectToggle(QCheckBox* box, int CRoomData::*field)
{
    connect(box, &QCheckBox::clicked, this, [this, field] {
        if (!m_pCurrent)
            return;
        // Flips the stored value rather than reading the box: 0 becomes 1, and 1 or another
        // non-zero value becomes 0. showRecord then sets the box to match.
        m_pCurrent->*field = m_pCurrent->*field == 0 ? 1 : 0;
        showRecord();
    });
}

// Apart from the kind list, the signals used here come only from the user (clicked, activated,
// textActivated, textEdited), so filling the controls from a record does not write back into it.
// The kind list's currentIndexChanged also fires for changes made in code: fillRoomKinds blocks
// it, ChooseKind relies on it.
void CRoomSetupDlg::connectControls()
{
    connect(m_pKindList, &QComboBox::currentIndexChanged, this, &CRoomSetupDlg::onKindChanged);
    // In room mode the typed name belongs to the room itself; otherwise it is the type's UserName,
    // which a room takes over when it is given that type.
    connect(m_pNameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_nRoomMode)
            m_pRoom->SetName(text.toStdString());
        else if (m_pCurrent)
            m_pCurrent->UserName = text.toStdString();
    });
    connect(m_pFaceList, &QComboBox::textActivated, this, [this](const QString& face) {
        if (m_pCurrent)
            m_pCurrent->FaceName = face.toStdString();
        showRecord();
    });
    connect(m_pSizeEdit, &QLineEdit::textEdited, this, &CRoomSetupDlg::onSizeEdited);
    connectToggle(m_pBold, &CRoomData::Bold);
    connectToggle(m_pItalic, &CRoomData::Italic);
    connectToggle(m_pVertical, &CRoomData::Vertical);
    connectToggle(m_pWhiteLetters, &CRoomData::Reverse);
    connectToggle(m_pRoomNameShown, &CRoomData::RoomNameOnOff);
    connectToggle(m_pClosetMark, &CRoomData::ClosetOnOff);
    connectToggle(m_pXMark, &CRoomData::RoomXOnOff);
    connect(m_pCanvasBox, &QCheckBox::clicked, this, [this](bool on) {
        if (m_pCurrent)
            m_pCurrent->BoxFrame = on ? 1 : 0;
        showRecord();
    });
    connect(m_pTatamiShown, &QCheckBox::clicked, this, [this](bool on) {
        if (m_pCurrent)
            m_pCurrent->SheetViewOnOff = on ? 1 : 0;
        showRecord();
    });
    connect(m_pRoomColor, &QAbstractButton::clicked, this, [this] { pickColor(kRoomColor); });
    connect(m_pTextColor, &QAbstractButton::clicked, this, [this] { pickColor(kTextColor); });
    connect(m_pLineColor, &QAbstractButton::clicked, this, [this] { pickColor(kLineColor); });
    connect(m_pFontForAll, &QPushButton::clicked, this, &CRoomSetupDlg::changeFontOfAll);
    connect(m_pTatamiCount, &QComboBox::activated, this, &CRoomSetupDlg::onTatamiCountChosen);
    // The values continue the count modes: 1 is no count, 2 a count by length, and 3 to 5 a count
    // by area with one, two or no decimals. showTatamiCount and keptAreaCount use the same
    // numbers.
    const std::array<std::pair<QRadioButton*, int>, 3> decimals = {
        {{m_pOneDecimal, 3}, {m_pTwoDecimals, 4}, {m_pCutDecimals, 5}}};
    for (const auto& [radio, value] : decimals)
        connect(radio, &QRadioButton::clicked, this, [this, value = value] {
            if (m_pCurrent)
                m_pCurrent->AutoJyousuu = value;
            showRecord();
        });
    connect(m_pFlooringShown, &QCheckBox::clicked, this, [this](bool on) {
        if (m_pCurrent)
            m_pCurrent->Pattern.SetShown(on ? 1 : 0);
        // Shown decides whether the flooring group takes input at all, so the enabling is worked
        // out again.
        enableControls();
    });
    connect(m_pPitchY, &QLineEdit::textEdited, this, [this] { onPitchEdited(true); });
    connect(m_pPitchX, &QLineEdit::textEdited, this, [this] { onPitchEdited(false); });
    connect(m_pDirection, &CRadioGroupBox::choiceClicked, this, [this](int index) {
        if (m_pCurrent)
            m_pCurrent->Pattern.SetVertical(index);
        enableControls();
    });
    // Square and tiling exclude each other, but both may be off, which radio buttons would not
    // allow.
    for (QCheckBox* box : {m_pSquare, m_pTiling})
        connect(box, &QCheckBox::clicked, this, [this, box](bool on) {
            QCheckBox* other = box == m_pSquare ? m_pTiling : m_pSquare;
            // The other box is cleared before the kind is read from the two: square gives 1,
            // tiling 2, neither 0. Checking tiling while square is on thus gives 2, not 1.
            if (on)
                CheckQuietly(other, false);
            if (m_pCurrent)
                m_pCurrent->Pattern.SetKind(m_pSquare->isChecked() ? 1 : m_pTiling->isChecked() ? 2 : 0);
            enableControls();
        });
    connect(m_pLineType, &CRadioGroupBox::choiceClicked, this, [this](int index) {
        if (m_pCurrent)
            m_pCurrent->Pattern.SetLineType(index);
        // The line widths depend on the line type, so their enabling has to follow.
        enableControls();
    });
    connect(m_pLineWidth, &CRadioGroupBox::choiceClicked, this, [this](int index) {
        if (m_pCurrent)
            m_pCurrent->Pattern.SetLineWidth(index);
    });
    connect(m_pRange, &CRadioGroupBox::choiceClicked, this, [this](int index) {
        if (m_pCurrent)
            m_pCurrent->Pattern.SetDrawArea(index);
        enableControls();
    });
    connect(m_pPlacement, &QComboBox::activated, this, [this](int index) {
        if (m_pCurrent)
            m_pCurrent->Pattern.SetDrawWidth(index);
    });
    connect(m_pBoundary, &QCheckBox::clicked, this, [this](bool on) {
        if (m_pCurrent)
            m_pCurrent->Pattern.SetDrawBorder(on ? 1 : 0);
    });
    connect(m_pRecall, &QPushButton::clicked, this, &CRoomSetupDlg::recallDefaults);
    connect(m_pRegister, &QPushButton::clicked, this, &CRoomSetupDlg::registerDefaults);
}

// --- set-up ---------------------------------------------------------------------------

void CRoomSetupDlg::SetRoom(CRoomEx* room)
{
    // A null room changes nothing; in room mode the dialog then has no record to show.
    if (!room)
        return;
    // From here on edits touch only this copy, and the caller's room stays as it was. The record
    // pointer leads into the copy and lives as long as the dialog.
    m_pRoom->CopyFrom(room);
    m_pCurrent = &m_pRoom->GetRoomData();
    // The level at the start is remembered so that OnElementApplied can tell by how much the edit
    // moved the floor.
    m_nFloorLevel = m_pCurrent->GetFloorLevel();
}

void CRoomSetupDlg::CreateAsPage(int templateId, QWidget* parent)
{
    // The flag redirects OK, Cancel, Enter and Escape to the host and stops onPitchEdited from
    // touching the OK button.
    m_bPage = true;
    (void)templateId;
    // Qt::Widget turns the dialog from a window of its own into a child embedded in the parent.
    setParent(parent, Qt::Widget);
    // The page template has no buttons of its own: the sheet loads and registers.
    m_pButtonRow->hide();
    m_pRecall->hide();
    m_pRegister->hide();
    InitDialog();
}

void CRoomSetupDlg::loadRoomTypes(const CRoomDataList& source)
{
    // Every record is copied, so edits stay out of the source until StoreRoomTypes. Replacing the
    // list destroys the earlier copies.
    m_pTypes = std::make_unique<CRoomDataList>();
    for (int i = 0; i < source.GetCount(); ++i)
        m_pTypes->Add(std::make_unique<CRoomData>(*source.GetAt(i)));
    // The record pointer led into the list just destroyed and must not outlive it; fillRoomKinds
    // chooses a new one. In room mode it leads into m_pRoom and stays valid.
    if (!m_nRoomMode)
        m_pCurrent = nullptr;
}

void CRoomSetupDlg::StoreRoomTypes(CRoomDataList& list) const
{
    for (int i = 0; i < m_pTypes->GetCount(); ++i) {
        const CRoomData* edited = m_pTypes->GetAt(i);
        // Records are matched by name and overwritten in place. A type the target list lacks is
        // skipped, so the list neither grows nor changes its order.
        if (CRoomData* target = list.FindByName(edited->Name))
            target->Copy(*edited);
    }
}

void CRoomSetupDlg::ReloadFrom(const CEnvData& settings)
{
    // Edits not yet stored are dropped. The kind list must be filled afterwards, since loading
    // leaves no current record outside room mode.
    loadRoomTypes(settings.RoomTypes);
    fillRoomKinds();
}

void CRoomSetupDlg::OnInitDialog()
{
    // Without an application object the type list keeps what it held, empty in a new dialog.
    if (CPlotApp* app = GetPlotApp())
        loadRoomTypes(app->GetEnvData().RoomTypes);
    {
        QSignalBlocker blocker(m_pPlacement);
        m_pPlacement->clear();
        // The position is stored as the pattern's DrawWidth: 0 for 1/2, 1 for 1/3, 2 for 1/4.
        m_pPlacement->addItems({QStringLiteral("1/2"), QStringLiteral("1/3"), QStringLiteral("1/4")});
    }
    {
        QSignalBlocker blocker(m_pTatamiCount);
        m_pTatamiCount->clear();
        // The first two entries stand for the count modes 1 and 2; the third covers 3 to 5, told
        // apart by the decimal buttons.
        m_pTatamiCount->addItems({QStringLiteral("帖数付加無し"), QStringLiteral("帖数自動付加(長さ判定)"),
                                  QStringLiteral("帖数自動付加(面積判定)")});
    }
    // Defaults and the font for all types concern the settings, so these buttons go when a single
    // room is edited.
    if (m_nRoomMode) {
        setWindowTitle(QStringLiteral("部屋プロパティ"));
        m_pRecall->hide();
        m_pRegister->hide();
        m_pFontForAll->hide();
    }
    // Comes after both combo boxes are filled, because it shows the first record and selects
    // entries in them.
    fillRoomKinds();
    m_pKindList->setFocus();
}

void CRoomSetupDlg::fillRoomKinds()
{
    {
        // Without the blocker the first added entry would become current and run onKindChanged,
        // which in room mode would copy that type over the room's own record.
        QSignalBlocker blocker(m_pKindList);
        m_pKindList->clear();
        for (int i = 0; i < m_pTypes->GetCount(); ++i) {
            const std::string& name = m_pTypes->GetAt(i)->Name;
            if (!IsHiddenKind(name, m_nRoomMode != 0))
                m_pKindList->addItem(QString::fromStdString(name));
        }
        // Starts at the room's own type in room mode and at 洋室 otherwise.
        const std::string shown = m_nRoomMode && m_pCurrent ? m_pCurrent->Name : std::string("洋室");
        m_pKindList->setCurrentIndex(m_pKindList->findText(QString::fromStdString(shown), Qt::MatchExactly));
        // A room whose type the settings lack still shows its own name.
        if (m_pKindList->currentIndex() < 0 && m_nRoomMode && m_pCurrent) {
            // This also serves a room whose type is hidden from the list, such as 出窓.
            m_pKindList->addItem(QString::fromStdString(shown));
            m_pKindList->setCurrentIndex(m_pKindList->count() - 1);
        }
    }
    // Called by hand because the signal was blocked. In room mode the selected name equals the
    // room's type, so nothing is copied and the room's own settings survive.
    onKindChanged();
}

QString CRoomSetupDlg::kindName() const
{
    return m_pKindList->currentText();
}

void CRoomSetupDlg::ChooseKind(const QString& name)
{
    // The signal is left on, so a changed entry runs onKindChanged. An unknown name gives index -1
    // and an empty selection.
    m_pKindList->setCurrentIndex(m_pKindList->findText(name, Qt::MatchExactly));
}

// The kind list chooses the record to edit. In room mode it changes the
// room's type: the room takes the chosen type whole, and its name with it.
void CRoomSetupDlg::onKindChanged()
{
    const std::string name = kindName().toStdString();
    CRoomData* chosen = m_pTypes->FindByName(name);
    if (!m_nRoomMode) {
        m_pCurrent = chosen;
    } else if (chosen && m_pCurrent && m_pCurrent->Name != name) {
        // Only a different type gets here; choosing the room's present type again must not replace
        // its individual settings with the type's. The contents are copied into the same record,
        // so m_pCurrent stays valid.
        m_pCurrent->Copy(*chosen);
        // The room takes the type's own wording when there is one, else the plain type name.
        m_pRoom->SetName(chosen->UserName.empty() ? chosen->Name : chosen->UserName);
    }
    if (!m_pCurrent)
        return;
    // The edit shows the same name that its textEdited handler writes: the room's in room mode,
    // the type's UserName otherwise.
    SetQuietly(m_pNameEdit, QString::fromStdString(m_nRoomMode ? m_pRoom->GetName() : m_pCurrent->UserName));
    showRecord();
}

// --- showing a record -----------------------------------------------------------------

// Shows the record without changing it: the size edit shows whole points, but
// width and height change only when the user edits the size.
void CRoomSetupDlg::showRecord()
{
    if (!m_pCurrent)
        return;
    CRoomData& record = *m_pCurrent;
    m_pRoomColor->SetColor(record.RoomColor);
    m_pFrameColor->SetColor(record.TextFrmColor);
    m_pTextColor->SetColor(record.TextColor);
    m_pLineColor->SetColor(static_cast<COLORREF>(record.Pattern.LineColor));
    SetQuietly(m_pPitchY, Decimal("%.2f", record.Pattern.PitchY));
    SetQuietly(m_pPitchX, Decimal("%.2f", record.Pattern.PitchX));
    // Must come before fillFontList, which looks the face up among those for the same writing
    // direction.
    adjustFaceForVertical();
    // A width of 250 shows as 10. A width of 260 is 10.4 points and also shows as 10, but the
    // record keeps 260 until the size is edited.
    SetQuietly(m_pSizeEdit, Decimal("%.0f", record.TextWidth * kPointsPerWidth));
    // The edit holds the record's size again, so an entry refused earlier no longer stands in the
    // way of OK.
    m_bSizeRefused = false;
    SetQuietly(m_pWidthEdit, Decimal("%.0f", record.TextWidth));
    SetQuietly(m_pHeightEdit, Decimal("%.0f", record.TextHeight));
    showChoices();
    fillFontList();
    showTatamiCount();
    enableControls();
}

// Needs a current record, which showRecord has checked. Fields used as flags count any non-zero
// value as on, and a kind other than 1 or 2 leaves both square and tiling unchecked.
void CRoomSetupDlg::showChoices()
{
    const CRoomData& record = *m_pCurrent;
    const CHatchPattern& pattern = record.Pattern;
    m_pDirection->SetIndex(pattern.Vertical == 0 ? 0 : 1);
    CheckQuietly(m_pSquare, pattern.Kind == 1);
    CheckQuietly(m_pTiling, pattern.Kind == 2);
    m_pLineType->SetIndex(pattern.LineType);
    m_pLineWidth->SetIndex(pattern.LineWidth);
    CheckQuietly(m_pFlooringShown, pattern.Shown != 0);
    m_pRange->SetIndex(pattern.DrawArea);
    SelectQuietly(m_pPlacement, pattern.DrawWidth);
    CheckQuietly(m_pBoundary, pattern.DrawBorder != 0);
    CheckQuietly(m_pTatamiShown, record.SheetViewOnOff != 0);
    CheckQuietly(m_pRoomNameShown, record.RoomNameOnOff != 0);
    CheckQuietly(m_pClosetMark, record.ClosetOnOff != 0);
    CheckQuietly(m_pXMark, record.RoomXOnOff != 0);
    CheckQuietly(m_pBold, record.Bold != 0);
    CheckQuietly(m_pItalic, record.Italic != 0);
    CheckQuietly(m_pVertical, record.Vertical != 0);
    CheckQuietly(m_pCanvasBox, record.BoxFrame != 0);
    CheckQuietly(m_pWhiteLetters, record.Reverse != 0);
}

// The decimals only mean something for a count decided by area; otherwise they
// stay disabled with the choice that choosing the area entry brings back.
void CRoomSetupDlg::showTatamiCount()
{
    // A type read in without a count (0, or a value out of range) shows as no count.
    const int stored = m_pCurrent->AutoJyousuu;
    const int mode = stored >= 1 && stored <= 5 ? stored : 1;
    // Modes 1 and 2 select entries 0 and 1, and 3 to 5 all select entry 2: for 4, min(4, 3) - 1 is
    // 2, and the two-decimal button is checked below. A stored 0 becomes mode 1 and entry 0.
    SelectQuietly(m_pTatamiCount, std::min(mode, 3) - 1);
    const bool byArea = mode >= 3;
    for (QRadioButton* radio : {m_pOneDecimal, m_pTwoDecimals, m_pCutDecimals})
        radio->setEnabled(byArea);
    // In the other modes the buttons are left as they are, since keptAreaCount reads from them the
    // choice to return to.
    if (byArea) {
        QRadioButton* checked = mode == 3 ? m_pOneDecimal : mode == 4 ? m_pTwoDecimals : m_pCutDecimals;
        CheckQuietly(checked, true);
    }
}

// Turns the checked button back into its count mode, the reverse of the mapping in
// showTatamiCount; with neither of the later two checked it is one decimal, 3.
int CRoomSetupDlg::keptAreaCount() const
{
    if (m_pTwoDecimals->isChecked())
        return 4;
    if (m_pCutDecimals->isChecked())
        return 5;
    return 3;
}

void CRoomSetupDlg::fillFontList()
{
    const int vertical = m_pCurrent->Vertical;
    QStringList faces = TextFaceNames::Faces(vertical == 1);
    // A direction that is neither 0 nor 1 offers the faces of both directions.
    if (vertical != 0 && vertical != 1)
        faces += TextFaceNames::Faces(false);
    QSignalBlocker blocker(m_pFaceList);
    m_pFaceList->clear();
    m_pFaceList->addItems(faces);
    // A face that is not installed gives -1: the list shows no choice, the record keeps its face,
    // and changeFontOfAll does nothing.
    m_pFaceList->setCurrentIndex(
        m_pFaceList->findText(QString::fromStdString(m_pCurrent->FaceName), Qt::MatchExactly));
}

void CRoomSetupDlg::adjustFaceForVertical()
{
    const int vertical = m_pCurrent->Vertical;
    // Only a definite direction swaps the face for its counterpart; with another value the stored
    // face stays.
    if (vertical == 0 || vertical == 1)
        m_pCurrent->FaceName =
            TextFaceNames::ForDirection(m_pCurrent->FaceName, vertical == 1, TextFaceNames::Faces(true));
}

// Which controls take input: the flooring only for types that have one (not
// tatami rooms nor a concrete frame) and only while it is shown; the marks by type.
void CRoomSetupDlg::enableControls()
{
    if (!m_pCurrent)
        return;
    // The type is taken from the kind list, so this must run after the list has its new selection.
    const QString name = kindName();
    const CHatchPattern& pattern = m_pCurrent->Pattern;
    const bool japanese = name == kJapaneseRoom;
    const bool frame = name == kConcreteFrame;
    const bool hasFlooring = !japanese && !frame;
    const bool flooring = hasFlooring && pattern.Shown != 0;

    // Depends on the type alone, not on Shown, so that hidden flooring can be switched on again.
    // For 和室 both this box and the group are off while the tatami box is on.
    m_pFlooringShown->setEnabled(hasFlooring);
    m_pFlooringGroup->setEnabled(flooring);
    // Widths apply to the solid line only.
    m_pLineWidth->SetChoicesEnabled(flooring && pattern.LineType == 0);
    m_pPitchY->setEnabled(flooring);
    // Plain boards (kind 0) have a single spacing, the Y pitch; square and tiling use both.
    m_pPitchX->setEnabled(flooring && pattern.Kind != 0);
    m_pPlacement->setEnabled(flooring && pattern.DrawArea != 0);
    m_pBoundary->setEnabled(flooring && pattern.DrawArea != 0);

    m_pTatamiShown->setEnabled(japanese);
    m_pRoomColor->setVisible(!frame);
    // The literal is in half-width kana, and a type named in full-width letters would not match.
    m_pClosetMark->setEnabled(name == "ｸﾛｰｾﾞｯﾄ");
    m_pXMark->setEnabled(TakesXMark(name));
}

// --- user's edits ---------------------------------------------------------------------

void CRoomSetupDlg::onSizeEdited()
{
    if (!m_pCurrent)
        return;
    // A size the room name cannot take is not kept: OK refuses it with a message.
    const std::optional<double> points = CTextPropPage::PointsEntry(m_pSizeEdit->text());
    m_bSizeRefused = !points;
    // The record keeps its last good size while the refused text stays in the edit for the user to
    // correct.
    if (!points)
        return;
    // An entry of 12 points gives 300 mm by 600 mm. Only the two read-only fields are refreshed:
    // showRecord would rewrite the size edit while the user is typing in it.
    m_pCurrent->TextWidth = *points * kWidthPerPoint;
    m_pCurrent->TextHeight = *points * kHeightPerPoint;
    SetQuietly(m_pHeightEdit, Decimal("%.0f", m_pCurrent->TextHeight));
    SetQuietly(m_pWidthEdit, Decimal("%.0f", m_pCurrent->TextWidth));
}

// A pitch below the smallest usable one blocks OK in the dialog; as a page the
// host decides.
void CRoomSetupDlg::onPitchEdited(bool pitchY)
{
    if (!m_pCurrent)
        return;
    QLineEdit* edit = pitchY ? m_pPitchY : m_pPitchX;
    // Text that is not a number reads as 0, which is below the smallest pitch and so disables OK.
    const double pitch = edit->text().toDouble();
    if (pitchY)
        m_pCurrent->Pattern.SetPitchY(pitch);
    else
        m_pCurrent->Pattern.SetPitchX(pitch);
    if (m_bPage)
        return;
    QLineEdit* other = pitchY ? m_pPitchX : m_pPitchY;
    // A disabled field does not count: with plain boards the X pitch is off, so a Y pitch of 150
    // alone allows OK and 90 prevents it. With both fields on, each must reach 100.
    const bool otherUsable = !other->isEnabled() || other->text().toDouble() >= kSmallestPitch;
    if (QWidget* ok = GetDlgItem(IDOK))
        ok->setEnabled(pitch >= kSmallestPitch && otherUsable);
}

void CRoomSetupDlg::onTatamiCountChosen()
{
    if (!m_pCurrent)
        return;
    switch (m_pTatamiCount->currentIndex()) {
    case 0:
        m_pCurrent->AutoJyousuu = 1;
        break;
    case 1:
        m_pCurrent->AutoJyousuu = 2;
        break;
    case 2:
        // Going back to the count by area restores the decimals last checked, so a user who had
        // two decimals gets mode 4 again.
        m_pCurrent->AutoJyousuu = keptAreaCount();
        break;
    default:
        return;
    }
    // Needed to enable or disable the decimal buttons for the new mode.
    showRecord();
}

void CRoomSetupDlg::pickColor(int controlId)
{
    if (!m_pCurrent || !m_picker)
        return;
    CRoomData& record = *m_pCurrent;
    // Any id other than the room and text colours means the flooring line colour, here, in the
    // caption and when storing.
    COLORREF colour = controlId == kRoomColor   ? record.RoomColor
                      : controlId == kTextColor ? record.TextColor
                                                : static_cast<COLORREF>(record.Pattern.LineColor);
    const QString caption = controlId == kRoomColor   ? QStringLiteral("部屋色の設定")
                            : controlId == kTextColor ? QStringLiteral("文字色の設定")
                                                      : QStringLiteral("線色の設定");
    // On Cancel the record is left alone, whatever the picker did with the local copy.
    if (!m_picker(colour, caption))
        return;
    if (controlId == kRoomColor)
        record.RoomColor = colour;
    else if (controlId == kTextColor)
        record.TextColor = colour;
    else
        record.Pattern.SetLineColor(static_cast<int>(colour));
    showRecord();
}

void CRoomSetupDlg::changeFontOfAll()
{
    // Without a listed face there is nothing to hand out, and the types keep their own.
    if (m_pFaceList->currentIndex() < 0)
        return;
    const std::string face = m_pFaceList->currentText().toStdString();
    // Goes by the entries of the kind list, so types hidden from it keep their face. Only the
    // copies change; the settings get the new face on OK.
    for (int i = 0; i < m_pKindList->count(); ++i)
        if (CRoomData* record = m_pTypes->FindByName(m_pKindList->itemText(i).toStdString()))
            record->FaceName = face;
}

void CRoomSetupDlg::recallDefaults()
{
    CPlotApp* app = GetPlotApp();
    if (!app || !m_pCurrent)
        return;
    // Overwrites the record being edited, so changes made to it so far give way to the defaults;
    // showRecord then brings the controls up to date.
    app->GetEnvData().ReadRoomDefaults(*app, m_pCurrent);
    showRecord();
}

void CRoomSetupDlg::registerDefaults()
{
    // Runs at once, without waiting for OK, and takes the record with the edits made so far.
    if (CPlotApp* app = GetPlotApp(); app && m_pCurrent)
        app->GetEnvData().WriteRoomDefaults(*app, m_pCurrent);
}

// --- closing --------------------------------------------------------------------------

bool CRoomSetupDlg::CheckSize()
{
    // The flag comes from onSizeEdited, so a size that was only displayed and never typed is not
    // questioned.
    if (!m_bSizeRefused)
        return true;
    CTextPropPage::RefuseEntry(m_pSizeEdit, CTextPropPage::kSizeOutOfRange);
    return false;
}

void CRoomSetupDlg::accept()
{
    // The size is checked before anything is stored, so a refused entry leaves the settings
    // untouched and the dialog open.
    if (!CheckSize())
        return;
    // In room mode the settings are not written; the edited room waits in m_pRoom for GetRoom.
    if (!m_nRoomMode)
        if (CPlotApp* app = GetPlotApp())
            StoreRoomTypes(app->GetEnvData().RoomTypes);
    // A page passes OK on to its host and closes itself only when the host did not take it.
    if (m_bPage && PressHostButton(IDOK))
        return;
    CActDialog::accept();
}

void CRoomSetupDlg::reject()
{
    // The edits live in copies, so cancelling has nothing to undo.
    if (m_bPage && PressHostButton(IDCANCEL))
        return;
    CActDialog::reject();
}

void CRoomSetupDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // As a page the dialog handles Return, keypad Enter and Escape itself, so that they pass
    // through accept and reject and reach the host.
    if (m_bPage && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        accept();
        return;
    }
    if (m_bPage && key == Qt::Key_Escape) {
        reject();
        return;
    }
    CActDialog::keyPressEvent(event);
}

int CRoomSetupDlg::GetRoom(CRoomEx& room)
{
    // Copies the whole edited room, name and record, into the caller's room; the result is 1 in
    // every case.
    room.CopyFrom(m_pRoom.get());
    return 1;
}

void CRoomSetupDlg::OnElementApplied(IToolView* view, CArchiBase* element)
{
    auto* room = dynamic_cast<CRoomEx*>(element);
    CPlan* plan = view ? view->GetPlan() : nullptr;
    // Walls are refitted only for a room edited in room mode and with a plan at hand; a change to
    // the types in the settings leaves drawn rooms alone.
    if (!m_nRoomMode || !room || !plan)
        return;
    // The element already carries the new record, so the difference to the level kept by SetRoom
    // is the move made by this edit: 0 before and 150 now gives 150.
    const int delta = room->GetRoomData().GetFloorLevel() - m_nFloorLevel;
    RoomTypeWallRule::RefitWalls(plan->GetHouse(), plan->GetHistory(), *room, delta);
}
