/*
 * Follows a sketch picture through its life: it is loaded from a file, placed between two plan
 * corners, calibrated against three reference points, stored in a drawing and drawn. Pictures are
 * made in temporary folders and records in memory, so a test can compare pixels, corners and bytes
 * with values worked out by hand. Three frames meet here: picture rows counted from the top, pixel
 * corners counted from the bottom, and plan coordinates with y upwards. Calibration depends on
 * order, since the picture, its corners, the reference points and the pending flag must be in
 * place before it is applied.
 */
#include "CSketchBitmap.h"
#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CImageBitmap.h"
#include "CMemoryStream.h"
#include "CProgressSink.h"
#include "CRecordingDC.h"
#include "CViewTransform.h"
#include "DeviceConstants.h"
#include "ImageLimits.h"
#include "ImageTestSupport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sys/stat.h>
#include <tuple>

namespace {

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};

// A tolerance of 0.0 demands exact equality, which the tests use where corners are passed through
// or reordered without rounding.
void expectNear(const CVector2F& actual, const CVector2F& expected, double tolerance, const char* what = "")
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

std::string savePicture(const TempDir& dir, const std::string& name, const CImageBitmap& picture)
{
    const std::string path = dir.file(name);
    picture.SaveBmp(path, 0);
    return path;
}

std::string storedRecord(CSketchBitmap& sketch)
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::store);
    sketch.Serialize(archive);
    return stream.Bytes();
}

// The version has to be set before Serialize, because the sketch decides from it whether the
// archive holds a picture record at all.
void readRecord(CSketchBitmap& sketch, const std::string& bytes,
                int fileVersion = CArchive::kCurrentFileVersion)
{
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::load);
    archive.SetFileVersion(fileVersion);
    sketch.Serialize(archive);
}

// The black pixels of a picture as pixel corners counted from the bottom, the
// frame the placement maps.
std::vector<CVector2F> blackPixels(const CImageBitmap& picture)
{
    // Row y counted from the top becomes height − 1 − y, the lower edge of that pixel counted from
    // the bottom. In a picture 200 high, row 149 gives y = 50.
    std::vector<CVector2F> found;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (PixelAt(picture, x, y) == kBlack)
                found.emplace_back(x, picture.GetHeight() - 1 - y);
    return found;
}

// A picture record as a drawing holds it.
std::string recordBytes(const std::string& path, int32_t visible, const CVector2F& corner1,
                        const CVector2F& corner2)
{
    // The order of the writes is the format: name, path, visible flag, then x and y of the first
    // corner and of the second. No end tag follows. Callers that expect the same bytes back after
    // a save pass the upper left corner first, since that is the order the sketch keeps.
    CMemoryStream stream;
    CArchive archive(stream, CArchive::store);
    ArchiveWriteString(archive, "CSketchBitmap");
    ArchiveWriteString(archive, path);
    ArchiveWriteLong(archive, &visible);
    for (double value : {corner1.x, corner1.y, corner2.x, corner2.y})
        ArchiveWriteDouble(archive, &value);
    return stream.Bytes();
}

// Keeps each reported position, so a test can check how many reports came and what the last one
// was.
class ProgressRecorder : public CProgressSink {
public:
    void SetPos(int percent) override { positions.push_back(percent); }
    std::vector<int> positions;
};

} // namespace

TEST(CSketchBitmap, SetCornersOrdersThePointsAndTakesTheAspect)
{
    CSketchBitmap sketch;
    // The points come in as lower right and upper left. The sketch keeps the smaller x with the
    // larger y first, and the larger x with the smaller y second, whichever corner was given
    // first. The aspect is width over height, 100 / 50 = 2.
    sketch.SetCorners(CVector2F(100.0, 0.0), CVector2F(0.0, 50.0));
    CVector2F first, second;
    sketch.GetCorners(first, second);
    expectNear(first, CVector2F(0.0, 50.0), 0.0);
    expectNear(second, CVector2F(100.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(sketch.GetAspect(), 2.0);
}

TEST(CSketchBitmap, SetCornersRefusesARectangleWithoutWidthOrHeight)
{
    CSketchBitmap sketch;
    ASSERT_TRUE(sketch.SetCorners(CVector2F(0.0, 0.0), CVector2F(400.0, 200.0)));
    // The three pairs have no height, no width and neither. Any of them would leave the aspect
    // zero or undefined, so the call returns false and the earlier corners and aspect stay
    // untouched.
    for (const auto& [a, b] : {std::pair{CVector2F(100.0, 0.0), CVector2F(300.0, 0.0)},
                               std::pair{CVector2F(100.0, 0.0), CVector2F(100.0, 50.0)},
                               std::pair{CVector2F(7.0, 7.0), CVector2F(7.0, 7.0)}}) {
        EXPECT_FALSE(sketch.SetCorners(a, b));
        CVector2F first, second;
        sketch.GetCorners(first, second);
        expectNear(first, CVector2F(0.0, 200.0), 0.0);
        expectNear(second, CVector2F(400.0, 0.0), 0.0);
        EXPECT_DOUBLE_EQ(sketch.GetAspect(), 2.0);
    }
}

TEST(CSketchBitmap, RotationBetweenTwoDirections)
{
    const CVector2F o(0.0, 0.0);
    EXPECT_DOUBLE_EQ(CSketchBitmap::RotationBetween(o, CVector2F(5.0, 0.0), o, CVector2F(0.0, 3.0)),
                     std::numbers::pi / 2);
    // The result is the second direction's angle minus the first's, with angles counted from 0 to
    // 2π, and it is not brought back into that range. Straight down is 3π/2 and left is π, so the
    // turn is −π/2.
    EXPECT_DOUBLE_EQ(CSketchBitmap::RotationBetween(o, CVector2F(0.0, -1.0), o, CVector2F(-2.0, 0.0)),
                     std::numbers::pi - 3 * std::numbers::pi / 2);
    // Directions without length have no angle; the result is then 0 rather than NaN.
    EXPECT_DOUBLE_EQ(CSketchBitmap::RotationBetween(o, o, o, o), 0.0);
}

TEST(CSketchBitmap, LoadingChoosesTheReaderByTheLastLetters)
{
    TempDir dir;
    const CImageBitmap picture = MakePicture(40, 20, [](int, int) { return Rgb{200, 10, 10}; });
    ASSERT_TRUE(picture.SaveJpeg(dir.file("PLAN.JPG"), 0, 90, 1));
    ASSERT_TRUE(picture.SaveJpeg(dir.file("plan.jpeg"), 0, 90, 1));
    // A BMP whose name has JpG in the middle: only the end of the name may choose the reader, so
    // this file must still load as a BMP.
    std::filesystem::copy_file(savePicture(dir, "plan.bmp", picture), dir.file("bitmap.JpG.bmp"));

    CSketchBitmap sketch;
    // The name ends in "peg", not "jpg", so a valid JPEG is handed to the wrong reader and
    // refused. PLAN.JPG below shows that the case of the letters does not matter.
    EXPECT_FALSE(sketch.LoadImage(dir.file("plan.jpeg"))); // goes to the BMP reader
    EXPECT_EQ(sketch.GetBitmap(), nullptr);
    ASSERT_TRUE(sketch.LoadImage(dir.file("PLAN.JPG")));
    EXPECT_EQ(sketch.GetPath(), dir.file("PLAN.JPG").string());
    EXPECT_EQ(sketch.GetWidth(), 40);
    EXPECT_EQ(sketch.GetHeight(), 20);
    EXPECT_DOUBLE_EQ(sketch.GetAspect(), 2.0);
    // The corners run from the lower left through the lower right and upper right to the upper
    // left, in pixels. Until a calibration warps the picture they are simply its own rectangle.
    const CSketchBitmap::Quad corners = {CVector2F(0, 0), CVector2F(40, 0), CVector2F(40, 20),
                                         CVector2F(0, 20)};
    for (int i = 0; i < 4; ++i)
        expectNear(sketch.GetPixelCorners()[i], corners[i], 0.0);
    ASSERT_TRUE(sketch.LoadImage(dir.file("bitmap.JpG.bmp")));
}

TEST(CSketchBitmap, AFailedReloadKeepsThePictureThatWasShown)
{
    TempDir dir;
    const std::string path =
        savePicture(dir, "plan.bmp", MakePicture(30, 10, [](int, int) { return kWhite; }));
    // Four bytes carry the BMP signature but no complete header, so the reader is chosen correctly
    // and then fails inside the file.
    WriteBytes(dir.file("broken.bmp"), {'B', 'M', 0, 0});
    CSketchBitmap sketch;
    ASSERT_TRUE(sketch.LoadImage(path));
    const CImageBitmap* shown = sketch.GetBitmap();
    for (const std::string& bad : {dir.file("missing.jpg").string(), dir.file("broken.bmp").string(),
                                   dir.file("broken.tif").string()}) {
        EXPECT_FALSE(bad.ends_with(".tif") ? sketch.LoadTif(bad) : sketch.LoadImage(bad)) << bad;
        // Comparing the pointer shows that the old bitmap object itself survives, not an equal
        // copy. A load must therefore finish decoding before it replaces the picture, path and
        // size.
        EXPECT_EQ(sketch.GetBitmap(), shown);
        EXPECT_EQ(sketch.GetPath(), path);
        EXPECT_EQ(sketch.GetWidth(), 30);
    }
    sketch.SetVisible(true);
    sketch.Clear();
    EXPECT_FALSE(sketch.IsVisible());
    EXPECT_EQ(sketch.GetBitmap(), nullptr);
    EXPECT_TRUE(sketch.GetPath().empty());
}

TEST(CSketchBitmap, ThePixelLimitFitsAScannedPlan)
{
    struct Case {
        uint64_t width, height;
        bool within;
    };
    // The area limit lies at 18,000,000 pixels: 6000 × 3000 passes and 6000 × 3001 = 18,006,000
    // does not. A side has its own limit, tested with a picture one pixel wide. In the last case
    // the product is 2 to the power 80, which wraps to 0 in 64 bits, so a check on the bare
    // product would let it through.
    for (const Case& c :
         {Case{4961, 3508, true} /* A3 at 300 dpi */, Case{6000, 3000, true}, Case{6000, 3001, false},
          Case{1, kMaxImageSide, true}, Case{1, kMaxImageSide + 1, false},
          Case{uint64_t(1) << 40, uint64_t(1) << 40, false}})
        EXPECT_EQ(WithinPicturePixelLimit(c.width, c.height), c.within) << c.width << " x " << c.height;
}

// A few bytes may claim a picture of hundreds of millions of pixels; such a
// file is refused from its header, before any pixel is decoded, and the
// picture shown stays.
TEST(CSketchBitmap, PicturesBeyondThePixelLimitAreRefusedFromTheirHeader)
{
    TempDir dir;
    const std::string shown =
        savePicture(dir, "plan.bmp", MakePicture(30, 10, [](int, int) { return kWhite; }));
    // Each format gets one claim far above the limit and one nearer to it. The two of 6000 × 3001
    // exceed it by a single row, which shows that the BMP and JPEG paths apply the same limit as
    // the function tested above.
    WriteBytes(dir.file("huge.bmp"), RunLengthBmpClaiming(18918, 18918));
    WriteBytes(dir.file("wide.bmp"), RunLengthBmpClaiming(6000, 3001));
    WriteBytes(dir.file("huge.jpg"), JpegClaiming(dir.path().string(), 18918, 18918));
    WriteBytes(dir.file("wide.jpg"), JpegClaiming(dir.path().string(), 6000, 3001));
    WriteBytes(dir.file("huge.tif"), FaxTiffClaiming(63429, 5600));
    WriteBytes(dir.file("tall.tif"), FaxTiffClaiming(1552, 47616));
    CSketchBitmap sketch;
    ASSERT_TRUE(sketch.LoadImage(shown));
    for (const char* name : {"huge.bmp", "wide.bmp", "huge.jpg", "wide.jpg", "huge.tif", "tall.tif"}) {
        const std::string path = dir.file(name);
        // LoadImage chooses only between the JPEG and BMP readers in these tests, so TIFF files go
        // to LoadTif by their ending.
        EXPECT_FALSE(path.ends_with(".tif") ? sketch.LoadTif(path) : sketch.LoadImage(path)) << name;
        EXPECT_EQ(sketch.GetPath(), shown) << name;
    }
    // Within the limit the same kind of file is read: the decoder fills what is missing.
    WriteBytes(dir.file("filled.jpg"), JpegClaiming(dir.path().string(), 64, 48));
    ASSERT_TRUE(sketch.LoadImage(dir.file("filled.jpg")));
    EXPECT_EQ(sketch.GetWidth(), 64);
    EXPECT_EQ(sketch.GetHeight(), 48);
}

TEST(CSketchBitmap, LoadsAOneBitTiffAsABlackAndWhitePicture)
{
    if (!HasTool("convert"))
        GTEST_SKIP() << "ImageMagick convert is not installed";
    TempDir dir;
    const std::string path = dir.file("scan.tif");
    // Nine pixels at one bit each need a second byte in every row. The check of pixel (8, 3) below
    // therefore reads beyond the first byte, where a wrong row length or bit order would show.
    ASSERT_TRUE(RunCommand("convert -size 9x4 xc:white -fill black -draw 'point 2,1' -type bilevel "
                           "-compress Group4 " +
                           Quoted(path)));
    CSketchBitmap sketch;
    ASSERT_TRUE(sketch.LoadTif(path));
    const CImageBitmap& picture = *sketch.GetBitmap();
    ASSERT_EQ(picture.GetWidth(), 9);
    ASSERT_EQ(picture.GetHeight(), 4);
    EXPECT_EQ(PixelAt(picture, 2, 1), kBlack);
    EXPECT_EQ(PixelAt(picture, 3, 1), kWhite);
    EXPECT_EQ(PixelAt(picture, 8, 3), kWhite);
    EXPECT_EQ(sketch.GetPath(), path);
    // Nothing is left beside the picture or in the working folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_FALSE(std::filesystem::exists("$$TIFBMP.BMP"));
}

TEST(CSketchBitmap, CalibrationNeedsItsPendingFlagAPictureAndThreePoints)
{
    TempDir dir;
    CSketchBitmap sketch;
    const std::vector<CVector2F> points = {CVector2F(100.0, 100.0), CVector2F(600.0, 100.0),
                                           CVector2F(100.0, 500.0)};
    // The first array holds the points picked on the picture, the second the places where they
    // belong. Passing the same points twice asks for no movement, so only the missing picture can
    // be the reason for the refusal.
    sketch.SetReferenceArrays(points, points);
    sketch.SetCalibrationPending(true);
    EXPECT_FALSE(sketch.ApplyCalibration(0xFFFFFF)); // no picture

    ASSERT_TRUE(
        sketch.LoadImage(savePicture(dir, "p.bmp", MakePicture(100, 80, [](int, int) { return kWhite; }))));
    sketch.SetCorners(CVector2F(0.0, 0.0), CVector2F(1000.0, 800.0));
    sketch.SetCalibrationPending(false);
    // The bitmap pointer is kept to prove that a refused calibration does not rebuild the picture,
    // not even with equal pixels.
    const CImageBitmap* before = sketch.GetBitmap();
    EXPECT_FALSE(sketch.ApplyCalibration(0xFFFFFF));
    EXPECT_EQ(sketch.GetBitmap(), before);

    sketch.SetCalibrationPending(true);
    // Three picked points face only two targets. The refusal leaves the pending flag set, so
    // calibration can be tried again once the points are complete, and the predicted area is 0
    // while there is nothing to compute it from.
    sketch.SetReferenceArrays(points, {points[0], points[1]});
    EXPECT_FALSE(sketch.ApplyCalibration(0xFFFFFF));
    EXPECT_EQ(sketch.GetBitmap(), before);
    EXPECT_TRUE(sketch.IsCalibrationPending());
    EXPECT_EQ(sketch.CalibratedArea(), 0.0);
}

TEST(CSketchBitmap, CalibratingOntoThePicturePointsLeavesThePictureWhereItWas)
{
    TempDir dir;
    // No two pixels share a colour: red grows by 2 per column up to 198 and green by 3 per row up
    // to 237, both within a byte. A shift or flip by a single pixel would change the rows compared
    // below.
    const CImageBitmap picture = MakePicture(100, 80, [](int x, int y) {
        return Rgb{uint8_t(2 * x), uint8_t(3 * y), 0};
    });
    CSketchBitmap sketch;
    ASSERT_TRUE(sketch.LoadImage(savePicture(dir, "p.bmp", picture)));
    sketch.SetCorners(CVector2F(0.0, 0.0), CVector2F(1000.0, 800.0));
    const std::vector<CVector2F> points = {CVector2F(100.0, 100.0), CVector2F(600.0, 100.0),
                                           CVector2F(100.0, 500.0)};
    sketch.SetReferenceArrays(points, points);
    sketch.SetCalibrationPending(true);
    // With unmoved points the predicted area is that of the placed rectangle, 1000 × 800.
    EXPECT_NEAR(sketch.CalibratedArea(), 1000.0 * 800.0, 1e-6);
    ASSERT_TRUE(sketch.ApplyCalibration(0xFFFFFF));
    EXPECT_FALSE(sketch.IsCalibrationPending());
    CVector2F first, second;
    sketch.GetCorners(first, second);
    expectNear(first, CVector2F(0.0, 800.0), 1e-6);
    expectNear(second, CVector2F(1000.0, 0.0), 1e-6);
    EXPECT_EQ(sketch.GetWidth(), 100);
    EXPECT_EQ(sketch.GetHeight(), 80);
    EXPECT_EQ(sketch.GetBitmap()->GetRows(), picture.GetRows());
    // A warp is kept even when it moves nothing, so its presence tells that a calibration was
    // applied, not that the picture changed.
    ASSERT_NE(sketch.GetWarp(), nullptr);
}

TEST(CSketchBitmap, CalibrationStraightensAShearedScan)
{
    TempDir dir;
    // 10 mm per pixel. The scan's vertical reference line leans by 10 %: the
    // point above the origin was picked 100 mm to its right.
    const CVector2F p0(500.0, 500.0), p1(1500.0, 500.0), p2(600.0, 1500.0);
    const CVector2F t0(500.0, 500.0), t1(1500.0, 500.0), t2(500.0, 1500.0);
    // Dots at the three picked points (pixel corners from the bottom: 50,50 150,50 60,150).
    const CImageBitmap picture = MakePicture(200, 200, [](int x, int y) {
        // The picture is made with rows from the top, while the dots are given from the bottom as
        // the placement counts them.
        const int fromBottom = 199 - y;
        const bool dot =
            (x == 50 && fromBottom == 50) || (x == 150 && fromBottom == 50) || (x == 60 && fromBottom == 150);
        return dot ? kBlack : kWhite;
    });
    CSketchBitmap sketch;
    ASSERT_TRUE(sketch.LoadImage(savePicture(dir, "sheared.bmp", picture)));
    sketch.SetCorners(CVector2F(0.0, 0.0), CVector2F(2000.0, 2000.0));
    sketch.SetReferenceArrays({p0, p1, p2}, {t0, t1, t2});
    sketch.SetCalibrationPending(true);
    // The prediction has to be taken before applying, because it works from the current corners
    // and the pending reference points. It is compared below with the area the calibrated picture
    // really covers.
    const double predicted = sketch.CalibratedArea();
    CVector2F first, second;
    sketch.GetCorners(first, second);
    expectNear(first, CVector2F(0.0, 2000.0), 0.0, "the prediction changes nothing");

    ProgressRecorder progress;
    ASSERT_TRUE(sketch.ApplyCalibration(0xFFFFFF, &progress));
    // The bitmap grows to the bounding box of its warped corners.
    EXPECT_EQ(sketch.GetWidth(), 220);
    EXPECT_EQ(sketch.GetHeight(), 200);
    // The 200 reports match the height of the new bitmap, not its width of 220. Row 199 of 200 is
    // 99.5 percent, cut to 99, so a progress display must not wait for 100.
    EXPECT_EQ(progress.positions.size(), 200u);
    EXPECT_EQ(progress.positions.back(), 99);
    sketch.GetCorners(first, second);
    EXPECT_NEAR((second.x - first.x) * (first.y - second.y), predicted, 1e-6);
    // The shear shifts the top edge by 0.1 × 2000 = 200 mm against the bottom edge, so the box
    // widens from 2000 to 2200 mm. Over 220 pixels that is still 10 mm each.
    EXPECT_NEAR(second.x - first.x, 2200.0, 1e-6); // each pixel keeps its 10 mm

    // Every dot now lies on its target, within a pixel: the reference lines meet
    // at right angles.
    const std::vector<CVector2F> dots = blackPixels(*sketch.GetBitmap());
    // Exactly three: the resampling may neither drop a one-pixel dot nor draw it twice.
    ASSERT_EQ(dots.size(), 3u);
    for (const CVector2F& target : {t0, t1, t2}) {
        // The tolerance is one pixel, 10 mm, in each direction, because a dot can only land on a
        // whole pixel of the new bitmap.
        const bool found = std::any_of(dots.begin(), dots.end(), [&](const CVector2F& dot) {
            const CVector2F onPlan = sketch.PixelToWorld(dot);
            return std::fabs(onPlan.x - target.x) <= 10.0 && std::fabs(onPlan.y - target.y) <= 10.0;
        });
        EXPECT_TRUE(found) << target.x << "," << target.y;
    }
    // The scan's corners within the grown bitmap: x' = x − 0.1 (y − 50), less
    // the smallest x' (−15).
    const CSketchBitmap::Quad expected = {CVector2F(20.0, 0.0), CVector2F(220.0, 0.0),
                                          CVector2F(200.0, 200.0), CVector2F(0.0, 200.0)};
    for (int i = 0; i < 4; ++i)
        expectNear(sketch.GetPixelCorners()[i], expected[i], 0.0);
}

TEST(CSketchBitmap, RecordRoundTripsAndCountsItsSize)
{
    TempDir dir;
    // The name is not plain ASCII, so the announced size has to count the bytes as written, not
    // the characters, and the path must survive the archive's text encoding.
    const std::string path =
        savePicture(dir, "間取り.bmp", MakePicture(20, 10, [](int, int) { return kWhite; }));
    CSketchBitmap sketch;
    ASSERT_TRUE(sketch.LoadImage(path));
    sketch.SetCorners(CVector2F(10.0, 20.0), CVector2F(410.0, 220.0));
    sketch.SetVisible(true);
    const std::string bytes = storedRecord(sketch);
    EXPECT_EQ(static_cast<int>(bytes.size()), sketch.GetArchiveSize());
    // A four-byte length, 13 with the low byte first, stands before the 13 letters. The explicit
    // 17 is needed because the string would otherwise end at the first zero byte.
    EXPECT_EQ(bytes.substr(0, 17), std::string("\x0D\0\0\0CSketchBitmap", 17));

    CSketchBitmap read;
    readRecord(read, bytes);
    EXPECT_EQ(read.GetPath(), path);
    EXPECT_TRUE(read.IsVisible());
    ASSERT_NE(read.GetBitmap(), nullptr);
    EXPECT_EQ(read.GetBitmap()->GetWidth(), 20);
    CVector2F first, second;
    read.GetCorners(first, second);
    // The corners went in as lower left and upper right and come back in the kept order, so the
    // record stores them already sorted.
    expectNear(first, CVector2F(10.0, 220.0), 0.0);
    expectNear(second, CVector2F(410.0, 20.0), 0.0);
    EXPECT_DOUBLE_EQ(read.GetAspect(), 2.0);
}

TEST(CSketchBitmap, APictureNotFoundKeepsItsRecord)
{
    TempDir dir;
    // The first path names no file; this one names a file that exists but cannot be decoded. Both
    // must end the same way, with no bitmap and an intact record.
    WriteBytes(dir.file("unreadable.bmp"), {'B', 'M', 1, 2, 3});
    for (const std::string& path : {dir.file("gone.jpg").string(), dir.file("unreadable.bmp").string()}) {
        const std::string record = recordBytes(path, 1, CVector2F(0.0, 200.0), CVector2F(300.0, 0.0));
        CSketchBitmap read;
        readRecord(read, record);
        EXPECT_EQ(read.GetBitmap(), nullptr) << path;
        EXPECT_EQ(read.GetPath(), path);
        EXPECT_TRUE(read.IsVisible());
        // The comparison is byte for byte. If a failed load cleared the path, the corners or the
        // visible flag, opening and saving a drawing on a machine without the picture would lose
        // the link for good.
        EXPECT_EQ(storedRecord(read), record) << "saving keeps the record of " << path;
    }
}

TEST(CSketchBitmap, AMovedPictureIsFoundInTheProgramFolder)
{
    TempDir dir;
    const std::string moved =
        savePicture(dir, "plan.bmp", MakePicture(8, 4, [](int, int) { return kWhite; }));
    // The folder is static and shared by all sketches. It is put back right after the read, before
    // any assertion that could leave the test early, so that later tests do not search here.
    CSketchBitmap::SetProgramFolder(dir.path().string());
    // The stored path uses backslashes, which are ordinary characters in a POSIX file name. The
    // search must split at them itself to get plan.bmp, the name it looks for in the program
    // folder.
    const std::string record =
        recordBytes("C:\\Users\\tanaka\\scans\\plan.bmp", 1, CVector2F(0.0, 400.0), CVector2F(800.0, 0.0));
    CSketchBitmap read;
    readRecord(read, record);
    CSketchBitmap::SetProgramFolder({});
    // The sketch takes over the path where the picture was found, so the next save writes the new
    // place. The corners still come from the record.
    EXPECT_EQ(read.GetPath(), moved);
    ASSERT_NE(read.GetBitmap(), nullptr);
    CVector2F first, second;
    read.GetCorners(first, second);
    expectNear(second, CVector2F(800.0, 0.0), 0.0);
}

TEST(CSketchBitmap, RecordTagAndFormatAreChecked)
{
    CMemoryStream stream;
    {
        CArchive archive(stream, CArchive::store);
        // Only the case of the last letter differs, so the tag comparison has to be exact.
        ArchiveWriteString(archive, "CSketchBitmaP");
    }
    CSketchBitmap sketch;
    try {
        readRecord(sketch, stream.Bytes());
        ADD_FAILURE() << "a wrong tag was accepted";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        EXPECT_EQ(e.m_strFileName, "CSketchBitmap");
    }
    // Drawings of format 350 and older have no picture record: nothing is read.
    CMemoryStream old(stream.Bytes());
    CArchive archive(old, CArchive::load);
    archive.SetFileVersion(350);
    sketch.Serialize(archive);
    EXPECT_EQ(old.Position(), 0u);
}

TEST(CSketchBitmap, DrawsTheVisiblePictureStretchedBetweenItsCorners)
{
    TempDir dir;
    CSketchBitmap sketch;
    ASSERT_TRUE(
        sketch.LoadImage(savePicture(dir, "p.bmp", MakePicture(50, 40, [](int, int) { return kWhite; }))));
    sketch.SetCorners(CVector2F(0.0, 0.0), CVector2F(1000.0, 800.0));
    CViewTransform view;
    // Device x is (x + 100) × 0.1 and device y is (900 − y) × 0.1, as y points up on the plan and
    // down on the device. The upper left corner (0, 800) lands on (10, 10) and the lower right
    // (1000, 0) on (110, 90).
    view.Scale = 0.1;
    view.Origin = CVector2F(-100.0, 900.0);

    struct Case {
        const char* what;
        bool visible;
        int printing, printOption;
        bool drawn;
    };
    // The print option matters only while printing: with both values 0 the picture is drawn, and
    // with printing on the same option suppresses it.
    const Case cases[] = {
        {"hidden", false, 0, 0, false},
        {"shown", true, 0, 0, true},
        {"printing without the picture", true, 1, 0, false},
        {"printing with the picture", true, 1, 1, true},
    };
    for (const Case& c : cases) {
        sketch.SetVisible(c.visible);
        view.Printing = c.printing;
        view.PrintOption = c.printOption;
        CRecordingDC dc;
        sketch.Draw(dc, view);
        const std::vector<CRecordedCall> calls = dc.CallsNamed("StretchDIBits");
        ASSERT_EQ(calls.size(), c.drawn ? 1u : 0u) << c.what;
        if (!c.drawn)
            continue;
        // Destination (10, 10)-(110, 90), the whole 50 × 40 source, source copy.
        EXPECT_EQ(calls[0].args, (std::vector<long long>{10, 10, 110, 90, 0, 0, 50, 40, SRCCOPY, 1}))
            << c.what;
        // The mode is read from the state recorded with the call, so it must have been set before
        // the stretch, not after it.
        EXPECT_EQ(calls[0].state.stretchMode, COLORONCOLOR) << c.what;
    }
    sketch.Clear();
    CRecordingDC dc;
    sketch.Draw(dc, view);
    EXPECT_EQ(dc.Count("StretchDIBits"), 0u);
}

// A picture the drawing names but that cannot be used says which file and
// why; the record stays as read.
TEST(CSketchBitmap, APictureThatCannotBeUsedSaysWhichFileAndWhy)
{
    TempDir dir;
    namespace fs = std::filesystem;
    WriteBytes(dir.file("text.jpg"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    // Opening a FIFO for reading blocks until someone writes to it, so the kind of file has to be
    // checked before the open; otherwise this test would hang.
    ASSERT_EQ(::mkfifo(dir.file("fifo.bmp").c_str(), 0600), 0);
    fs::create_directories(dir.file("folder.jpg"));
    // The link has a harmless name but leads to a device that never ends. The check must look at
    // the link's target, not at the link.
    fs::create_symlink("/dev/zero", dir.file("zero.bmp"));
    std::ofstream(dir.file("huge.tif"), std::ios::binary) << "II";
    // Growing the file to 300 × 1,048,576 = 314,572,800 bytes leaves a hole on file systems that
    // support it, so the test writes little to disk. The size alone must cause the refusal, with
    // the limit at 256 × 1,048,576 = 268,435,456 bytes.
    fs::resize_file(dir.file("huge.tif"), uint64_t(300) << 20);
    const std::string gone = dir.file("gone.jpg").string();
    struct Case {
        std::string path;
        std::string problem;
    };
    // The messages are compared in full, since they are what a user sees: the path first, then the
    // reason, with the byte counts grouped by thousands.
    const Case cases[] = {
        {gone, gone + " が見つかりません。"},
        {dir.file("fifo.bmp").string(),
         dir.file("fifo.bmp").string() + " は通常のファイルではないため開けません。"},
        {dir.file("folder.jpg").string(),
         dir.file("folder.jpg").string() + " は通常のファイルではないため開けません。"},
        {dir.file("zero.bmp").string(),
         dir.file("zero.bmp").string() + " は通常のファイルではないため開けません。"},
        {dir.file("huge.tif").string(),
         dir.file("huge.tif").string() +
             " は大きすぎるため開けません（314,572,800 バイト。読み込めるのは 268,435,456 バイトまで）。"},
        {dir.file("text.jpg").string(),
         dir.file("text.jpg").string() +
             " は画像として読み込めません（壊れているか、対応していない形式です）。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CSketchBitmap read;
        readRecord(read, recordBytes(c.path, 1, CVector2F(0.0, 200.0), CVector2F(300.0, 0.0)));
        EXPECT_EQ(read.GetBitmap(), nullptr);
        EXPECT_EQ(read.GetLoadProblem(), c.problem);
        EXPECT_EQ(read.GetPath(), c.path);
    }
    CSketchBitmap none;
    readRecord(none, recordBytes("", 0, CVector2F(0.0, 0.0), CVector2F(0.0, 0.0)));
    EXPECT_EQ(none.GetLoadProblem(), "");
}
