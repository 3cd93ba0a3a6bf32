#pragma once

#include "CHeadlessMessages.h"
#include "CRegistryStore.h"
#include "FakeDocumentHost.h"
#include "TempDir.h"

#include <filesystem>
#include <memory>
#include <string>

class CPlotApp;
class CPlotAppStartup;
class CPlotDoc;

// The application as the program has it after start-up (settings, room
// types, parts and cell libraries, the services the model calls up to), over a
// registry file and a user data folder of its own under a temporary folder,
// with headless message boxes. Documents made here live in a quiet frame.
class PlanWorkbench {
public:
    // Throws std::runtime_error when start-up fails.
    PlanWorkbench();
    // Keeps the registry file and the user data folder in the folder, so that
    // a later workbench there starts as a user's second start does.
    explicit PlanWorkbench(const std::filesystem::path& home);
    ~PlanWorkbench();
    PlanWorkbench(const PlanWorkbench&) = delete;
    PlanWorkbench& operator=(const PlanWorkbench&) = delete;

    CPlotApp& App() { return *m_app; }
    std::unique_ptr<CPlotDoc> NewDocument();
    // Null when the drawing cannot be read.
    std::unique_ptr<CPlotDoc> OpenDocument(const std::filesystem::path& path);
    // A file name in the workbench's own temporary folder.
    std::filesystem::path File(const std::string& name) const { return m_temp.file(name); }
    // The message boxes shown so far, the last one last.
    const CHeadlessMessages& Messages() const { return m_messages; }

private:
    TempDir m_temp;
    std::filesystem::path m_home;
    CRegistryStore m_store;
    CHeadlessMessages m_messages;
    FakeDocumentHost m_host;
    std::unique_ptr<CPlotApp> m_app;
    std::unique_ptr<CPlotAppStartup> m_startup;
};
