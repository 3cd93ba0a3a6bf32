#pragma once

#include <cstdint>
#include <vector>

// A print dialog the application runs on its printer (CPlotApp::DoPrintDialog):
// the program's print dialog and the printer setup. The printer travels as the
// device-names and device-mode blocks the application keeps and stores.
class IPrintDialog {
public:
    enum class Error {
        None,
        // The device mode names another printer than the device names.
        PrinterMismatch,
        // The printer named is not (or no longer) on the system.
        PrinterNotFound,
        Other,
    };

    virtual ~IPrintDialog() = default;

    // The printer the dialog starts with; empty blocks when there is none.
    virtual void SetPrinter(const std::vector<uint8_t>& devNames, const std::vector<uint8_t>& devMode) = 0;
    // The printer the dialog ends with (what it started with when cancelled).
    virtual const std::vector<uint8_t>& GetDevNames() const = 0;
    virtual const std::vector<uint8_t>& GetDevMode() const = 0;
    virtual void SetCollate(bool collate) = 0;
    virtual bool GetCollate() const = 0;

    // IDOK, IDCANCEL, or 0 when the dialog could not run; GetError says why.
    virtual int DoModal() = 0;
    virtual Error GetError() const = 0;
};
