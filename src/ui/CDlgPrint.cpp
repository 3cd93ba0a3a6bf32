/*
 * Shows the printing options and works out the printed size of the plan. The caller sets the
 * public fields first; the first show copies them into the controls through InitDialog, and accept
 * copies the controls back and sets up the printer. Printing at a scale and printing to a given
 * size exclude each other, and applyScaleCheck keeps fields and controls in step with that. For a
 * given size one side limits the print and the other is worked out from the print area's
 * proportions, in whole millimetres, by fitPaperToArea and again while the user types.
 */
#include "CDlgPrint.h"

#include "CSaveFileDialog.h"
#include "DialogUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>

namespace {

constexpr int kScales[5] = {50, 100, 200, 500, 1000};
constexpr int kDefaultScaleIndex = 2;
// The printed size leaves 10 mm of the printable page free.
constexpr double kPaperMargin = 10.0;
constexpr int kMaxCopies = 9999;

const char* const kScaleTexts[5] = {"1/50", "1/100", "1/200", "1/500", "1/1000"};

// A size field as a number; a field that holds none keeps the previous value.
int fieldValue(const QLineEdit* field, int previous)
{
    // Nine characters at most are read, so the number fits an int: 1234567890 is taken as
    // 123456789. Text such as 12.5, or an empty field, fails the conversion and gives the previous
    // value.
    bool ok = false;
    const int value = field->text().trimmed().left(9).toInt(&ok);
    return ok ? value : previous;
}

template <class Widget> Widget* placed(Widget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(DluRect(x, y, width, height));
    return widget;
}

} // namespace

CDlgPrint::CDlgPrint(QPrinter& printer, QWidget* parent) : CPrinterChoiceDialog(parent), m_printer(printer)
{
    setWindowTitle(QStringLiteral("印刷"));
    const QRectF page = printer.pageRect(QPrinter::Millimeter);
    SetPageSize(page.width(), page.height());
    // The controls are only built here, not filled, because the caller sets the fields after
    // construction.
    buildControls();
}

void CDlgPrint::SetScale(int scale)
{
    // Set first, so that a scale not in the table, such as 300, ends as index 2, which is 1/200.
    scaleIndex = kDefaultScaleIndex;
    for (int i = 0; i < 5; ++i)
        if (kScales[i] == scale)
            scaleIndex = i;
}

int CDlgPrint::GetScale() const
{
    // The index is a public field and may be out of range; 1/200 is given then.
    return scaleIndex >= 0 && scaleIndex < 5 ? kScales[scaleIndex] : kScales[kDefaultScaleIndex];
}

void CDlgPrint::SetPageSize(double widthMm, double heightMm)
{
    m_pageWidth = widthMm;
    m_pageHeight = heightMm;
}

void CDlgPrint::buildControls()
{
    setFixedSize(DluToPixels(259), DluToPixels(189));
    addPrinterGroup(7, 4);
    m_pToFile = placed(new QCheckBox(QStringLiteral("ﾌｧｲﾙに出力する(&L)"), this), 170, 38, 80, 10);
    withId(m_pToFile, kPrintToFile);
    if (m_pPrinters->count() == 0) {
        // Without a printer the page can only go to a file.
        m_pToFile->setChecked(true);
        m_pToFile->setEnabled(false);
    }

    // The group boxes are frames only: the controls are children of the dialog and are placed in
    // its own units, not relative to a box.
    placed(new QGroupBox(QStringLiteral("ｵﾌﾟｼｮﾝ"), this), 7, 60, 120, 82);
    m_pMonochrome = placed(new QCheckBox(QStringLiteral("モノクロ印刷(&M)"), this), 14, 72, 100, 10);
    m_pAtScale = placed(new QCheckBox(QStringLiteral("縮尺を指定する(&S)"), this), 14, 84, 100, 10);
    // Lies hidden on the same spot as the scale check box and holds its opposite, set by
    // applyScaleCheck.
    m_pAreaGiven = placed(new QCheckBox(QStringLiteral("範囲を指定する(&Z)"), this), 14, 84, 100, 10);
    m_pAreaGiven->hide();
    m_pBackground = placed(new QCheckBox(QStringLiteral("間取背景色を使う(&F)"), this), 14, 96, 100, 10);
    m_pGrid = placed(new QCheckBox(QStringLiteral("ｸﾞﾘｯﾄﾞを表示する(&G)"), this), 14, 108, 100, 10);
    m_pPicture = placed(new QCheckBox(QStringLiteral("下絵の同時印刷(&B)"), this), 14, 120, 100, 10);
    withId(m_pMonochrome, kMonochrome);
    withId(m_pAtScale, kAtScale);
    withId(m_pAreaGiven, kAreaGiven);
    withId(m_pBackground, kBackgroundColour);
    withId(m_pGrid, kGrid);
    withId(m_pPicture, kPicture);

    placed(new QGroupBox(QStringLiteral("縮尺"), this), 132, 60, 120, 50);
    for (int i = 0; i < 5; ++i) {
        // Three rows in the first column and two in the second: index 4 goes to x 195 and y 72 +
        // 12 * 1 = 84.
        m_pScales[i] = placed(new QRadioButton(QString::fromLatin1(kScaleTexts[i]), this), i < 3 ? 140 : 195,
                              72 + 12 * (i % 3), 50, 10);
        withId(m_pScales[i], kFirstScale + i);
    }

    placed(new QGroupBox(QStringLiteral("印刷部数"), this), 132, 112, 120, 30);
    placed(new QLabel(QStringLiteral("部数"), this), 140, 126, 25, 8);
    m_pCopies = placed(new QSpinBox(this), 170, 124, 40, 12);
    m_pCopies->setRange(1, kMaxCopies);
    withId(m_pCopies, kCopies);

    placed(new QGroupBox(QStringLiteral("印刷時実寸サイズ"), this), 7, 146, 170, 36);
    placed(new QLabel(QStringLiteral("横×縦(mm)"), this), 14, 162, 44, 8);
    m_pWidth = placed(new QLineEdit(this), 60, 160, 44, 12);
    placed(new QLabel(QStringLiteral("×"), this), 107, 162, 8, 8);
    m_pHeight = placed(new QLineEdit(this), 117, 160, 44, 12);
    withId(m_pWidth, kPaperWidth);
    withId(m_pHeight, kPaperHeight);

    auto* ok = placed(new QPushButton(QStringLiteral("OK"), this), 190, 150, 55, 14);
    auto* cancel = placed(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this), 190, 168, 55, 14);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_pAtScale, &QCheckBox::clicked, this, [this] { applyScaleCheck(); });
    connect(m_pMonochrome, &QCheckBox::clicked, this, [this] { applyMonochromeCheck(); });
    // textEdited comes from typing only, not from setText, so filling the other field does not set
    // off its handler.
    connect(m_pWidth, &QLineEdit::textEdited, this, [this] { onWidthEdited(); });
    connect(m_pHeight, &QLineEdit::textEdited, this, [this] { onHeightEdited(); });
}

void CDlgPrint::showEvent(QShowEvent* event)
{
    InitDialog();
    QDialog::showEvent(event);
}

void CDlgPrint::InitDialog()
{
    // Later shows keep what the user entered; the fields must therefore be set before the first
    // one.
    if (m_initialised)
        return;
    m_initialised = true;
    m_updating = true;
    m_pGrid->setChecked(grid != 0);
    m_pBackground->setChecked(backgroundColour != 0);
    m_pMonochrome->setChecked(monochrome != 0);
    m_pAtScale->setChecked(atScale != 0);
    m_pPicture->setChecked(printPicture != 0);
    m_pPicture->setEnabled(pictureAvailable != 0);
    m_pPicture->setVisible(printSupport != 0);
    m_pBackground->setEnabled(monochrome == 0);
    if (scaleIndex >= 0 && scaleIndex < 5)
        m_pScales[scaleIndex]->setChecked(true);
    if (preview) {
        setWindowTitle(QStringLiteral("印刷プレビュー設定"));
        m_pCopies->setEnabled(false);
    }
    applyScaleCheck();
    if (!knownPaper) {
        // The cut is towards zero: a printable page of 190.4 x 277.6 mm starts the fields at 180 x
        // 267.
        paperHeight = static_cast<int>(m_pageHeight - kPaperMargin);
        paperWidth = static_cast<int>(m_pageWidth - kPaperMargin);
    }
    fitPaperToArea();
    m_updating = false;
    // Cleared only after the fit, because paperWidthLimits reads it.
    knownPaper = 0;
}

void CDlgPrint::applyScaleCheck()
{
    atScale = m_pAtScale->isChecked() ? 1 : 0;
    for (QRadioButton* scale : m_pScales)
        scale->setEnabled(atScale != 0);
    areaGiven = atScale ? 0 : 1;
    m_pAreaGiven->setChecked(areaGiven != 0);
    m_pWidth->setEnabled(atScale == 0);
    m_pHeight->setEnabled(atScale == 0);
}

void CDlgPrint::applyMonochromeCheck()
{
    monochrome = m_pMonochrome->isChecked() ? 1 : 0;
    m_pBackground->setEnabled(monochrome == 0);
}

void CDlgPrint::fitPaperToArea()
{
    // A print area without width or height has no proportions to keep.
    if (areaWidth <= 0 || areaHeight <= 0) {
        m_pWidth->setText(QString::number(paperWidth));
        m_pHeight->setText(QString::number(paperHeight));
        return;
    }
    const bool widthLimits = paperWidthLimits();
    if (widthLimits) {
        m_pWidth->setText(QString::number(paperWidth));
        m_pHeight->setText(QString::number(printHeightForWidth(paperWidth)));
    } else {
        m_pHeight->setText(QString::number(paperHeight));
        m_pWidth->setText(QString::number(printWidthForHeight(paperHeight)));
    }
    // Only the limiting side can be typed; the other follows it through onWidthEdited or
    // onHeightEdited.
    m_pHeight->setReadOnly(widthLimits);
    m_pWidth->setReadOnly(!widthLimits);
}

// A size the dialog gave before comes back with its worked-out side cut to
// whole millimetres: that side is recognised as the worked-out one, so the
// same size is shown again rather than one shrunk by the cut each time.
bool CDlgPrint::paperWidthLimits() const
{
    // With an area of 3000 x 2000 a width of 200 gives 133.3, kept as 133. When 200 x 133 comes
    // back, the plain ratio test below would take the height as the limit and shrink the width to
    // 199; the match found here keeps 200.
    if (knownPaper && printHeightForWidth(paperWidth) == paperHeight)
        return true;
    if (knownPaper && printWidthForHeight(paperHeight) == paperWidth)
        return false;
    // The side with fewer millimetres per unit of area limits the print: for a paper of 180 x 267
    // and an area of 3000 x 2000, 0.1335 against 0.06 makes the width the limit.
    return double(paperHeight) / areaHeight >= double(paperWidth) / areaWidth;
}

int CDlgPrint::printHeightForWidth(int width) const
{
    // Divides by the area's width, so the callers first check that it is above zero.
    return static_cast<int>(std::trunc(double(width) / areaWidth * areaHeight));
}

int CDlgPrint::printWidthForHeight(int height) const
{
    return static_cast<int>(std::trunc(double(height) / areaHeight * areaWidth));
}

void CDlgPrint::onWidthEdited()
{
    if (m_updating || areaWidth <= 0)
        return;
    m_updating = true;
    m_pHeight->setText(QString::number(printHeightForWidth(fieldValue(m_pWidth, paperWidth))));
    m_updating = false;
}

void CDlgPrint::onHeightEdited()
{
    if (m_updating || areaHeight <= 0)
        return;
    m_updating = true;
    m_pWidth->setText(QString::number(printWidthForHeight(fieldValue(m_pHeight, paperHeight))));
    m_updating = false;
}

bool CDlgPrint::chooseOutputFile()
{
    CSaveFileDialog dialog(false, "pdf", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "PDF Files (*.pdf)|*.pdf||", this);
    dialog.Dialog().setWindowTitle(QStringLiteral("ファイルへ出力"));
    if (dialog.Dialog().exec() != QDialog::Accepted)
        return false;
    const std::string path = dialog.GetPathName();
    if (path.empty())
        return false;
    // The printer is touched only once a path is chosen; cancelling leaves its settings as they
    // were.
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(QString::fromStdString(path));
    return true;
}

void CDlgPrint::accept()
{
    for (int i = 0; i < 5; ++i)
        if (m_pScales[i]->isChecked())
            scaleIndex = i;
    grid = m_pGrid->isChecked() ? 1 : 0;
    backgroundColour = m_pBackground->isChecked() ? 1 : 0;
    monochrome = m_pMonochrome->isChecked() ? 1 : 0;
    atScale = m_pAtScale->isChecked() ? 1 : 0;
    printPicture = m_pPicture->isChecked() ? 1 : 0;
    paperHeight = fieldValue(m_pHeight, paperHeight);
    paperWidth = fieldValue(m_pWidth, paperWidth);
    // A preview shows the page on the screen: no file to ask for.
    if (!preview && m_pToFile->isChecked()) {
        // Cancelling the file choice keeps the dialog open; the fields have been read by then, but
        // the printer and its copy count are unchanged.
        if (!chooseOutputFile())
            return;
    } else {
        // Takes away an output file name left from an earlier run.
        m_printer.setOutputFileName(QString());
        takeChosenPrinter(startPaper(), startOrientation());
    }
    m_printer.setCopyCount(m_pCopies->value());
    QDialog::accept();
}
