/*
 * Fills a user data folder by walking each shipped folder and copying the files that have no
 * counterpart there, going on past a failed copy and reporting it in the result. The
 * initial-settings file comes last, so a shipped copy takes precedence over the built-in text.
 */
#include "UserDataSetup.h"

#include "DefaultInitialFile.h"

#include <system_error>

namespace fs = std::filesystem;

namespace UserDataSetup {

namespace {

bool copyMissingTree(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    // A shipped folder that is absent counts as complete.
    if (!fs::is_directory(from, error))
        return true;
    bool complete = true;
    fs::recursive_directory_iterator walk(from, fs::directory_options::skip_permission_denied, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const fs::path target = to / fs::relative(walk->path(), from, error);
        if (error)
            return false;
        if (walk->is_directory(error)) {
            fs::create_directories(target, error);
        } else if (!fs::exists(target, error)) {
            fs::create_directories(target.parent_path(), error);
            fs::copy_file(walk->path(), target, fs::copy_options::skip_existing, error);
        }
        complete = complete && !error;
        // The failure is already remembered in complete; clearing the error keeps the loop
        // condition from taking it for a failed walk.
        error.clear();
    }
    return complete && !error;
}

bool sameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

} // namespace

bool CopyMissingShippedData(const fs::path& programFolder, const fs::path& workPath)
{
    // Without a user folder of its own the program works in its program folder.
    if (workPath.empty() || sameFolder(programFolder, workPath))
        return true;
    bool complete = true;
    // The copy stands left of the && so that a failure in one folder does not skip the next ones.
    for (const char* folder : kUserFolders)
        complete = copyMissingTree(programFolder / folder, workPath / folder) && complete;
    const fs::path initialFile = workPath / "INITIAL_FILE" / kInitialFileName;
    std::error_code error;
    if (!fs::exists(initialFile, error)) {
        fs::create_directories(initialFile.parent_path(), error);
        complete = DefaultInitialFile::Write(initialFile) && complete;
    }
    return complete;
}

} // namespace UserDataSetup
