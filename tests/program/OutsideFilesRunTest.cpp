#include "OutsideInputs.h"
#include "ProgramRunner.h"
#include "ShellCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace ProgramRunner;

namespace {

std::string refusalOf(const OutsideInput& input)
{
    if (!input.announcedSize)
        return input.path.string() + " は通常のファイルではないため開けません。";
    return input.path.string() +
           " は大きすぎるため開けません（3,221,225,472 バイト。読み込めるのは 67,108,864 バイトまで）。";
}

class OutsideFilesRunTest : public ProgramRunTest {
protected:
    RunResult run(std::vector<std::string> arguments, const std::string& errorName)
    {
        arguments.insert(arguments.begin(), KV_PROGRAM_PATH);
        // A run that waited on the FIFO or read the device would outlast this
        // by far; every refusal takes a fraction of a second.
        return RunProgram(arguments, EnvironmentWith(userEnvironmentWithoutDisplay()),
                          m_home.file(errorName + ".txt"), std::chrono::seconds(60));
    }
};

} // namespace

// The thumbnailer (what the desktop runs for any file with the extension)
// ends at once on a FIFO, a folder, an endless device or a 3 GiB file, naming
// it, and writes nothing. A batch conversion names each of them with its
// reason and counts it as failed; a source that is there but is neither a
// folder nor a drawing is named as such.
TEST_F(OutsideFilesRunTest, CommandLineDrawingsThatAreNoRegularFileOrTooLargeAreRefusedAtOnce)
{
    const fs::path out = m_home.file("out");
    const fs::path batch = m_home.file("batch");
    fs::create_directories(out);
    fs::create_directories(batch);
    for (const OutsideInput& input : MakeOutsideInputs(m_home.file("inputs"), "plan.ZCG")) {
        SCOPED_TRACE(input.kind);
        const RunResult thumbnail =
            run({"-Thumbnail", "256", input.path.string(), (out / "plan.png").string()}, "thumbnail");
        ASSERT_TRUE(thumbnail.exited) << thumbnail.errors;
        EXPECT_EQ(thumbnail.exitCode, 1) << thumbnail.errors;
        EXPECT_NE(thumbnail.errors.find(refusalOf(input)), std::string::npos) << thumbnail.errors;
        fs::rename(input.path, batch / (input.path.parent_path().filename().string() + ".ZCG"));
    }
    const RunResult converted = run({"/ZCHConv", "-Sd" + batch.string(), "-Dd" + out.string()}, "batch");
    ASSERT_TRUE(converted.exited) << converted.errors;
    EXPECT_EQ(converted.exitCode, 1) << converted.errors;
    EXPECT_NE(converted.errors.find("変換 0 件、失敗 4 件、対象外 0 件"), std::string::npos)
        << converted.errors;
    EXPECT_NE(converted.errors.find((batch / "sparse.ZCG").string() + " は大きすぎるため開けません"),
              std::string::npos)
        << converted.errors;
    for (const char* name : {"fifo.ZCG", "folder.ZCG", "zero.ZCG"})
        EXPECT_NE(
            converted.errors.find((batch / name).string() + " は通常のファイルではないため開けません。"),
            std::string::npos)
            << converted.errors;
    EXPECT_TRUE(fs::is_empty(out)) << Shell::Output("ls " + Shell::Quote(out.string()));

    for (const char* name : {"fifo.ZCG", "zero.ZCG"}) {
        const fs::path source = batch / name;
        const RunResult image = run({"-Image", "-Sd" + source.string(), "-Dd" + out.string()}, "image");
        ASSERT_TRUE(image.exited) << image.errors;
        EXPECT_EQ(image.exitCode, 1) << image.errors;
        EXPECT_NE(image.errors.find("変換元 " + source.string() +
                                    " はフォルダでも通常の図面ファイルでもありません。"),
                  std::string::npos)
            << image.errors;
    }
    const RunResult fileSource =
        run({"-ZCGConv", "-Sd" + (batch / "sparse.ZCG").string(), "-Dd" + out.string()}, "file-source");
    ASSERT_TRUE(fileSource.exited) << fileSource.errors;
    EXPECT_EQ(fileSource.exitCode, 1) << fileSource.errors;
    EXPECT_NE(fileSource.errors.find(" はフォルダではありません。"), std::string::npos) << fileSource.errors;
}

// A drawing whose OLE item count no bytes hold is damaged: the batch
// conversion counts it as failed and writes nothing for it. A damaged compound
// file is reported in the program's words alone: the compound-file library's
// own warnings stay off the terminal.
TEST_F(OutsideFilesRunTest, DamagedDrawingsFailTheConversionWithTheProgramsMessageAlone)
{
    const fs::path in = m_home.file("in");
    const fs::path out = m_home.file("out");
    fs::create_directories(in);
    fs::create_directories(out);
    int status = -1;
    const std::string made = Shell::Output(std::string(KV_WRITE_PLANS_PATH) + " " +
                                               Shell::Quote(in.string()) + " count.ZCG blocks.ZCG",
                                           &status);
    ASSERT_EQ(status, 0) << made;
    // The count of OLE items, the last four bytes of "Contents", becomes 2,147,483,647.
    ASSERT_EQ(Shell::Output("/usr/bin/python3 -c \"import olefile,sys; f=olefile.OleFileIO(sys.argv[1], "
                            "write_mode=True); c=f.openstream('Contents').read(); "
                            "f.write_stream('Contents', c[:-4]+bytes([255,255,255,127])); f.close()\" " +
                            Shell::Quote((in / "count.ZCG").string()) + " && echo done"),
              "done\n");
    // "Contents" claims 4,000 bytes: a small stream, whose blocks the file has not.
    ASSERT_EQ(
        Shell::Output("/usr/bin/python3 -c \"import struct,sys; b=bytearray(open(sys.argv[1],'rb').read()); "
                      "i=b.find('Contents'.encode('utf-16-le')); struct.pack_into('<I',b,i+0x78,4000); "
                      "open(sys.argv[1],'wb').write(b)\" " +
                      Shell::Quote((in / "blocks.ZCG").string()) + " && echo done"),
        "done\n");

    const RunResult result = run({"/ZCHConv", "-Sd" + in.string(), "-Dd" + out.string()}, "convert");
    ASSERT_TRUE(result.exited) << result.errors;
    EXPECT_EQ(result.exitCode, 1) << result.errors;
    EXPECT_NE(result.errors.find("変換 0 件、失敗 2 件"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("count.ZCG を読み込めませんでした"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("blocks.ZCG を読み込めませんでした"), std::string::npos) << result.errors;
    EXPECT_EQ(result.errors.find("WARNING"), std::string::npos) << result.errors;
    EXPECT_EQ(result.errors.find("CRITICAL"), std::string::npos) << result.errors;
    EXPECT_EQ(result.errors.find("**"), std::string::npos) << result.errors;
    EXPECT_TRUE(fs::is_empty(out)) << Shell::Output("ls " + Shell::Quote(out.string()));
}
