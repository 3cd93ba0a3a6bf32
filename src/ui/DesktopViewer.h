#pragma once

#include <optional>
#include <string>
#include <vector>

// The desktop's default application for a file, found with xdg-mime and its
// desktop entry, and programs started with an argument list (never a shell
// line, so that no file name is read as a command).
namespace DesktopViewer {

// The program of the default application for the file's type: the program of
// its desktop entry's Exec line. Empty when the desktop names none.
std::string FindFor(const std::string& file);
// The program of a desktop entry's Exec line; empty when it has none.
std::string ExecProgram(const std::string& desktopEntryText);
// Runs the program found on the path with the arguments and waits for it:
// its standard output, or nothing when it is missing or fails.
std::optional<std::string> Run(const std::string& program, const std::vector<std::string>& arguments);
// Starts the program apart from this one; false when it could not be started.
bool StartDetached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace DesktopViewer
