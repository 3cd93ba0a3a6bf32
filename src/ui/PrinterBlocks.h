#pragma once

#include "IPrintDialog.h"

#include <QPageSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CPlotApp;
class CPrinterCatalogue;
class QPrinter;

// The application's printer, kept as device-names and device-mode blocks,
// against the printers of the system and Qt's printer.
namespace PrinterBlocks {

// A paper size by its stored number, as the setup dialog offers it.
struct Paper {
    int code;
    QPageSize::PageSizeId id;
    const char* caption;
};
const std::vector<Paper>& Papers();
// The paper of a stored number; null for one the program does not know.
const Paper* FindPaper(int code);
// A4, which a device mode without a known paper prints on.
constexpr int kDefaultPaper = 9;

void Make(const QString& device, int paperCode, int orientation, std::vector<uint8_t>& devNames,
          std::vector<uint8_t>& devMode);
QString Device(const std::vector<uint8_t>& devNames);

// Whether the blocks name a printer the system has, with a device mode of
// that printer. Blocks without a printer are no error.
IPrintDialog::Error Check(const std::vector<uint8_t>& devNames, const std::vector<uint8_t>& devMode,
                          const CPrinterCatalogue& catalogue);

// Puts the paper, orientation and collation into the printer, and the device
// unless the printer writes to a file.
void ApplyTo(QPrinter& printer, const std::vector<uint8_t>& devNames, const std::vector<uint8_t>& devMode);

// The sources of the application's printer: the system's default printer, and
// the device mode of a stored printer (nothing when it is gone).
void InstallSources(CPlotApp& app);
bool DefaultPrinter(std::vector<uint8_t>& devNames, std::vector<uint8_t>& devMode);
std::optional<std::vector<uint8_t>> OpenDevMode(const std::string& device);

} // namespace PrinterBlocks
