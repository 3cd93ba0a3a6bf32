#include "CProgramShell.h"

#include "CAppFileCommands.h"
#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CSplashWnd.h"

#include <filesystem>
#include <system_error>

CProgramShell::CProgramShell(CPlotApp& app) : m_app(app) {}

CProgramShell::~CProgramShell() = default;

bool CProgramShell::CreateMainWindow(bool restricted)
{
    m_mainFrame = std::make_unique<CMainFrame>(
        m_app, nullptr, restricted ? CMainFrame::Mode::Restricted : CMainFrame::Mode::Normal);
    m_fileCommands = std::make_unique<CAppFileCommands>(
        m_app, [this] { return NewDocument(); },
        [this](const std::string& path) { return OpenDocument(path); });
    m_mainFrame->SetAppCommandHandler(
        [this](int commandId) { return m_fileCommands->OnCommand(commandId, m_mainFrame.get()); },
        [this](IToolCommandUi& command) { return m_fileCommands->OnUpdateCommand(command); });
    return true;
}

bool CProgramShell::OpenDocument(const std::string& path)
{
    // DOCUMENT WINDOWS: a drawing is opened into a document with its view in a
    // child frame of the main frame once that pairing exists; until then the
    // file is only checked.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool CProgramShell::NewDocument()
{
    // DOCUMENT WINDOWS: see OpenDocument.
    return true;
}

void CProgramShell::ShowMainWindow(bool maximised)
{
    if (maximised)
        m_mainFrame->showMaximized();
    else
        m_mainFrame->show();
    CSplashWnd::ShowSplashScreen(m_mainFrame.get());
    m_mainFrame->activateWindow();
    m_mainFrame->setFocus();
}

void CProgramShell::StartBatch(int, const std::string&, const std::string&)
{
    // Batch runs take the windowless path of main().
}
