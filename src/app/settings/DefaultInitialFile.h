#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The built-in initial-settings text: the values the program starts with when
// the user's initial-settings file cannot be read.
namespace DefaultInitialFile {

// The text's lines (UTF-8), without line breaks.
std::vector<std::string> Lines();

// Writes the text in the initial-settings files' encoding (CP932), one line
// break (CR LF, as the INI files have them) after each line. False when the
// file cannot be created.
bool Write(const std::filesystem::path& path);

// Writes the text to a new temporary file that only this user can read
// ("___RInitTemp" and a unique suffix in the temporary folder) and returns its
// path; empty when no file could be written. The caller deletes it.
std::filesystem::path WriteToPrivateTempFile();

} // namespace DefaultInitialFile
