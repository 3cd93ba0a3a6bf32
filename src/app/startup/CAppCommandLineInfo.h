#pragma once

#include "CCmdSwitch.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's command line: the usual shell fields (file to open or print,
// embedding, automation), a table of named switches and the requests that
// start nothing (help, version, a thumbnail). A parameter starting with "-",
// "--" or "/" is a switch, except where a switch expects its argument (the
// drawing after "-p"), after a lone "--", and for an absolute path that
// exists, which is always a file name.
class CAppCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing };

    // Rows of the switch table; the order decides which name matches first.
    enum Switch {
        PrintTo,
        Print,
        Unregister,
        Unregserver,
        Dde,
        Embedding,
        Automation,
        Inet,
        ClearRegistry,
        Image,
        SourceFolder,
        DestinationFolder,
        An,
        ZchConv,
        ZcgConv,
        NewName,
        Logout,
        Linked,
        SwitchCount
    };
    // Rows from here on are the program's own; the ones before are the shell's.
    static constexpr int kFirstProgramRow = Inet;

    enum class Batch { None, Image, ToZch, ToZcg };

    // What the command line asks for, from the weakest: help and the version
    // win wherever they stand.
    enum class Request { Start, Thumbnail, Version, Help };
    // The arguments that follow a switch as parameters of their own.
    enum class Argument { Drawing, Printer, ThumbnailSize, ThumbnailDrawing, ThumbnailImage };
    struct MissingArgument {
        std::string switchText; // as written
        Argument argument;
    };
    struct Thumbnail {
        std::string size;
        std::string drawing;
        std::string image;
    };

    CAppCommandLineInfo();

    // Parses every parameter (argv without the program name) in order.
    void ParseCommandLine(const std::vector<std::string>& parameters);
    // The name of a switch without its "-", "--" or "/"; nothing for a
    // parameter that does not start like a switch.
    static std::optional<std::string_view> SwitchName(std::string_view parameter);
    // One parameter: text without its "-" or "/" when flag is set.
    void ParseParam(std::string_view text, bool flag, bool last);

    const CCmdSwitch& GetSwitch(Switch row) const { return m_switches[row]; }
    bool IsSet(Switch row) const { return m_switches[row].set != 0; }
    const std::string& Value(Switch row) const { return m_switches[row].value; }
    // The row matched by the most recent switch; -1 for none.
    int GetLastSwitch() const { return m_lastSwitch; }
    // The switches of ParseCommandLine that matched no row, as written; they
    // change nothing, and the program refuses such a command line. One that
    // starts with "/" is neither an existing file nor a switch.
    const std::vector<std::string>& GetUnknownSwitches() const { return m_unknownSwitches; }
    // The first argument the last switch expected and the command line lacks.
    const std::optional<MissingArgument>& GetMissingArgument() const { return m_missingArgument; }
    Request GetRequest() const { return m_request; }
    const Thumbnail& GetThumbnail() const { return m_thumbnail; }
    // The parameters other than the thumbnail switch and its three arguments;
    // a thumbnail request takes no others.
    const std::vector<std::string>& GetParametersBesideThumbnail() const { return m_besideThumbnail; }

    // "A" given exactly: the stored settings are cleared before they are read.
    bool ClearsRegistry() const;
    // The batch conversion asked for; it needs the source folder switch.
    Batch GetBatch() const;
    // A conversion switch without a source ("Sd" missing or empty): the
    // command line is wrong, and nothing is started.
    bool NamesBatchWithoutSource() const;
    // A value without the double quotes around it ("NEW=", the image batch's folders).
    static std::string WithoutQuotes(std::string text);
    // The destination of a batch conversion: "Dd" when given and not empty,
    // else the source folder.
    std::string BatchDestination() const;

    bool m_bShowSplash = true;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;

private:
    struct Expected {
        std::string switchText;
        Argument argument;
    };

    int findExact(std::string_view text) const;
    int findPrefix(std::string_view text, int firstRow) const;
    int findRow(std::string_view text) const;
    bool isSwitch(std::string_view parameter, std::string_view name) const;
    void parseSwitch(const std::string& parameter, std::string_view name);
    void expectShellArguments(const std::string& parameter);
    void takeExpected(const std::string& parameter);
    void parseShellFlag(std::string_view text);
    void parseShellParameter(std::string_view text);
    void parseLast(bool last);

    std::array<CCmdSwitch, SwitchCount> m_switches;
    int m_lastSwitch = -1;
    std::vector<std::string> m_unknownSwitches;
    std::vector<Expected> m_expected; // in the order they come
    std::optional<MissingArgument> m_missingArgument;
    Request m_request = Request::Start;
    Thumbnail m_thumbnail;
    std::vector<std::string> m_besideThumbnail;
};
