/*
 * Starts the application on a private home folder and message service, hands out documents tied to
 * its own host, and shuts everything down in reverse.
 */
#include "PlanWorkbench.h"

#include "CAppCommandLineInfo.h"
#include "CMessageService.h"
#include "CPlotApp.h"
#include "CPlotAppStartup.h"
#include "CPlotDoc.h"

#include <stdexcept>

PlanWorkbench::PlanWorkbench() : PlanWorkbench(std::filesystem::path()) {}

// Relies on the members' declaration order: m_home may come from m_temp, and m_store lies in
// m_home.
PlanWorkbench::PlanWorkbench(const std::filesystem::path& home)
    : m_home(home.empty() ? m_temp.path() : home), m_store(m_home / "registry.txt")
{
    // Installed before the application exists, so that boxes raised during start-up are already
    // caught.
    CMessageService::Install(&m_messages);
    std::filesystem::create_directories(m_home / "user");
    m_app = std::make_unique<CPlotApp>(
        CPlotApp::Folders{(m_home / "user").string() + "/", std::string(KV_SHIPPED_DATA_DIR) + "/"},
        &m_store);
    m_startup = std::make_unique<CPlotAppStartup>(*m_app, CAppCommandLineInfo());
    if (!m_startup->LoadSettingsAndLibraries())
        throw std::runtime_error("the application's settings and libraries could not be loaded");
    // The settings stay in the temporary registry; nothing needs writing back.
    m_app->State().saveSettingsAtExit = false;
}

PlanWorkbench::~PlanWorkbench()
{
    // The startup object refers to the application, so it exits and goes first; the message
    // service stays until both are gone.
    m_startup->ExitInstance();
    m_startup.reset();
    m_app.reset();
    CMessageService::Install(nullptr);
}

std::unique_ptr<CPlotDoc> PlanWorkbench::NewDocument()
{
    auto document = std::make_unique<CPlotDoc>(&m_host);
    document->OnNewDocument();
    return document;
}

std::unique_ptr<CPlotDoc> PlanWorkbench::OpenDocument(const std::filesystem::path& path)
{
    auto document = std::make_unique<CPlotDoc>(&m_host);
    if (!document->OnOpenDocument(path.string()))
        return nullptr;
    return document;
}
