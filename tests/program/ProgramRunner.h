#pragma once

#include "TempDir.h"

#include <gtest/gtest.h>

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
// with the screen given ("" for the server's default). Tests that start
// servers at the same time look for a free display from numbers of their own.
std::vector<std::string> OnVirtualScreen(const std::string& script, const std::string& screen = "");

// Runs the command in a process group of its own and waits for it; its
// standard error goes to the file, and its standard output to outputFile when
// one is given. A run that outlasts the time limit (a
// scenario waiting for a window that never comes) has its whole group killed
// and counts as not exited.
RunResult RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                     const std::filesystem::path& errorFile,
                     std::chrono::seconds limit = std::chrono::seconds(600),
                     const std::filesystem::path& outputFile = {});

} // namespace ProgramRunner

// A user of our own for the program: home, settings and data under a temporary folder.
class ProgramRunTest : public testing::Test {
protected:
    std::map<std::string, std::optional<std::string>> userEnvironment() const
    {
        return {{"HOME", m_home.path().string()},
                {"XDG_CONFIG_HOME", (m_home.path() / "config").string()},
                {"XDG_DATA_HOME", (m_home.path() / "data").string()},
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
    std::filesystem::path userData() const { return m_home.path() / "data" / "Kalvento3"; }

    TempDir m_home;
};
