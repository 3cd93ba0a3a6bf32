/*
 * Checks how the program finds its own folder and the user's data folder, and how it reports its
 * version and a helper library. The tests work on the real process, so executable, current folder
 * and environment are shared state: ScopedEnv puts variables back, and the test that changes the
 * current folder returns to the old one. Registry values come from a store in a temporary folder,
 * passed in by pointer. The data folder tests follow the order of choice: installed path, XDG data
 * folder, program folder.
 */
#include "SystemFunctions.h"
#include "CRegKey.h"
#include "CRegistryStore.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {

// On Linux this link leads to the running binary. The slash is added because the folders under
// test end in one.
std::string executableFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

// Sets an environment variable for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        // An empty optional means the variable was not set, which differs from set but empty, so
        // it is removed again.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(ProgramFolder, IsTheExecutablesFolderInTheBuildTree)
{
    std::string folder;
    EXPECT_EQ(GetProgramFolderPath(folder), 1);
    EXPECT_EQ(folder, executableFolder());
}

TEST(ProgramFolder, RelativeFoldersAreTakenFromIt)
{
    TempDir dir;
    fs::path before = fs::current_path();
    std::string out = "unchanged";
    // "." means the program's folder here, not the current one. Resolving leaves the current
    // folder alone, as checked below, and a failure leaves the output untouched.
    EXPECT_EQ(ResolveProgramRelativeFolder(".", &out), 1);
    EXPECT_EQ(out, executableFolder());
    EXPECT_EQ(ResolveProgramRelativeFolder(dir.path().string(), &out), 1);
    EXPECT_EQ(out, fs::canonical(dir.path()).string() + "/");
    out = "unchanged";
    EXPECT_EQ(ResolveProgramRelativeFolder("no such folder", &out), 0);
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(fs::current_path(), before);

    EXPECT_TRUE(EnterProgramRelativeFolder(".."));
    EXPECT_EQ(fs::current_path().string() + "/", fs::canonical(executableFolder() + "..").string() + "/");
    EXPECT_FALSE(EnterProgramRelativeFolder("no such folder"));
    // The current folder belongs to the whole process, so later tests would start elsewhere
    // without this. The checks above are EXPECTs, so a failed one still gets here.
    fs::current_path(before);
}

TEST(UserDataFolder, ComesFromTheInstallationWhenItNamesAFolder)
{
    TempDir dir;
    CRegistryStore registry(dir.file("registry"));
    fs::create_directories(dir.file("UserData"));
    // The value says "userdata" while the folder on disk is "UserData": it is found regardless of
    // case, and the result keeps the spelling of the value.
    CRegKey::Create(RegistryRoot::LocalMachine, kInstallKeyPath, &registry)
        .SetString("UserPath", (dir.path() / "userdata").string());

    std::string folder;
    EXPECT_EQ(GetUserDataFolder(folder, &registry), 1);
    EXPECT_EQ(folder, (dir.path() / "userdata").string() + "/");
}

TEST(UserDataFolder, FallsBackToTheUsersDataFolderAndCreatesIt)
{
    TempDir dir;
    // Neither "fresh" nor "share" exists yet, so the whole chain of folders has to be created. The
    // installed path names a missing folder and is passed over.
    ScopedEnv dataHome("XDG_DATA_HOME", (dir.path() / "fresh" / "share").string());
    CRegistryStore registry(dir.file("registry"));
    CRegKey::Create(RegistryRoot::LocalMachine, kInstallKeyPath, &registry)
        .SetString("UserPath", (dir.path() / "gone").string());

    std::string folder;
    EXPECT_EQ(GetUserDataFolder(folder, &registry), 1);
    EXPECT_EQ(folder, (dir.path() / "fresh" / "share" / "Kalvento3").string() + "/");
    EXPECT_TRUE(fs::is_directory(folder));

    // Without the installation key at all, the same folder.
    CRegistryStore empty(dir.file("empty-registry"));
    EXPECT_EQ(GetUserDataFolder(folder, &empty), 1);
    EXPECT_EQ(folder, (dir.path() / "fresh" / "share" / "Kalvento3").string() + "/");
}

TEST(UserDataFolder, IsTheProgramFolderWhenNothingElseCanBeMade)
{
    TempDir dir;
    // No folder can be created below a plain file, so the data folder fails and the program folder
    // is left.
    std::ofstream(dir.file("blocker")) << "a file where a folder should be";
    ScopedEnv dataHome("XDG_DATA_HOME", dir.file("blocker").string());
    CRegistryStore registry(dir.file("registry"));
    std::string folder;
    EXPECT_EQ(GetUserDataFolder(folder, &registry), 1);
    EXPECT_EQ(folder, executableFolder());
}

TEST(SystemFunctions, VersionAndPrintHelper)
{
    EXPECT_TRUE(std::regex_match(GetProductVersion(), std::regex(R"(\d+\.\d+\.\d+)"))) << GetProductVersion();
    EXPECT_TRUE(IsVistaOrLater());

    TempDir dir;
    // The list holds a missing folder, an empty entry and the temporary folder; the search has to
    // go on past the first two.
    ScopedEnv libraryPath("LD_LIBRARY_PATH", "/nonexistent::" + dir.path().string());
    EXPECT_FALSE(IsPrintHelperInstalled());
    // Only the file's presence counts; it is never loaded (this one could not be).
    std::ofstream(dir.file("pictavia.dll")) << "not a library";
    EXPECT_TRUE(IsPrintHelperInstalled());
}
