/*
 * Edits a text and its font, either in a text dialog or embedded as a settings page. The font,
 * direction and text live in members; the handlers change them and, except for the angle, call
 * Refresh, which writes them back to the controls and the sample. SetText and the other plain
 * setters show nothing by themselves, so they belong before OnInitDialog. Font changes count at
 * once, but the typed text reaches the members and the stored texts only through Collect, which
 * keyPressEvent calls after CheckPage has passed.
 */
#include "CTextPropPage.h"

#include "CColorButton.h"
#include "CColorSample.h"
#include "CEnvData.h"
#include "CPlotApp.h"
#include "CPlotColorDialog.h"
#include "Cp932.h"
#include "DialogControls.h"
#include "MessageBox.h"
#include "TextFaceNames.h"
#include "TextFontDefaults.h"
#include "TypedNumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The size edit counts points: one point is 25 mm of character width, 50 of height.
constexpr double kWidthPerPoint = 25.0;
// A character is twice as high as it is wide: 4 points make a width of 100 and a height of 200.
constexpr double kHeightPerPoint = 50.0;
// The inverse of kWidthPerPoint: a width of 100 reads as 100 * 0.04 = 4 points. The two must
// change together.
constexpr double kPointsPerWidth = 0.04;
// Degrees that vertical writing adds to the font's own Rotate in the angle shown.
constexpr double kVerticalTurn = 90.0;

} // namespace

using namespace DialogControls;

CTextPropPage::CTextPropPage(QWidget* parent) : CActDialog(kTemplateId, parent)
{
    buildControls();
    connectControls();
    // The default picker, which SetColorPicker can replace. colour is both the starting value and
    // the result.
    m_picker = [this](COLORREF& colour) {
        CPlotColorDialog dialog(colour, this);
        dialog.m_strCaption = QStringLiteral("文字色選択");
        return dialog.Run(colour);
    };
}

void CTextPropPage::buildControls()
{
    // The controls are made without a parent; the layouts below give them one, and with it an
    // owner.
    m_pTemplateCombo = WithId(new QComboBox, kTemplateComboId);
    m_pTemplateCombo->setEditable(true);
    m_pFaceList = WithId(new QComboBox, kFaceListId);
    m_pSizeEdit = WithId(new QLineEdit, kSizeEditId);
    m_pWidthEdit = WithId(new QLineEdit, kWidthEditId);
    m_pHeightEdit = WithId(new QLineEdit, kHeightEditId);
    // Width and height follow from the points, so they are shown but cannot be typed.
    m_pWidthEdit->setReadOnly(true);
    m_pHeightEdit->setReadOnly(true);
    m_pVertical = WithId(new QCheckBox(QStringLiteral("縦書き")), kVerticalId);
    m_pBold = WithId(new QCheckBox(QStringLiteral("ﾎﾞｰﾙﾄﾞ")), kBoldId);
    m_pItalic = WithId(new QCheckBox(QStringLiteral("ｲﾀﾘｯｸ")), kItalicId);
    m_pCanvasBox = WithId(new QCheckBox(QStringLiteral("ｷｬﾝﾊﾟｽ色箱枠(&B)")), kCanvasBoxId);
    m_pWhiteLetters = WithId(new QCheckBox(QStringLiteral("白抜き文字(&R)")), kWhiteLettersId);
    m_pTextColor = WithId(new CColorButton, kTextColorId);
    m_pTextColor->setToolTip(QStringLiteral("文字(&T)"));
    m_pFrameColor = WithId(new CColorButton, kFrameColorId);
    m_pFrameColor->setToolTip(QStringLiteral("文字枠色"));
    m_pFrameColor->hide();
    m_pAngleEdit = WithId(new QLineEdit, kAngleEditId);
    m_pSample = WithId(new CColorSample, kSampleId);

    auto* font = new QGroupBox(QStringLiteral("フォント"));
    auto* fontLayout = new QGridLayout(font);
    fontLayout->addWidget(m_pFaceList, 0, 0, 1, 3);
    fontLayout->addWidget(Labelled(QStringLiteral("サイズ"), m_pSizeEdit, QStringLiteral("Pt")), 1, 0);
    fontLayout->addWidget(Labelled(QStringLiteral("幅"), m_pWidthEdit, QStringLiteral("mm")), 1, 1);
    fontLayout->addWidget(Labelled(QStringLiteral("高さ"), m_pHeightEdit, QStringLiteral("mm")), 1, 2);
    fontLayout->addWidget(m_pVertical, 2, 0);
    fontLayout->addWidget(m_pBold, 2, 1);
    fontLayout->addWidget(m_pItalic, 2, 2);

    auto* frame = new QGroupBox(QStringLiteral("文字枠"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_pCanvasBox);
    frameLayout->addWidget(m_pWhiteLetters);

    auto* colours = new QGroupBox(QStringLiteral("色設定"));
    auto* colourLayout = new QHBoxLayout(colours);
    colourLayout->addWidget(Labelled(QStringLiteral("文字(&T)"), m_pTextColor));
    colourLayout->addWidget(m_pFrameColor);

    auto* angle = new QGroupBox(QStringLiteral("文字角度"));
    auto* angleLayout = new QHBoxLayout(angle);
    angleLayout->addWidget(m_pAngleEdit);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pTemplateCombo, 0, 0, 1, 2);
    layout->addWidget(font, 1, 0, 1, 2);
    layout->addWidget(frame, 2, 0);
    layout->addWidget(colours, 2, 1);
    layout->addWidget(angle, 3, 0);
    layout->addWidget(m_pSample, 3, 1);
}

void CTextPropPage::connectControls()
{
    // Unlike clicked and textActivated, textChanged also fires when code sets the text, so the
    // size and angle edits are written with SetQuietly.
    connect(m_pSizeEdit, &QLineEdit::textChanged, this, &CTextPropPage::onSizeEdited);
    // Ends the entry, so that the next one falls back to the size the font has by then.
    connect(m_pSizeEdit, &QLineEdit::editingFinished, this, [this] { m_sizeBeforeEntry.reset(); });
    connect(m_pFaceList, &QComboBox::textActivated, this, &CTextPropPage::onFaceChosen);
    connect(m_pVertical, &QCheckBox::clicked, this, &CTextPropPage::onVerticalClicked);
    connect(m_pBold, &QCheckBox::clicked, this, [this](bool on) {
        m_font.Bold = on ? 1 : 0;
        Refresh();
    });
    connect(m_pItalic, &QCheckBox::clicked, this, [this](bool on) {
        m_font.Italic = on ? 1 : 0;
        Refresh();
    });
    // Flips the flag instead of taking the box's state; the two agree because writeChecks sets the
    // box from the flag on every Refresh.
    connect(m_pCanvasBox, &QCheckBox::clicked, this, [this] {
        m_font.BoxFrame = m_font.BoxFrame ? 0 : 1;
        Refresh();
    });
    connect(m_pWhiteLetters, &QCheckBox::clicked, this, [this] {
        m_font.Reverse = m_font.Reverse ? 0 : 1;
        Refresh();
    });
    connect(m_pTextColor, &QAbstractButton::clicked, this, &CTextPropPage::pickTextColor);
    connect(m_pAngleEdit, &QLineEdit::textChanged, this, &CTextPropPage::onAngleEdited);
}

void CTextPropPage::CreatePage(QWidget* parent)
{
    // Qt::Widget drops the dialog's window flags, so the page becomes a plain child inside the
    // parent. setParent hides a visible widget, which then has to be shown again.
    setParent(parent, Qt::Widget);
}

void CTextPropPage::CreateEmbedded(QWidget* parent)
{
    m_bEmbedded = true;
    CreatePage(parent);
}

void CTextPropPage::SetViewTransform(CViewTransform* transform)
{
    m_pTransform = transform;
    m_pSample->SetViewTransform(transform);
}

void CTextPropPage::SetText(const std::string& text, const CFontData& font)
{
    m_strText = text;
    m_font = font;
}

// The font is current after each change, but the text is the one last set or collected: call
// Collect first to get what is typed.
void CTextPropPage::GetText(std::string& text, CFontData& font) const
{
    text = m_strText;
    font = m_font;
}

// The page only carries the two flags for its caller; nothing it shows depends on them.
void CTextPropPage::SetFlags(int flag1, int flag2)
{
    m_nFlag1 = flag1;
    m_nFlag2 = flag2;
}

void CTextPropPage::GetFlags(int& flag1, int& flag2) const
{
    flag1 = m_nFlag1;
    flag2 = m_nFlag2;
}

void CTextPropPage::TakeSettingsFont(const CEnvData& settings)
{
    m_font = settings.TextFont;
    m_nVertical = settings.TextVertical;
    Refresh();
}

// Fills the members without refreshing the controls; InitDialog has to follow, as in LoadPage.
void CTextPropPage::LoadFromSettings(const CEnvData& settings, CViewTransform* transform)
{
    m_nVertical = settings.TextVertical;
    m_font = settings.TextFont;
    SetViewTransform(transform);
    m_strText.clear();
    m_templates = Templates{};
    m_nFlag1 = m_nFlag2 = 0;
}

void CTextPropPage::OnInitDialog()
{
    fillFaceList();
    // Refresh leaves this edit alone, so a number being typed is not replaced. It shows whole
    // points: a width of 110 is 4.4 points and reads 4, while the font keeps 110 until the edit
    // changes.
    SetQuietly(m_pSizeEdit, QString::asprintf("%.0f", m_font.TextWidth * kPointsPerWidth));
    writeNumbers();
    writeChecks();
    m_pSample->SetFont(m_font);
    // The mode must be set before this runs, since it decides whether the stored texts are offered
    // or the text box is disabled.
    if (m_nPageMode == 1 || m_nPageMode == 2) {
        m_pTemplateCombo->show();
        fillTemplates();
    } else {
        m_pTemplateCombo->setEnabled(false);
    }
    Refresh();
}

void CTextPropPage::fillTemplates()
{
    // Where there is an application, its stored texts replace those given through SetTemplates.
    if (CPlotApp* app = GetPlotApp())
        m_templates = app->GetEnvData().StoredTexts;
    m_pTemplateCombo->clear();
    for (const std::string& stored : m_templates)
        if (!stored.empty())
            m_pTemplateCombo->addItem(QString::fromStdString(stored));
    const QString text = QString::fromStdString(m_strText);
    if (!text.isEmpty() && m_pTemplateCombo->findText(text, Qt::MatchExactly) < 0) {
        // A new text needs a free slot: with 12 entries the last one goes, the count drops to 11,
        // and the text takes index 11, the end of the array.
        if (m_pTemplateCombo->count() > kTemplateCount - 1)
            m_pTemplateCombo->removeItem(m_pTemplateCombo->count() - 1);
        // Must come before addItem, while the count is still the index the new entry will get.
        m_templates[static_cast<size_t>(m_pTemplateCombo->count())] = m_strText;
        m_pTemplateCombo->addItem(text);
    }
    // Without a text of its own the page proposes the first stored one, which Collect would then
    // take as the text.
    if (text.isEmpty())
        m_pTemplateCombo->setCurrentIndex(m_pTemplateCombo->count() > 0 ? 0 : -1);
    else
        m_pTemplateCombo->setCurrentIndex(m_pTemplateCombo->findText(text, Qt::MatchExactly));
}

void CTextPropPage::Refresh()
{
    // The face is settled first, because fillFaceList looks it up among the faces of the current
    // direction.
    m_font.FaceName =
        TextFaceNames::ForDirection(m_font.FaceName, m_nVertical != 0, TextFaceNames::Faces(true));
    fillFaceList();
    writeNumbers();
    writeChecks();
    m_pTextColor->SetColor(m_font.TextColor);
    m_pFrameColor->SetColor(m_font.TextFrmColor);
    m_pSample->SetFont(m_font);
}

void CTextPropPage::fillFaceList()
{
    QSignalBlocker blocker(m_pFaceList);
    m_pFaceList->clear();
    m_pFaceList->addItems(TextFaceNames::Faces(m_nVertical != 0));
    // A face missing from the list gives -1: the box shows no choice and the font keeps its face
    // name.
    m_pFaceList->setCurrentIndex(
        m_pFaceList->findText(QString::fromStdString(m_font.FaceName), Qt::MatchExactly));
}

void CTextPropPage::writeNumbers()
{
    SetQuietly(m_pWidthEdit, QString::asprintf("%.0f", m_font.TextWidth));
    SetQuietly(m_pHeightEdit, QString::asprintf("%.0f", m_font.TextHeight));
    // The angle shown is direction plus rotation: vertical with Rotate -45 reads 45.0. If this
    // write came back through onAngleEdited, a Rotate of 12.34 would be stored as 12.3.
    SetQuietly(m_pAngleEdit, QString::asprintf("%.1f", m_nVertical * kVerticalTurn + m_font.Rotate));
}

void CTextPropPage::writeChecks()
{
    CheckQuietly(m_pVertical, m_nVertical != 0);
    CheckQuietly(m_pBold, m_font.Bold != 0);
    CheckQuietly(m_pItalic, m_font.Italic != 0);
    CheckQuietly(m_pCanvasBox, m_font.BoxFrame != 0);
    CheckQuietly(m_pWhiteLetters, m_font.Reverse != 0);
}

// Each size typed shows at once. A size out of range leaves the font, and the
// width and height shown, at the size the entry began from: the sizes passed
// on the way to it ("99" on the way to "99999") were never meant.
void CTextPropPage::onSizeEdited()
{
    // Only the first change of an entry saves the size; saving at later keys would keep a size
    // passed on the way.
    if (!m_sizeBeforeEntry)
        m_sizeBeforeEntry = FontSize{m_font.TextWidth, m_font.TextHeight};
    const std::optional<double> points = PointsEntry(m_pSizeEdit->text());
    if (!points) {
        // Starting from a width of 100, typing 99 gives 2475, and a further 9 makes 999, which
        // brings back 100.
        m_font.TextWidth = m_sizeBeforeEntry->width;
        m_font.TextHeight = m_sizeBeforeEntry->height;
    } else {
        m_font.TextWidth = *points * kWidthPerPoint;
        m_font.TextHeight = *points * kHeightPerPoint;
    }
    Refresh();
}

void CTextPropPage::onFaceChosen(const QString& face)
{
    m_font.FaceName = face.toStdString();
    Refresh();
}

// The angle edit keeps showing the same number: the turn moves between the
// writing direction and the font's angle.
void CTextPropPage::onVerticalClicked()
{
    // Horizontal with Rotate 30 becomes vertical with Rotate -60, and the edit still reads 90 - 60
    // = 30.
    if (m_nVertical) {
        m_nVertical = 0;
        m_font.Rotate += kVerticalTurn;
    } else {
        m_nVertical = 1;
        m_font.Rotate -= kVerticalTurn;
    }
    Refresh();
}

void CTextPropPage::onAngleEdited()
{
    const std::optional<double> angle = angleEntry();
    // An unusable entry leaves the last accepted angle in the font; CheckPage reports it later.
    if (!angle)
        return;
    // Takes out the turn that vertical writing adds: 90 typed in vertical mode stores Rotate 0.
    m_font.Rotate = *angle - (m_nVertical ? kVerticalTurn : 0.0);
    // Refresh would rewrite the edit with one decimal, turning a typed 4 into 4.0 before the next
    // digit.
    m_pSample->SetFont(m_font);
}

// An empty angle edit reads as no turn.
std::optional<double> CTextPropPage::angleEntry() const
{
    const QString text = m_pAngleEdit->text();
    if (text.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> angle = FiniteNumber(text);
    if (!angle || std::fabs(*angle) > kLargestAngle)
        return std::nullopt;
    return angle;
}

std::optional<double> CTextPropPage::PointsEntry(const QString& text)
{
    // -1 marks a refused entry; no accepted size can equal it, as the smallest is 1.
    const double points = NumberInRange(text, kSmallestPoints, kLargestPoints, -1.0);
    return points < 0.0 ? std::nullopt : std::optional<double>(points);
}

void CTextPropPage::RefuseEntry(QLineEdit* edit, const char* message)
{
    KvMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    edit->setFocus();
    edit->selectAll();
}

// Stops at the first refusal, so one message appears at a time. In mode 0 the text is not checked,
// because Collect does not use it.
bool CTextPropPage::CheckPage()
{
    if (!PointsEntry(m_pSizeEdit->text())) {
        RefuseEntry(m_pSizeEdit, kSizeOutOfRange);
        return false;
    }
    if (!angleEntry()) {
        RefuseEntry(m_pAngleEdit, kAngleOutOfRange);
        return false;
    }
    // A drawing stores texts in CP932: a character it lacks could be neither
    // measured on the plan nor saved.
    if (m_nPageMode != 0 && !Cp932::CanEncode(m_pTemplateCombo->currentText().toStdString())) {
        // lineEdit() exists because buildControls made the box editable.
        RefuseEntry(m_pTemplateCombo->lineEdit(), kNotStorable);
        return false;
    }
    return true;
}

void CTextPropPage::pickTextColor()
{
    // The picker works on a copy, so a cancel leaves the font's colour alone. Calling an empty
    // std::function would throw, hence the test first.
    COLORREF colour = m_font.TextColor;
    if (!m_picker || !m_picker(colour))
        return;
    m_font.TextColor = colour;
    Refresh();
}

void CTextPropPage::Collect()
{
    if (m_nPageMode == 0)
        return;
    const QString typed = m_pTemplateCombo->currentText();
    Templates collected = m_templates;
    collected[0] = typed.toStdString();
    // Slot 0 is the typed text, which the loop skips to avoid a duplicate: A, B, C with B typed
    // gives B, A, C. With 12 entries and a new text, the last entry drops out.
    size_t next = 1;
    for (int i = 0; i < m_pTemplateCombo->count() && next < collected.size(); ++i) {
        const QString entry = m_pTemplateCombo->itemText(i);
        if (entry != typed)
            collected[next++] = entry.toStdString();
    }
    m_templates = collected;
    m_strText = typed.toStdString();
    if (CPlotApp* app = GetPlotApp())
        app->GetEnvData().StoredTexts = m_templates;
}

void CTextPropPage::keyPressEvent(QKeyEvent* event)
{
    // As a window of its own the page leaves these keys to CActDialog; only inside a host do they
    // act on the host's buttons.
    const bool hosted = parentWidget() && window() != this;
    const int key = event->key();
    if (hosted && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // A refused entry uses up the key, so the host's OK is not pressed.
        if (!CheckPage())
            return;
        // Must precede the host's OK, so that the typed text is in place when the host reads it.
        Collect();
        PressHostButton(IDOK);
        return;
    }
    if (hosted && key == Qt::Key_Escape) {
        PressHostButton(IDCANCEL);
        return;
    }
    CActDialog::keyPressEvent(event);
}

QWidget& CTextPropPage::EmbedIn(QWidget* host)
{
    // Mode 0 leaves the text out: OnInitDialog disables its box and Collect returns at once.
    SetPageMode(0);
    CreateEmbedded(host);
    return *this;
}

void CTextPropPage::LoadPage(const CEnvData& settings)
{
    // Passes the page's own transform back in, because LoadFromSettings overwrites it with
    // whatever it is given.
    LoadFromSettings(settings, m_pTransform);
    InitDialog();
    Refresh();
}

void CTextPropPage::StorePage(CEnvData& settings)
{
    // Nothing is read from the controls, as the handlers keep the members current. Font and
    // direction go together because the angle is split between them.
    settings.TextFont = m_font;
    settings.TextVertical = m_nVertical;
}

void CTextPropPage::RecallDefaults(IEnvHost& app, CEnvData& settings)
{
    RecallTextFont(app, settings, m_font, m_nVertical);
    Refresh();
}

void CTextPropPage::RegisterDefaults(IEnvHost& app, CEnvData& settings)
{
    // Registers the values on the page now, whether or not StorePage has run.
    RegisterTextFont(app, settings, m_font, m_nVertical);
}
