#include "CMonoRaster.h"
#include "CImageBitmap.h"
#include "ImageTestSupport.h"
#include "LargestAllocation.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <tiffio.h>

namespace {

// A TIFF written with libtiff, to control what outside tools will not: the
// photometric tag, strips, orientation and a damaged strip.
struct TiffSpec {
    uint32_t width = 8;
    uint32_t height = 4;
    uint16_t bitsPerSample = 1;
    int photometric = PHOTOMETRIC_MINISBLACK; // -1: no tag at all
    uint16_t compression = COMPRESSION_NONE;
    uint32_t rowsPerStrip = 0; // 0: one strip
    uint16_t orientation = ORIENTATION_TOPLEFT;
    int damagedStrip = -1; // written as bytes that do not decode
};

// rows: (width × bits + 7) / 8 bytes per row, first row first.
bool writeTiff(const std::string& path, const TiffSpec& spec, const std::vector<uint8_t>& rows)
{
    TIFF* file = TIFFOpen(path.c_str(), "w");
    if (!file)
        return false;
    const uint32_t rowsPerStrip = spec.rowsPerStrip ? spec.rowsPerStrip : spec.height;
    TIFFSetField(file, TIFFTAG_IMAGEWIDTH, spec.width);
    TIFFSetField(file, TIFFTAG_IMAGELENGTH, spec.height);
    TIFFSetField(file, TIFFTAG_BITSPERSAMPLE, spec.bitsPerSample);
    TIFFSetField(file, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(file, TIFFTAG_COMPRESSION, spec.compression);
    if (spec.photometric >= 0)
        TIFFSetField(file, TIFFTAG_PHOTOMETRIC, spec.photometric);
    TIFFSetField(file, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    TIFFSetField(file, TIFFTAG_ORIENTATION, spec.orientation);
    TIFFSetField(file, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    const size_t scanline = (spec.width * spec.bitsPerSample + 7) / 8;
    bool written = true;
    for (uint32_t row = 0, strip = 0; row < spec.height; row += rowsPerStrip, ++strip) {
        const uint32_t count = std::min(rowsPerStrip, spec.height - row);
        uint8_t* data = const_cast<uint8_t*>(rows.data() + row * scanline);
        if (static_cast<int>(strip) == spec.damagedStrip) {
            uint8_t junk[16] = {0xde, 0xad, 0xbe, 0xef, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
            written = written && TIFFWriteRawStrip(file, strip, junk, sizeof junk) >= 0;
        } else {
            written = written && TIFFWriteEncodedStrip(file, strip, data, count * scanline) >= 0;
        }
    }
    TIFFClose(file);
    return written;
}

// Replaces a one-value SHORT or LONG tag of the first directory by a LONG value.
void patchTiffTag(std::vector<uint8_t>& bytes, uint16_t tag, uint32_t value)
{
    const uint32_t directory = Le32At(bytes, 4);
    const uint16_t entries = Le16At(bytes, directory);
    for (uint16_t i = 0; i < entries; ++i) {
        const size_t entry = directory + 2 + 12 * i;
        if (Le16At(bytes, entry) != tag)
            continue;
        bytes[entry + 2] = TIFF_LONG;
        bytes[entry + 3] = 0;
        for (int k = 0; k < 4; ++k)
            bytes[entry + 8 + k] = static_cast<uint8_t>(value >> (8 * k));
    }
}

std::vector<uint8_t> fromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// A Group 4 picture of one row of 16,775,109 pixels with no strip byte counts,
// found by fuzzing: its decoder's tables for such a row would take 268 MB.
std::vector<uint8_t> faxRowMillionsLong()
{
    return fromHex("49492a000e00000000100100100109000001040001000000c5f7ff000115"
                   "000002010300010000000101030001000000010000000301030001000000"
                   "040000000601030001000000000000001101040001000000080000001501"
                   "0300010000000100040001000000e015000017fffe000100000006000000"
                   "00000000");
}

std::vector<int> rowPixels(const CMonoRaster& raster, int y)
{
    std::vector<int> pixels;
    for (int x = 0; x < raster.GetWidth(); ++x)
        pixels.push_back(raster.GetPixel(x, y));
    return pixels;
}

} // namespace

TEST(CMonoRaster, PixelRules)
{
    CMonoRaster raster;
    ASSERT_TRUE(raster.Create(9, 2, 4, 2));
    EXPECT_EQ(raster.GetStride(), 2);
    EXPECT_EQ(raster.GetBits()[1], 0xFF); // all white, spare bits too

    EXPECT_EQ(raster.SetPixel(0, 0, 0), 1);
    EXPECT_EQ(raster.GetBits()[0], 0x7F); // the leftmost pixel is the top bit
    EXPECT_EQ(raster.GetPixel(0, 0), 0);
    EXPECT_EQ(raster.SetPixel(15, 1, 0), 1); // inside the stride, past the width
    EXPECT_EQ(raster.GetPixel(15, 1), 1);    // but reads white: outside the picture

    struct Outside {
        int x, y;
    };
    for (const Outside& p : {Outside{-1, 0}, Outside{16, 0}, Outside{0, -1}, Outside{0, 2}}) {
        EXPECT_EQ(raster.SetPixel(p.x, p.y, 0), 0) << p.x << "," << p.y;
        EXPECT_EQ(raster.GetPixel(p.x, p.y), 1) << p.x << "," << p.y;
    }
    raster.Invert();
    EXPECT_EQ(raster.GetBits()[0], 0x80);
    EXPECT_FALSE(raster.Create(9, 2, 3, 2)); // too small for two rows
    EXPECT_EQ(raster.GetBits(), nullptr);
}

TEST(CMonoRaster, OneBitPhotometryDecidesWhatIsWhite)
{
    TempDir dir;
    // File row bits 1000 0001: the file's pixels 0 and 7 are 1.
    const std::vector<uint8_t> rows = {0x81, 0x81, 0x81, 0x81};
    struct Case {
        int photometric;
        std::vector<int> firstRow;
    };
    const Case cases[] = {
        {PHOTOMETRIC_MINISWHITE, {0, 1, 1, 1, 1, 1, 1, 0}}, // a 1 in the file is black
        {PHOTOMETRIC_MINISBLACK, {1, 0, 0, 0, 0, 0, 0, 1}}, // taken unchanged
        {-1, {1, 0, 0, 0, 0, 0, 0, 1}},                     // no tag counts as minimum-is-black
    };
    for (const Case& c : cases) {
        const std::string path = dir.file("bits.tif");
        TiffSpec spec;
        spec.photometric = c.photometric;
        ASSERT_TRUE(writeTiff(path, spec, rows));
        CMonoRaster raster;
        ASSERT_TRUE(raster.LoadTiff(path)) << c.photometric;
        EXPECT_EQ(rowPixels(raster, 3), c.firstRow) << c.photometric;
    }
}

TEST(CMonoRaster, DamagedStripFailsAndKeepsTheRowsBeforeIt)
{
    TempDir dir;
    const std::string path = dir.file("damaged.tif");
    TiffSpec spec;
    spec.height = 6;
    spec.rowsPerStrip = 2;
    spec.compression = COMPRESSION_ADOBE_DEFLATE;
    spec.damagedStrip = 2;
    ASSERT_TRUE(writeTiff(path, spec, std::vector<uint8_t>(6, 0x00))); // all black
    CMonoRaster raster;
    EXPECT_FALSE(raster.LoadTiff(path));
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(raster.GetPixel(3, y), 0) << y;
    for (int y = 4; y < 6; ++y)
        EXPECT_EQ(raster.GetPixel(3, y), 1) << y;
}

TEST(CMonoRaster, OneBitRowsKeepFileOrderWhileTheRgbaRoadFollowsOrientation)
{
    TempDir dir;
    // Bottom row first: the first row in the file is the bottom of the picture.
    TiffSpec oneBit;
    oneBit.orientation = ORIENTATION_BOTLEFT;
    const std::string oneBitPath = dir.file("one-bit.tif");
    ASSERT_TRUE(writeTiff(oneBitPath, oneBit, {0x00, 0xFF, 0xFF, 0xFF}));
    TiffSpec grey = oneBit;
    grey.bitsPerSample = 8;
    std::vector<uint8_t> greyRows(32, 255);
    std::fill(greyRows.begin(), greyRows.begin() + 8, 0);
    const std::string greyPath = dir.file("grey.tif");
    ASSERT_TRUE(writeTiff(greyPath, grey, greyRows));

    CMonoRaster bits, thresholded;
    ASSERT_TRUE(bits.LoadTiff(oneBitPath));
    ASSERT_TRUE(thresholded.LoadTiff(greyPath));
    EXPECT_EQ(bits.GetPixel(0, 0), 0);
    EXPECT_EQ(bits.GetPixel(0, 3), 1);
    EXPECT_EQ(thresholded.GetPixel(0, 0), 1);
    EXPECT_EQ(thresholded.GetPixel(0, 3), 0);
}

TEST(CMonoRaster, ReadsPicturesMadeByAnOutsideTool)
{
    if (!HasTool("convert"))
        GTEST_SKIP() << "ImageMagick convert is not installed";
    TempDir dir;
    const std::string source = dir.file("source.ppm");
    // 9 × 3: black at (0, 0), grey 128 at (1, 0), grey 127 at (2, 0), pure red
    // (brightness 76) at (3, 0), white elsewhere.
    ASSERT_TRUE(
        RunCommand("convert -size 9x3 xc:white -fill black -draw 'point 0,0' -fill 'rgb(128,128,128)' "
                   "-draw 'point 1,0' -fill 'rgb(127,127,127)' -draw 'point 2,0' -fill 'rgb(255,0,0)' "
                   "-draw 'point 3,0' " +
                   Quoted(source)));
    struct Case {
        const char* what;
        const char* options;
        std::vector<int> firstRow;
    };
    const Case cases[] = {
        {"1-bit G4", "-threshold 99% -type bilevel -compress Group4", {0, 0, 0, 0, 1, 1, 1, 1, 1}},
        {"8-bit grey", "-colorspace Gray -depth 8 -compress LZW", {0, 1, 0, 0, 1, 1, 1, 1, 1}},
        {"RGB", "-type TrueColor -depth 8", {0, 1, 0, 0, 1, 1, 1, 1, 1}},
        {"tiled RGB",
         "-type TrueColor -depth 8 -define tiff:tile-geometry=16x16",
         {0, 1, 0, 0, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file("picture.tif");
        ASSERT_TRUE(RunCommand("convert " + Quoted(source) + " " + c.options + " " + Quoted(path))) << c.what;
        CMonoRaster raster;
        ASSERT_TRUE(raster.LoadTiff(path)) << c.what;
        EXPECT_EQ(raster.GetWidth(), 9);
        EXPECT_EQ(raster.GetHeight(), 3);
        EXPECT_EQ(raster.GetStride(), 2);
        EXPECT_EQ(rowPixels(raster, 0), c.firstRow) << c.what;
        EXPECT_EQ(rowPixels(raster, 2), std::vector<int>(9, 1)) << c.what;
        // The spare bits of a row that came through the threshold stay set.
        if (std::string(c.what) != "1-bit G4") {
            EXPECT_EQ(raster.GetBits()[1] & 0x7F, 0x7F) << c.what;
        }
    }

    // A tiled one-bit picture is refused, not read through the RGBA road; the
    // same picture in strips of one row each reads.
    if (!HasTool("tiffcp"))
        GTEST_SKIP() << "tiffcp is not installed";
    const std::string g4 = dir.file("g4.tif");
    const std::string tiled = dir.file("tiled.tif");
    const std::string strips = dir.file("strips.tif");
    ASSERT_TRUE(RunCommand("convert " + Quoted(source) + " -threshold 99% -type bilevel -compress Group4 " +
                           Quoted(g4)));
    ASSERT_TRUE(RunCommand("tiffcp -t -w 16 -l 16 " + Quoted(g4) + " " + Quoted(tiled)));
    ASSERT_TRUE(RunCommand("tiffcp -c none -r 1 " + Quoted(g4) + " " + Quoted(strips)));
    CMonoRaster raster;
    EXPECT_FALSE(raster.LoadTiff(tiled));
    ASSERT_TRUE(raster.LoadTiff(strips));
    EXPECT_EQ(rowPixels(raster, 0), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1}));
}

TEST(CMonoRaster, DamagedOrOversizedTiffIsRefused)
{
    TempDir dir;
    const std::string valid = dir.file("valid.tif");
    ASSERT_TRUE(writeTiff(valid, TiffSpec{}, {0, 0, 0, 0}));
    const std::vector<uint8_t> bytes = FileBytes(valid);
    TiffSpec packBits;
    packBits.compression = COMPRESSION_PACKBITS;
    ASSERT_TRUE(writeTiff(dir.file("packed.tif"), packBits, {0, 0, 0, 0}));
    const std::vector<uint8_t> packed = FileBytes(dir.file("packed.tif"));
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"raster beyond the cap",
         [](std::vector<uint8_t>& b) {
             patchTiffTag(b, TIFFTAG_IMAGEWIDTH, 1u << 20);
             patchTiffTag(b, TIFFTAG_IMAGELENGTH, 1u << 14);
         }},
        {"side beyond every limit",
         [](std::vector<uint8_t>& b) { patchTiffTag(b, TIFFTAG_IMAGEWIDTH, 0xFFFFFFFF); }},
        {"strip past the end of the file",
         [](std::vector<uint8_t>& b) { patchTiffTag(b, TIFFTAG_STRIPOFFSETS, 0x7FFFFF00); }},
        // libtiff itself mends this claim for one uncompressed strip, not for a compressed one.
        {"compressed strip bytes past the end of the file",
         [&packed](std::vector<uint8_t>& b) {
             b = packed;
             patchTiffTag(b, TIFFTAG_STRIPBYTECOUNTS, 0x7FFFFFF0);
         }},
        // 8 × 4 one-bit pixels need 4 bytes; the file is long enough to hold 100.
        {"uncompressed strip longer than its rows",
         [](std::vector<uint8_t>& b) { patchTiffTag(b, TIFFTAG_STRIPBYTECOUNTS, 100); }},
        {"fax row millions of pixels long", [](std::vector<uint8_t>& b) { b = faxRowMillionsLong(); }},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(10); }},
        {"not a TIFF", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> damaged = bytes;
        c.damage(damaged);
        const std::string path = dir.file("damaged.tif");
        WriteBytes(path, damaged);
        CMonoRaster raster;
        const LargestAllocation allocation;
        EXPECT_FALSE(raster.LoadTiff(path)) << c.what;
        // Refused on what the file holds, never after allocating for its claims:
        // the largest of these pictures is 2 MB of one-bit rows.
        if (LargestAllocation::Available()) {
            EXPECT_LE(allocation.Bytes(), 4u << 20) << c.what;
        }
    }
    // The strip that holds exactly its rows reads.
    CMonoRaster raster;
    std::vector<uint8_t> exact = bytes;
    patchTiffTag(exact, TIFFTAG_STRIPBYTECOUNTS, 4);
    WriteBytes(dir.file("exact.tif"), exact);
    EXPECT_TRUE(raster.LoadTiff(dir.file("exact.tif")));
    EXPECT_TRUE(raster.LoadTiff(dir.file("packed.tif")));
    EXPECT_FALSE(raster.LoadTiff(dir.file("missing.tif")));
}

TEST(CMonoRaster, BecomesAnEightBitBmpOfPaletteIndices)
{
    CMonoRaster raster;
    ASSERT_TRUE(raster.Create(9, 2, 4, 2));
    raster.SetPixel(0, 0, 0); // top-left black
    std::vector<uint8_t> bmp;
    ASSERT_TRUE(raster.WriteBmp8(bmp));
    ASSERT_EQ(bmp.size(), 1078u + 12 * 2); // rows of 12 bytes
    EXPECT_EQ(Le32At(bmp, 2), 1078u + 24);
    EXPECT_EQ(Le32At(bmp, 10), 1078u);
    EXPECT_EQ(Le16At(bmp, 28), 8);
    EXPECT_EQ(Le32At(bmp, 34), 0u);
    EXPECT_EQ(Le32At(bmp, 38), 2925u);
    EXPECT_EQ(Le32At(bmp, 46), 256u);
    EXPECT_EQ(Le32At(bmp, 50), 16u);
    // Palette entries as blue, green, red: 0 black, 7 and 8 greys, 9 bright red, 15 white.
    const auto entry = [&](int i) {
        return std::vector<uint8_t>(bmp.begin() + 54 + 4 * i, bmp.begin() + 58 + 4 * i);
    };
    EXPECT_EQ(entry(0), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(entry(1), (std::vector<uint8_t>{0, 0, 191, 0}));
    EXPECT_EQ(entry(7), (std::vector<uint8_t>{192, 192, 192, 0}));
    EXPECT_EQ(entry(8), (std::vector<uint8_t>{128, 128, 128, 0}));
    EXPECT_EQ(entry(9), (std::vector<uint8_t>{0, 0, 255, 0}));
    EXPECT_EQ(entry(15), (std::vector<uint8_t>{255, 255, 255, 0}));
    EXPECT_EQ(entry(16), (std::vector<uint8_t>{0, 0, 0, 0}));
    // Raster row 0 is the last row of the file; fill bytes are 0.
    const std::vector<uint8_t> lastRow(bmp.begin() + 1078 + 12, bmp.end());
    EXPECT_EQ(lastRow, (std::vector<uint8_t>{0, 15, 15, 15, 15, 15, 15, 15, 15, 0, 0, 0}));

    CImageBitmap picture;
    ASSERT_TRUE(picture.LoadBmpFromMemory(bmp.data(), bmp.size()));
    EXPECT_EQ(PixelAt(picture, 0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelAt(picture, 8, 1), (Rgb{255, 255, 255}));
    // The picture made straight from the raster is the same, fill bytes included.
    CImageBitmap direct;
    ASSERT_TRUE(raster.ToPicture(direct));
    EXPECT_EQ(direct.GetWidth(), 9);
    EXPECT_EQ(direct.GetHeight(), 2);
    EXPECT_EQ(direct.GetRows(), picture.GetRows());
}
