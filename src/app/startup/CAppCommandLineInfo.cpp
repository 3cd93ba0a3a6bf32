/*
 * Turns the parameter list into shell fields, a filled switch table, a request, and lists of what
 * was unknown, missing or beside a thumbnail. ParseCommandLine takes the parameters in turn: a
 * pending expected argument comes first, then file names, then switches, which parseSwitch sends
 * to the request names or the table lookup. State carries over between parameters through
 * m_expected, m_lastSwitch and the shell command seen so far, so their order matters. The batch
 * queries read the filled table and mean something only after parsing.
 */
#include "CAppCommandLineInfo.h"

#include "TextCase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Indexed by Switch, so the names must stay in the enum's order. A name ending in "=" keeps that
// sign out of the value: "NEW=plan" leaves "plan".
constexpr std::array<const char*, CAppCommandLineInfo::SwitchCount> kSwitchNames{
    "pt",    "p",  "Unregister", "Unregserver", "dde",     "Embedding", "Automation", "INET=",  "A",
    "Image", "Sd", "Dd",         "An",          "ZCHConv", "ZCGConv",   "NEW=",       "LOGOUT", "RL"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           TextCase::EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The requests that start nothing, matched by their whole name only.
struct RequestName {
    const char* name;
    CAppCommandLineInfo::Request request;
};
constexpr RequestName kRequestNames[] = {
    {"help", CAppCommandLineInfo::Request::Help},
    {"h", CAppCommandLineInfo::Request::Help},
    {"?", CAppCommandLineInfo::Request::Help},
    {"version", CAppCommandLineInfo::Request::Version},
    {"Thumbnail", CAppCommandLineInfo::Request::Thumbnail},
};

std::optional<CAppCommandLineInfo::Request> FindRequest(std::string_view name)
{
    for (const RequestName& entry : kRequestNames)
        if (TextCase::EqualsIgnoringCase(name, entry.name))
            return entry.request;
    return std::nullopt;
}

// The rows whose value is a folder, a file or an address: their value may
// itself hold a "/".
bool TakesPathValue(int row)
{
    return row == CAppCommandLineInfo::Inet || row == CAppCommandLineInfo::SourceFolder ||
           row == CAppCommandLineInfo::DestinationFolder || row == CAppCommandLineInfo::NewName;
}

// On this system "/" also begins every absolute path: one that exists is a
// file, whatever switch its name looks like.
bool IsExistingAbsolutePath(std::string_view parameter)
{
    // With an error code, exists() returns false instead of throwing when the path cannot be
    // examined.
    std::error_code error;
    return !parameter.empty() && parameter.front() == '/' &&
           std::filesystem::exists(std::filesystem::path(parameter), error);
}

bool IsThumbnailArgument(CAppCommandLineInfo::Argument argument)
{
    using Argument = CAppCommandLineInfo::Argument;
    return argument == Argument::ThumbnailSize || argument == Argument::ThumbnailDrawing ||
           argument == Argument::ThumbnailImage;
}

} // namespace

CAppCommandLineInfo::CAppCommandLineInfo()
{
    for (size_t row = 0; row < m_switches.size(); ++row)
        m_switches[row].name = kSwitchNames[row];
}

// Nothing is reset at the start, so a second call on the same object adds to the results of the
// first.
void CAppCommandLineInfo::ParseCommandLine(const std::vector<std::string>& parameters)
{
    bool switchesEnded = false;
    for (const std::string& parameter : parameters) {
        // An expected argument is taken whatever it looks like: in "-p -x" the drawing is "-x",
        // and even "--" would be consumed here.
        if (!m_expected.empty()) {
            // This has to look at the front entry before takeExpected removes it.
            if (!IsThumbnailArgument(m_expected.front().argument))
                m_besideThumbnail.push_back(parameter);
            takeExpected(parameter);
            continue;
        }
        // After a lone "--" no name is looked for, so "-plan.ZCG" then counts as a file name.
        const std::optional<std::string_view> name = switchesEnded ? std::nullopt : SwitchName(parameter);
        if (!name || IsExistingAbsolutePath(parameter)) {
            ParseParam(parameter, false, false);
            m_besideThumbnail.push_back(parameter);
        } else if (parameter == "--") {
            switchesEnded = true;
            m_besideThumbnail.push_back(parameter);
        } else {
            parseSwitch(parameter, *name);
        }
    }
    // Only one switch can still be waiting, because no other switch is parsed until its arguments
    // are taken. "-pt plan.ZCG" ends here with the printer missing.
    if (!m_expected.empty())
        m_missingArgument = MissingArgument{m_expected.front().switchText, m_expected.front().argument};
    m_expected.clear();
    parseLast(true);
}

std::optional<std::string_view> CAppCommandLineInfo::SwitchName(std::string_view parameter)
{
    if (parameter.starts_with("--"))
        return parameter.substr(2);
    if (parameter.starts_with('-') || parameter.starts_with('/'))
        return parameter.substr(1);
    return std::nullopt;
}

void CAppCommandLineInfo::ParseParam(std::string_view text, bool flag, bool last)
{
    if (!flag) {
        parseShellParameter(text);
        parseLast(last);
        return;
    }
    m_lastSwitch = -1;
    const int row = findRow(text);
    if (row >= 0) {
        // A repeated switch overwrites the value of the earlier one.
        m_switches[row].set = 1;
        // Empty for an exact match.
        m_switches[row].value = std::string(text.substr(m_switches[row].name.size()));
    }
    m_lastSwitch = row;
    // "pt2" sets the "pt" row with the value "2", but parseShellFlag compares whole names and so
    // leaves the shell command alone.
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

// Image wins over ZCHConv, and that over ZCGConv. Only the presence of "Sd" is tested: "-Image
// -Sd" answers Image here, while NamesBatchWithoutSource reports the empty folder.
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
    // Emptiness is tested again because a text of one lone quote has already lost it above, and
    // back() needs at least one character.
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    return text;
}

bool CAppCommandLineInfo::NamesBatchWithoutSource() const
{
    const bool conversion = IsSet(Image) || IsSet(ZchConv) || IsSet(ZcgConv);
    // An absent switch and one without a value both read as empty, so one test covers them. The
    // folder must be attached, as in "-Sd/home/plans"; in "-Sd /home/plans" the value stays empty.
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

// Returns the first match at or after firstRow, so table order decides: "pt2" meets "pt" before
// "p" is tried.
int CAppCommandLineInfo::findPrefix(std::string_view text, int firstRow) const
{
    for (size_t row = static_cast<size_t>(firstRow); row < m_switches.size(); ++row)
        if (!m_switches[row].name.empty() && StartsWithIgnoringCase(text, m_switches[row].name))
            return static_cast<int>(row);
    return -1;
}

// The exact name first, then a name that begins the text among the program's
// rows, then among all rows.
int CAppCommandLineInfo::findRow(std::string_view text) const
{
    // The exact pass keeps "Automation" and "An" from being caught by the shorter program name
    // "A". Program rows then come before the shell's, so "Ddeep" goes to "Dd" with the value
    // "eep", not to "dde".
    int row = findExact(text);
    if (row < 0)
        row = findPrefix(text, kFirstProgramRow);
    if (row < 0)
        row = findPrefix(text, 0);
    return row;
}

// "/private/plan.ZCG" begins with the name "p", yet a value with a "/" in it
// after "/" makes it a path; only the rows that take a path keep such a value.
bool CAppCommandLineInfo::isSwitch(std::string_view parameter, std::string_view name) const
{
    const int row = findRow(name);
    if (row < 0)
        return false;
    // For "/private/plan.ZCG" the row is "p" and the value "rivate/plan.ZCG", whose "/" rules the
    // switch out. Parameters written with "-" skip that test.
    const std::string_view value = name.substr(m_switches[static_cast<size_t>(row)].name.size());
    return !parameter.starts_with('/') || TakesPathValue(row) || value.find('/') == std::string_view::npos;
}

void CAppCommandLineInfo::parseSwitch(const std::string& parameter, std::string_view name)
{
    if (const std::optional<Request> request = FindRequest(name)) {
        // Request runs from weakest to strongest, so the maximum makes Help win in "-version
        // -help" and in "-help -version" alike.
        m_request = std::max(m_request, *request);
        if (*request != Request::Thumbnail) {
            m_besideThumbnail.push_back(parameter);
            return;
        }
        // Queues the three arguments in the order they are written; ParseCommandLine hands over
        // the next three parameters, so "-Thumbnail 256 plan.ZCG plan.png" fills size, drawing and
        // image.
        for (Argument argument :
             {Argument::ThumbnailSize, Argument::ThumbnailDrawing, Argument::ThumbnailImage})
            m_expected.push_back({parameter, argument});
        return;
    }
    m_besideThumbnail.push_back(parameter);
    // An unknown switch never reaches ParseParam, so the table and the shell fields stay as they
    // were.
    if (!isSwitch(parameter, name)) {
        m_lastSwitch = -1;
        m_unknownSwitches.push_back(parameter);
        return;
    }
    ParseParam(name, true, false);
    expectShellArguments(parameter);
}

// "-p" is followed by the drawing, "-pt" by the drawing and the printer,
// unless the command line named them before the switch.
void CAppCommandLineInfo::expectShellArguments(const std::string& parameter)
{
    // A switch with something attached, such as "-p5", has a value and asks for no further
    // arguments.
    const bool exact = m_lastSwitch >= 0 && Value(Switch(m_lastSwitch)).empty();
    if (!exact || (m_lastSwitch != Print && m_lastSwitch != PrintTo))
        return;
    // The drawing is queued before the printer because they are taken in that order. In "plan.ZCG
    // -pt Office" the drawing is already known, so only the printer is queued and becomes
    // "Office".
    if (m_strFileName.empty())
        m_expected.push_back({parameter, Argument::Drawing});
    if (m_lastSwitch == PrintTo && m_strPrinterName.empty())
        m_expected.push_back({parameter, Argument::Printer});
}

void CAppCommandLineInfo::takeExpected(const std::string& parameter)
{
    // Copied first, since erasing the front entry would leave a reference to it dangling.
    const Argument argument = m_expected.front().argument;
    m_expected.erase(m_expected.begin());
    switch (argument) {
    case Argument::Drawing:
        m_strFileName = parameter;
        break;
    case Argument::Printer:
        m_strPrinterName = parameter;
        break;
    case Argument::ThumbnailSize:
        m_thumbnail.size = parameter;
        break;
    case Argument::ThumbnailDrawing:
        m_thumbnail.drawing = parameter;
        break;
    case Argument::ThumbnailImage:
        m_thumbnail.image = parameter;
        break;
    }
}

// Embedding and Automation set their own flags and leave the shell command as it is; the other
// names replace it, so the last one given counts.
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
    // Each name goes to the first slot still empty. With "-pt a.ZCG b c d", takeExpected has
    // stored the first two, and c and d arrive here as driver and port. Unless printing to a named
    // printer, a second name is dropped.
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
    // FileNew is the starting value, so if it still stands beside a file name, no switch chose
    // another command and the file is opened; "-p plan.ZCG" keeps FilePrint.
    if (m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}
