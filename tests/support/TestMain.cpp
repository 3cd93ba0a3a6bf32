#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs with its own home, configuration and data folders, so
// no test reads or writes the real user's settings or files.
static void isolateUserFolders(const TempDir& home)
{
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home.path() / "cache").c_str(), 1);
    setenv("KV_REGISTRY_FILE", (home.path() / "config" / "registry.txt").c_str(), 1);
    if (!getenv("QT_QPA_PLATFORM") && !getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int main(int argc, char** argv)
{
    TempDir home;
    isolateUserFolders(home);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
