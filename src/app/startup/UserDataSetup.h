#pragma once

#include <filesystem>

// The user data folder of a new user is filled from the data the program
// ships, so the first start has a working parts catalogue and initial settings.
namespace UserDataSetup {

// The shipped folders that belong in the user data folder.
inline constexpr const char* kUserFolders[] = {"datalib", "extlib", "INITIAL_FILE"};
// The initial-settings file the settings name by default, under "INITIAL_FILE".
inline constexpr const char* kInitialFileName = "Kalvento.ini";

// Copies every shipped file the user data folder lacks; the user's own files
// are never replaced. A missing initial-settings file is written from the
// built-in text. False when a file could not be copied or written.
bool CopyMissingShippedData(const std::filesystem::path& programFolder,
                            const std::filesystem::path& workPath);

} // namespace UserDataSetup
