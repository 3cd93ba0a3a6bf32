/*
 * Builds the printer group, carries the two printer blocks in and out and runs the dialog.
 * addPrinterGroup has to run before SetPrinter, which otherwise has no list to select in. DoModal
 * checks the blocks before the dialog opens, and takeChosenPrinter writes the user's choice back
 * into the same blocks. The names in the list come from the current CPrinterCatalogue, but state,
 * type and comment are asked of QPrinterInfo directly.
 */
#include "CPrinterChoiceDialog.h"

#include "CPrinterCatalogue.h"
#include "DialogUnits.h"
#include "MessageBox.h"
#include "PrinterBlocks.h"
#include "PrinterDevMode.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// Gives the widget back, so that making, placing and storing it fit in one expression.
template <class Widget> Widget* placed(Widget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(DluRect(x, y, width, height));
    return widget;
}

QString stateText(const QPrinterInfo& info)
{
    if (info.isNull())
        return {};
    switch (info.state()) {
    case QPrinter::Idle:
        return QStringLiteral("準備完了");
    case QPrinter::Active:
        return QStringLiteral("印刷中");
    // Aborted and Error share this text.
    default:
        return QStringLiteral("エラー");
    }
}

} // namespace

CPrinterChoiceDialog::CPrinterChoiceDialog(QWidget* parent) : QDialog(parent) {}

void CPrinterChoiceDialog::withId(QWidget* control, int controlId)
{
    // The id in decimal serves as the object name, so Control(1139) looks for a child named
    // "1139".
    control->setObjectName(QString::number(controlId));
}

QWidget* CPrinterChoiceDialog::Control(int controlId) const
{
    return findChild<QWidget*>(QString::number(controlId));
}

void CPrinterChoiceDialog::addPrinterGroup(int x, int y)
{
    placed(new QGroupBox(QStringLiteral("ﾌﾟﾘﾝﾀ"), this), x, y, 245, 52);
    placed(new QLabel(QStringLiteral("ﾌﾟﾘﾝﾀ名(&N):"), this), x + 7, y + 14, 46, 9);
    m_pPrinters = placed(new QComboBox(this), x + 55, y + 12, 120, 13);
    withId(m_pPrinters, kPrinterList);
    m_pPrinters->addItems(CPrinterCatalogue::Current().Names());
    // Driver properties belong to the system's printer settings.
    placed(new QPushButton(QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ(&P)"), this), x + 183, y + 11, 55, 14)->setEnabled(false);
    const char* const captions[] = {"状態:", "種類:", "ｺﾒﾝﾄ:"};
    // Addresses of the fields, so that the loop can store each new label in its own one.
    QLabel** values[] = {&m_pState, &m_pType, &m_pComment};
    const int ids[] = {kPrinterState, kPrinterType, kPrinterComment};
    // The rows start at y + 27, y + 35 and y + 43; the last is 8 high and ends at y + 51, just
    // inside the group's 52.
    for (int row = 0; row < 3; ++row) {
        placed(new QLabel(QString::fromUtf8(captions[row]), this), x + 7, y + 27 + 8 * row, 30, 8);
        *values[row] = placed(new QLabel(this), x + 40, y + 27 + 8 * row, 110, 8);
        withId(*values[row], ids[row]);
    }
    connect(m_pPrinters, &QComboBox::currentTextChanged, this, [this](const QString& name) { showPrinterInfo(name); });
    if (m_pPrinters->count() == 0)
        m_pPrinters->setEnabled(false);
}

void CPrinterChoiceDialog::showPrinterInfo(const QString& name)
{
    // A name the system does not know, as an installed catalogue may offer, gives a null info, and
    // then all three labels are emptied.
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    m_pState->setText(stateText(info));
    m_pType->setText(info.isNull() ? QString() : info.makeAndModel());
    m_pComment->setText(info.isNull() ? QString() : info.description());
}

void CPrinterChoiceDialog::SetPrinter(const std::vector<uint8_t>& devNames, const std::vector<uint8_t>& devMode)
{
    m_devNames = devNames;
    m_devMode = devMode;
    // Without a list, or with a name it lacks, the selection stays as it is. The blocks are kept
    // all the same, and DoModal judges them.
    const int index = m_pPrinters ? m_pPrinters->findText(PrinterBlocks::Device(devNames)) : -1;
    if (index >= 0)
        m_pPrinters->setCurrentIndex(index);
}

int CPrinterChoiceDialog::DoModal()
{
    m_error = PrinterBlocks::Check(m_devNames, m_devMode, CPrinterCatalogue::Current());
    // An empty printer list counts only for a dialog that needs a printer, and an error already
    // found by Check is not overwritten.
    if (m_error == Error::None && NeedsPrinter() && CPrinterCatalogue::Current().Names().isEmpty())
        m_error = Error::Other;
    // 0 means that the dialog never opened; GetError then holds the reason.
    if (m_error != Error::None)
        return 0;
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

int CPrinterChoiceDialog::startPaper() const
{
    // A paper code that FindPaper does not find is replaced, so the result is a known paper or the
    // default.
    const int paper = PrinterDevMode::Get(m_devMode, PrinterDevMode::kPaperSize);
    return PrinterBlocks::FindPaper(paper) ? paper : PrinterBlocks::kDefaultPaper;
}

int CPrinterChoiceDialog::startOrientation() const
{
    // Any value but landscape counts as portrait.
    return PrinterDevMode::Get(m_devMode, PrinterDevMode::kOrientation) == PrinterDevMode::kLandscape
               ? PrinterDevMode::kLandscape
               : PrinterDevMode::kPortrait;
}

void CPrinterChoiceDialog::takeChosenPrinter(int paperCode, int orientation)
{
    // Leaving here keeps the blocks as SetPrinter stored them.
    if (!m_pPrinters || m_pPrinters->currentText().isEmpty())
        return;
    PrinterBlocks::Make(m_pPrinters->currentText(), paperCode, orientation, m_devNames, m_devMode);
}
