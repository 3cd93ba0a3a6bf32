#pragma once

#include "IStartupShell.h"

#include <memory>
#include <string>
#include <vector>

class CAppFileCommands;
class CMainFrame;
class CPlotDoc;
class CPlotApp;
class QPrinter;
class QThread;
class QTranslator;

// Start-up of the windowed program: the main frame and the first drawing.
class CProgramShell : public IStartupShell {
public:
    explicit CProgramShell(CPlotApp& app);
    ~CProgramShell() override;

    bool CreateMainWindow(bool restricted) override;
    bool OpenDocument(const std::string& path) override;
    bool NewDocument() override;
    bool PrintDocument(const std::string& path, const std::string& printerName) override;
    void RegisterShellFileTypes() override;
    void RestrictMenus() override;
    void ShowMainWindow(bool maximised) override;
    void StartBatch(int message, const std::string& source, const std::string& destination) override;
    void AddLinkCommand() override;
    void OnLinkRead() override;

    // Drawings handed over by a second start: each opens as from the File
    // menu (or comes to the front), and the main window comes forward.
    void OpenHandedOver(const std::vector<std::string>& paths);

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    // Qt's own dialogs and buttons speak the program's language; without the
    // installed translation they stay English. False when it is not installed.
    static bool InstallQtTranslation(QTranslator& translator);
    // Prints the open drawing on the printer; a failure is told to the user.
    static bool PrintOn(CPlotDoc& document, QPrinter& printer);

private:
    // The drawing read and shown in a new window; null when it could not be
    // read. A drawing already open from that file comes to the front instead.
    CPlotDoc* openDocument(const std::string& path);
    void findManualApart();

    CPlotApp& m_app;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<CAppFileCommands> m_fileCommands;
    int m_untitledCount = 0;
    std::unique_ptr<QThread> m_manualLookup;
};
