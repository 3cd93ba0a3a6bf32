#include "CProgramShell.h"

#include "CPlotApp.h"
#include "CSplashWnd.h"

#include <QMainWindow>

#include <filesystem>
#include <system_error>

CProgramShell::CProgramShell(CPlotApp& app) : m_app(app) {}

CProgramShell::~CProgramShell() = default;

bool CProgramShell::CreateMainWindow(bool /*restricted*/)
{
    // MAIN FRAME: stands in for the program's main frame until it is linked
    // in; the frame then reads the restricted mode from the application.
    m_mainWindow = std::make_unique<QMainWindow>();
    m_mainWindow->setObjectName(QStringLiteral("MainFrame"));
    m_mainWindow->setWindowTitle(QStringLiteral("Kalvento3"));
    m_mainWindow->resize(1024, 720);
    (void)m_app;
    return true;
}

bool CProgramShell::OpenDocument(const std::string& path)
{
    // DOCUMENT: the drawing is opened by the document once it is linked in.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    m_mainWindow->setWindowTitle(QStringLiteral("Kalvento3 - ") +
                                 QString::fromStdString(std::filesystem::path(path).filename().string()));
    return true;
}

bool CProgramShell::NewDocument()
{
    return true;
}

void CProgramShell::ShowMainWindow(bool maximised)
{
    if (maximised)
        m_mainWindow->showMaximized();
    else
        m_mainWindow->show();
    CSplashWnd::ShowSplashScreen(m_mainWindow.get());
    m_mainWindow->activateWindow();
}

void CProgramShell::StartBatch(int, const std::string&, const std::string&)
{
    // Batch runs take the windowless path of main().
}
