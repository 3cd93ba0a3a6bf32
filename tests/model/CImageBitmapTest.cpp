/*
 * Checks how a picture is written to BMP and JPEG files, read back, shrunk by area averaging, and
 * refused when its file is damaged. Pictures come from a colour function of x and y, so expected
 * pixels can be computed instead of stored. Headers are read or patched as raw bytes at fixed
 * offsets, which keeps the reader and the writer from hiding each other's mistakes. Where
 * ImageMagick is installed it acts as an independent second reader or writer. The last test
 * follows the stamps released when pixels are replaced or destroyed, through a handler shared by
 * the whole process.
 */
#include "CImageBitmap.h"
#include "CDibView.h"
#include "FileSizeLimit.h"
#include "ImageTestSupport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

namespace {

// Red depends on x alone, green on y alone and blue on both, so a mirrored, transposed or
// channel-swapped picture does not compare equal. Pixel (1, 2) is (40, 120, 9). Up to 7 × 5 pixels
// nothing overflows a byte: the largest values are 240, 240 and 31. Larger pictures wrap around,
// which is harmless where only the file size matters.
Rgb pattern(int x, int y)
{
    return {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(60 * y), static_cast<uint8_t>(x * y + 7)};
}

void expectSamePixels(const CImageBitmap& a, const CImageBitmap& b)
{
    // A failed size check leaves this helper at once, so the loops never read outside the smaller
    // picture. The calling test carries on.
    ASSERT_EQ(a.GetWidth(), b.GetWidth());
    ASSERT_EQ(a.GetHeight(), b.GetHeight());
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            EXPECT_EQ(PixelAt(a, x, y), PixelAt(b, x, y)) << x << "," << y;
}

// A valid 24-bit BMP of 4 × 3 pixels written by the program.
std::vector<uint8_t> validBmp(const TempDir& dir)
{
    // Rows of 4 pixels take 12 bytes with no fill, so the file is 54 + 36 = 90 bytes. The offsets
    // and lengths used by the tests that alter these bytes rest on that layout.
    const std::string path = dir.file("valid.bmp");
    MakePicture(4, 3, pattern).SaveBmp(path, 0);
    return FileBytes(path);
}

// Overwrites four bytes in place, lowest byte first, without growing the vector; offset + 4 must
// not exceed its size. 40000 is 0x9C40 and becomes 40 9C 00 00.
void putLe32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

TEST(CImageBitmap, BmpOfWidthOneHasFourByteRows)
{
    TempDir dir;
    const std::string path = dir.file("one.bmp");
    // Only blue changes with y, so the first row in the file shows which picture row was written
    // first: blue 32 means y = 2, the bottom one.
    ASSERT_TRUE(MakePicture(1, 3, [](int, int y) {
                    return Rgb{10, 20, static_cast<uint8_t>(30 + y)};
                }).SaveBmp(path, 3780));
    const std::vector<uint8_t> bytes = FileBytes(path);
    // One pixel is 3 bytes, padded to 4 because BMP rows are multiples of four bytes. Three rows
    // after the 54 header bytes give 66, the file size expected at offset 2.
    ASSERT_EQ(bytes.size(), 54u + 4 * 3);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    struct Field {
        size_t offset;
        int size;
        uint32_t value;
    };
    // Each entry is offset, field width in bytes and expected value. The single resolution
    // argument must appear twice, at 38 and 42, for the horizontal and the vertical direction.
    const Field fields[] = {
        {2, 4, 66},  {6, 4, 0},  {10, 4, 54}, {14, 4, 40},   {18, 4, 1},    {22, 4, 3}, {26, 2, 1},
        {28, 2, 24}, {30, 4, 0}, {34, 4, 12}, {38, 4, 3780}, {42, 4, 3780}, {46, 4, 0}, {50, 4, 0},
    };
    for (const Field& f : fields)
        EXPECT_EQ(f.size == 4 ? Le32At(bytes, f.offset) : Le16At(bytes, f.offset), f.value) << f.offset;
    // Bottom row first: blue, green, red and one fill byte.
    const std::vector<uint8_t> bottomRow(bytes.begin() + 54, bytes.begin() + 58);
    EXPECT_EQ(bottomRow, (std::vector<uint8_t>{32, 20, 10, 0}));
}

TEST(CImageBitmap, SavedBmpReadsBackAndOutsideReaderAgrees)
{
    TempDir dir;
    const std::string path = dir.file("picture.bmp");
    const CImageBitmap picture = MakePicture(5, 3, pattern);
    ASSERT_TRUE(picture.SaveBmp(path, 2835));

    CImageBitmap loaded;
    ASSERT_TRUE(loaded.LoadBmp(path));
    expectSamePixels(picture, loaded);

    // The skip comes after the program's own round trip, so that part is checked even on a machine
    // without the tool.
    if (!HasTool("identify"))
        GTEST_SKIP() << "ImageMagick identify is not installed";
    EXPECT_EQ(CommandOutput("identify -format '%w %h %z' " + Quoted(path)), "5 3 8");
    // Column 1, row 2 is the bottom row, and its pattern value is 40 × 1, 60 × 2 and 1 × 2 + 7. A
    // file written upside down would give green 0 here.
    EXPECT_EQ(CommandOutput("convert " + Quoted(path) + " -format '%[pixel:p{1,2}]' info:"),
              "srgb(40,120,9)");
}

TEST(CImageBitmap, ReduceAveragesByArea)
{
    // Halving a 2 × 2 block of 0, 0, 255, 255 in one channel: 127.5 + 0.5, truncated.
    const CImageBitmap block = MakePicture(2, 2, [](int, int y) { return Rgb{uint8_t(y ? 255 : 0), 0, 0}; });
    std::vector<uint8_t> one(CImageBitmap::Stride(1), 0);
    CImageBitmap::Reduce(one.data(), block.GetRows().data(), static_cast<int>(CImageBitmap::Stride(2)), 2, 2,
                         1, 1);
    // Bytes within a pixel run blue, green, red, so index 2 is the red channel that the block
    // varies.
    EXPECT_EQ(one[2], 128);

    // A target the size of the source reproduces every pixel.
    const CImageBitmap source = MakePicture(7, 5, pattern);
    std::vector<uint8_t> same(source.GetRows().size(), 0);
    CImageBitmap::Reduce(same.data(), source.GetRows().data(), static_cast<int>(CImageBitmap::Stride(7)), 7,
                         5, 7, 5);
    // Whole buffers are compared, fill bytes included: 7 pixels take 21 bytes of a 24-byte row,
    // and the last 3 must match too.
    EXPECT_EQ(same, source.GetRows());
}

TEST(CImageBitmap, SavingWithReduceWritesTheTargetSize)
{
    TempDir dir;
    CImageBitmap picture = MakePicture(4, 2, [](int x, int) {
        return Rgb{uint8_t(x < 2 ? 0 : 200), 50, 50};
    });
    picture.SetReduce(true);
    // Each target pixel covers a 2 × 2 block of the source. The colour edge lies between columns 1
    // and 2, exactly on a block border, so the averages stay at 0 and 200 and can be compared
    // exactly.
    picture.SetTargetSize(2, 1);
    const std::string bmp = dir.file("reduced.bmp");
    ASSERT_TRUE(picture.SaveBmp(bmp, 0));
    const std::vector<uint8_t> bytes = FileBytes(bmp);
    EXPECT_EQ(Le32At(bytes, 18), 2u);
    EXPECT_EQ(Le32At(bytes, 22), 1u);
    // One row of 2 pixels is 6 bytes, padded to 8.
    EXPECT_EQ(bytes.size(), 54u + 8);
    CImageBitmap loaded;
    ASSERT_TRUE(loaded.LoadBmp(bmp));
    EXPECT_EQ(PixelAt(loaded, 0, 0), (Rgb{0, 50, 50}));
    EXPECT_EQ(PixelAt(loaded, 1, 0), (Rgb{200, 50, 50}));

    const std::string jpeg = dir.file("reduced.jpg");
    ASSERT_TRUE(picture.SaveJpeg(jpeg, 0, 90, 1));
    if (!HasTool("identify"))
        GTEST_SKIP() << "ImageMagick identify is not installed";
    // JPEG is lossy, so only the dimensions are compared, not the pixels.
    EXPECT_EQ(CommandOutput("identify -format '%w %h' " + Quoted(jpeg)), "2 1");
}

TEST(CImageBitmap, ReadsBmpsOfEveryDepthFromAnOutsideWriter)
{
    if (!HasTool("convert"))
        GTEST_SKIP() << "ImageMagick convert is not installed";
    TempDir dir;
    const std::string source = dir.file("source.ppm");
    // Four colours exact in every depth below, and with the 8-bit case greys
    // enough beyond column 5 to need more than 16 palette entries.
    std::string greys;
    // Adds 18 shades, red 60 to 230 in steps of 10. With black, red, white and blue that makes 22
    // colours, too many for a 4-bit palette.
    for (int x = 6; x < 24; ++x)
        greys += " -fill 'rgb(" + std::to_string(10 * x) + ",1,1)' -draw 'point " + std::to_string(x) + ",0'";
    ASSERT_TRUE(RunCommand("convert -size 24x2 xc:black -fill '#ff0000' -draw 'point 1,0' -fill '#ffffff' "
                           "-draw 'point 5,1' -fill '#0000ff' -draw 'point 2,1'" +
                           greys + " " + Quoted(source)));
    struct Case {
        const char* name;
        const char* options;
        const char* format;
        int bitsPerPixel;
        // Set where the threshold turns red and blue into black, so that only the black and white
        // pixels are compared.
        bool blackAndWhiteOnly;
    };
    const Case cases[] = {
        {"1-bit", "-threshold 99% -type bilevel", "BMP3", 1, true},
        {"4-bit palette", "-crop 6x2+0+0 -type palette", "BMP3", 4, false},
        {"8-bit palette", "-type palette", "BMP3", 8, false},
        {"16-bit 5-6-5 with masks", "-define bmp:subtype=RGB565", "BMP", 16, false},
        {"24-bit", "-type truecolor", "BMP3", 24, false},
        {"32-bit with alpha and masks", "-alpha on", "BMP", 32, false},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file("out.bmp");
        ASSERT_TRUE(
            RunCommand("convert " + Quoted(source) + " " + c.options + " " + c.format + ":" + Quoted(path)))
            << c.name;
        // Makes sure that the tool really wrote the depth the case is about; otherwise a case
        // could pass while testing another format.
        ASSERT_EQ(Le16At(FileBytes(path), 28), c.bitsPerPixel) << c.name;
        CImageBitmap loaded;
        ASSERT_TRUE(loaded.LoadBmp(path)) << c.name;
        // The 4-bit case is cropped to 6 columns and the others keep 24. Six are enough for the
        // pixels read below.
        ASSERT_GE(loaded.GetWidth(), 6) << c.name;
        ASSERT_EQ(loaded.GetHeight(), 2) << c.name;
        EXPECT_EQ(PixelAt(loaded, 0, 0), (Rgb{0, 0, 0})) << c.name;
        EXPECT_EQ(PixelAt(loaded, 5, 1), (Rgb{255, 255, 255})) << c.name;
        if (c.blackAndWhiteOnly)
            continue;
        EXPECT_EQ(PixelAt(loaded, 1, 0), (Rgb{255, 0, 0})) << c.name;
        EXPECT_EQ(PixelAt(loaded, 2, 1), (Rgb{0, 0, 255})) << c.name;
    }
}

TEST(CImageBitmap, ReadsTopDownBmp)
{
    TempDir dir;
    std::vector<uint8_t> bytes = validBmp(dir);
    // Negative height: rows stored top row first.
    const size_t stride = CImageBitmap::Stride(4);
    std::vector<uint8_t> flipped(bytes.begin(), bytes.begin() + 54);
    // The saved file holds the bottom row first, so copying its rows 2, 1, 0 puts the top row
    // first. With 12-byte rows, row 2 starts at byte 78.
    for (int row = 2; row >= 0; --row)
        flipped.insert(flipped.end(), bytes.begin() + 54 + row * stride,
                       bytes.begin() + 54 + (row + 1) * stride);
    // Offset 22 is the height; -3 is stored as 0xFFFFFFFD. The reversed rows and the negative
    // height cancel out, so the picture must equal the original pattern.
    putLe32(flipped, 22, static_cast<uint32_t>(-3));
    CImageBitmap picture;
    ASSERT_TRUE(picture.LoadBmpFromMemory(flipped.data(), flipped.size()));
    expectSamePixels(picture, MakePicture(4, 3, pattern));
}

TEST(CImageBitmap, DamagedOrOversizedBmpIsRefusedAndThePictureKept)
{
    TempDir dir;
    const std::vector<uint8_t> valid = validBmp(dir);
    // Each change is applied to a fresh copy of the valid file, so the cases do not build on one
    // another.
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"pixels cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
        {"headers cut short", [](std::vector<uint8_t>& b) { b.resize(30); }},
        {"not BM", [](std::vector<uint8_t>& b) { b[1] = 'A'; }},
        {"width beyond every limit", [](std::vector<uint8_t>& b) { putLe32(b, 18, 0x7FFFFFFF); }},
        {"width × height beyond the cap",
         [](std::vector<uint8_t>& b) {
             // 40000 × 40000 is 1.6 billion pixels, or 4.8 billion bytes at 24 bits, although each
             // side alone still looks plausible.
             putLe32(b, 18, 40000);
             putLe32(b, 22, 40000);
         }},
        {"width × height wrapping 32 bits",
         [](std::vector<uint8_t>& b) {
             // 65536 × 65536 is 2 to the power 32, which becomes 0 in 32-bit arithmetic and would
             // look like an empty picture.
             putLe32(b, 18, 0x10000);
             putLe32(b, 22, 0x10000);
         }},
        {"smallest negative height", [](std::vector<uint8_t>& b) { putLe32(b, 22, 0x80000000u); }},
        {"zero width", [](std::vector<uint8_t>& b) { putLe32(b, 18, 0); }},
        {"zero height", [](std::vector<uint8_t>& b) { putLe32(b, 22, 0); }},
        {"unknown header size", [](std::vector<uint8_t>& b) { putLe32(b, 14, 12); }},
        {"header size past the end",
         [](std::vector<uint8_t>& b) {
             putLe32(b, 14, 124);
             // The file grows from 90 to 100 bytes, yet 14 + 124 = 138 still lies past its end.
             b.resize(100);
         }},
        {"7 bits per pixel", [](std::vector<uint8_t>& b) { b[28] = 7; }},
        {"run-length compression of 24 bits", [](std::vector<uint8_t>& b) { putLe32(b, 30, 1); }},
        {"pixel offset past the end", [](std::vector<uint8_t>& b) { putLe32(b, 10, 0x7FFFFFF0); }},
        {"pixel offset inside the header", [](std::vector<uint8_t>& b) { putLe32(b, 10, 20); }},
        {"8 bits without a colour table", [](std::vector<uint8_t>& b) { b[28] = 8; }},
    };
    const CImageBitmap original = MakePicture(2, 2, pattern);
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = valid;
        c.damage(bytes);
        const std::string path = dir.file("damaged.bmp");
        WriteBytes(path, bytes);
        // The picture is filled before loading, so a reader that clears or half overwrites it
        // before refusing the file is caught by the comparison.
        CImageBitmap picture = MakePicture(2, 2, pattern);
        EXPECT_FALSE(picture.LoadBmp(path)) << c.what;
        expectSamePixels(picture, original);
    }
    CImageBitmap picture;
    EXPECT_FALSE(picture.LoadBmp(dir.file("missing.bmp")));
    EXPECT_FALSE(picture.HasBitmap());
}

TEST(CImageBitmap, NothingToSaveIsAFailure)
{
    TempDir dir;
    CImageBitmap empty;
    EXPECT_FALSE(empty.SaveBmp(dir.file("a.bmp"), 0));
    EXPECT_FALSE(empty.SaveJpeg(dir.file("a.jpg"), 0, 75, 1));
    CImageBitmap reduced = MakePicture(2, 2, pattern);
    reduced.SetReduce(true);
    // One zero side is enough to leave nothing to write, and no empty file may stay behind.
    reduced.SetTargetSize(0, 5);
    EXPECT_FALSE(reduced.SaveBmp(dir.file("b.bmp"), 0));
    EXPECT_FALSE(std::filesystem::exists(dir.file("b.bmp")));
    EXPECT_FALSE(MakePicture(2, 2, pattern).SaveBmp(dir.file("no/such/folder/c.bmp"), 0));
}

TEST(CImageBitmap, AWriteThatFailsPartWayIsReportedAndRemoved)
{
    TempDir dir;
    const CImageBitmap picture = MakePicture(300, 200, pattern);
    const std::string bmp = dir.file("full.bmp");
    const std::string jpeg = dir.file("full.jpg");
    bool bmpSaved = true, jpegSaved = true;
    {
        // The uncompressed BMP needs 54 + 900 × 200 bytes, far over the limit, so writing starts
        // and then breaks off. Results are kept in variables and checked once the limit object is
        // gone.
        FileSizeLimit limit(1000);
        bmpSaved = picture.SaveBmp(bmp, 0);
        jpegSaved = picture.SaveJpeg(jpeg, 0, 100, 1);
    }
    EXPECT_FALSE(bmpSaved);
    EXPECT_FALSE(jpegSaved);
    EXPECT_FALSE(std::filesystem::exists(bmp));
    EXPECT_FALSE(std::filesystem::exists(jpeg));
}

namespace {

std::vector<uint64_t> releasedStamps;

} // namespace

// A device may keep a converted copy of a picture under the stamp of its
// pixels: new pixels release the stamp before them, so does a picture that
// goes, and a copy has a stamp of its own.
TEST(CImageBitmap, ReleasesTheStampOfPixelsThatChangeOrGo)
{
    // The list lives at namespace scope and would otherwise carry stamps over from an earlier run
    // of this test in the same process.
    releasedStamps.clear();
    SetDibStampReleaseHandler([](uint64_t stamp) { releasedStamps.push_back(stamp); });
    {
        CImageBitmap picture;
        ASSERT_TRUE(picture.Attach(1, 1, std::vector<uint8_t>(4, 0)));
        ASSERT_TRUE(picture.Attach(1, 1, std::vector<uint8_t>(4, 1)));
        EXPECT_EQ(releasedStamps.size(), 1u) << "the first pixels' stamp";
        // The copy gets a stamp of its own and the move hands it on. At the end of the block the
        // moved picture and the first one each release theirs, which with the earlier release
        // makes three.
        CImageBitmap copy(picture);
        const CImageBitmap moved(std::move(copy));
        EXPECT_EQ(releasedStamps.size(), 1u) << "a move keeps the stamp";
    }
    // Reset before the assertions: a failing ASSERT leaves the test, and the handler would go on
    // recording pictures of later tests.
    SetDibStampReleaseHandler(nullptr);
    ASSERT_EQ(releasedStamps.size(), 3u);
    // A set drops duplicates, so three entries prove that no stamp was released twice.
    EXPECT_EQ(std::set<uint64_t>(releasedStamps.begin(), releasedStamps.end()).size(), 3u);
}
