/*
 * Words the message for a failed write, takes the folder from a path and checks typed titles.
 */
#include "InitialFileNames.h"

#include "AtomicFile.h"

#include <filesystem>

namespace InitialFileNames {

std::string WriteFailedMessage(const std::string& path)
{
    return std::string(kWriteFailed) + "\n" + path + "（" + AtomicFile::FailureReason() + "）";
}

std::string FolderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

bool IsPlainTitle(const std::string& title)
{
    // The dots are searched for anywhere, so "a..b" is refused too.
    return !title.empty() && title.find_first_of("/\\") == std::string::npos &&
           title.find("..") == std::string::npos;
}

} // namespace InitialFileNames
