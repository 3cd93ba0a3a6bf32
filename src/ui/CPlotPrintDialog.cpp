/*
 * Lays out a fixed-size printer setup form in dialog units and moves paper and orientation between
 * its controls and the base class. SetPrinter loads the controls from the base class's starting
 * values. Only accept hands the choices back, so a cancelled dialog passes nothing on.
 */
#include "CPlotPrintDialog.h"

#include "DialogUnits.h"
#include "PrinterBlocks.h"
#include "PrinterDevMode.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <class Widget> Widget* placed(Widget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(DluRect(x, y, width, height));
    return widget;
}

} // namespace

CPlotPrintDialog::CPlotPrintDialog(QWidget* parent) : CPrinterChoiceDialog(parent)
{
    setWindowTitle(QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
    setFixedSize(DluToPixels(259), DluToPixels(130));
    addPrinterGroup(7, 4);

    placed(new QGroupBox(QStringLiteral("用紙"), this), 7, 60, 150, 40);
    placed(new QLabel(QStringLiteral("ｻｲｽﾞ(&Z):"), this), 14, 76, 34, 9);
    m_pPaper = placed(new QComboBox(this), 50, 74, 100, 13);
    withId(m_pPaper, kPaperList);
    // The paper code travels as item data: SetPrinter searches for it and accept reads it, so
    // neither depends on the order of the list.
    for (const PrinterBlocks::Paper& paper : PrinterBlocks::Papers())
        m_pPaper->addItem(QString::fromUtf8(paper.caption), paper.code);

    placed(new QGroupBox(QStringLiteral("印刷の向き"), this), 162, 60, 90, 40);
    m_pPortrait = placed(new QRadioButton(QStringLiteral("縦(&O)"), this), 170, 72, 60, 10);
    m_pLandscape = placed(new QRadioButton(QStringLiteral("横(&A)"), this), 170, 84, 60, 10);
    withId(m_pPortrait, kPortrait);
    withId(m_pLandscape, kLandscape);

    auto* ok = placed(new QPushButton(QStringLiteral("OK"), this), 140, 108, 55, 14);
    auto* cancel = placed(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this), 197, 108, 55, 14);
    withId(ok, 1);
    withId(cancel, 2);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Needs all three controls to exist; inside a constructor this virtual call runs this class's
    // version.
    SetPrinter({}, {});
}

void CPlotPrintDialog::SetPrinter(const std::vector<uint8_t>& devNames, const std::vector<uint8_t>& devMode)
{
    CPrinterChoiceDialog::SetPrinter(devNames, devMode);
    // findData gives -1 for a code that is not listed, which leaves the box without a selection.
    m_pPaper->setCurrentIndex(m_pPaper->findData(startPaper()));
    const bool landscape = startOrientation() == PrinterDevMode::kLandscape;
    m_pLandscape->setChecked(landscape);
    m_pPortrait->setChecked(!landscape);
}

void CPlotPrintDialog::accept()
{
    // The controls are read before QDialog::accept closes the dialog.
    takeChosenPrinter(m_pPaper->currentData().toInt(),
                      m_pLandscape->isChecked() ? PrinterDevMode::kLandscape : PrinterDevMode::kPortrait);
    QDialog::accept();
}
