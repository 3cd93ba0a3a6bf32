#pragma once

#include <string>

// What start-up asks of the windows above it: the main window and the first
// drawing. The windowed program gives the real frame and documents; a batch run
// and the tests give their own.
class IStartupShell {
public:
    virtual ~IStartupShell() = default;

    // Creates the main window, still hidden; false ends start-up. restricted:
    // the program runs for another program and offers no File New or Open.
    virtual bool CreateMainWindow(bool restricted) = 0;
    // Opens a drawing or starts a new one; false ends start-up.
    virtual bool OpenDocument(const std::string& path) = 0;
    virtual bool NewDocument() = 0;
    // Opens the drawing, prints it without a dialog on the named printer (the
    // default one when the name is empty) and closes it; false when it could
    // not be opened or printed.
    virtual bool PrintDocument(const std::string& /*path*/, const std::string& /*printerName*/)
    {
        return false;
    }
    // Makes the drawing file type known to the desktop.
    virtual void RegisterShellFileTypes() {}
    // The program runs for another program: no File New, Open or Save As.
    virtual void RestrictMenus() {}
    virtual void ShowMainWindow(bool maximised) = 0;
    // Linked mode: the File menu offers the hand-over command before Save.
    virtual void AddLinkCommand() {}
    // The link was read again: the open drawings take its state.
    virtual void OnLinkRead() {}
    // Hands a batch conversion (one of the WM_PLOT_BATCH* messages) of the
    // source folder into the destination folder to the main window.
    virtual void StartBatch(int message, const std::string& source, const std::string& destination) = 0;
};
