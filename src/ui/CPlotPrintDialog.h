#pragma once

#include "CPrinterChoiceDialog.h"

class QComboBox;
class QRadioButton;

// Printer setup (File → "ﾌﾟﾘﾝﾀの設定(&R)..."): the printer, its paper and the
// orientation, without printing. Run through CPlotApp::OnFilePrintSetup.
class CPlotPrintDialog : public CPrinterChoiceDialog {
    Q_OBJECT

public:
    enum ControlId {
        kPaperList = 1137,
        kPortrait = 1056,
        kLandscape = 1057,
    };

    explicit CPlotPrintDialog(QWidget* parent = nullptr);

    void SetPrinter(const std::vector<uint8_t>& devNames, const std::vector<uint8_t>& devMode) override;
    // OK: the chosen printer, paper and orientation become the dialog's printer.
    void accept() override;

private:
    QComboBox* m_pPaper;
    QRadioButton* m_pPortrait;
    QRadioButton* m_pLandscape;
};
