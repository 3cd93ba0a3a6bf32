/*
 * Edits one ImageSettings value, either as a dialog of its own or as a page inside a host. The
 * size, format, folder, antialias and square values follow their controls as they change, while
 * monochrome, grid lines, compass and JPEG quality are read only by SaveControls, which has to run
 * before the values are used. ShowSettings goes the other way and also normalises the format and
 * fills in a missing folder. CreatePage switches to the embedded form, in which accept and reject
 * no longer close the page but press the host's buttons.
 */
#include "CImageSetupPage.h"

#include "CEnvData.h"
#include "CPlotApp.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// The slider steps by five quality points: 0 to 20.
constexpr int kQualityStep = 5;
// Twenty steps of five reach a quality of 100.
constexpr int kSliderMaximum = 20;
constexpr double kMillimetresPerInch = 25.4;

// Tags a control with its id and returns it with its own type, so that creating, tagging and
// assigning fit in one expression.
template <class Control> Control* withId(Control* control, int controlId)
{
    CActDialog::SetControlId(control, controlId);
    return control;
}

// The leading digits of a text as a number; none gives 0.
int leadingInteger(const QString& text)
{
    // Trailing text is ignored: "350dpi" gives 350, while "abc" gives 0, which the range check
    // then refuses.
    return std::atoi(text.trimmed().toStdString().c_str());
}

} // namespace

CImageSetupPage::CImageSetupPage(QWidget* parent) : CActDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("画像設定"));
    buildControls();
}

void CImageSetupPage::buildControls()
{
    m_pFolder = withId(new QLabel(this), kFolderText);
    m_pBrowse = withId(new QPushButton(QStringLiteral("参照"), this), kBrowseButton);
    auto* folderGroup = new QGroupBox(QStringLiteral("保存先"), this);
    auto* folderLayout = new QHBoxLayout(folderGroup);
    folderLayout->addWidget(m_pFolder, 1);
    folderLayout->addWidget(m_pBrowse);

    m_pFormat = withId(new QComboBox(this), kFormatList);
    m_pDpi = withId(new QLineEdit(this), kDpiEdit);
    m_pPixels = withId(new QLineEdit(this), kPixelsEdit);
    m_pMillimetres = withId(new QLineEdit(this), kMillimetresEdit);
    // This field is derived from the other two and is never read back.
    m_pMillimetres->setReadOnly(true);
    auto* sizeGroup = new QGroupBox(QStringLiteral("保存サイズ"), this);
    auto* sizeLayout = new QGridLayout(sizeGroup);
    sizeLayout->addWidget(new QLabel(QStringLiteral("ファイル形式"), sizeGroup), 0, 0);
    sizeLayout->addWidget(m_pFormat, 0, 1);
    sizeLayout->addWidget(new QLabel(QStringLiteral("解像度"), sizeGroup), 1, 0);
    sizeLayout->addWidget(m_pDpi, 1, 1);
    sizeLayout->addWidget(new QLabel(QStringLiteral("dpi"), sizeGroup), 1, 2);
    sizeLayout->addWidget(m_pPixels, 2, 1);
    sizeLayout->addWidget(new QLabel(QStringLiteral("pixel"), sizeGroup), 2, 2);
    sizeLayout->addWidget(m_pMillimetres, 3, 1);
    sizeLayout->addWidget(new QLabel(QStringLiteral("mm"), sizeGroup), 3, 2);

    m_pAntialias = withId(new QCheckBox(QStringLiteral("アンチエイリアス処理"), this), kAntialiasCheck);
    m_pSquare = withId(new QCheckBox(QStringLiteral("正方形で画像保存"), this), kSquareCheck);
    m_pMonochrome = withId(new QCheckBox(QStringLiteral("モノクロで保存する"), this), kMonochromeCheck);
    m_pGrid = withId(new QCheckBox(QStringLiteral("方眼線を表示する"), this), kGridCheck);
    m_pCompass = withId(new QCheckBox(QStringLiteral("方位計を表示する"), this), kCompassCheck);

    auto* quality = new QGroupBox(QStringLiteral("JPEG 品質（圧縮率）"), this);
    m_pQualityGroup = quality;
    m_pQuality = withId(new QSlider(Qt::Horizontal, quality), kQualitySlider);
    m_pQuality->setRange(0, kSliderMaximum);
    m_pQuality->setTickInterval(2);
    m_pQuality->setTickPosition(QSlider::TicksBelow);
    auto* qualityLayout = new QGridLayout(quality);
    qualityLayout->addWidget(m_pQuality, 0, 0, 1, 2);
    qualityLayout->addWidget(withId(new QLabel(QStringLiteral("低画質"), quality), 1791), 1, 0);
    qualityLayout->addWidget(withId(new QLabel(QStringLiteral("高画質"), quality), 1792), 1, 1,
                             Qt::AlignRight);
    qualityLayout->addWidget(withId(new QLabel(QStringLiteral("（高圧縮）"), quality), 1794), 2, 0);
    qualityLayout->addWidget(withId(new QLabel(QStringLiteral("（低圧縮）"), quality), 1795), 2, 1,
                             Qt::AlignRight);

    m_pRecall = withId(new QPushButton(QStringLiteral("初期値呼出(&G)"), this), kRecallButton);
    m_pRegister = withId(new QPushButton(QStringLiteral("初期値登録(&S)"), this), kRegisterButton);
    auto* registry = new QHBoxLayout;
    registry->addWidget(m_pRecall);
    registry->addWidget(m_pRegister);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderGroup);
    layout->addWidget(sizeGroup);
    for (QCheckBox* check : {m_pAntialias, m_pSquare, m_pMonochrome, m_pGrid, m_pCompass})
        layout->addWidget(check);
    layout->addWidget(quality);
    layout->addLayout(registry);
    m_pButtonRow = CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ"));
    layout->addWidget(m_pButtonRow);

    // The textChanged signal also fires when the program sets the text, unlike textEdited, so
    // ShowSettings gets its millimetre text through these handlers without a call of its own.
    connect(m_pDpi, &QLineEdit::textChanged, this, [this] { updateMillimetres(); });
    connect(m_pPixels, &QLineEdit::textChanged, this, [this] { updateMillimetres(); });
    connect(m_pFormat, &QComboBox::currentIndexChanged, this, [this](int index) { onFormatChanged(index); });
    connect(m_pAntialias, &QCheckBox::toggled, this, [this](bool on) { m_settings.antialias = on ? 1 : 0; });
    connect(m_pSquare, &QCheckBox::toggled, this, [this](bool on) { m_settings.square = on ? 1 : 0; });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { browseFolder(); });
    // The recall and register buttons need the application object and do nothing when there is
    // none.
    connect(m_pRecall, &QPushButton::clicked, this, [this] {
        if (CPlotApp* app = GetPlotApp())
            RecallDefaults(*app, app->GetEnvData());
    });
    connect(m_pRegister, &QPushButton::clicked, this, [this] {
        if (CPlotApp* app = GetPlotApp())
            RegisterDefaults(*app, app->GetEnvData());
    });
}

QString CImageSetupPage::MillimetresText(int pixels, int dpi)
{
    // Without a resolution there is no printed size to show.
    if (dpi <= 0)
        return QString();
    // The cast keeps the fraction: 1000 pixels at 300 dpi give 84.67 mm, where whole-number
    // division would give 76.20.
    return QString::asprintf("%.2f", static_cast<double>(pixels) / dpi * kMillimetresPerInch);
}

// Turns the dialog into a child of the host. Qt::Widget drops the window flags, so it lies inside
// the parent instead of opening as a separate window.
void CImageSetupPage::CreatePage(int /*templateId*/, QWidget* parent)
{
    m_embedded = true;
    setParent(parent, Qt::Widget);
    // The host's buttons serve: none of the page's may answer for them.
    delete m_pButtonRow;
    // The pointer is cleared because the row it named has just been deleted.
    m_pButtonRow = nullptr;
    m_pRecall->hide();
    m_pRegister->hide();
}

void CImageSetupPage::OnInitDialog()
{
    // Adding the first entry to an empty list moves the current index from -1 to 0. Unblocked,
    // that signal would run onFormatChanged and overwrite the loaded format with BMP before
    // ShowSettings has read it.
    m_pFormat->blockSignals(true);
    m_pFormat->addItems({QStringLiteral("BMP"), QStringLiteral("JPG")});
    m_pFormat->blockSignals(false);
    ShowSettings();
    // This comes after ShowSettings, so the fixed format and folder are still displayed, merely
    // not changeable.
    if (m_exportMode) {
        m_pRecall->hide();
        m_pRegister->hide();
        m_pFormat->setEnabled(false);
        m_pBrowse->setEnabled(false);
    }
}

void CImageSetupPage::ShowSettings()
{
    m_pFormat->blockSignals(true);
    // Case is ignored and whatever is not JPG falls back to BMP. The entry's own text is then
    // written back: "jpg" becomes "JPG", and an unknown name becomes "BMP".
    const bool jpeg = QString::fromStdString(m_settings.format).compare("JPG", Qt::CaseInsensitive) == 0;
    m_pFormat->setCurrentIndex(jpeg ? 1 : 0);
    m_pFormat->blockSignals(false);
    m_settings.format = m_pFormat->currentText().toStdString();
    // Both fields are filled before either is read back.
    const int pixels = m_settings.pixels;
    // Setting the resolution text runs updateMillimetres at once, which reads the pixel field
    // while it still holds the old text and overwrites m_settings.pixels. With the fields empty
    // and 1000 pixels loaded, the value drops to 0 here; the local copy then puts 1000 into the
    // field, and its own signal restores the value.
    m_pDpi->setText(QString::number(m_settings.dpi));
    m_pPixels->setText(QString::number(pixels));
    // The fallback is stored as well as shown, so later saving and registering use the folder the
    // user sees.
    if (m_settings.folder.empty())
        m_settings.folder = m_programFolder;
    m_pFolder->setText(QString::fromStdString(m_settings.folder));
    m_pAntialias->setChecked(m_settings.antialias != 0);
    m_pSquare->setChecked(m_settings.square != 0);
    m_pMonochrome->setChecked(m_settings.monochrome != 0);
    m_pGrid->setChecked(m_settings.gridLines != 0);
    m_pCompass->setChecked(m_settings.compass != 0);
    // Division drops the remainder: a quality of 83 puts the slider at 16, and SaveControls then
    // stores 80.
    m_pQuality->setValue(m_settings.jpegQuality / kQualityStep);
    // The list's signals were blocked above, so onFormatChanged has not run and the quality group
    // must be set here.
    enableQuality(jpeg);
}

// Reads both fields whichever one changed, so the stored size, the stored resolution and the
// millimetre text stay in step. While a field is empty its value is 0.
void CImageSetupPage::updateMillimetres()
{
    m_settings.dpi = leadingInteger(m_pDpi->text());
    m_settings.pixels = leadingInteger(m_pPixels->text());
    m_pMillimetres->setText(MillimetresText(m_settings.pixels, m_settings.dpi));
}

void CImageSetupPage::onFormatChanged(int index)
{
    m_settings.format = m_pFormat->itemText(index).toStdString();
    // Index 0 is BMP, which has no JPEG quality to set.
    enableQuality(index != 0);
}

void CImageSetupPage::enableQuality(bool on)
{
    m_pQualityGroup->setEnabled(on);
}

void CImageSetupPage::browseFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("保存先フォルダを選択して下さい。"));
    // A cancelled folder dialog returns an empty string, and the earlier folder stays.
    if (folder.isEmpty())
        return;
    m_settings.folder = folder.toStdString();
    m_pFolder->setText(folder);
}

void CImageSetupPage::SaveControls()
{
    m_settings.gridLines = m_pGrid->isChecked() ? 1 : 0;
    m_settings.monochrome = m_pMonochrome->isChecked() ? 1 : 0;
    m_settings.compass = m_pCompass->isChecked() ? 1 : 0;
    m_settings.jpegQuality = m_pQuality->value() * kQualityStep;
}

// Inside a host this only forwards the press, without checking or saving here; the host uses
// CheckPage and StorePage for that. On its own, the dialog stays open until a folder is set and
// both ranges hold, and only then saves and closes.
void CImageSetupPage::accept()
{
    if (m_embedded) {
        pressHostButton(IDOK);
        return;
    }
    if (m_pFolder->text().isEmpty()) {
        KvMessageBox(kNoFolderMessage, MB_OK);
        return;
    }
    if (!CheckPage())
        return;
    SaveControls();
    QDialog::accept();
}

void CImageSetupPage::reject()
{
    if (m_embedded) {
        pressHostButton(IDCANCEL);
        return;
    }
    QDialog::reject();
}

void CImageSetupPage::keyPressEvent(QKeyEvent* event)
{
    // A page never closes itself: Enter and Esc are the host's.
    const int key = event->key();
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
    // tested.
    if (m_embedded && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        accept();
        return;
    }
    if (m_embedded && key == Qt::Key_Escape) {
        reject();
        return;
    }
    CActDialog::keyPressEvent(event);
}

bool CImageSetupPage::pressHostButton(int buttonId)
{
    if (PressHostButton(buttonId))
        return true;
    // A host without its own buttons is closed as its buttons would.
    auto* dialog = parentWidget() ? qobject_cast<QDialog*>(window()) : nullptr;
    // The window may be the page itself when nothing encloses it; accepting that would call this
    // page's accept again and recurse without end.
    if (!dialog || dialog == this)
        return false;
    buttonId == IDOK ? dialog->accept() : dialog->reject();
    return true;
}

QWidget& CImageSetupPage::EmbedIn(QWidget* host)
{
    CreatePage(kEmbeddedTemplateId, host);
    return *this;
}

// The values are loaded before InitDialog because OnInitDialog shows them. ShowSettings then runs
// again, so the controls match the values just loaded.
void CImageSetupPage::LoadPage(const CEnvData& settings)
{
    LoadSettings(ImageSettings::FromEnv(settings));
    InitDialog();
    ShowSettings();
}

// Stops at the first value out of range, so one message appears at a time, and moves the focus to
// the field concerned. Both limits belong to the range: 10 and 5000 pixels pass, 9 and 5001 do
// not.
bool CImageSetupPage::CheckPage()
{
    // The edits hold what was typed; the values follow them on every change.
    if (m_settings.pixels < kMinimumPixels || m_settings.pixels > kMaximumPixels) {
        KvMessageBox(kPixelsRangeMessage, MB_OK | MB_ICONEXCLAMATION);
        m_pPixels->setFocus();
        return false;
    }
    if (m_settings.dpi < kMinimumDpi || m_settings.dpi > kMaximumDpi) {
        KvMessageBox(kDpiRangeMessage, MB_OK | MB_ICONEXCLAMATION);
        m_pDpi->setFocus();
        return false;
    }
    return true;
}

// No range is checked here, so CheckPage has to come first.
void CImageSetupPage::StorePage(CEnvData& settings)
{
    SaveControls();
    m_settings.StoreInto(settings);
}

void CImageSetupPage::RecallDefaults(IEnvHost& app, CEnvData& settings)
{
    settings.ReadImgSetDefaults(app, m_settings);
    // Shows the recalled values, which also normalises their format and supplies a folder if they
    // have none.
    ShowSettings();
}

void CImageSetupPage::RegisterDefaults(IEnvHost& app, CEnvData& settings)
{
    // A size the page refuses is not registered either.
    if (!CheckPage())
        return;
    // Needed before the writes below: without it the option values would be those from the last
    // load or save, not the boxes and slider on screen.
    SaveControls();
    const ImageSettings& values = m_settings;
    settings.WriteImgSetDefaults(app, values.antialias, values.dpi, values.pixels, values.format,
                                 values.folder, values.square);
    settings.WriteImgOptionDefaults(app, values.monochrome, values.gridLines, values.compass,
                                    values.jpegQuality);
}
