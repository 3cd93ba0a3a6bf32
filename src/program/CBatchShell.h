#pragma once

#include "IStartupShell.h"

#include <string>

class CPlotApp;

// Start-up without any window: a batch conversion needs no display.
class CBatchShell : public IStartupShell {
public:
    explicit CBatchShell(CPlotApp& app) : m_app(app) {}

    bool CreateMainWindow(bool) override { return true; }
    bool OpenDocument(const std::string&) override { return true; }
    bool NewDocument() override { return true; }
    void ShowMainWindow(bool) override {}
    void StartBatch(int message, const std::string& source, const std::string& destination) override;

    // Runs the conversion start-up asked for; the process's exit code.
    int Run();

private:
    CPlotApp& m_app;
    int m_message = 0;
    std::string m_source;
    std::string m_destination;
};
