/*
 * Runs whole batch conversions on real files in a temporary workbench and checks the written
 * files, the counts and the progress display. The fixture supplies a white canvas for images and
 * builds converters whose progress windows write into a shared log. Tests lay out source folders
 * with good, empty or damaged drawings, start one of the batch calls and then read the counts, the
 * log and the message boxes. The folder and text rules are checked separately, without a fixture.
 */
#include "CBatchConverter.h"
#include "CBatchProgress.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "ImageCanvasFactory.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"
#include "WhiteCanvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Records what the progress shows, and whether the application held it meanwhile.
struct ProgressLog {
    std::vector<std::string> texts;
    std::vector<int> positions;
    // Raised by the fixture's factory when a progress is created, not by the progress itself.
    int opened = 0;
    // Overwritten at each SetText, so it tells the state at the last text shown.
    bool heldByApplication = false;
};

// Keeps its records in a log outside itself, because the converter receives ownership of the
// progress and the test reads the results after the run.
class RecordingProgress : public CBatchProgress {
public:
    explicit RecordingProgress(ProgressLog& log) : m_log(log) {}
    void SetText(const std::string& text) override
    {
        m_log.texts.push_back(text);
        m_log.heldByApplication = GetPlotApp()->GetProgress() == this;
    }
    void SetPos(int percent) override { m_log.positions.push_back(percent); }

private:
    ProgressLog& m_log;
};

// Turns a local path into the drive form a Windows user would enter: /tmp/in becomes C:\tmp\in.
// The converter is expected to find the same folder through it.
std::string windowsForm(const fs::path& path)
{
    std::string text = "C:" + path.string();
    for (char& c : text)
        if (c == '/')
            c = '\\';
    return text;
}

class BatchConverterTest : public testing::Test {
protected:
    BatchConverterTest()
    {
        // The factory is global state, so the destructor has to take it back for later tests.
        SetImageCanvasFactory(
            [](int width, int height) { return std::make_unique<WhiteCanvas>(width, height); });
        fs::create_directories(in());
        fs::create_directories(out());
    }
    ~BatchConverterTest() override { SetImageCanvasFactory(nullptr); }

    fs::path in() const { return bench.File("in"); }
    fs::path out() const { return bench.File("out"); }

    // A drawing with one room on the first story, or none.
    void writeDrawing(const fs::path& path, bool withRoom = true)
    {
        std::unique_ptr<CPlotDoc> document = bench.NewDocument();
        if (withRoom)
            PlanGenerator(*document->GetPlan()).DrawRoom(1, "洋室", {0, 0}, {3640, 2730});
        // A failed ASSERT leaves just this helper; the calling test runs on with its drawing not
        // written.
        ASSERT_TRUE(document->DoSave(path.string(), true));
    }

    CBatchConverter converter()
    {
        // The first text reaches the log through the factory, ahead of the texts set later. The
        // lambda refers to the fixture, so a converter must not outlive the test.
        return CBatchConverter([this](const std::string& firstText) {
            ++log.opened;
            log.texts.push_back(firstText);
            return std::make_unique<RecordingProgress>(log);
        });
    }

    // A file that cannot be opened reads as an empty string, so a comparison for inequality alone
    // does not prove that the file exists.
    static std::string ReadBytes(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    PlanWorkbench bench;
    ProgressLog log;
};

TEST(BatchFolders, FollowTheDestinationRules)
{
    using C = CBatchConverter;
    EXPECT_EQ(C::FolderWithSeparator("C:\\plans\\"), "C:\\plans\\");
    EXPECT_EQ(C::FolderWithSeparator("C:\\plans"), "C:\\plans\\");
    // Doubled separators at the end shrink to one. Paths written with slashes keep the slash, as
    // the next two checks show.
    EXPECT_EQ(C::FolderWithSeparator("D:\\out\\\\"), "D:\\out\\");
    EXPECT_EQ(C::FolderWithSeparator("/home/u/out/"), "/home/u/out/");
    EXPECT_EQ(C::FolderWithSeparator("/home/u/out"), "/home/u/out/");

    EXPECT_EQ(C::SingleFileOutputFolder("C:\\plans\\a.ZCH", "D:\\out\\"), "D:\\out\\");
    EXPECT_EQ(C::SingleFileOutputFolder("C:\\plans\\a.ZCH", "D:\\no-such-folder"), "D:\\")
        << "the last component of a destination without a separator names a file";
    EXPECT_EQ(C::SingleFileOutputFolder("C:\\plans\\a.ZCH", ""), "C:\\plans\\");
    const fs::path existing = fs::temp_directory_path();
    EXPECT_EQ(C::SingleFileOutputFolder("/x/a.ZCH", existing.string()), existing.string() + "/")
        << "an existing folder stays the folder";

    // The file name is joined to the heading with a full-width dash and a space.
    EXPECT_EQ(C::FileText(C::kImageText, "a.ZCG"), "画像一括変換中です。－ a.ZCG");
    EXPECT_EQ(C::FileText(C::kDrawingText, "a.ZCG"), "データファイル一括変換中です。－ a.ZCG");
}

TEST_F(BatchConverterTest, ImagesOfEveryDrawingGoBesideThemWithTheProgressShown)
{
    writeDrawing(in() / "a.ZCG");
    // The lower-case extension checks that drawings are matched without regard to case.
    writeDrawing(in() / "b.zch");
    bench.App().GetEnvData().ImageExtension = "JPG";
    CBatchConverter batch = converter();
    // The source in the Windows form, with its trailing separator; no destination.
    batch.BatchConvertImages(windowsForm(in()) + "\\", "");

    EXPECT_TRUE(fs::is_regular_file(in() / "a.JPG"));
    EXPECT_TRUE(fs::is_regular_file(in() / "b.JPG"));
    EXPECT_EQ(batch.GetCounts().converted, 2);
    EXPECT_EQ(batch.GetCounts().failed, 0);
    EXPECT_EQ(log.opened, 1);
    // Three texts for two files: the heading from opening the progress, then one text per drawing
    // in name order.
    EXPECT_EQ(log.texts, (std::vector<std::string>{"画像一括変換中です。", "画像一括変換中です。－ a.ZCG",
                                                   "画像一括変換中です。－ b.zch"}));
    // One of two files done gives 50, two of two give 100.
    EXPECT_EQ(log.positions, (std::vector<int>{50, 100}));
    EXPECT_TRUE(log.heldByApplication);
    EXPECT_EQ(bench.App().GetProgress(), nullptr) << "the slot is emptied at the end";
}

TEST_F(BatchConverterTest, DrawingsChangeFormIntoTheDestinationReplacingOldTargets)
{
    writeDrawing(in() / "a.ZCG");
    writeDrawing(in() / "b.zch");
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the batch starts.
    std::ofstream(out() / "a.ZCH") << "an old target";
    CBatchConverter toZch = converter();
    toZch.BatchConvertToZch(windowsForm(in()), windowsForm(out()));
    EXPECT_EQ(toZch.GetCounts().converted, 1) << "only .ZCG files become .ZCH";
    EXPECT_EQ(log.texts.back(), "データファイル一括変換中です。－ a.ZCG");
    EXPECT_NE(ReadBytes(out() / "a.ZCH"), "an old target");
    // Opening the result proves it is a real drawing; the check above would also pass if the
    // target had vanished.
    ASSERT_NE(bench.OpenDocument(out() / "a.ZCH"), nullptr);

    CBatchConverter toZcg = converter();
    // With an empty destination the results go beside the source, here the out folder. It held
    // just a.ZCH before, so a.ZCG there must come from this run.
    toZcg.BatchConvertToZcg(out().string(), "");
    EXPECT_EQ(toZcg.GetCounts().converted, 1);
    ASSERT_NE(bench.OpenDocument(out() / "a.ZCG"), nullptr);
}

TEST_F(BatchConverterTest, CountsDamagedDrawingsAndFoldersAsFailedAndEmptyStoriesAsSkippedNamingEach)
{
    writeDrawing(in() / "a.ZCG");
    writeDrawing(in() / "b.ZCG", false);
    std::ofstream(in() / "c.ZCG") << "not a drawing";
    // A folder carrying a drawing's extension: it matches by name but cannot be opened as a file.
    fs::create_directories(in() / "d.ZCG");
    CBatchConverter batch = converter();
    batch.BatchConvertImages(in().string(), out().string());
    EXPECT_EQ(batch.GetCounts().converted, 1);
    EXPECT_EQ(batch.GetCounts().failed, 2) << "the damaged drawing and the folder";
    EXPECT_EQ(batch.GetCounts().skipped, 1) << "the empty story";
    // The texts are joined so that the checks do not depend on which box holds which message or in
    // what order they came.
    std::string told;
    for (const auto& box : bench.Messages().Boxes())
        told += box.text + "\n";
    EXPECT_NE(told.find((in() / "d.ZCG").string() + " は通常のファイルではないため開けません。"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("b.ZCG は図面が空のため、画像を作りません。"), std::string::npos) << told;
    EXPECT_FALSE(fs::exists(out() / "b.JPG"));
    EXPECT_FALSE(fs::exists(out() / "c.JPG"));
    // 33 is one converted file out of three. The empty and the damaged drawing belong to the total
    // without moving the bar, while the folder d.ZCG is not in it.
    EXPECT_EQ(log.positions, (std::vector<int>{33})) << "the bar counts converted files only";
    EXPECT_FALSE(bench.Messages().Boxes().empty()) << "the damaged drawing is reported";
}

TEST_F(BatchConverterTest, AFolderWithoutDrawingsDoesNothing)
{
    std::ofstream(in() / "notes.txt") << "no drawing";
    CBatchConverter batch = converter();
    batch.BatchConvertToZch(in().string(), out().string());
    batch.BatchConvertImages(in().string(), out().string());
    // The progress opens once there is something to convert, so neither of the two runs may create
    // one.
    EXPECT_EQ(log.opened, 0);
    EXPECT_EQ(batch.GetCounts().converted + batch.GetCounts().failed + batch.GetCounts().skipped, 0);
    EXPECT_TRUE(fs::is_empty(out()));
}

TEST_F(BatchConverterTest, ASingleDrawingGoesIntoAnExistingFolderNamedWithoutSeparator)
{
    writeDrawing(in() / "a.ZCH");
    bench.App().GetEnvData().ImageExtension = "BMP";
    CBatchConverter batch = converter();
    // The source names a file rather than a folder, which takes the single-drawing road: the count
    // still rises, but no progress is created.
    batch.BatchConvertImages((in() / "a.ZCH").string(), out().string());
    EXPECT_TRUE(fs::is_regular_file(out() / "a.BMP"));
    EXPECT_EQ(batch.GetCounts().converted, 1);
    EXPECT_EQ(log.opened, 0) << "one drawing shows no progress";
}

TEST_F(BatchConverterTest, AFailedSaveKeepsTheOldTargetAndCountsAsFailed)
{
    writeDrawing(in() / "a.ZCG");
    // A target the save cannot replace: a folder of that name with a file in it.
    fs::create_directories(out() / "a.ZCH");
    // The file inside keeps the folder from being removed or replaced by a plain rename, so the
    // save has to fail.
    std::ofstream(out() / "a.ZCH" / "kept") << "kept";
    CBatchConverter batch = converter();
    batch.BatchConvertToZch(in().string(), out().string());
    EXPECT_EQ(batch.GetCounts().converted, 0);
    EXPECT_EQ(batch.GetCounts().failed, 1);
    EXPECT_EQ(ReadBytes(out() / "a.ZCH" / "kept"), "kept");
    // A failed file does not move the bar, so no position is ever set.
    EXPECT_TRUE(log.positions.empty());
}

} // namespace
