#include "LetterCase.h"
#include "ProgramRunner.h"
#include "ShellCommand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace ProgramRunner;

namespace {

// Every switch of the command line run as from a script over ssh: no display
// of any kind and no platform chosen for the program. What needs no window
// works; what needs one says so and ends with 1 instead of aborting in Qt.
class CommandLineSwitchesTest : public ProgramRunTest {
protected:
    void SetUp() override
    {
        fs::create_directories(in());
        fs::create_directories(out());
        int status = -1;
        const std::string made = Shell::Output(
            std::string(KV_WRITE_PLANS_PATH) + " " + Shell::Quote(in().string()) + " a.ZCG b.ZCH", &status);
        ASSERT_EQ(status, 0) << made;
    }

    fs::path in() const { return m_home.file("in"); }
    fs::path out() const { return m_home.file("out"); }
    fs::path missing() const { return m_home.file("missing"); }

    RunResult run(const std::vector<std::string>& switches, const std::string& name,
                  std::map<std::string, std::optional<std::string>> environment)
    {
        std::vector<std::string> arguments{KV_PROGRAM_PATH};
        arguments.insert(arguments.end(), switches.begin(), switches.end());
        return RunProgram(arguments, EnvironmentWith(environment), m_home.file(name + ".err"),
                          std::chrono::seconds(300), m_home.file(name + ".out"));
    }
};

TEST_F(CommandLineSwitchesTest, EachSwitchWithoutADisplayEndsWithItsStatus)
{
    const std::string drawing = (in() / "a.ZCG").string();
    const std::string noDisplay = "ディスプレイがありません";
    struct Case {
        std::vector<std::string> switches;
        int status;
        std::string output; // a part of standard output, or nothing to check
        std::string errors; // a part of standard error, or nothing to check
    };
    const Case cases[] = {
        {{"--help"}, 0, "使い方: kalvento3", ""},
        {{"-h"}, 0, "-ZCHConv -Sd<フォルダ>", ""},
        {{"-H"}, 0, "--version", ""},
        {{"/?"}, 0, "-Thumbnail", ""},
        {{"-RL", "--help"}, 0, "-RL", ""},
        {{"--version"}, 0, "Kalvento3 3.", ""},
        {{"-xyz"}, 2, "", "不明なスイッチです: -xyz"},
        {{"--verbose", "-RL"}, 2, "", "不明なスイッチです: --verbose"},
        {{}, 1, "", noDisplay},
        {{drawing}, 1, "", noDisplay},
        {{"-A"}, 1, "", noDisplay},
        {{"-RL"}, 1, "", noDisplay},
        {{"-NEW=" + drawing}, 1, "", noDisplay},
        {{"-dde"}, 1, "", noDisplay},
        {{"-INET=x"}, 1, "", noDisplay},
        {{"-An"}, 1, "", noDisplay},
        {{"-LOGOUT"}, 1, "", noDisplay},
        {{"-Sd" + in().string()}, 1, "", noDisplay},
        {{"-ZCHConv", "-Sd" + in().string()}, 0, "", "変換 1 件、失敗 0 件、対象外 0 件"},
        // The .ZCH made just before is converted back along with b.ZCH.
        {{"-ZCGConv", "-Sd" + in().string(), "-Dd" + out().string()}, 0, "", "変換 2 件、失敗 0 件"},
        {{"-Image", "-Sd" + in().string(), "-Dd" + out().string()}, 0, "", "変換 3 件、失敗 0 件"},
        {{"-Image", "-Sd" + drawing}, 0, "", "変換 1 件"},
        {{"-ZCHConv"}, 2, "", "-Sd"},
        {{"-ZCGConv", "-Dd" + out().string()}, 2, "", "-Sd"},
        {{"-Image"}, 2, "", "-Sd"},
        {{"-ZCHConv", "-Sd" + missing().string()}, 1, "", "が見つかりません"},
        {{"-ZCGConv", "-Sd" + missing().string()}, 1, "", "が見つかりません"},
        {{"-Image", "-Sd" + missing().string()}, 1, "", "が見つかりません"},
        {{"-Thumbnail", "64", drawing, m_home.file("a.png").string()}, 0, "", ""},
        {{"-thumbnail", "64", missing().string(), m_home.file("b.png").string()}, 1, "", ""},
        {{"-Thumbnail", "64"}, 2, "", "-Thumbnail に続く図面がありません。\n使い方: kalvento3 -Thumbnail"},
        {{"-Thumbnail", "64", drawing}, 2, "", "-Thumbnail に続くPNGファイルがありません"},
        {{"/THUMBNAIL", "64", drawing, m_home.file("c.png").string(), "-RL"},
         2,
         "",
         "ほかの引数を付けられません: -RL"},
        {{"-p", missing().string()}, 1, "", "を開けませんでした"},
        // After "-p" the drawing is expected, whatever it starts with.
        {{"-p", "/nonexistent.ZCG"}, 1, "", "ファイル /nonexistent.ZCG を開けませんでした"},
        {{"/P", "/RL"}, 1, "", "ファイル /RL を開けませんでした"},
        {{"-p"}, 2, "", "-p に続く図面がありません。\n使い方: kalvento3 -p <図面>"},
        {{"-pt", drawing}, 2, "", "-pt に続くプリンタ名がありません"},
        {{"/nonexistent.ZCG"}, 2, "", "/nonexistent.ZCG は既存の図面でも既知のスイッチでもありません"},
        {{"--", "-RL"}, 1, "", noDisplay},
        {{"-pt", drawing, "no such printer"}, 1, "", "印刷できるプリンタが見つかりません。"},
        {{"-Embedding"}, 1, "", "OLE"},
        {{"-Automation"}, 1, "", "OLE"},
        {{"-Unregister"}, 0, "", ""},
        {{"-Unregserver"}, 0, "", ""},
    };
    int number = 0;
    for (const Case& sample : cases) {
        std::string label;
        for (const std::string& part : sample.switches)
            label += part + " ";
        SCOPED_TRACE(label);
        const RunResult result =
            run(sample.switches, "case" + std::to_string(++number), userEnvironmentWithoutDisplay());
        ASSERT_TRUE(result.exited) << result.errors;
        EXPECT_EQ(result.exitCode, sample.status) << result.errors;
        EXPECT_NE(result.output.find(sample.output), std::string::npos) << result.output;
        EXPECT_NE(result.errors.find(sample.errors), std::string::npos) << result.errors;
        EXPECT_EQ(result.errors.find("AddressSanitizer"), std::string::npos) << result.errors;
    }
    EXPECT_TRUE(fs::is_regular_file(in() / "a.ZCH"));
    EXPECT_TRUE(fs::is_regular_file(out() / "a.ZCG"));
    EXPECT_TRUE(fs::is_regular_file(out() / "b.ZCG"));
    EXPECT_TRUE(fs::is_regular_file(out() / "a.JPG"));
    EXPECT_TRUE(fs::is_regular_file(in() / "a.JPG"));
    EXPECT_TRUE(fs::is_regular_file(m_home.file("a.png")));
}

// Every switch the program knows, after "-", "/" or "--" and in lower, upper
// or mixed case, reaches its own answer: never the refusal of an unknown one.
TEST_F(CommandLineSwitchesTest, EverySpellingOfEverySwitchIsTaken)
{
    const std::string noDisplay = "ディスプレイがありません";
    const std::string needsSource = "-Sd<フォルダ> が必要です";
    struct Case {
        std::string name;
        int status;
        std::string output; // a part of standard output, or nothing to check
        std::string errors; // a part of standard error, or nothing to check
    };
    const Case cases[] = {
        {"help", 0, "使い方: kalvento3", ""},
        {"h", 0, "使い方: kalvento3", ""},
        {"?", 0, "使い方: kalvento3", ""},
        {"version", 0, "Kalvento3 3.", ""},
        {"Thumbnail", 2, "", "に続く大きさがありません"},
        {"pt", 2, "", "に続く図面がありません"},
        {"p", 2, "", "に続く図面がありません"},
        {"Unregister", 0, "", ""},
        {"Unregserver", 0, "", ""},
        {"dde", 1, "", noDisplay},
        {"Embedding", 1, "", "OLE"},
        {"Automation", 1, "", "OLE"},
        {"INET=", 1, "", noDisplay},
        {"A", 1, "", noDisplay},
        {"Image", 2, "", needsSource},
        {"Sd", 1, "", noDisplay},
        {"Dd", 1, "", noDisplay},
        {"An", 1, "", noDisplay},
        {"ZCHConv", 2, "", needsSource},
        {"ZCGConv", 2, "", needsSource},
        {"NEW=", 1, "", noDisplay},
        {"LOGOUT", 1, "", noDisplay},
        {"RL", 1, "", noDisplay},
    };
    // Each switch with each start, the letter case turning from row to row, so
    // that every start and every switch meets every case; the whole product
    // is parsed in the command line's own test.
    const char* const starts[] = {"-", "/", "--"};
    const LetterCase letterCases[] = {LetterCase::Lower, LetterCase::Upper, LetterCase::Mixed};
    int number = 0;
    for (size_t row = 0; row < std::size(cases); ++row) {
        const Case& sample = cases[row];
        for (size_t column = 0; column < std::size(starts); ++column) {
            const LetterCase letterCase = letterCases[(row + column) % std::size(letterCases)];
            const std::string spelling = starts[column] + InLetterCase(sample.name, letterCase);
            SCOPED_TRACE(spelling);
            const RunResult result =
                run({spelling}, "spelling" + std::to_string(++number), userEnvironmentWithoutDisplay());
            ASSERT_TRUE(result.exited) << result.errors;
            EXPECT_EQ(result.exitCode, sample.status) << result.errors;
            EXPECT_NE(result.output.find(sample.output), std::string::npos) << result.output;
            EXPECT_NE(result.errors.find(sample.errors), std::string::npos) << result.errors;
            EXPECT_EQ(result.errors.find("スイッチです"), std::string::npos) << result.errors;
            EXPECT_EQ(result.errors.find("既知のスイッチでも"), std::string::npos) << result.errors;
        }
    }
}

// A display that is named but cannot be reached, or a platform that cannot
// start, is no reason to abort: the windowed start says so and ends with 1.
TEST_F(CommandLineSwitchesTest, AnUnreachableDisplayIsReportedNotAborted)
{
    auto unreachable = userEnvironmentWithoutDisplay();
    unreachable["DISPLAY"] = ":97531";
    auto xcbChosen = userEnvironmentWithoutDisplay();
    xcbChosen["QT_QPA_PLATFORM"] = "xcb";
    int number = 0;
    for (const auto& environment : {unreachable, xcbChosen}) {
        const RunResult result = run({}, "display" + std::to_string(++number), environment);
        ASSERT_TRUE(result.exited) << result.errors;
        EXPECT_EQ(result.exitCode, 1) << result.errors;
        EXPECT_NE(result.errors.find("ディスプレイがありません"), std::string::npos) << result.errors;
    }
}

// The linked start without its link file shows its message while the splash
// is up; the splash closes itself after three seconds and must not take the
// box along. The box waits for a click that never comes, so the run is ended
// by the time limit, not by a crash.
TEST_F(CommandLineSwitchesTest, TheLinkedStartWithoutItsFileOutlivesTheSplash)
{
    auto environment = userEnvironment();
    environment["QT_QPA_PLATFORM"] = "offscreen";
    const RunResult result = RunProgram({KV_PROGRAM_PATH, "-RL"}, EnvironmentWith(environment),
                                        m_home.file("linked.err"), std::chrono::seconds(25));
    EXPECT_FALSE(result.exited) << "ended by itself: " << result.exitCode << "\n" << result.errors;
    EXPECT_EQ(result.errors.find("AddressSanitizer"), std::string::npos) << result.errors;
}

} // namespace
