#pragma once

#include "CPrinterChoiceDialog.h"

class QCheckBox;
class QLineEdit;
class QPrinter;
class QRadioButton;
class QSpinBox;

// The program's print dialog: the printer choice with the plan's printing
// options (monochrome, scale, plan background colour, grid, background
// picture and the real printed size of the print area). The caller fills the
// fields, runs it through the application's printer (CPlotApp::DoPrintDialog),
// and on OK reads them back; the copies and the output file go into the Qt
// printer given, the chosen printer into the dialog's printer blocks.
class CDlgPrint : public CPrinterChoiceDialog {
    Q_OBJECT

public:
    enum ControlId {
        kPrintToFile = 1040,
        kCopies = 1154,
        kMonochrome = 1796,
        kAtScale = 1797,
        kAreaGiven = 1798,
        kBackgroundColour = 1799,
        kGrid = 1800,
        kFirstScale = 1801,
        kPaperHeight = 1928,
        kPaperWidth = 1927,
        kPicture = 2033,
    };

    explicit CDlgPrint(QPrinter& printer, QWidget* parent = nullptr);

    // 50, 100, 200, 500 or 1000 to the index 0 to 4; anything else is 1/200.
    void SetScale(int scale);
    int GetScale() const;

    // The printable page in millimetres that the paper fields start from; by
    // default the printer's.
    void SetPageSize(double widthMm, double heightMm);

    // Fills the controls from the fields; done by the first show.
    void InitDialog();
    // OK: reads the controls into the values.
    void accept() override;

    int preview = 0;
    int grid = 0;
    int backgroundColour = 0;
    int monochrome = 0;
    int atScale = 0;
    int areaGiven = 0;
    int scaleIndex = 2;
    int paperHeight = 0;
    int paperWidth = 0;
    int areaHeight = 0;
    int areaWidth = 0;
    int printPicture = 0;
    int pictureAvailable = 0;
    int printSupport = 1;
    int knownPaper = 0;

protected:
    void showEvent(QShowEvent* event) override;
    // Without a printer the page can still go to a file.
    bool NeedsPrinter() const override { return false; }

private:
    void buildControls();
    void applyScaleCheck();
    void applyMonochromeCheck();
    void fitPaperToArea();
    // Whether the paper width limits the print, the height following from it.
    bool paperWidthLimits() const;
    // The other side of the print area's size at the given one, in whole millimetres.
    int printHeightForWidth(int width) const;
    int printWidthForHeight(int height) const;
    void onWidthEdited();
    void onHeightEdited();
    bool chooseOutputFile();

    QPrinter& m_printer;
    double m_pageWidth = 0.0;
    double m_pageHeight = 0.0;
    bool m_updating = false;
    bool m_initialised = false;
    QCheckBox* m_pToFile;
    QSpinBox* m_pCopies;
    QCheckBox* m_pMonochrome;
    QCheckBox* m_pAtScale;
    QCheckBox* m_pAreaGiven;
    QCheckBox* m_pBackground;
    QCheckBox* m_pGrid;
    QCheckBox* m_pPicture;
    QRadioButton* m_pScales[5];
    QLineEdit* m_pWidth;
    QLineEdit* m_pHeight;
};
