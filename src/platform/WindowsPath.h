#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Windows-style paths on the Linux file system. The stored data and the program
// speak of paths like "SCENE\SCNSIZE.IDX" or "C:\Data\plan.zcg"; on disk the
// same file may be spelled "scene/scnsize.idx". Separators are "\" and "/";
// each component is matched without regard to case.
namespace WindowsPath {

// Maps a path onto the file system. A relative path is taken from base (the
// current folder when base is empty). A drive letter ("C:") stands for the
// root, as Wine's drive Z: does. Each component that exists is given its
// spelling on disk; from the first that does not, the rest is kept as written
// (so the result can name a file that is about to be created).
std::filesystem::path Resolve(std::string_view path, const std::filesystem::path& base = {});

// True when the name matches a Windows wildcard pattern ("*" any run, "?" one
// character, without regard to case; "*.*" matches every name).
bool MatchesPattern(std::string_view name, std::string_view pattern);

// True when the pattern has a wildcard character.
bool HasWildcard(std::string_view path);

// The entries of a folder whose names match the pattern, sorted by name; empty
// when the folder does not exist.
std::vector<std::string> ListMatching(const std::filesystem::path& folder, std::string_view pattern);

// True when a file or folder of that name exists; a last component with a
// wildcard is true when anything in its folder matches it.
bool Exists(std::string_view path, const std::filesystem::path& base = {});

} // namespace WindowsPath
