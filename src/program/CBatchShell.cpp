#include "CBatchShell.h"

#include <filesystem>
#include <iostream>
#include <system_error>

void CBatchShell::StartBatch(int message, const std::string& source, const std::string& destination)
{
    m_message = message;
    m_source = source;
    m_destination = destination;
}

int CBatchShell::Run()
{
    std::error_code error;
    if (!std::filesystem::is_directory(m_source, error)) {
        std::cerr << "kalvento3: the source folder " << m_source << " does not exist\n";
        return 1;
    }
    // BATCH CONVERSION: the folder converter is not part of the program yet;
    // it takes (m_app, m_message, m_source, m_destination) here.
    (void)m_app;
    std::cerr << "kalvento3: batch conversion 0x" << std::hex << m_message << std::dec << " of " << m_source
              << " into " << m_destination << " is not available in this build\n";
    return 2;
}
