/*
 * Joins and trims folder paths by text alone, without looking at the disk.
 */
#include "LibraryFolderSearch.h"

#include "PathFunctions.h"

namespace LibraryFolderSearch {

std::string FolderUnder(std::string_view workPath, std::string_view name)
{
    std::string folder(workPath);
    AddBackslash(folder);
    return folder + std::string(name);
}

std::string WithoutSeparator(std::string folder)
{
    // "C:\" and "/" are roots; without their separator they would name
    // another folder.
    bool isRoot = folder == "/" || (folder.size() == 3 && folder[1] == ':');
    if (!isRoot)
        RemoveBackslash(folder);
    return folder;
}

std::string SiblingExtLibrary(const std::string& libraryFolder)
{
    size_t separator = libraryFolder.find_last_of("\\/");
    if (separator == std::string::npos || separator == 0)
        return libraryFolder;
    // For "C:\data\lib" the last separator is at index 7, so the first 8 characters stay and the
    // result is "C:\data\extlib".
    return libraryFolder.substr(0, separator + 1) + "extlib";
}

} // namespace LibraryFolderSearch
