#pragma once

#include "IStartupShell.h"

#include <memory>
#include <string>

class CAppFileCommands;
class CMainFrame;
class CPlotApp;

// Start-up of the windowed program: the main frame and the first drawing.
class CProgramShell : public IStartupShell {
public:
    explicit CProgramShell(CPlotApp& app);
    ~CProgramShell() override;

    bool CreateMainWindow(bool restricted) override;
    bool OpenDocument(const std::string& path) override;
    bool NewDocument() override;
    void RestrictMenus() override;
    void ShowMainWindow(bool maximised) override;
    void StartBatch(int message, const std::string& source, const std::string& destination) override;

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }

private:
    CPlotApp& m_app;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<CAppFileCommands> m_fileCommands;
    int m_untitledCount = 0;
};
