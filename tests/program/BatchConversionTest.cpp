/*
 * Runs the program's batch conversions as separate processes and judges them by exit code, by the
 * Japanese lines on standard error and by the files they leave. Each test starts from a fresh
 * folder of three generated drawings and a damaged one; a conversion then writes to another folder
 * or, with no destination given, beside its source. Results are read back with outside tools,
 * ImageMagick's identify and Python's olefile, so the program does not vouch for its own output.
 * The expected exit codes are 0 when nothing failed, 1 when at least one drawing failed and 2 for
 * a wrong command line.
 */
#include "ProgramRunner.h"
#include "ShellCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ProgramRunner;

namespace {

// A folder of generated drawings (plain and compressed, one extension in
// lower case) and a damaged one, converted by the program run without any
// display, as an unattended job would run it.
class BatchConversionTest : public ProgramRunTest {
protected:
    // A failed assertion here keeps the test body from running, so no test goes on without its
    // drawings.
    void SetUp() override
    {
        fs::create_directories(in());
        int status = -1;
        const std::string output = Shell::Output(std::string(KV_WRITE_PLANS_PATH) + " " +
                                                     Shell::Quote(in().string()) + " a.ZCG b.zch c.ZCG",
                                                 &status);
        ASSERT_EQ(status, 0) << output;
        // The name has a drawing's extension but the content is none, so the program takes the
        // file up and fails on reading it.
        std::ofstream(in() / "d.ZCG", std::ios::binary) << "not a drawing at all";
    }

    fs::path in() const { return m_home.file("in"); }

    // The prefix goes before the program's path, so another command can start the program, as
    // setpriv does below. Standard error goes to a file named after the conversion, which keeps
    // two different conversions in one test apart.
    RunResult convert(const std::string& conversion, const fs::path& source, const fs::path& destination,
                      const std::vector<std::string>& prefix = {})
    {
        const auto environment = userEnvironmentWithoutDisplay();
        std::vector<std::string> arguments = prefix;
        arguments.insert(arguments.end(), {KV_PROGRAM_PATH, "/" + conversion, "-Sd" + source.string(),
                                           "-Dd" + destination.string()});
        return RunProgram(arguments, EnvironmentWith(environment),
                          m_home.file("stderr-" + conversion + ".txt"));
    }

    // Gives the format and a 1 if the pixels differ at all: a picture with lines on it answers
    // "JPEG 1", an evenly white one "JPEG 0".
    static std::string identify(const fs::path& image)
    {
        return Shell::Output("identify -format '%m %[fx:standard_deviation>0]' " +
                             Shell::Quote(image.string()));
    }

    // The archive of the drawing, as an outside reader of compound files sees it.
    static std::string contentsDigest(const fs::path& drawing)
    {
        return Shell::Output("/usr/bin/python3 -c \"import hashlib,olefile,sys; "
                             "print(hashlib.sha256(olefile.OleFileIO(sys.argv[1]).openstream('Contents')"
                             ".read()).hexdigest())\" " +
                             Shell::Quote(drawing.string()));
    }
};

TEST_F(BatchConversionTest, ImagesOfEveryDrawingWithTheDamagedOneCountedAsFailed)
{
    const fs::path images = m_home.file("images");
    fs::create_directories(images);
    const RunResult result = convert("Image", in(), images);
    ASSERT_TRUE(result.exited) << result.errors;
    EXPECT_EQ(result.exitCode, 1) << result.errors;
    // Converted are a.ZCG, b.zch and c.ZCG, failed is d.ZCG; that one failure is enough for exit
    // code 1 although the other images are written.
    EXPECT_NE(result.errors.find("変換 3 件、失敗 1 件、対象外 0 件"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("画像一括変換中です。－ b.zch"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("d.ZCG を読み込めませんでした"), std::string::npos) << result.errors;
    // The fault is named in the interface's language, like the rest of the run's lines.
    EXPECT_NE(result.errors.find("(図面データ"), std::string::npos) << result.errors;
    EXPECT_EQ(result.errors.find("archive"), std::string::npos) << result.errors;
    for (const char* name : {"a.JPG", "b.JPG", "c.JPG"})
        EXPECT_EQ(identify(images / name), "JPEG 1") << name << " is a JPEG with a drawing on it";
    // A drawing that cannot be read must not leave an empty picture behind.
    EXPECT_FALSE(fs::exists(images / "d.JPG"));
}

TEST_F(BatchConversionTest, ZcgToZchAndBackKeepsThePlanBytes)
{
    const fs::path compressed = m_home.file("zch");
    const fs::path plain = m_home.file("zcg");
    fs::create_directories(compressed);
    fs::create_directories(plain);
    const RunResult toZch = convert("ZCHConv", in(), compressed);
    ASSERT_TRUE(toZch.exited) << toZch.errors;
    EXPECT_EQ(toZch.exitCode, 1) << "the damaged d.ZCG fails: " << toZch.errors;
    // Only a.ZCG and c.ZCG convert and d.ZCG fails; b.zch is compressed already and appears in
    // neither count.
    EXPECT_NE(toZch.errors.find("変換 2 件、失敗 1 件"), std::string::npos) << toZch.errors;
    EXPECT_TRUE(fs::is_regular_file(compressed / "a.ZCH"));
    EXPECT_TRUE(fs::is_regular_file(compressed / "c.ZCH"));
    EXPECT_EQ(Shell::Output("cd " + Shell::Quote(compressed.string()) + " && ls"), "a.ZCH\nc.ZCH\n");

    // The source is now the folder just written, which holds no damaged file, so this run ends
    // with 0.
    const RunResult toZcg = convert("ZCGConv", compressed, plain);
    ASSERT_TRUE(toZcg.exited) << toZcg.errors;
    EXPECT_EQ(toZcg.exitCode, 0) << toZcg.errors;
    EXPECT_NE(toZcg.errors.find("変換 2 件、失敗 0 件、対象外 0 件"), std::string::npos) << toZcg.errors;
    for (const char* name : {"a.ZCG", "c.ZCG"}) {
        const std::string original = contentsDigest(in() / name);
        // A SHA-256 digest is 64 hex digits, and print adds a newline: 65. If the Python call
        // failed, two empty answers would otherwise compare as equal.
        ASSERT_EQ(original.size(), 65u) << original;
        EXPECT_EQ(contentsDigest(plain / name), original) << name;
    }
}

TEST_F(BatchConversionTest, AReadOnlyDestinationKeepsEveryOldTarget)
{
    const fs::path locked = m_home.file("locked");
    fs::create_directories(locked);
    for (const char* name : {"a.ZCH", "c.ZCH"})
        std::ofstream(locked / name) << "old " << name;
    // The folder loses its write permission while the files in it keep theirs, so what is refused
    // is creating, renaming or removing entries in the folder.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    std::vector<std::string> prefix;
    if (::geteuid() == 0) {
        // Permissions do not hold back root: the program runs as nobody, in a
        // home it may write.
        prefix = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        fs::permissions(m_home.path(), fs::perms::all);
    }
    const RunResult result = convert("ZCHConv", in(), locked, prefix);
    // Write permission returns before the first assertion, so an early return cannot leave the
    // folder locked.
    fs::permissions(locked, fs::perms::owner_all);
    ASSERT_TRUE(result.exited) << result.errors;
    EXPECT_EQ(result.exitCode, 1) << result.errors;
    // Two drawings fail on the destination and d.ZCG on its content, which makes three.
    EXPECT_NE(result.errors.find("変換 0 件、失敗 3 件"), std::string::npos) << result.errors;
    EXPECT_EQ(ReadFile(locked / "a.ZCH"), "old a.ZCH");
    EXPECT_EQ(ReadFile(locked / "c.ZCH"), "old c.ZCH");
    // The -A option lists dot files too, so a hidden temporary file would show up here.
    EXPECT_EQ(Shell::Output("cd " + Shell::Quote(locked.string()) + " && ls -A"), "a.ZCH\nc.ZCH\n")
        << "nothing half-written is left behind";
}

TEST_F(BatchConversionTest, AConversionWithoutSourceIsAWrongCommandLine)
{
    auto environment = userEnvironment();
    environment["DISPLAY"] = std::nullopt;
    const RunResult result =
        RunProgram({KV_PROGRAM_PATH, "-ZCGConv"}, EnvironmentWith(environment), m_home.file("stderr.txt"));
    ASSERT_TRUE(result.exited);
    // The code is 2, not the 1 of a failed conversion, and the message has to name the switch that
    // is lacking.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.errors.find("-Sd"), std::string::npos) << result.errors;
}

} // namespace

TEST_F(BatchConversionTest, OneDrawingsImageGoesBesideItAndTheSummaryNamesThatFolder)
{
    // The source is a single file and no -Dd is given, so the image goes to the file's own folder.
    // The damaged d.ZCG in that folder is not touched, hence exit code 0.
    const RunResult result =
        RunProgram({KV_PROGRAM_PATH, "-Image", "-Sd" + (in() / "a.ZCG").string()},
                   EnvironmentWith(userEnvironmentWithoutDisplay()), m_home.file("stderr-one.txt"));
    ASSERT_TRUE(result.exited) << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(identify(in() / "a.JPG"), "JPEG 1");
    // The summary gives the source as the full file path and the destination as its folder with a
    // closing slash.
    const std::string summary =
        (in() / "a.ZCG").string() + " から " + in().string() + "/ への一括変換: 変換 1 件";
    EXPECT_NE(result.errors.find(summary), std::string::npos) << result.errors;
}
