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

extern char** environ;

namespace {

struct RunResult {
    bool exited = false;
    int exitCode = -1;
    std::string errors;
};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The environment of this process with the given variables replaced, and
// removed where their value is nothing.
std::vector<std::string> environmentWith(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('='))))
            result.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (value)
            result.push_back(name + "=" + *value);
    return result;
}

RunResult run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
              const fs::path& errorFile)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        if (FILE* errors = std::freopen(errorFile.c_str(), "w", stderr); !errors)
            _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(errorFile)};
}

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
    fs::path registryFile() const { return m_home.file("registry.txt"); }
    fs::path userData() const { return m_home.path() / "data" / "Kalvento3"; }

    TempDir m_home;
};

TEST_F(ProgramRunTest, BatchConversionStartsWithoutAnyDisplay)
{
    auto environment = userEnvironment();
    environment["DISPLAY"] = std::nullopt;
    environment["WAYLAND_DISPLAY"] = std::nullopt;
    environment["QT_QPA_PLATFORM"] = std::nullopt;
    const fs::path source = m_home.file("in");
    fs::create_directories(source);

    const RunResult result = run({KV_PROGRAM_PATH, "/ZCHConv", "-Sd" + source.string()},
                                 environmentWith(environment), m_home.file("stderr.txt"));
    ASSERT_TRUE(result.exited) << result.errors;
    EXPECT_EQ(result.errors.find("display"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find(source.string()), std::string::npos) << result.errors;
    // Start-up ran to the end: the user data folder was made and the settings written back.
    EXPECT_TRUE(fs::is_regular_file(userData() / "datalib" / "scene" / "scene.idx"));
    EXPECT_NE(readFile(registryFile()).find("Kalvento3"), std::string::npos);

    const RunResult missing = run({KV_PROGRAM_PATH, "/ZCHConv", "-Sd" + m_home.file("none").string()},
                                  environmentWith(environment), m_home.file("stderr2.txt"));
    ASSERT_TRUE(missing.exited) << missing.errors;
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.errors.find("does not exist"), std::string::npos) << missing.errors;
}

TEST_F(ProgramRunTest, ShowsItsMainWindowOnAnXServer)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path shots = fs::path(KV_BUILD_DIR) / "screenshots";
    fs::create_directories(shots);
    const fs::path shot = shots / "kalvento3-main-window.png";
    fs::remove(shot);
    const fs::path windows = m_home.file("windows.txt");

    auto environment = userEnvironment();
    environment["QT_QPA_PLATFORM"] = "xcb";
    // The program runs until its window has been photographed and listed, then is stopped.
    const std::string script = std::string("\"") + KV_PROGRAM_PATH + "\" & program=$!; sleep 6; " +
                               "import -window root \"" + shot.string() + "\"; " +
                               "xwininfo -root -tree > \"" + windows.string() + "\"; " +
                               "kill $program; wait $program; true";
    const RunResult result =
        run({"/usr/bin/xvfb-run", "-a", "-s", "-screen 0 1280x800x24", "/bin/sh", "-c", script},
            environmentWith(environment), m_home.file("stderr.txt"));
    ASSERT_TRUE(result.exited) << result.errors;
    ASSERT_TRUE(fs::is_regular_file(shot)) << result.errors;
    EXPECT_NE(readFile(windows).find("\"Kalvento3"), std::string::npos) << readFile(windows) << result.errors;
}

} // namespace
