/*
 * Exports plan images through the two export tools and through the direct SaveImage call, with
 * scripted dialogs and a canvas that records instead of drawing. The tools ask the dialogs for a
 * path and settings, the view's factory supplies the canvas, and its white rows are written to a
 * real file. Tests then look at the file, the canvas sizes, the clip rectangles and the messages.
 * Where the file format matters, the external identify program reads the result back, and those
 * tests are skipped if it is not installed.
 */
#include "CEnvData.h"
#include "CFilePlaneSaveProc.h"
#include "CHeadlessMessages.h"
#include "CImageBitmap.h"
#include "CMessageService.h"
#include "CRecordingDC.h"
#include "CRoomEx.h"
#include "EditBench.h"
#include "IImageCanvas.h"
#include "IToolDialogs.h"
#include "ImageSettings.h"
#include "OutputToolRegistry.h"
#include "ShellCommand.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kPlanExport = 32876;
constexpr int kAreaExport = 32877;

// A white canvas that records the drawing.
class RecordingCanvas : public IImageCanvas {
public:
    // The clip list belongs to the fixture, since the canvas may be gone by the time a test looks
    // at it.
    RecordingCanvas(int width, int height, std::vector<CRect>& clips)
        : m_width(width), m_height(height), m_clips(clips)
    {
    }
    CDC& GetDC() override { return m_dc; }
    void ClipTo(const CRect& rect) override { m_clips.push_back(rect); }
    std::vector<uint8_t> TakeRows() override
    {
        // White in every byte, with rows of the bitmap stride, so the image writer gets a buffer
        // of the size it expects without any real drawing.
        return std::vector<uint8_t>(CImageBitmap::Stride(m_width) * m_height, 0xFF);
    }

private:
    int m_width;
    int m_height;
    std::vector<CRect>& m_clips;
    CRecordingDC m_dc;
};

// The save dialog answers with a path; the settings page with OK or Cancel.
class ScriptedDialogs : public IToolDialogs {
public:
    int RunRoomNameDialog(int, int, int, std::string&) override { return 0; }
    // Logs the question before answering, so cancelled dialogs are counted too. An empty
    // chosenPath stands for Cancel and leaves the caller's path untouched.
    bool ChooseImageFile(const std::string& extension, const std::string& fileName, const std::string& folder,
                         std::string& path) override
    {
        asked.push_back(extension + " " + fileName + " " + folder);
        if (chosenPath.empty())
            return false;
        path = chosenPath;
        return true;
    }
    bool RunImageSetupPage(ImageSettings& settings) override
    {
        ++pages;
        // The change is made before the answer is given, so on Cancel the caller holds altered
        // settings that it must not use.
        if (pageChange)
            pageChange(settings);
        return pageAccepts;
    }

    std::vector<std::string> asked;
    std::string chosenPath;
    int pages = 0;
    bool pageAccepts = true;
    std::function<void(ImageSettings&)> pageChange;
};

bool hasIdentify()
{
    // The shell returns zero when it finds the program in the path; both output streams are
    // discarded.
    return std::system("command -v identify >/dev/null 2>&1") == 0;
}

std::string identify(const fs::path& path, const char* format)
{
    // The format stands in single quotes to keep the shell away from its percent signs and
    // brackets, so it must not contain a single quote itself.
    return Shell::Output(std::string("identify -format '") + format + "' " + Shell::Quote(path.string()));
}

class ImageExportTest : public ::testing::Test {
protected:
    ImageExportTest()
    {
        RegisterOutputTools();
        // Fixes each setting the size and format checks rest on, so they do not depend on
        // defaults. Tests change single values afterwards.
        CEnvData& env = bench.app.GetEnvData();
        env.ImageAntialias = 1;
        env.ImageDpi = 72;
        env.ImagePixels = 350;
        env.ImageExtension = "JPG";
        env.ImageFolder = bench.temp.path().string() + "/";
        env.ImageDrawRect = 0;
        env.ImageJpegQuality = 90;
        env.ImageCompassMark = 0;
        // Notes the size before building the canvas, so an empty list proves that an export
        // stopped before drawing.
        bench.view.canvasFactory = [this](int width, int height) {
            canvasSizes.push_back({width, height});
            return std::make_unique<RecordingCanvas>(width, height, clips);
        };
        bench.AddRoom("洋室", 0, 0, 3640, 2730);
        SetToolDialogs(&dialogs);
        CMessageService::Install(&messages);
    }
    // Dialogs and messages are registered globally by pointer and must be withdrawn while the
    // members still exist.
    ~ImageExportTest() override
    {
        CMessageService::Install(nullptr);
        SetToolDialogs(nullptr);
    }
    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : messages.Boxes())
            texts.push_back(box.text);
        return texts;
    }

    EditBench bench;
    ScriptedDialogs dialogs;
    CHeadlessMessages messages;
    std::vector<std::pair<int, int>> canvasSizes;
    std::vector<CRect> clips;
};

} // namespace

TEST_F(ImageExportTest, TheNameDecidesBetweenBmpAndJpeg)
{
    if (!hasIdentify())
        GTEST_SKIP() << "ImageMagick identify is not installed";
    const struct {
        const char* name;
        // The extension is matched without regard to case, and a name without one becomes a JPEG
        // under exactly that name, although nothing is appended.
        const char* format;
    } cases[] = {{"plan.Bmp", "BMP3"}, {"plan.jpeg", "JPEG"}, {"plan", "JPEG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = bench.temp.file(c.name);
        dialogs.chosenPath = path.string();
        bench.Start(kPlanExport);
        ASSERT_TRUE(fs::exists(path));
        // A margin of 910 in all on both axes makes the room 4550 by 3640, a ratio of 1.25, so 350
        // pixels across give 280 down. The 720-pixel canvas is 576 high for the same reason.
        EXPECT_EQ(identify(path, "%m %w %h"), std::string(c.format) + " 350 280")
            << "the room's box with half a grid step around";
    }
    EXPECT_EQ(canvasSizes.front(), (std::pair<int, int>{720, 576})) << "antialiased on a 720-pixel canvas";
    ASSERT_FALSE(dialogs.asked.empty());
    // The configured folder ends in a slash, but the dialog receives it without one.
    EXPECT_EQ(dialogs.asked.front(), "JPG plan " + bench.temp.path().string());
    EXPECT_EQ(dialogs.pages, 0) << "the whole-drawing export shows no settings page";
    EXPECT_EQ(messageTexts().back(), "ファイルを保存しました");
}

TEST_F(ImageExportTest, SaveImageWritesTheConfiguredFormatWithItsDensity)
{
    if (!hasIdentify())
        GTEST_SKIP() << "ImageMagick identify is not installed";
    CEnvData& env = bench.app.GetEnvData();
    env.ImagePixels = 700;
    env.ImageDpi = 150;
    env.ImageExtension = "BMP";
    CFilePlaneSaveProc proc;
    const fs::path base = bench.temp.file("linked");
    // The path is given without an extension; SaveImage adds a dot and the configured one, which
    // is where the file is looked for below.
    ASSERT_TRUE(proc.SaveImage(&bench.view, {0, 0}, {8000, 4000}, base.string()));
    const fs::path written = base.string() + ".BMP";
    EXPECT_EQ(identify(written, "%m %w %h"), "BMP3 700 350");
    EXPECT_EQ(canvasSizes.back(), (std::pair<int, int>{1400, 700}));
    // 150 dots per inch are about 5905.5 per metre; the header holds the slightly lower 5904,
    // which the file gives back as 59.04 per centimetre.
    EXPECT_EQ(proc.GetFinalHeader().pelsPerMetre, 5904);
    EXPECT_EQ(identify(written, "%[fx:round(resolution.x*100)/100] %U"), "59.04 PixelsPerCentimeter");
    EXPECT_TRUE(messages.Boxes().empty()) << "no message on the road without dialogs";

    env.ImageExtension = "JPG";
    env.ImageDpi = 72;
    ASSERT_TRUE(proc.SaveImage(&bench.view, {0, 0}, {8000, 4000}, base.string()));
    EXPECT_EQ(identify(base.string() + ".JPG", "%m %w %h %x %U"), "JPEG 700 350 72 PixelsPerInch");
}

TEST_F(ImageExportTest, RestoresTheDisplaySwitchesAndTheViewsColours)
{
    CPlan& plan = bench.plan;
    // The switches hold different values, so an export that set them all to one fixed state
    // afterwards would be noticed.
    plan.m_DispData.DisplayLowFloor = 0;
    plan.m_DispData.DisplayUpFloor = 1;
    plan.m_DispData.DisplayCompass = 1;
    bench.app.GetEnvData().ImageMonoColor = 1;
    bench.document.viewOption = 0;
    bench.view.transform.ColourSwitch = 0;
    const double scale = bench.view.transform.Scale;
    CFilePlaneSaveProc proc;
    ASSERT_TRUE(proc.SaveImage(&bench.view, {0, 0}, {8000, 4000}, bench.temp.file("mono").string()));
    EXPECT_EQ(plan.m_DispData.DisplayLowFloor, 0) << "the story below stays hidden";
    EXPECT_EQ(plan.m_DispData.DisplayUpFloor, 1);
    EXPECT_EQ(plan.m_DispData.DisplayCompass, 1);
    EXPECT_EQ(plan.m_bNoPicture, 0);
    EXPECT_EQ(plan.m_bNoGuides, 0);
    EXPECT_EQ(bench.view.transform.Scale, scale) << "the view's mapping is not touched";
    EXPECT_EQ(bench.view.transform.ColourSwitch, 0);
    // One bit per pixel shows that the monochrome setting really took effect, so the unchanged
    // colour switch above means more than an export that ignored it.
    EXPECT_EQ(proc.GetRenderHeader().bitCount, 1);
    // The drawing is clipped to the exported rectangle on the canvas.
    ASSERT_EQ(clips.size(), 1u);
    // The clip is measured in canvas pixels, not in the 350 pixels of the finished image.
    EXPECT_EQ(clips.front().Width(), 720);
}

TEST_F(ImageExportTest, AnAreaOfTwoClicksIsExportedWithTheSettingsPage)
{
    const fs::path path = bench.temp.file("area.bmp");
    dialogs.chosenPath = path.string();
    // The page changes the width for this export; the check on the environment below shows that
    // 350 stays configured.
    dialogs.pageChange = [](ImageSettings& settings) { settings.pixels = 200; };
    bench.Start(kAreaExport);
    bench.Click(0, 0);
    bench.Send(ToolEvent::MouseMove, 2000, 1000);
    EXPECT_TRUE(bench.manager.GetCurrentProc()->IsFeedbackShown());
    bench.Click(4000, 2000);
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(dialogs.pages, 1);
    EXPECT_EQ(bench.app.GetEnvData().ImagePixels, 350) << "the page's values serve this export only";
    // An antialiased image this small is still drawn 720 pixels wide, whether it ends up 200 or
    // 350 wide. The area of two to one then gives 360.
    EXPECT_EQ(canvasSizes.back(), (std::pair<int, int>{720, 360}));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"ファイルを保存しました"});
    EXPECT_NE(bench.manager.GetCurrentProc()->GetCommandId(), kAreaExport) << "the tool ended";
}

TEST_F(ImageExportTest, AnAreaWithoutWidthFailsWithTheWriteMessage)
{
    dialogs.chosenPath = bench.temp.file("line.jpg").string();
    bench.Start(kAreaExport);
    bench.Click(1000, 0);
    bench.Click(1000, 3000);
    EXPECT_FALSE(fs::exists(dialogs.chosenPath));
    // The layout refuses a zero width, so no canvas is ever requested and the failure is reported
    // as a failed write.
    EXPECT_TRUE(canvasSizes.empty());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"ファイルの書き込みに失敗しました"});
}

// A size whose canvas would pass the cap is refused before anything is
// drawn, saying the size and the largest the area can be written at.
TEST_F(ImageExportTest, ASizeTooLargeForTheAreaIsRefusedWithTheLargestThatFits)
{
    dialogs.chosenPath = bench.temp.file("large.jpg").string();
    struct Case {
        int antialias;
        int pixels;
        const char* message;
    };
    // Both limits come from one canvas size: 6688 pixels a side for this square area. Antialiasing
    // doubles the canvas, so 3344 is the most there, and 5000 would need 10000.
    for (const Case& c :
         {Case{1, 5000,
               "保存サイズが大きすぎます（5000 pixel。この範囲をアンチエイリアス処理で保存できるのは 3344 "
               "pixel まで）。"},
          Case{0, 9000,
               "保存サイズが大きすぎます（9000 pixel。この範囲を保存できるのは 6688 pixel まで）。"}}) {
        SCOPED_TRACE(c.message);
        // Without this the second pass would also see the message of the first.
        messages.Clear();
        // Replaced in each pass because the lambda refers to the current case.
        dialogs.pageChange = [&c](ImageSettings& settings) {
            settings.pixels = c.pixels;
            settings.antialias = c.antialias;
        };
        bench.Start(kAreaExport);
        bench.Click(0, 0);
        bench.Click(8000, 8000);
        EXPECT_FALSE(fs::exists(dialogs.chosenPath));
        EXPECT_TRUE(canvasSizes.empty());
        EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
    }
}

TEST_F(ImageExportTest, CancelledDialogsAndAnEmptyStoryWriteNothingSilently)
{
    // No path has been scripted yet, so the dialog answers Cancel.
    bench.Start(kPlanExport); // the save dialog is cancelled
    dialogs.chosenPath = bench.temp.file("cancelled.jpg").string();
    // Now a path is available but the settings page refuses, which tests the second way out.
    dialogs.pageAccepts = false;
    bench.Start(kAreaExport);
    bench.Click(0, 0);
    bench.Click(3000, 3000);
    EXPECT_FALSE(fs::exists(dialogs.chosenPath));
    EXPECT_TRUE(messages.Boxes().empty());

    EditBench empty;
    // Drops the questions of the first half, so that the empty list below speaks for the bench
    // without rooms alone.
    dialogs.asked.clear();
    empty.Start(kAreaExport);
    empty.Start(kPlanExport);
    EXPECT_TRUE(dialogs.asked.empty()) << "an empty story has nothing to export";
    EXPECT_TRUE(messages.Boxes().empty());
}
