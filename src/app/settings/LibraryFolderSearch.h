#pragma once

#include <string>
#include <string_view>

// Path rules of the parts library search. A library folder holds
// "scene\scene.idx"; folders are kept without a trailing separator.
namespace LibraryFolderSearch {

// The user data folder (ending with a separator) followed by a folder name.
std::string FolderUnder(std::string_view workPath, std::string_view name);

// The folder without its trailing separator (a root stays as it is).
std::string WithoutSeparator(std::string folder);

// The sibling "extlib" of a library folder: the folder up to and including its
// last separator (one in the first character does not count), then "extlib";
// the library folder itself when it has no such separator.
std::string SiblingExtLibrary(const std::string& libraryFolder);

} // namespace LibraryFolderSearch
