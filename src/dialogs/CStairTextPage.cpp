/*
 * Edits a copy of a font that the host sets with SetFont and reads back with GetFont. Buttons and
 * check boxes change m_font and then call Refresh, which rewrites the controls and the sample from
 * it, so m_font is the one source of what is shown. The angle edit is the exception: it updates
 * only the sample while the user types. The defaults buttons exchange m_font with the
 * application's settings and need an application object to do anything.
 */
#include "CStairTextPage.h"

#include "CColorSample.h"
#include "CEnvData.h"
#include "CFontChoiceDlg.h"
#include "CPlotApp.h"
#include "CPlotColorDialog.h"
#include "CRoomData.h"
#include "DialogControls.h"
#include "TextFontDefaults.h"
#include "TypedNumber.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DialogControls;

namespace {

// For values that are only displayed here: face, style and size are changed through ChooseFont.
QLineEdit* readOnlyEdit(int controlId)
{
    auto* edit = WithId(new QLineEdit, controlId);
    edit->setReadOnly(true);
    return edit;
}

QString styleText(const CFontData& font)
{
    // The combination must be tested first; otherwise a bold italic font would be shown as merely
    // bold.
    if (font.Bold && font.Italic)
        return QStringLiteral("ﾎﾞｰﾙﾄﾞ ｲﾀﾘｯｸ");
    if (font.Bold)
        return QStringLiteral("ﾎﾞｰﾙﾄﾞ");
    if (font.Italic)
        return QStringLiteral("ｲﾀﾘｯｸ");
    return QStringLiteral("標準");
}

} // namespace

CStairTextPage::CStairTextPage(QWidget* parent)
    : QWidget(parent), m_pFaceEdit(readOnlyEdit(kFaceEditId)), m_pStyleEdit(readOnlyEdit(kStyleEditId)),
      m_pWidthEdit(readOnlyEdit(kWidthEditId)), m_pHeightEdit(readOnlyEdit(kHeightEditId)),
      m_pFontButton(WithId(new QPushButton(QStringLiteral("フォント変更(&F)")), kFontButtonId)),
      m_pSample(WithId(new CColorSample, kSampleId)),
      m_pCanvasBox(WithId(new QCheckBox(QStringLiteral("ｷｬﾝﾊﾟｽ色箱枠(&B)")), kCanvasBoxId)),
      m_pWhiteLetters(WithId(new QCheckBox(QStringLiteral("白抜き文字(&R)")), kWhiteLettersId)),
      m_pColorButton(WithId(new QPushButton(QStringLiteral("文字(&T)")), kTextColorId)),
      m_pAngleEdit(WithId(new QLineEdit, kAngleEditId)),
      // The stair dialog's own buttons carry the template's ids of these two.
      m_pRecallButton(new QPushButton(QStringLiteral("初期値呼出(&G)"))),
      m_pRegisterButton(new QPushButton(QStringLiteral("初期値登録(&S)")))
{
    buildControls();
    connectControls();
}

void CStairTextPage::buildControls()
{
    // Push buttons in a QDialog are auto-default, so without this Enter could press one of these
    // instead of the dialog's OK.
    m_pFontButton->setAutoDefault(false);
    m_pColorButton->setAutoDefault(false);
    m_pRecallButton->setAutoDefault(false);
    m_pRegisterButton->setAutoDefault(false);
    auto* font = new QGroupBox(QStringLiteral("フォント"));
    auto* fontLayout = new QGridLayout(font);
    fontLayout->addWidget(m_pFaceEdit, 0, 0, 1, 2);
    fontLayout->addWidget(m_pStyleEdit, 1, 0, 1, 2);
    fontLayout->addWidget(Labelled(QStringLiteral("幅"), m_pWidthEdit), 2, 0);
    fontLayout->addWidget(Labelled(QStringLiteral("高さ"), m_pHeightEdit), 2, 1);
    fontLayout->addWidget(m_pFontButton, 3, 0, 1, 2);

    auto* layout = new QGridLayout(this);
    layout->addWidget(font, 0, 0, 1, 2);
    layout->addWidget(m_pSample, 1, 0, 1, 2);
    layout->addWidget(TitledGroup(QStringLiteral("文字枠"), {m_pCanvasBox, m_pWhiteLetters}, true), 2, 0);
    layout->addWidget(TitledGroup(QStringLiteral("色設定"), {m_pColorButton}, false), 2, 1);
    layout->addWidget(TitledGroup(QStringLiteral("文字角度"), {m_pAngleEdit}, false), 3, 0);
    auto* defaults = new QHBoxLayout;
    defaults->addWidget(m_pRecallButton);
    defaults->addWidget(m_pRegisterButton);
    defaults->addStretch(1);
    layout->addLayout(defaults, 4, 0, 1, 2);
}

void CStairTextPage::connectControls()
{
    connect(m_pFontButton, &QPushButton::clicked, this, &CStairTextPage::ChooseFont);
    connect(m_pColorButton, &QPushButton::clicked, this, &CStairTextPage::ChooseTextColor);
    // The new state comes from m_font and not from the box; Refresh then sets the box to match.
    // Any nonzero value counts as on and becomes 0. setChecked does not emit clicked, so Refresh
    // does not trigger this again.
    connect(m_pCanvasBox, &QCheckBox::clicked, this, [this] {
        m_font.BoxFrame = m_font.BoxFrame ? 0 : 1;
        Refresh();
    });
    connect(m_pWhiteLetters, &QCheckBox::clicked, this, [this] {
        m_font.Reverse = m_font.Reverse ? 0 : 1;
        Refresh();
    });
    // Uses textEdited and not textChanged, so the text Refresh writes, rounded to one decimal, is
    // not read back into the font.
    connect(m_pAngleEdit, &QLineEdit::textEdited, this, &CStairTextPage::onAngleEdited);
    connect(m_pRecallButton, &QPushButton::clicked, this, &CStairTextPage::RecallDefaults);
    connect(m_pRegisterButton, &QPushButton::clicked, this, &CStairTextPage::RegisterDefaults);
}

void CStairTextPage::RecallDefaults()
{
    CPlotApp* app = GetPlotApp();
    if (!app)
        return;
    // Needed only as an argument of the call; whatever it holds afterwards is not used, and the
    // page shows no writing direction.
    int vertical = 0; // stair texts are written across
    RecallTextFont(*app, app->GetEnvData(), m_font, vertical);
    Refresh();
}

void CStairTextPage::RegisterDefaults()
{
    // The page has no choice of writing direction, so the one already in the settings is passed
    // along with the font.
    if (CPlotApp* app = GetPlotApp())
        RegisterTextFont(*app, app->GetEnvData(), m_font, app->GetEnvData().TextVertical);
}

void CStairTextPage::CreatePage(QWidget* parent)
{
    setParent(parent, Qt::Widget);
}

// The page keeps no copy of the pointer; it goes straight to the sample.
void CStairTextPage::SetViewTransform(CViewTransform* transform)
{
    m_pSample->SetViewTransform(transform);
}

// Must follow SetFont, which only stores. The edits show rounded numbers while m_font keeps the
// exact ones: an angle of 12.34 reads "12.3" and a width of 2.4 reads "2".
void CStairTextPage::Refresh()
{
    m_pFaceEdit->setText(QString::fromStdString(m_font.FaceName));
    m_pStyleEdit->setText(styleText(m_font));
    m_pWidthEdit->setText(QString::asprintf("%.0f", m_font.TextWidth));
    m_pHeightEdit->setText(QString::asprintf("%.0f", m_font.TextHeight));
    m_pAngleEdit->setText(QString::asprintf("%.1f", m_font.Rotate));
    m_pCanvasBox->setChecked(m_font.BoxFrame != 0);
    m_pWhiteLetters->setChecked(m_font.Reverse != 0);
    m_pSample->SetFont(m_font);
}

void CStairTextPage::ChooseFont()
{
    // The font dialog works on a CRoomData, so a temporary record carries the values there and
    // back. Because m_font is not touched until the dialog is accepted, a cancel changes nothing.
    CRoomData record;
    record.FaceName = m_font.FaceName;
    record.Bold = m_font.Bold;
    record.Italic = m_font.Italic;
    record.TextWidth = m_font.TextWidth;
    record.TextHeight = m_font.TextHeight;
    CFontChoiceDlg dialog(this);
    dialog.SetRoomData(&record);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Copies back just the five fields that were handed over, so colour, angle, box and white
    // letters survive a change of font. A further field would have to be added both here and
    // above.
    m_font.FaceName = record.FaceName;
    m_font.Bold = record.Bold;
    m_font.Italic = record.Italic;
    m_font.TextWidth = record.TextWidth;
    m_font.TextHeight = record.TextHeight;
    Refresh();
}

void CStairTextPage::ChooseTextColor()
{
    // The dialog gets a local copy, so m_font keeps its colour when Run returns false.
    COLORREF colour = m_font.TextColor;
    CPlotColorDialog dialog(colour, this);
    dialog.m_strCaption = QStringLiteral("文字色選択");
    if (!dialog.Run(colour))
        return;
    m_font.TextColor = colour;
    Refresh();
}

// An angle that is no finite number leaves the angle as it was.
void CStairTextPage::onAngleEdited(const QString& text)
{
    // Half-typed input such as an empty text or a lone "-" ends here, and the sample goes on
    // showing the last valid angle.
    const std::optional<double> angle = FiniteNumber(text);
    if (!angle)
        return;
    m_font.Rotate = *angle;
    // Updates the sample directly because Refresh would also rewrite the edit: typing "4" on the
    // way to "45" would turn into "4.0" under the cursor.
    m_pSample->SetFont(m_font);
    update();
}
