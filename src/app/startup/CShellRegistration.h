#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Makes the drawing file type known to the desktop, in the user's data
// folder: a shared-mime-info type for .ZCH and .ZCG drawings, a desktop entry
// that opens a drawing given as one argument, the icon and a thumbnailer
// entry. The program becomes the type's default application only when the
// desktop names none; another program's default is never replaced.
class CShellRegistration {
public:
    static constexpr const char* kDesktopId = "kalvento3.desktop";
    static constexpr const char* kIconName = "kalvento3";

    // Runs a program with the arguments (never through a shell): its standard
    // output, or nothing when it is missing or failed.
    using Runner =
        std::function<std::optional<std::string>(const std::string& program, const std::vector<std::string>& arguments)>;

    struct Places {
        std::string dataHome;    // $XDG_DATA_HOME, else ~/.local/share
        std::string programPath; // the executable
        std::string iconFile;    // the icon the program ships (SVG)
    };

    CShellRegistration(Places places, Runner runner);

    // The document template's string: fields split by "\n", the second the
    // document name, the sixth the file type id, the seventh its name. A
    // string without a type id registers nothing (false).
    bool RegisterShellFileTypes(const std::string& documentString);

    // The type a file type id stands for: "Kalvento3.Document" gives
    // "application/x-kalvento3-document".
    static std::string MimeTypeOf(const std::string& typeId);
    // The user's data folder of the desktop.
    static std::string DataHome();

    std::string MimeDefinition(const std::string& mimeType, const std::string& typeName) const;
    std::string DesktopEntry(const std::string& name, const std::string& mimeType) const;
    std::string ThumbnailerEntry(const std::string& mimeType) const;

private:
    void makeDefaultWhenNone(const std::string& mimeType);
    // The program as the first word of an Exec line.
    std::string execProgram() const;

    Places m_places;
    Runner m_run;
};
