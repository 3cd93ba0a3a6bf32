/*
 * Resolves the configured export folder against the program folder and creates it only if it is
 * the missing default one.
 */
#include "ImageExportFolder.h"

#include "CPlotApp.h"
#include "LibraryFolderSearch.h"
#include "WindowsPath.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The same folder whether or not it was written with a trailing separator.
fs::path comparable(const fs::path& folder)
{
    // Normalising "/a/data/" keeps the final separator and so leaves no file name; its parent path
    // is "/a/data", equal to the other spelling.
    fs::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

} // namespace

std::string ImageExportFolder(const std::string& configured)
{
    CPlotApp* app = GetPlotApp();
    const fs::path programFolder = app ? fs::path(app->GetProgramFolder()) : fs::path();
    const fs::path folder = WindowsPath::Resolve(configured.empty() ? "." : configured, programFolder);
    std::error_code error;
    if (app && !fs::exists(folder, error)) {
        const fs::path defaultFolder =
            WindowsPath::Resolve(LibraryFolderSearch::FolderUnder(app->GetWorkPath(), "data"));
        // Any other missing folder is returned as it is, uncreated. A failed creation is ignored
        // too, and the path is still returned.
        if (comparable(folder) == comparable(defaultFolder))
            fs::create_directories(folder, error);
    }
    return folder.string();
}
