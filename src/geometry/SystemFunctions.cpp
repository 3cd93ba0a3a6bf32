/*
 * Finds the folders the program works from and answers a few questions about the installation.
 * programFolder, derived from the running executable, is the base: relative folders resolve
 * against it, and GetUserDataFolder falls back to it when neither the registry value nor the
 * user's data folder serves. Folders are looked up anew on each call, not cached.
 * EnterProgramRelativeFolder changes the current folder of the whole process.
 */
#include "SystemFunctions.h"

#include "CRegKey.h"
#include "PathFunctions.h"
#include "WindowsPath.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

#ifndef KV_PRODUCT_VERSION
#define KV_PRODUCT_VERSION "0.0.0"
#endif

namespace {

constexpr std::string_view kPrintHelperLibrary = "Pictavia.DLL";
constexpr size_t kMaxUserPathBytes = 260;

std::string withSeparator(const fs::path& folder)
{
    // An empty folder would turn into "/", the file system root, so callers rule it out first.
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

fs::path programFolder()
{
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    fs::path folder = executable.parent_path();
    // An executable in /usr/bin gets the data folder under /usr/share if that exists, otherwise
    // /usr/bin itself.
    fs::path installed = folder.parent_path() / "share" / "kalvento3";
    if (folder.filename() == "bin" && fs::is_directory(installed, error))
        return installed;
    return folder;
}

fs::path userDataRoot()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share";
    return {};
}

bool folderFromInstallation(std::string& out, CRegistryStore* registry)
{
    CRegKey install = CRegKey::Open(RegistryRoot::LocalMachine, kInstallKeyPath, registry);
    auto userPath = install.QueryString("UserPath");
    // Passing nullptr only checks that the folder exists. out then receives the registry text
    // itself, not the resolved path, and stays untouched on failure so that the next choice can be
    // tried.
    if (!userPath || userPath->empty() || userPath->size() > kMaxUserPathBytes ||
        !ResolveProgramRelativeFolder(*userPath, nullptr))
        return false;
    out = *userPath;
    AddBackslash(out);
    return true;
}

bool folderUnderUserData(std::string& out)
{
    fs::path dataRoot = userDataRoot();
    if (dataRoot.empty())
        return false;
    // A new account may not have its data folder yet: it is made with ours.
    fs::path folder = dataRoot / "Kalvento3";
    std::error_code error;
    fs::create_directories(folder, error);
    // This test decides, not the error from create_directories.
    if (!fs::is_directory(folder, error))
        return false;
    out = withSeparator(folder);
    return true;
}

} // namespace

int GetProgramFolderPath(std::string& out)
{
    fs::path folder = programFolder();
    if (folder.empty())
        return 0;
    out = withSeparator(folder);
    return 1;
}

bool EnterProgramRelativeFolder(std::string_view path)
{
    fs::path program = programFolder();
    std::error_code error;
    if (program.empty())
        return false;
    // Made current first so that a relative path starts from the program folder. If the second
    // change fails, the process stays in the program folder.
    fs::current_path(program, error);
    if (error)
        return false;
    fs::current_path(WindowsPath::Resolve(path), error);
    return !error;
}

int ResolveProgramRelativeFolder(std::string_view path, std::string* out)
{
    fs::path program = programFolder();
    if (program.empty())
        return 0;
    std::error_code error;
    // canonical fails unless the path exists, and it resolves symbolic links and "..".
    fs::path folder = fs::canonical(WindowsPath::Resolve(path, program), error);
    if (error || !fs::is_directory(folder, error))
        return 0;
    if (out)
        *out = withSeparator(folder);
    return 1;
}

int GetUserDataFolder(std::string& out, CRegistryStore* registry)
{
    if (folderFromInstallation(out, registry))
        return 1;
    if (IsVistaOrLater() && folderUnderUserData(out))
        return 1;
    return GetProgramFolderPath(out);
}

bool IsVistaOrLater()
{
    return true;
}

std::string GetProductVersion()
{
    return KV_PRODUCT_VERSION;
}

bool IsPrintHelperInstalled()
{
    std::vector<fs::path> folders{programFolder()};
    if (const char* libraryPath = std::getenv("LD_LIBRARY_PATH")) {
        std::string_view list = libraryPath;
        while (!list.empty()) {
            size_t colon = list.find(':');
            // Empty entries are skipped: "/a::/b" adds "/a" and "/b".
            if (colon != 0)
                folders.emplace_back(std::string(list.substr(0, colon)));
            list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
        }
    }
    for (const fs::path& folder : folders) {
        std::error_code error;
        if (!folder.empty() && fs::is_regular_file(WindowsPath::Resolve(kPrintHelperLibrary, folder), error))
            return true;
    }
    return false;
}
