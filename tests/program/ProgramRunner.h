#pragma once

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Runs the program as a separate process, as a user would.
namespace ProgramRunner {

struct RunResult {
    bool exited = false;
    int exitCode = -1;
    std::string errors;
    // Standard output, when RunProgram was given a file for it.
    std::string output;
};

std::string ReadFile(const std::filesystem::path& path);

// The environment of this process with the given variables replaced, and
// removed where their value is nothing.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::optional<std::string>>& changes);

// The command that runs the shell script on a virtual X server of its own,
// with the screen given ("" for the server's default).
std::vector<std::string> OnVirtualScreen(const std::string& script, const std::string& screen = "");

// Runs the command in a process group of its own and waits for it; its
// standard error goes to the file, and its standard output to outputFile when
// one is given. What the command leaves running in its group is ended with
// it. A run that outlasts the time limit has its whole group ended and counts
// as not exited.
RunResult RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                     const std::filesystem::path& errorFile,
                     std::chrono::seconds limit = std::chrono::seconds(600),
                     const std::filesystem::path& outputFile = {});

// Runs a user scenario: a shell script written in the steps of
// ScenarioSteps.sh, on a virtual X server of its own with the screen given.
// A step that cannot go on ends the script with status 3; its "waited N s for
// <what>" leads the errors, followed by what the program said. A run killed at
// the time limit says what it was waiting for.
RunResult RunScenarioScript(const std::string& script, const std::string& screen,
                            std::vector<std::string> environment, const std::filesystem::path& errorFile,
                            std::chrono::seconds limit);

} // namespace ProgramRunner

// A user of our own for the program: home, settings and data under a temporary folder.
class ProgramRunTest : public testing::Test {
protected:
    ProgramRunTest()
    {
        // The user's private runtime folder, where a running program listens
        // for drawings handed over by a second start.
        std::filesystem::create_directories(runtimeFolder());
        std::filesystem::permissions(runtimeFolder(), std::filesystem::perms::owner_all);
    }

    // Runs the scenario script on a virtual screen as this user; it passes
    // when every step got what it waited for. All the scenarios of a test
    // share one deadline, seven minutes, well before ctest's limit.
    void RunOnScreen(const std::string& script, const std::string& screen = "")
    {
        auto environment = userEnvironment();
        environment["QT_QPA_PLATFORM"] = "xcb";
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(m_scenarioDeadline -
                                                                           std::chrono::steady_clock::now());
        const ProgramRunner::RunResult result = ProgramRunner::RunScenarioScript(
            script, screen, ProgramRunner::EnvironmentWith(environment), m_home.file("stderr.txt"),
            std::max(left, std::chrono::seconds(1)));
        ASSERT_TRUE(result.exited && result.exitCode == 0) << result.errors;
    }

    std::map<std::string, std::optional<std::string>> userEnvironment() const
    {
        return {{"HOME", m_home.path().string()},
                {"XDG_CONFIG_HOME", (m_home.path() / "config").string()},
                {"XDG_DATA_HOME", (m_home.path() / "data").string()},
                {"XDG_RUNTIME_DIR", runtimeFolder().string()},
                {"KV_REGISTRY_FILE", registryFile().string()}};
    }
    // The same user as over ssh or in a script: no display of any kind.
    std::map<std::string, std::optional<std::string>> userEnvironmentWithoutDisplay() const
    {
        auto environment = userEnvironment();
        environment["DISPLAY"] = std::nullopt;
        environment["WAYLAND_DISPLAY"] = std::nullopt;
        environment["QT_QPA_PLATFORM"] = std::nullopt;
        return environment;
    }
    std::filesystem::path registryFile() const { return m_home.file("registry.txt"); }
    std::filesystem::path runtimeFolder() const { return m_home.path() / "runtime"; }
    std::filesystem::path userData() const { return m_home.path() / "data" / "Kalvento3"; }

    TempDir m_home;
    const std::chrono::steady_clock::time_point m_scenarioDeadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(420);
};
