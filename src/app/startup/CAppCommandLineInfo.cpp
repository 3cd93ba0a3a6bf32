#include "CAppCommandLineInfo.h"

#include "TextCase.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::array<const char*, CAppCommandLineInfo::SwitchCount> kSwitchNames{
    "pt",    "p",  "Unregister", "Unregserver", "dde",     "Embedding", "Automation", "INET=",  "A",
    "Image", "Sd", "Dd",         "An",          "ZCHConv", "ZCGConv",   "NEW=",       "LOGOUT", "RL"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           TextCase::EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// On this system "/" also begins every absolute path: one that exists, or a
// missing file in a folder that exists, is meant as a file, not as a switch,
// so that a mistyped drawing name is reported instead of ignored. A switch
// with a folder value ("/Sd/home/in") names no existing folder.
bool IsAbsoluteFilePath(std::string_view parameter)
{
    if (parameter.size() < 2 || parameter.front() != '/')
        return false;
    const std::filesystem::path path(parameter);
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return true;
    const std::filesystem::path folder = path.parent_path();
    return folder != path.root_path() && std::filesystem::is_directory(folder, error);
}

} // namespace

CAppCommandLineInfo::CAppCommandLineInfo()
{
    for (size_t row = 0; row < m_switches.size(); ++row)
        m_switches[row].name = kSwitchNames[row];
}

void CAppCommandLineInfo::ParseCommandLine(const std::vector<std::string>& parameters)
{
    for (size_t index = 0; index < parameters.size(); ++index) {
        std::string_view parameter = parameters[index];
        const bool last = index + 1 == parameters.size();
        const bool flag = !parameter.empty() && (parameter.front() == '-' || parameter.front() == '/') &&
                          !IsAbsoluteFilePath(parameter);
        if (flag)
            parameter.remove_prefix(1);
        ParseParam(parameter, flag, last);
        if (flag && m_lastSwitch < 0)
            m_unknownSwitches.push_back(parameters[index]);
    }
}

void CAppCommandLineInfo::ParseParam(std::string_view text, bool flag, bool last)
{
    if (!flag) {
        parseShellParameter(text);
        parseLast(last);
        return;
    }
    m_lastSwitch = -1;
    int row = findExact(text);
    if (row >= 0) {
        m_switches[row].set = 1;
        m_switches[row].value.clear();
    } else {
        row = findPrefix(text, kFirstProgramRow);
        if (row < 0)
            row = findPrefix(text, 0);
        if (row >= 0) {
            m_switches[row].set = 1;
            m_switches[row].value = std::string(text.substr(m_switches[row].name.size()));
        }
    }
    m_lastSwitch = row;
    if (row < kFirstProgramRow)
        parseShellFlag(text);
    parseLast(last);
}

bool CAppCommandLineInfo::ClearsRegistry() const
{
    // "/AB" matches the row by its first letter; only the bare switch may wipe
    // the user's settings.
    return IsSet(ClearRegistry) && Value(ClearRegistry).empty();
}

CAppCommandLineInfo::Batch CAppCommandLineInfo::GetBatch() const
{
    if (!IsSet(SourceFolder))
        return Batch::None;
    if (IsSet(Image))
        return Batch::Image;
    if (IsSet(ZchConv))
        return Batch::ToZch;
    if (IsSet(ZcgConv))
        return Batch::ToZcg;
    return Batch::None;
}

std::string CAppCommandLineInfo::WithoutQuotes(std::string text)
{
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    return text;
}

bool CAppCommandLineInfo::NamesBatchWithoutSource() const
{
    const bool conversion = IsSet(Image) || IsSet(ZchConv) || IsSet(ZcgConv);
    return conversion && Value(SourceFolder).empty();
}

std::string CAppCommandLineInfo::BatchDestination() const
{
    if (IsSet(DestinationFolder) && !Value(DestinationFolder).empty())
        return Value(DestinationFolder);
    return Value(SourceFolder);
}

int CAppCommandLineInfo::findExact(std::string_view text) const
{
    for (size_t row = 0; row < m_switches.size(); ++row)
        if (!m_switches[row].name.empty() && TextCase::EqualsIgnoringCase(m_switches[row].name, text))
            return static_cast<int>(row);
    return -1;
}

int CAppCommandLineInfo::findPrefix(std::string_view text, int firstRow) const
{
    for (size_t row = static_cast<size_t>(firstRow); row < m_switches.size(); ++row)
        if (!m_switches[row].name.empty() && StartsWithIgnoringCase(text, m_switches[row].name))
            return static_cast<int>(row);
    return -1;
}

void CAppCommandLineInfo::parseShellFlag(std::string_view text)
{
    using TextCase::EqualsIgnoringCase;
    if (EqualsIgnoringCase(text, "pt")) {
        m_nShellCommand = FilePrintTo;
    } else if (EqualsIgnoringCase(text, "p")) {
        m_nShellCommand = FilePrint;
    } else if (EqualsIgnoringCase(text, "Unregister") || EqualsIgnoringCase(text, "Unregserver")) {
        m_nShellCommand = AppUnregister;
    } else if (EqualsIgnoringCase(text, "dde")) {
        m_nShellCommand = FileDDE;
    } else if (EqualsIgnoringCase(text, "Embedding")) {
        m_bRunEmbedded = true;
        m_bShowSplash = false;
    } else if (EqualsIgnoringCase(text, "Automation")) {
        m_bRunAutomated = true;
        m_bShowSplash = false;
    }
}

void CAppCommandLineInfo::parseShellParameter(std::string_view text)
{
    if (m_strFileName.empty())
        m_strFileName = text;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.empty())
        m_strPrinterName = text;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.empty())
        m_strDriverName = text;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.empty())
        m_strPortName = text;
}

void CAppCommandLineInfo::parseLast(bool last)
{
    if (!last)
        return;
    if (m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}
