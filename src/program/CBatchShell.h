#pragma once

#include "CBatchConverter.h"
#include "IStartupShell.h"

#include <string>

// Start-up without any window: a batch conversion needs no display.
class CBatchShell : public IStartupShell {
public:
    explicit CBatchShell(CBatchConverter::ProgressOpener openProgress)
        : m_openProgress(std::move(openProgress))
    {
    }

    bool CreateMainWindow(bool) override { return true; }
    bool OpenDocument(const std::string&) override { return true; }
    bool NewDocument() override { return true; }
    void ShowMainWindow(bool) override {}
    void StartBatch(int message, const std::string& source, const std::string& destination) override;

    // Runs the conversion start-up asked for and reports its counts on
    // standard error; the exit status: 0 when every file converted, 1 when
    // any failed or the source does not exist.
    int Run();

private:
    // Why the source cannot be converted; empty when it can.
    std::string sourceProblem() const;
    // The folder the run writes into, as its summary names it.
    std::string destinationFolder() const;

    CBatchConverter::ProgressOpener m_openProgress;
    int m_message = 0;
    std::string m_source;
    std::string m_destination;
};
