#include "CAppHelp.h"

#include "WindowsPath.h"

#include <filesystem>

namespace {

// Help contexts of commands are the command id plus this.
constexpr unsigned long kCommandContextBase = 0x10000;
constexpr unsigned long kFirstProgramContext = 0x18000;
constexpr unsigned long kLastProgramContext = 0x1FFFF;
// Window system commands and the recent-file entries have no topic of their own.
constexpr unsigned long kFirstSystemCommand = 0xEF00;
constexpr unsigned long kLastSystemCommand = 0xEFFF;
constexpr unsigned long kFirstRecentFile = 0xE110;
constexpr unsigned long kLastRecentFile = 0xE11F;
constexpr unsigned long kBatchSettingsCommand = 33107;
// The room types are explained on the page of the planning settings.
constexpr unsigned long kRoomTypeCommand = 32993;
constexpr unsigned long kPlanSettingsCommand = 32992;

bool within(unsigned long value, unsigned long first, unsigned long last)
{
    return value >= first && value <= last;
}

std::string existingFile(const std::string& folder, const char* name)
{
    const std::filesystem::path path = WindowsPath::Resolve(name, folder);
    return std::filesystem::is_regular_file(path) ? path.string() : std::string();
}

} // namespace

CAppHelp::Request CAppHelp::FilterRequest(unsigned long data, unsigned command)
{
    using Kind = Request::Kind;
    if (command != kHelpContext)
        return {Kind::AsGiven, data};
    if (data == 0)
        return {Kind::Nothing, 0};
    if (!within(data, kFirstProgramContext, kLastProgramContext))
        return {Kind::Contents, 0};
    const unsigned long id = data - kCommandContextBase;
    if (within(id, kFirstSystemCommand, kLastSystemCommand) || within(id, kFirstRecentFile, kLastRecentFile) ||
        id == kBatchSettingsCommand)
        return {Kind::Contents, 0};
    if (id == kRoomTypeCommand)
        return {Kind::Topic, kPlanSettingsCommand + kCommandContextBase};
    return {Kind::Topic, data};
}

void CAppHelp::SetUp(const std::string& programFolder, const ViewerLookup& lookup, Launcher launcher)
{
    m_launch = std::move(launcher);
    m_manualPath = existingFile(programFolder, kManualName);
    if (m_manualPath.empty())
        m_manualPath = existingFile(programFolder, kPdfManualName);
    m_viewer = m_manualPath.empty() || !lookup ? std::string() : lookup(m_manualPath);
}

void CAppHelp::OpenManual() const
{
    if (!m_manualPath.empty() && !m_viewer.empty() && m_launch)
        m_launch(m_viewer, {m_manualPath});
}

CAppHelp::Request CAppHelp::WinHelp(unsigned long data, unsigned command) const
{
    const Request request = FilterRequest(data, command);
    // The desktop's viewers open a manual at its start, not at a topic.
    if (request.kind != Request::Kind::Nothing)
        OpenManual();
    return request;
}
