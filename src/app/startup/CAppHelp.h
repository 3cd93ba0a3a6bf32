#pragma once

#include <functional>
#include <string>
#include <vector>

// The program's help and manual. The manual ("KALVENTO3.CHM", or a PDF
// manual beside it, in the program folder) opens in the desktop's viewer for
// its type, started with the manual as its only argument. Help requests go
// through the filter below and end at the manual; without one nothing happens.
class CAppHelp {
public:
    static constexpr const char* kManualName = "KALVENTO3.CHM";
    static constexpr const char* kPdfManualName = "KALVENTO3.PDF";
    // Help commands of a request.
    static constexpr unsigned kHelpContext = 0x0001;
    static constexpr unsigned kHelpFinder = 0x000B;

    // What the filter makes of a request: nothing, the contents, a topic, or
    // the request as it came.
    struct Request {
        enum class Kind { Nothing, Contents, Topic, AsGiven };
        Kind kind = Kind::Nothing;
        unsigned long topic = 0;
    };
    static Request FilterRequest(unsigned long data, unsigned command);

    // The viewer's program for a file; empty when the desktop has none.
    using ViewerLookup = std::function<std::string(const std::string& file)>;
    // Starts the program with the arguments, without a shell; false when it could not start.
    using Launcher = std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;

    // Finds the manual in the program folder and its viewer.
    void SetUp(const std::string& programFolder, const ViewerLookup& lookup, Launcher launcher);
    const std::string& ManualPath() const { return m_manualPath; }
    const std::string& ViewerCommand() const { return m_viewer; }
    // Both the manual and its viewer exist: the help menu offers the manual.
    bool HasManualCommand() const { return !m_manualPath.empty() && !m_viewer.empty(); }
    // Opens the manual; nothing is reported when the viewer does not start.
    void OpenManual() const;
    // A help request: the filtered request opens the manual when there is one.
    Request WinHelp(unsigned long data, unsigned command) const;

private:
    std::string m_manualPath;
    std::string m_viewer;
    Launcher m_launch;
};
