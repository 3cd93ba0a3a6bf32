/*
 * Runs the built program as a separate process with "-Thumbnail", a size, a drawing and an output
 * path, and judges it by its exit code and the PNG it leaves. The drawing is generated and saved
 * in the test process, and ImageMagick's identify reads the picture back. Two further runs with
 * bad input must fail without leaving a file.
 */
#include "CPlan.h"
#include "CPlotDoc.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"
#include "ProgramRunner.h"
#include "ShellCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace ProgramRunner;

TEST_F(ProgramRunTest, TheThumbnailerDrawsTheGeneratedPlanIntoAPngWithoutADisplay)
{
    if (std::system("command -v identify >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick identify is not installed";
    const fs::path drawing = m_home.file("plan.ZCH");
    {
        // The scope ends the document and its workbench before the program starts, so the two
        // processes share only the saved file.
        PlanWorkbench workbench;
        std::unique_ptr<CPlotDoc> document = workbench.NewDocument();
        PlanGenerator(*document->GetPlan()).Generate(1);
        ASSERT_TRUE(document->OnSaveDocument(drawing.string()));
    }
    const fs::path png = m_home.file("plan.png");
    const auto environment = EnvironmentWith(userEnvironmentWithoutDisplay());
    const RunResult result =
        RunProgram({KV_PROGRAM_PATH, "-Thumbnail", "256", drawing.string(), png.string()}, environment,
                   m_home.file("stderr.txt"));
    // The exit code is looked at only once the program is known to have exited.
    ASSERT_TRUE(result.exited) << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_TRUE(fs::exists(png));
    // Kept with the screenshots, to be looked at.
    fs::create_directories(fs::path(KV_BUILD_DIR) / "screenshots");
    // A copy from an earlier run may still be there, and without this option copy_file would
    // throw.
    fs::copy_file(png, fs::path(KV_BUILD_DIR) / "screenshots" / "thumbnail-generated-plan.png",
                  fs::copy_options::overwrite_existing);
    std::istringstream size(Shell::Output("identify -format '%m %w %h' " + Shell::Quote(png.string())));
    std::string format;
    int width = 0, height = 0;
    size >> format >> width >> height;
    EXPECT_EQ(format, "PNG");
    EXPECT_EQ(std::max(width, height), 256) << "the longer side is the size asked for";
    // The argument must be the one given to Generate above. A plan twice as wide as it is high,
    // for example, should give about 256 by 128, a ratio of 0.5.
    const CVector2F plan = PlanGenerator::Extent(1);
    EXPECT_NEAR(static_cast<double>(height) / width, plan.y / plan.x, 0.15) << "the plan's proportions";
    // "%k" prints the number of distinct colours, which is 1 for a blank picture.
    EXPECT_NE(Shell::Output("identify -format '%k' " + Shell::Quote(png.string())), "1")
        << "something is drawn";

    // A file that is no drawing, and a size that is no size, write nothing.
    std::ofstream(m_home.file("broken.ZCH")) << "no drawing";
    // Each run has one thing wrong: the first a good size with a broken drawing, the second a good
    // drawing with size 0. Both name the same output, so one check after the loop covers them.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{KV_PROGRAM_PATH, "-Thumbnail", "256", m_home.file("broken.ZCH").string(),
                                   m_home.file("broken.png").string()},
          std::vector<std::string>{KV_PROGRAM_PATH, "-Thumbnail", "0", drawing.string(),
                                   m_home.file("broken.png").string()}}) {
        const RunResult failed = RunProgram(arguments, environment, m_home.file("stderr2.txt"));
        ASSERT_TRUE(failed.exited) << failed.errors;
        EXPECT_EQ(failed.exitCode, 1);
    }
    EXPECT_FALSE(fs::exists(m_home.file("broken.png")));
}
