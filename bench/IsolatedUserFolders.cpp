/*
 * Redirects the process's user folders through environment variables, replacing values already
 * set, so it has to run before the application object or anything else that reads them is created.
 */
#include "IsolatedUserFolders.h"

#include <cstdlib>

void IsolateUserFolders(const std::filesystem::path& home)
{
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("KV_REGISTRY_FILE", (home / "config" / "registry.txt").c_str(), 1);
    // A private folder, as Qt wants its runtime folder.
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}
