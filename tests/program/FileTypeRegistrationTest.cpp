/*
 * Starts the program once on a virtual screen and then asks the desktop's own tools what they know
 * of its drawings. The start writes its registration into the test user's data folder, and
 * xdg-mime, run in that same environment, answers for file types and default programs. The start
 * therefore has to come before the queries, and a rival default before the start.
 */
#include "ProgramRunner.h"
#include "ShellCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace ProgramRunner;

namespace {

constexpr const char* kType = "application/x-kalvento3-document";

class FileTypeRegistrationTest : public ProgramRunTest {
protected:
    // Skipping here also keeps the test body from running where the tools are lacking.
    void SetUp() override
    {
        if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdg-mime >/dev/null 2>&1 && "
                        "command -v gio >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "Xvfb, xdg-mime or gio is not installed";
    }

    // Starts the program once on a virtual screen and ends it: the file
    // types are registered before the main window shows.
    void startOnce() { RunOnScreen("kv_start " + Shell::Quote(KV_PROGRAM_PATH) + "; kv_stop"); }

    // xdg-mime in the user's environment; desktop: the desktop it believes it runs on.
    std::string xdgMime(const std::string& arguments, const char* desktop = "")
    {
        std::string environment;
        for (const auto& [name, value] : userEnvironment())
            environment += name + "=" + Shell::Quote(value.value_or("")) + " ";
        // Comes after the user's variables because env lets the last assignment of a name win.
        environment += std::string("XDG_CURRENT_DESKTOP=") + desktop + " ";
        std::string answer = Shell::Output("env " + environment + "xdg-mime " + arguments + " 2>/dev/null");
        // Strips the closing newline. For a blank answer the search gives npos, which plus 1 is 0,
        // so the whole string goes and the result is empty.
        answer.erase(answer.find_last_not_of(" \n") + 1);
        return answer;
    }
};

} // namespace

TEST_F(FileTypeRegistrationTest, AfterAFirstStartTheDesktopKnowsTheDrawingsAndOpensThemWithTheProgram)
{
    startOnce();
    // The content is no real drawing, so the type has to come from the extension, in lower case
    // too.
    for (const char* name : {"plan.ZCH", "plan.ZCG", "renamed.zch"}) {
        std::ofstream(m_home.file(name)) << "drawing";
        // The GNOME road reads the shared-mime-info database (the generic one asks file(1)).
        EXPECT_EQ(xdgMime("query filetype " + Shell::Quote(m_home.file(name).string()), "GNOME"), kType)
            << name;
    }
    EXPECT_EQ(xdgMime(std::string("query default ") + kType), "kalvento3.desktop");
    const std::string entry = ReadFile(m_home.path() / "data" / "applications" / "kalvento3.desktop");
    EXPECT_NE(entry.find(std::string("Exec=\"") + KV_PROGRAM_PATH + "\" %f"), std::string::npos) << entry;
}

TEST_F(FileTypeRegistrationTest, AnotherProgramsDefaultIsKept)
{
    fs::create_directories(m_home.path() / "config");
    fs::create_directories(m_home.path() / "data" / "applications");
    std::ofstream(m_home.path() / "data" / "applications" / "other.desktop")
        << "[Desktop Entry]\nType=Application\nName=Other\nExec=cat %f\nMimeType=" << kType << ";\n";
    std::ofstream(m_home.path() / "config" / "mimeapps.list") << "[Default Applications]\n"
                                                              << kType << "=other.desktop\n";
    startOnce();
    // Shows that registration did take place, so the default below was kept in spite of it.
    EXPECT_TRUE(fs::exists(m_home.path() / "data" / "applications" / "kalvento3.desktop"));
    EXPECT_EQ(xdgMime(std::string("query default ") + kType), "other.desktop");
}
