/*
 * Carries out a batch conversion from the command line and reports on standard error. StartBatch
 * only stores the request, so it has to come before Run, which checks the source, picks the
 * conversion by the stored message and turns the converter's counts into an exit status.
 */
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

std::string CBatchShell::sourceProblem() const
{
    if (m_source.empty())
        return "変換元が指定されていません。";
    // The overloads that take an error code return false on a failed lookup instead of throwing,
    // so the user gets a message.
    std::error_code error;
    const fs::path source = WindowsPath::Resolve(m_source);
    const bool image = m_message == WM_PLOT_BATCHIMAGE;
    if (fs::is_directory(source, error) || (image && fs::is_regular_file(source, error)))
        return {};
    if (!fs::exists(source, error))
        return "変換元 " + m_source + " が見つかりません。";
    return "変換元 " + m_source +
           (image ? " はフォルダでも通常の図面ファイルでもありません。" : " はフォルダではありません。");
}

// Serves the summary only: the converter receives m_destination as it stands, so the rules here
// must match where it writes. An empty destination stands for the source folder.
std::string CBatchShell::destinationFolder() const
{
    // One drawing's image goes into a folder, never into the drawing itself.
    std::error_code error;
    if (m_message == WM_PLOT_BATCHIMAGE && fs::is_regular_file(WindowsPath::Resolve(m_source), error))
        return CBatchConverter::SingleFileOutputFolder(m_source, m_destination);
    return m_destination.empty() ? m_source : m_destination;
}

int CBatchShell::Run()
{
    if (const std::string problem = sourceProblem(); !problem.empty()) {
        std::cerr << "kalvento3: " << problem << "\n";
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
    // A message that names no conversion ends with status 2, before any summary is printed.
    default:
        return 2;
    }
    const CBatchConverter::Counts& counts = converter.GetCounts();
    std::cerr << "kalvento3: " << m_source << " から " << destinationFolder() << " への一括変換: 変換 "
              << counts.converted << " 件、失敗 " << counts.failed << " 件、対象外 " << counts.skipped
              << " 件\n";
    // Skipped files do not count as failure: 5 converted, 0 failed and 2 skipped give 0, while a
    // single failed file gives 1.
    return counts.failed > 0 ? 1 : 0;
}
