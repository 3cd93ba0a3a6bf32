/*
 * Covers loading, placing, showing and discarding the picture that lies under a drawing. A test
 * sets the path that the scripted file dialog will give, starts the load command and then clicks
 * two corners or leaves with Escape. Loading and placing are separate steps: once a file has been
 * read its image replaces the old one, even if the user never places it, whereas a failed read
 * leaves the old picture alone. The refusal tests cover wrong contents, too many pixels, files
 * over the byte limit and paths that aren't regular files.
 */
#include "ImageLimits.h"
#include "ImageTestSupport.h"
#include "LargestAllocation.h"
#include "OutsideInputs.h"
#include "SketchBench.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr const char* kTiffFailed = "ＴＩＦＦファイルの読み込みに失敗しました。";
constexpr const char* kBitmapFailed = "ビットマップファイルの読み込みに失敗しました。";

// The first click is at (0, 0) in both cases; this holds the second click and the corners expected
// from it.
struct PlacementCase {
    CVector2F second;
    CVector2F corner1;
    CVector2F corner2;
};

class PicturePlacement : public testing::TestWithParam<PlacementCase> {};

} // namespace

TEST_P(PicturePlacement, TakesThePicturesProportionsAndShowsItUnderTheGrid)
{
    SketchBench bench;
    // The picture is twice as wide as high, so a width of 1000 always comes with a height of 500,
    // however high or low the second click is.
    bench.LoadAndPlace(bench.MakePictureFile("plan.bmp", 400, 200), {0.0, 0.0}, GetParam().second);

    const auto [corner1, corner2] = bench.Corners();
    ExpectNear(corner1, GetParam().corner1);
    ExpectNear(corner2, GetParam().corner2);
    EXPECT_TRUE(bench.Picture().IsVisible());
    EXPECT_EQ(bench.view.transform.PictureShown, 1);
    EXPECT_EQ(bench.view.viewFlagToggles, 1);
    EXPECT_EQ(bench.view.transform.PictureInFront, 1) << "the grid is drawn in front of the new picture";
    EXPECT_GT(bench.view.overlays, 0) << "the rectangle followed the cursor";
    EXPECT_TRUE(bench.drawing.modified);
    EXPECT_TRUE(bench.Ended()) << "the tool ended";
    EXPECT_EQ(bench.Picture().GetPath(), bench.dialogs.chosenPath);
}

// The second click gives the width by its x and the direction by its signs. (1000, -50) opens to
// the right and down, (-1000, 10) to the left and up. The first corner is the upper left one in
// both, whichever corner was clicked first.
INSTANTIATE_TEST_SUITE_P(SecondClick, PicturePlacement,
                         testing::Values(PlacementCase{{1000.0, -50.0}, {0.0, 0.0}, {1000.0, -500.0}},
                                         PlacementCase{{-1000.0, 10.0}, {-1000.0, 500.0}, {0.0, 0.0}}));

TEST(PictureLoad, ACancelledDialogEndsTheToolAndChangesNothing)
{
    SketchBench bench;
    bench.Start(PictureCommand::Load);
    EXPECT_EQ(bench.dialogs.fileDialogs, 1);
    // No path was scripted, which counts as cancelling the dialog.
    EXPECT_TRUE(bench.Ended());
    EXPECT_EQ(bench.Picture().GetBitmap(), nullptr);
    EXPECT_FALSE(bench.drawing.modified);
}

TEST(PictureLoad, TheLastFourLettersChooseTheReaderAndAFailureKeepsThePicture)
{
    if (!HasTool("convert"))
        GTEST_SKIP() << "ImageMagick is not installed";
    SketchBench bench;
    bench.LoadAndPlace(bench.MakePictureFile("first.bmp", 40, 20), {0.0, 0.0}, {400.0, 10.0});
    const std::string tiff = bench.temp.file("scan.tif");
    ASSERT_TRUE(RunCommand("convert " + Quoted(bench.MakePictureFile("scan.bmp", 30, 30)) + " -monochrome " +
                           Quoted(tiff)));
    const std::string garbage = bench.temp.file("garbage");
    WriteBytes(garbage, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    struct Case {
        std::string name;
        std::string source;
        const char* failure; // null: read
    };
    // The name decides, not the content. ".TIF" and ".Tif" reach the TIFF reader, but the last
    // four letters of "c.tiff" are "tiff", so a valid TIFF goes to another reader and fails there.
    // Garbage named ".tif" fails with the TIFF message, the rest with the bitmap message.
    const Case cases[] = {{"a.TIF", tiff, nullptr},          {"b.Tif", tiff, nullptr},
                          {"c.tiff", tiff, kBitmapFailed},   {"d.tif", garbage, kTiffFailed},
                          {"e.jpg", garbage, kBitmapFailed}, {"f.bmp", garbage, kBitmapFailed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = bench.temp.file(c.name);
        std::filesystem::copy_file(c.source, path);
        // Taken anew in each round, because a file that was read becomes the current picture for
        // the next one.
        const std::string pathBefore = bench.Picture().GetPath();
        const auto cornersBefore = bench.Corners();
        bench.messages.Clear();
        bench.dialogs.chosenPath = path;
        bench.Start(PictureCommand::Load);
        if (c.failure) {
            // The JPEG reader shows its own message first.
            ASSERT_FALSE(bench.Messages().empty());
            EXPECT_EQ(bench.Messages().back(), c.failure);
            EXPECT_TRUE(bench.Ended());
            EXPECT_EQ(bench.Picture().GetPath(), pathBefore);
        } else {
            EXPECT_TRUE(bench.Messages().empty());
            EXPECT_EQ(bench.CurrentCommand(), PictureCommand::Load) << "waiting for the first corner";
            EXPECT_EQ(bench.Picture().GetWidth(), 30);
            bench.Key(Keys::Escape);
        }
        // Holds for both outcomes: a failure changes nothing, and a picture left with Escape
        // before its first corner takes over the old rectangle.
        EXPECT_EQ(bench.Corners(), cornersBefore);
        EXPECT_TRUE(bench.Picture().IsVisible());
    }
}

// A picture over the pixel limit is refused with its size and the limit, in
// whichever format; one at the limit or just under it is read.
TEST(PictureLoad, APictureOverThePixelLimitIsRefusedWithItsSizeAndTheLimit)
{
    SketchBench bench;
    const std::string folder = bench.temp.path().string();
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        const char* message; // null: read
    };
    // The limit is 18,000,000 pixels and is itself allowed: 6000 × 3000 is read, while 6000 × 3001
    // = 18,006,000 is refused and shown as 1800.6万. 4243 × 4243 is 18,003,049, just over, and is
    // shown with all its decimals as 1800.3049万.
    const Case cases[] = {
        {"under.bmp", RunLengthBmpClaiming(6000, 2999), nullptr},
        {"at.bmp", RunLengthBmpClaiming(6000, 3000), nullptr},
        {"over.bmp", RunLengthBmpClaiming(6000, 3001),
         "画像が大きすぎます（6000×3001、1800.6万画素。読み込めるのは1800万画素まで）。"},
        {"just-over.bmp", RunLengthBmpClaiming(18000001, 1),
         "画像が大きすぎます（18000001×1、1800.0001万画素。読み込めるのは1800万画素まで）。"},
        {"scan.jpg", JpegClaiming(folder, 5000, 4000),
         "画像が大きすぎます（5000×4000、2000万画素。読み込めるのは1800万画素まで）。"},
        {"at.jpg", JpegClaiming(folder, 4500, 4000), nullptr},
        {"scan.tif", FaxTiffClaiming(4243, 4243),
         "画像が大きすぎます（4243×4243、1800.3049万画素。読み込めるのは1800万画素まで）。"},
        // Wider than any side a picture may have: still told by its pixels.
        {"strip.tif", FaxTiffClaiming(20000000, 1),
         "画像が大きすぎます（20000000×1、2000万画素。読み込めるのは1800万画素まで）。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bench.dialogs.chosenPath = bench.temp.file(c.name);
        WriteBytes(bench.dialogs.chosenPath, c.bytes);
        bench.messages.Clear();
        bench.Start(PictureCommand::Load);
        if (c.message) {
            EXPECT_EQ(bench.Messages(), std::vector<std::string>{c.message});
            EXPECT_TRUE(bench.Ended());
            // The refused file's path must not become the picture's path.
            EXPECT_NE(bench.Picture().GetPath(), bench.dialogs.chosenPath);
        } else {
            EXPECT_TRUE(bench.Messages().empty());
            EXPECT_EQ(bench.Picture().GetPath(), bench.dialogs.chosenPath);
            // A picture that was read leaves the tool waiting for its first corner, so the tool is
            // ended before the next round.
            bench.Key(Keys::Escape);
        }
    }
    // A refusal nobody told (a drawing's own picture, say) is not taken for
    // the next file's.
    WithinPicturePixelLimit(6000, 3001);
    // This file isn't over any limit, so it must get the plain reading failure and no mention of
    // the 6000 × 3001 picture checked just before.
    bench.dialogs.chosenPath = bench.temp.file("garbage.bmp");
    WriteBytes(bench.dialogs.chosenPath, {'n', 'o'});
    bench.messages.Clear();
    bench.Start(PictureCommand::Load);
    EXPECT_EQ(bench.Messages(), std::vector<std::string>{kBitmapFailed});
}

TEST(PictureLoad, EscapeBeforeTheFirstClickKeepsTheNewImageInTheOldRectangle)
{
    SketchBench bench;
    bench.LoadAndPlace(bench.MakePictureFile("first.bmp", 400, 200), {0.0, 0.0}, {1000.0, 10.0});
    // Placing the first picture set the mark; it is cleared so that the check at the end speaks
    // for the second one alone.
    bench.drawing.modified = false;
    bench.dialogs.chosenPath = bench.MakePictureFile("second.bmp", 100, 100);
    bench.Start(PictureCommand::Load);
    bench.Key(Keys::Escape);

    EXPECT_TRUE(bench.Ended());
    EXPECT_EQ(bench.Picture().GetWidth(), 100);
    // The rectangle of the first picture, 1000 wide and 500 high, is kept, although the new image
    // is square.
    ExpectNear(bench.Corners().second, {1000.0, 0.0});
    EXPECT_TRUE(bench.Picture().IsVisible());
    EXPECT_TRUE(bench.drawing.modified) << "closing must not lose the new picture without a question";
}

TEST(PictureLoad, AFirstPictureLeftBeforeItsPlacementIsHiddenWithAnEmptyRectangle)
{
    SketchBench bench;
    bench.dialogs.chosenPath = bench.MakePictureFile("plan.bmp", 40, 20);
    bench.Start(PictureCommand::Load);
    // One corner only, so the tool is left between the two clicks. There was no earlier picture
    // whose rectangle could be kept.
    bench.Click(100.0, 100.0);
    bench.Key(Keys::Escape);

    EXPECT_NE(bench.Picture().GetBitmap(), nullptr);
    EXPECT_FALSE(bench.Picture().IsVisible());
    ExpectNear(bench.Corners().first, {0.0, 0.0});
    ExpectNear(bench.Corners().second, {0.0, 0.0});
    EXPECT_TRUE(bench.drawing.modified);
}

TEST(PictureLoad, ASecondClickWithoutWidthIsIgnoredAndStepBackStartsAgain)
{
    SketchBench bench;
    // Both clicks have x = 100. The height follows from the width, so a width of 0 gives no
    // rectangle, however far apart the clicks are in y.
    bench.LoadAndPlace(bench.MakePictureFile("plan.bmp", 40, 20), {100.0, 100.0}, {100.0, 500.0});
    EXPECT_EQ(bench.CurrentCommand(), PictureCommand::Load) << "no rectangle: still waiting";
    EXPECT_EQ(bench.document.Pane(1), "矩形の二つ目の頂点を指定してください。");
    EXPECT_FALSE(bench.Picture().IsVisible()) << "hidden from the first click on";

    bench.StepBackWithBackspace();
    EXPECT_EQ(bench.document.Pane(1), "矩形の一つ目の頂点を指定してください。");
    // After the step back this click is taken as the first corner again, so (100, 100) no longer
    // counts.
    bench.Click(0.0, 0.0);
    bench.Click(200.0, 30.0);
    EXPECT_TRUE(bench.Ended());
    // 200 wide at 40 × 20 pixels gives a height of 100, upwards because the second click lies
    // above the first: the corners run from (0, 100) to (200, 0).
    ExpectNear(bench.Corners().first, {0.0, 100.0});
    ExpectNear(bench.Corners().second, {200.0, 0.0});
}

TEST(PictureShow, TogglingTwiceLeavesThePictureAsItWasButMarksTheDrawing)
{
    SketchBench bench;
    bench.LoadAndPlace(bench.MakePictureFile("plan.bmp", 40, 20), {0.0, 0.0}, {400.0, 10.0});
    bench.drawing.modified = false;
    bench.Start(PictureCommand::Show);
    EXPECT_FALSE(bench.Picture().IsVisible());
    EXPECT_EQ(bench.view.transform.PictureShown, 0);
    bench.Start(PictureCommand::Show);
    EXPECT_TRUE(bench.Picture().IsVisible());
    EXPECT_EQ(bench.view.transform.PictureShown, 1);
    // The mark isn't taken back by the second toggle, even though the picture is shown as before.
    EXPECT_TRUE(bench.drawing.modified);
    EXPECT_TRUE(bench.Ended());
}

TEST(PictureDiscard, AsksFirstAndStaysCurrentWhateverTheAnswer)
{
    SketchBench bench;
    bench.LoadAndPlace(bench.MakePictureFile("plan.bmp", 40, 20), {0.0, 0.0}, {400.0, 10.0});
    bench.drawing.modified = false;

    bench.messages.ScriptAnswer(IDNO);
    bench.Start(PictureCommand::Discard);
    ASSERT_EQ(bench.messages.Boxes().size(), 1u);
    EXPECT_EQ(bench.messages.Boxes()[0].text, "下絵情報の破棄を行います。宜しいですか？");
    // MB_DEFBUTTON2 makes "No" the default, so pressing Enter without reading doesn't throw the
    // picture away.
    EXPECT_EQ(bench.messages.Boxes()[0].style, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_NE(bench.Picture().GetBitmap(), nullptr);
    EXPECT_FALSE(bench.drawing.modified);
    EXPECT_EQ(bench.CurrentCommand(), PictureCommand::Discard);

    bench.messages.ScriptAnswer(IDYES);
    // The command is started while it is still the current one, and it must ask again all the
    // same.
    bench.Start(PictureCommand::Discard);
    EXPECT_EQ(bench.Picture().GetBitmap(), nullptr);
    EXPECT_FALSE(bench.Picture().IsVisible());
    EXPECT_TRUE(bench.Picture().GetPath().empty());
    // The view's own flag has to follow the picture, or the view would go on treating it as shown.
    EXPECT_EQ(bench.view.transform.PictureShown, 0);
    EXPECT_TRUE(bench.drawing.modified);
    bench.Click(10.0, 10.0);
    EXPECT_EQ(bench.CurrentCommand(), PictureCommand::Discard) << "later events are ignored";

    bench.messages.Clear();
    bench.Start(PictureCommand::Discard);
    EXPECT_TRUE(bench.messages.Boxes().empty()) << "nothing to discard: no question";
}

// A picture named by a FIFO, a folder, an endless device or a 3 GiB file is
// refused before it is read, with a message naming it; each of the three
// readers is reached, and the picture shown before stays.
TEST(PictureLoad, FilesThatAreNoPictureOrTooLargeAreRefusedUnreadWithTheirName)
{
    SketchBench bench;
    bench.LoadAndPlace(bench.MakePictureFile("first.bmp", 40, 20), {0.0, 0.0}, {400.0, 10.0});
    // The three names lead to the three readers, so each must refuse such a path by itself. Each
    // name gets its own folder, which keeps the inputs of one round apart from those of the next.
    for (const char* name : {"scan.bmp", "photo.jpg", "fax.tif"}) {
        for (const OutsideInput& input : MakeOutsideInputs(bench.temp.file(name), name)) {
            SCOPED_TRACE(std::string(name) + " as " + input.kind);
            bench.messages.Clear();
            bench.dialogs.chosenPath = input.path.string();
            // Created right before the load, so it measures the command and not the preparation of
            // the inputs.
            LargestAllocation largest;
            bench.Start(PictureCommand::Load);
            // Exactly one message: the refusal names the file, and the general reading failure
            // must not follow it.
            ASSERT_EQ(bench.Messages().size(), 1u);
            const std::string expected =
                input.announcedSize
                    ? input.path.string() + " は大きすぎるため開けません（3,221,225,472 バイト。"
                                            "読み込めるのは 268,435,456 バイトまで）。"
                    : input.path.string() + " は通常のファイルではないため開けません。";
            EXPECT_EQ(bench.Messages().back(), expected);
            EXPECT_TRUE(bench.Ended());
            EXPECT_EQ(bench.Picture().GetWidth(), 40);
            if (LargestAllocation::Available()) {
                // The byte limit of 268,435,456 is 256 MiB, so a reader that set aside a buffer of
                // even that size before checking the file would go past these 16 MiB.
                EXPECT_LT(largest.Bytes(), size_t(16) << 20);
            }
        }
    }
}
