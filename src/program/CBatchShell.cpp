#include "CBatchShell.h"

#include "CAppCommandLineInfo.h"
#include "ToolMessages.h"
#include "WindowsPath.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace fs = std::filesystem;

void CBatchShell::StartBatch(int message, const std::string& source, const std::string& destination)
{
    // A folder written in double quotes reaches the image batch without them.
    const bool image = message == WM_PLOT_BATCHIMAGE;
    m_message = message;
    m_source = image ? CAppCommandLineInfo::WithoutQuotes(source) : source;
    m_destination = image ? CAppCommandLineInfo::WithoutQuotes(destination) : destination;
}

bool CBatchShell::sourceExists() const
{
    std::error_code error;
    const fs::path source = WindowsPath::Resolve(m_source);
    if (m_message == WM_PLOT_BATCHIMAGE && fs::is_regular_file(source, error))
        return true;
    return fs::is_directory(source, error);
}

int CBatchShell::Run()
{
    if (m_source.empty() || !sourceExists()) {
        std::cerr << "kalvento3: 変換元 " << m_source << " が見つかりません。\n";
        return 1;
    }
    CBatchConverter converter(m_openProgress);
    switch (m_message) {
    case WM_PLOT_BATCHIMAGE:
        converter.BatchConvertImages(m_source, m_destination);
        break;
    case WM_PLOT_BATCHTOZCH:
        converter.BatchConvertToZch(m_source, m_destination);
        break;
    case WM_PLOT_BATCHTOZCG:
        converter.BatchConvertToZcg(m_source, m_destination);
        break;
    default:
        return 2;
    }
    const CBatchConverter::Counts& counts = converter.GetCounts();
    std::cerr << "kalvento3: " << m_source << " から " << m_destination << " への一括変換: 変換 "
              << counts.converted << " 件、失敗 " << counts.failed << " 件、対象外 " << counts.skipped
              << " 件\n";
    return counts.failed > 0 ? 1 : 0;
}
