#pragma once

#include "IPrintDialog.h"

#include <QDialog>

class QComboBox;
class QLabel;

// The common part of the program's print dialogs: the printer group with the
// printer choice and its state, type and comment, and the run on the
// application's printer blocks (CPlotApp::DoPrintDialog). A printer that the
// system no longer has, or a device mode of another printer, ends the run at
// once with the error, so that the application can offer the default printer.
class CPrinterChoiceDialog : public QDialog, public IPrintDialog {
    Q_OBJECT

public:
    enum PrinterControlId {
        kPrinterList = 1139,
        kPrinterState = 1099,
        kPrinterType = 1098,
        kPrinterComment = 1100,
    };

    explicit CPrinterChoiceDialog(QWidget* parent = nullptr);

    void SetPrinter(const std::vector<uint8_t>& devNames, const std::vector<uint8_t>& devMode) override;
    const std::vector<uint8_t>& GetDevNames() const override { return m_devNames; }
    const std::vector<uint8_t>& GetDevMode() const override { return m_devMode; }
    void SetCollate(bool collate) override { m_collate = collate; }
    bool GetCollate() const override { return m_collate; }
    int DoModal() override;
    Error GetError() const override { return m_error; }

    // The control with the id, null when there is none.
    QWidget* Control(int controlId) const;

protected:
    // Builds the printer group at the place given in dialog units.
    void addPrinterGroup(int x, int y);
    // Whether the dialog can serve without any printer (printing to a file can).
    virtual bool NeedsPrinter() const { return true; }
    // The chosen printer into the blocks with the paper and orientation given;
    // nothing without a printer to choose.
    void takeChosenPrinter(int paperCode, int orientation);
    // The paper and orientation of the printer the dialog started with.
    int startPaper() const;
    int startOrientation() const;
    void withId(QWidget* control, int controlId);

    QComboBox* m_pPrinters = nullptr;

private:
    void showPrinterInfo(const QString& name);

    QLabel* m_pState = nullptr;
    QLabel* m_pType = nullptr;
    QLabel* m_pComment = nullptr;
    std::vector<uint8_t> m_devNames;
    std::vector<uint8_t> m_devMode;
    bool m_collate = false;
    Error m_error = Error::None;
};
