/*
 * Checks the two halves of the help command: FilterRequest, which turns a help context into a
 * topic, the contents or nothing, and the help object, which finds a manual and opens it in a
 * viewer. SetUp comes before WinHelp and is repeated here after a file appears or the viewer
 * changes. The viewer search and the program start are passed in as functions, so no real program
 * runs.
 */
#include "CAppHelp.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Kind = CAppHelp::Request::Kind;

} // namespace

TEST(AppHelpTest, TheFilterTurnsContextsIntoTopicsOrTheContents)
{
    // Contexts from 0x18000 to 0x1FFFF can name a topic, while their neighbours 0x17FFF and
    // 0x20000 give the contents. Some commands inside the range give the contents too. Command
    // 32993 is sent to the topic of 32992.
    const struct {
        unsigned long data;
        unsigned command;
        Kind kind;
        unsigned long topic;
    } cases[] = {
        {0x12345, CAppHelp::kHelpFinder, Kind::AsGiven, 0x12345},
        {0, CAppHelp::kHelpContext, Kind::Nothing, 0},
        {0x17FFF, CAppHelp::kHelpContext, Kind::Contents, 0},
        {0x20000, CAppHelp::kHelpContext, Kind::Contents, 0},
        {0x10000 + 0xEF20, CAppHelp::kHelpContext, Kind::Contents, 0},  // a window system command
        {0x10000 + 0xE112, CAppHelp::kHelpContext, Kind::Contents, 0},  // a recent file
        {0x10000 + 33107, CAppHelp::kHelpContext, Kind::Contents, 0},   // 外部一括設定
        {0x10000 + 32993, CAppHelp::kHelpContext, Kind::Topic, 0x10000 + 32992},
        {0x10000 + 32775, CAppHelp::kHelpContext, Kind::Topic, 0x10000 + 32775},
        {0x18000, CAppHelp::kHelpContext, Kind::Topic, 0x18000},
        {0x1FFFF, CAppHelp::kHelpContext, Kind::Topic, 0x1FFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const CAppHelp::Request request = CAppHelp::FilterRequest(c.data, c.command);
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.topic, c.topic);
    }
}

TEST(AppHelpTest, TheManualIsOfferedOnlyWithTheFileAndAViewer)
{
    TempDir folder;
    const std::string programFolder = folder.path().string() + "/";
    std::vector<std::vector<std::string>> started;
    // Records the program first and its arguments after it, one list per start.
    auto launcher = [&started](const std::string& program, const std::vector<std::string>& arguments) {
        started.push_back({program});
        started.back().insert(started.back().end(), arguments.begin(), arguments.end());
        return true;
    };
    int lookups = 0;
    auto viewer = [&lookups](const std::string&) {
        ++lookups;
        return std::string("/usr/bin/viewer");
    };

    CAppHelp help;
    help.SetUp(programFolder, viewer, launcher);
    EXPECT_FALSE(help.HasManualCommand()) << "no manual";
    // Without a manual the viewer is not even searched for.
    EXPECT_EQ(lookups, 0);
    help.WinHelp(0x10000 + 32775, CAppHelp::kHelpContext);
    EXPECT_TRUE(started.empty()) << "without a manual help does nothing";

    // A PDF manual beside the program, in lower case, serves as well.
    std::ofstream(folder.file("kalvento3.pdf")) << "%PDF";
    help.SetUp(programFolder, [](const std::string&) { return std::string(); }, launcher);
    EXPECT_FALSE(help.HasManualCommand()) << "no viewer";
    help.SetUp(programFolder, viewer, launcher);
    ASSERT_TRUE(help.HasManualCommand());
    EXPECT_EQ(help.ManualPath(), folder.file("kalvento3.pdf").string());

    // Context 0 is filtered to Kind::Nothing, so the viewer is not started.
    help.WinHelp(0, CAppHelp::kHelpContext);
    EXPECT_TRUE(started.empty());
    help.WinHelp(0x10000 + 32775, CAppHelp::kHelpContext);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"/usr/bin/viewer", help.ManualPath()}))
        << "the manual is the viewer's only argument";

    std::ofstream(folder.file("KALVENTO3.CHM")) << "chm";
    help.SetUp(programFolder, viewer, launcher);
    EXPECT_EQ(help.ManualPath(), folder.file("KALVENTO3.CHM").string()) << "the named manual comes first";
}
