/*
 * Starts the built program as a separate process in two ways: a batch conversion with no display,
 * and a normal start on a virtual X server. Both tests take their home, settings and data folders
 * from ProgramRunTest, so the files checked afterwards come from the test's own runs. The program
 * is judged from outside, by its standard error, exit status, written files and window list.
 */
#include "ProgramRunner.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace ProgramRunner;

namespace {

TEST_F(ProgramRunTest, BatchConversionStartsWithoutAnyDisplay)
{
    const auto environment = userEnvironmentWithoutDisplay();
    const fs::path source = m_home.file("in");
    fs::create_directories(source);

    const RunResult result = RunProgram({KV_PROGRAM_PATH, "/ZCHConv", "-Sd" + source.string()},
                                        EnvironmentWith(environment), m_home.file("stderr.txt"));
    // A failed execve also counts as exited, with status 127 and an empty error file; finding the
    // source path in the errors rules that out.
    ASSERT_TRUE(result.exited) << result.errors;
    EXPECT_EQ(result.errors.find("display"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find(source.string()), std::string::npos) << result.errors;
    // Start-up ran to the end: the user data folder was made and the settings written back.
    EXPECT_TRUE(fs::is_regular_file(userData() / "datalib" / "scene" / "scene.idx"));
    EXPECT_NE(ReadFile(registryFile()).find("Kalvento3"), std::string::npos);

    const RunResult missing = RunProgram({KV_PROGRAM_PATH, "/ZCHConv", "-Sd" + m_home.file("none").string()},
                                         EnvironmentWith(environment), m_home.file("stderr2.txt"));
    ASSERT_TRUE(missing.exited) << missing.errors;
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.errors.find("が見つかりません"), std::string::npos) << missing.errors;
}

TEST_F(ProgramRunTest, ShowsItsMainWindowOnAnXServer)
{
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb is not installed";
    const fs::path shots = fs::path(KV_BUILD_DIR) / "screenshots";
    fs::create_directories(shots);
    const fs::path shot = shots / "kalvento3-main-window.png";
    // The build folder outlives the test, so a picture left by an earlier run would pass the check
    // below.
    fs::remove(shot);
    const fs::path windows = m_home.file("windows.txt");

    // The program runs until its window has been photographed and listed, then is stopped.
    RunOnScreen("kv_start " + Shell::Quote(KV_PROGRAM_PATH) + "; kv_shot " + Shell::Quote(shot.string()) +
                    "; xwininfo -root -tree > " + Shell::Quote(windows.string()) + "; kv_stop",
                "1280x800x24");
    // A fatal failure inside RunOnScreen returns only from that helper, so the test still gets
    // here.
    ASSERT_TRUE(fs::is_regular_file(shot));
    // The opening quote ties the match to the start of a window title; more text may follow the
    // name.
    EXPECT_NE(ReadFile(windows).find("\"Kalvento3"), std::string::npos) << ReadFile(windows);
}

} // namespace
