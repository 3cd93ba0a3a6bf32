/*
 * Translates between the two byte blocks that hold the application's printer (device names and
 * device mode) and Qt's printer classes. Make builds both blocks from a device name, a paper
 * number and an orientation; Check compares them with a catalogue, and ApplyTo copies their
 * contents into a QPrinter. InstallSources hands DefaultPrinter and OpenDevMode to the application
 * as its sources of blocks. The paper table is searched by stored number in one direction and by
 * Qt page size in the other.
 */
#include "PrinterBlocks.h"

#include "CPlotApp.h"
#include "CPrinterCatalogue.h"
#include "PrinterDevMode.h"
#include "PrinterSection.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace PrinterBlocks {

const std::vector<Paper>& Papers()
{
    // The numbers are the ones stored in "Printer" by earlier versions.
    static const std::vector<Paper> papers = {
        {8, QPageSize::A3, "A3"},          {9, QPageSize::A4, "A4"},
        {11, QPageSize::A5, "A5"},         {12, QPageSize::JisB4, "B4 (JIS)"},
        {13, QPageSize::JisB5, "B5 (JIS)"}, {1, QPageSize::Letter, "レター"},
        {5, QPageSize::Legal, "リーガル"},
    };
    return papers;
}

const Paper* FindPaper(int code)
{
    // The result points into the static table, so it stays valid after the call and is not the
    // caller's to free.
    for (const Paper& paper : Papers())
        if (paper.code == code)
            return &paper;
    return nullptr;
}

void Make(const QString& device, int paperCode, int orientation, std::vector<uint8_t>& devNames,
          std::vector<uint8_t>& devMode)
{
    const std::string name = device.toStdString();
    devNames = PrinterSection::DevNamesFor(name, "", "");
    // The device mode takes the orientation before the paper, the reverse of this function's own
    // parameters; both are ints here, so a swapped pair would still compile.
    devMode = PrinterDevMode::Make(name, orientation, paperCode);
}

QString Device(const std::vector<uint8_t>& devNames)
{
    return QString::fromStdString(PrinterSection::DeviceOf(devNames));
}

IPrintDialog::Error Check(const std::vector<uint8_t>& devNames, const std::vector<uint8_t>& devMode,
                          const CPrinterCatalogue& catalogue)
{
    const QString device = Device(devNames);
    if (device.isEmpty())
        return IPrintDialog::Error::None;
    if (!catalogue.Has(device))
        return IPrintDialog::Error::PrinterNotFound;
    // An empty device mode passes; only a block that is present has to name the same device.
    if (!devMode.empty() && !PrinterDevMode::NamesDevice(devMode, device.toStdString()))
        return IPrintDialog::Error::PrinterMismatch;
    return IPrintDialog::Error::None;
}

void ApplyTo(QPrinter& printer, const std::vector<uint8_t>& devNames, const std::vector<uint8_t>& devMode)
{
    const QString device = Device(devNames);
    // A device that is not in the catalogue leaves the printer on the one it already has.
    if (printer.outputFileName().isEmpty() && CPrinterCatalogue::Current().Has(device))
        printer.setPrinterName(device);
    if (devMode.empty())
        return;
    using namespace PrinterDevMode;
    // Each setting is copied only where Supports reports its bit. A paper number missing from the
    // table leaves the printer's page size as it was.
    if (const Paper* paper = FindPaper(Get(devMode, kPaperSize)); paper && Supports(devMode, kPaperSize.bit))
        printer.setPageSize(QPageSize(paper->id));
    if (Supports(devMode, kOrientation.bit))
        printer.setPageOrientation(Get(devMode, kOrientation) == kLandscape ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
    if (Supports(devMode, kCollate.bit))
        printer.setCollateCopies(Get(devMode, kCollate) == kCollateOn);
}

namespace {

// The paper the printer starts with, when the program knows it.
int defaultPaperOf(const QString& device)
{
    // The match is by Qt's page size id, so a default paper outside the table, such as A6, ends up
    // as number 9 (A4).
    const QPageSize::PageSizeId id = QPrinterInfo::printerInfo(device).defaultPageSize().id();
    for (const Paper& paper : Papers())
        if (paper.id == id)
            return paper.code;
    return kDefaultPaper;
}

} // namespace

void InstallSources(CPlotApp& app)
{
    app.SetDefaultPrinterSource(DefaultPrinter);
    app.SetPrinterDevModeSource(OpenDevMode);
}

bool DefaultPrinter(std::vector<uint8_t>& devNames, std::vector<uint8_t>& devMode)
{
    const QString device = CPrinterCatalogue::Current().DefaultName();
    // Without a default printer both vectors are left untouched.
    if (device.isEmpty())
        return false;
    Make(device, defaultPaperOf(device), PrinterDevMode::kPortrait, devNames, devMode);
    return true;
}

std::optional<std::vector<uint8_t>> OpenDevMode(const std::string& device)
{
    const QString name = QString::fromStdString(device);
    if (!CPrinterCatalogue::Current().Has(name))
        return std::nullopt;
    return PrinterDevMode::Make(device, PrinterDevMode::kPortrait, defaultPaperOf(name));
}

} // namespace PrinterBlocks
