/*
 * Exercises a bitmap class that is filled from a picture, from raw pixel rows or from BMP bytes,
 * then warped and turned back into a picture. Most warps here map a quadrilateral onto itself or
 * onto a shifted copy, so the expected pixels are the source pixels and a difference points at the
 * row, depth or background handling. The helpers build corner lists and record progress. Tests
 * that write pixels directly call Create first, since it fixes the size, depth and row length they
 * rely on.
 */
#include "CDib.h"
#include "CImageBitmap.h"
#include "CProgressSink.h"
#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Quad = CDib::Quad;

// The corners run (0, 0), (width, 0), (width, height), (0, height). Source and target points of a
// warp are matched by index, so the other quadrilaterals here keep the same order.
Quad rectangle(double width, double height)
{
    return {CVector2F(0.0, 0.0), CVector2F(width, 0.0), CVector2F(width, height), CVector2F(0.0, height)};
}

Quad shifted(const Quad& quad, double dx, double dy)
{
    Quad result = quad;
    for (CVector2F& p : result)
        p += CVector2F(dx, dy);
    return result;
}

// An identity warp whose corner points reach one column past the source: the
// warped bitmap is one column wider, and that column lies outside the source.
bool warpWithExtraColumn(CDib& target, const CDib& source, uint32_t background)
{
    const Quad corners = rectangle(source.GetWidth() + 1, source.GetHeight());
    // The same quadrilateral is source and target, which makes the mapping the identity; the width
    // of the result then depends on the corners alone.
    const Quad quad = {CVector2F(1.0, 1.0), CVector2F(4.0, 1.0), CVector2F(4.0, 3.0), CVector2F(1.0, 3.0)};
    return target.Warp(source, corners, quad, quad, background);
}

// Keeps the reported percentages in order of arrival, so that index n holds the report numbered n
// from 0.
class ProgressRecorder : public CProgressSink {
public:
    void SetPos(int percent) override { positions.push_back(percent); }
    std::vector<int> positions;
};

} // namespace

TEST(CDib, AShiftMovesOnlyTheMinimum)
{
    // The factors keep both channels within a byte (4 * 50 = 200, 3 * 60 = 180) and give each
    // pixel its own colour, so a pixel copied from the wrong place shows up.
    const CImageBitmap picture = MakePicture(5, 4, [](int x, int y) {
        return Rgb{uint8_t(x * 50), uint8_t(y * 60), 9};
    });
    CDib source;
    ASSERT_TRUE(source.CopyFrom(picture));
    const Quad corners = rectangle(5, 4);
    const Quad quad = {CVector2F(0.0, 0.0), CVector2F(4.0, 0.0), CVector2F(4.0, 3.0), CVector2F(0.0, 3.0)};
    CDib warp;
    // The target lies (10, 5) further on, but warped corners are reported relative to their
    // minimum: corner 0 is (0, 0) and not (10, 5).
    ASSERT_TRUE(warp.Warp(source, corners, quad, shifted(quad, 10.0, 5.0), 0xFFFFFF));
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(warp.GetCorner(i).x, corners[i].x) << i;
        EXPECT_DOUBLE_EQ(warp.GetCorner(i).y, corners[i].y) << i;
    }
    // An index outside 0 to 3 gives a zero coordinate.
    EXPECT_EQ(warp.GetCorner(4).x, 0.0);
    EXPECT_EQ(warp.GetCorner(-1).y, 0.0);
    CImageBitmap result;
    ASSERT_TRUE(warp.CreateBitmap(result));
    ASSERT_EQ(result.GetWidth(), 5);
    ASSERT_EQ(result.GetHeight(), 4);
    EXPECT_EQ(result.GetRows(), picture.GetRows());
}

TEST(CDib, IdentityWarpOfALargerPictureKeepsItsSize)
{
    const CImageBitmap picture = MakePicture(640, 480, [](int x, int y) {
        // The casts wrap at 256, so column 300 has red 44.
        return Rgb{uint8_t(x), uint8_t(y), 0};
    });
    CDib source;
    ASSERT_TRUE(source.CopyFrom(picture));
    // Uneven and fractional points make the mapping come from a real calculation; its rounding
    // errors must neither shift a pixel nor add a row or column.
    const Quad quad = {CVector2F(37.5, 12.25), CVector2F(600.0, 40.0), CVector2F(590.5, 470.0),
                       CVector2F(20.0, 401.0)};
    CDib warp;
    ASSERT_TRUE(warp.Warp(source, rectangle(640, 480), quad, quad, 0));
    CImageBitmap result;
    ASSERT_TRUE(warp.CreateBitmap(result));
    EXPECT_EQ(result.GetWidth(), 640);
    EXPECT_EQ(result.GetHeight(), 480);
    EXPECT_EQ(result.GetRows(), picture.GetRows());
}

TEST(CDib, ALastPixelOfTwentyFourBitsWritesThreeBytes)
{
    // 3 pixels wide: rows of 12 bytes whose 3 fill bytes stay 0.
    CDib source, warp;
    ASSERT_TRUE(source.Create(3, 4, 24));
    // The rows lie one after another from row 0 on, so a single memset covers 4 rows of 12 bytes.
    std::memset(source.GetPixelRow(0), 0x11, 12 * 4); // pixels and fill bytes alike
    const Quad quad = {CVector2F(0.0, 0.0), CVector2F(2.0, 0.0), CVector2F(2.0, 3.0), CVector2F(0.0, 3.0)};
    ASSERT_TRUE(warp.Warp(source, rectangle(3, 4), quad, quad, 0xFFFFFF));
    ASSERT_EQ(warp.GetRowLength(), 12u);
    for (int i = 0; i < 4; ++i) {
        const uint8_t* row = warp.GetPixelRow(i);
        EXPECT_EQ(std::vector<uint8_t>(row, row + 12),
                  (std::vector<uint8_t>{0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0, 0, 0}));
    }
}

TEST(CDib, BackgroundOfEachDepth)
{
    {
        CDib source, warp;
        ASSERT_TRUE(source.Create(3, 2, 24));
        std::memset(source.GetPixelRow(0), 0x11, 12 * 2);
        // The colour holds blue 0x33, green 0x66 and red 0x99 from high to low, and a 24-bit pixel
        // stores blue first. Four pixels take exactly 12 bytes, so this row has no fill bytes and
        // ends with the background pixel.
        ASSERT_TRUE(warpWithExtraColumn(warp, source, 0x00336699));
        const uint8_t* row = warp.GetPixelRow(1);
        EXPECT_EQ(
            std::vector<uint8_t>(row, row + 12),
            (std::vector<uint8_t>{0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x33, 0x66, 0x99}));
    }
    // 8 bits: the background's colour-table entry, or index 0 when there is none.
    for (uint32_t background : {0x00112233u, 0x00999999u}) {
        // The first background equals entry 5 of this table; the second occurs nowhere in it and
        // falls back to index 0.
        const std::vector<uint32_t> table = {0, 0x10, 0x20, 0x30, 0x40, 0x00112233, 0x50};
        CDib source, warp;
        ASSERT_TRUE(source.Create(6, 3, 8, table));
        std::memset(source.GetPixelRow(0), 2, source.GetRowLength() * 3);
        ASSERT_TRUE(warpWithExtraColumn(warp, source, background));
        EXPECT_EQ(warp.GetPixelRow(0)[5], 2);
        EXPECT_EQ(warp.GetPixelRow(0)[6], background == 0x00112233u ? 5 : 0) << std::hex << background;
        EXPECT_EQ(warp.GetColour(5), 0x00112233u);
    }
    // 1 bit: grey leaves clear (black) bits, white sets them.
    for (uint32_t background : {0x00808080u, 0x00FFFFFFu}) {
        CDib source, warp;
        ASSERT_TRUE(source.Create(8, 2, 1, {0, 0xFFFFFF}));
        source.GetPixelRow(0)[0] = 0x7F;
        ASSERT_TRUE(warpWithExtraColumn(warp, source, background));
        EXPECT_EQ(warp.GetPixelRow(0)[0], 0x7F);
        // Nine columns need a second byte. Column 8 is just its top bit, but the background fills
        // the whole byte, hence 0xFF and not 0x80.
        EXPECT_EQ(warp.GetPixelRow(0)[1], background == 0x00FFFFFFu ? 0xFF : 0x00) << std::hex << background;
    }
    // 4 bits: each copied pixel goes to the half of the byte its column selects;
    // the background index fills both halves.
    {
        CDib source, warp;
        ASSERT_TRUE(source.Create(6, 2, 4, {0, 0x0000FF}));
        std::memcpy(source.GetPixelRow(0), "\x12\x34\x56", 3);
        // The background is entry 1 of the table. Column 6 is the high half of byte 3, and with
        // the low half filled as well the byte becomes 0x11.
        ASSERT_TRUE(warpWithExtraColumn(warp, source, 0x0000FF));
        EXPECT_EQ(std::vector<uint8_t>(warp.GetPixelRow(0), warp.GetPixelRow(0) + 4),
                  (std::vector<uint8_t>{0x12, 0x34, 0x56, 0x11}));
    }
    // 16 bits: 5-5-5 without masks.
    {
        CDib source, warp;
        ASSERT_TRUE(source.Create(4, 2, 16));
        ASSERT_TRUE(warpWithExtraColumn(warp, source, 0x0000FF)); // pure red
        // The fifth pixel occupies bytes 8 and 9, low byte first. Full red is 31 in the top five
        // of the 15 colour bits: 31 << 10 = 0x7C00.
        EXPECT_EQ(warp.GetPixelRow(0)[8] | warp.GetPixelRow(0)[9] << 8, 0x7C00);
        EXPECT_EQ(warp.GetPixelRow(0)[0], 0);
    }
}

TEST(CDib, ProgressRunsOverRowsInPercent)
{
    CDib source, warp;
    ASSERT_TRUE(source.Create(4, 250, 24));
    ProgressRecorder progress;
    const Quad quad = rectangle(3, 200);
    ASSERT_TRUE(warp.Warp(source, rectangle(4, 250), quad, quad, 0, &progress));
    // One report comes per row, as row * 100 / 250 rounded down: row 125 gives 50 and row 249
    // gives 99 (from 99.6). A final 100 is not sent.
    ASSERT_EQ(progress.positions.size(), 250u);
    EXPECT_EQ(progress.positions[0], 0);
    EXPECT_EQ(progress.positions[125], 50);
    EXPECT_EQ(progress.positions[249], 99);
}

TEST(CDib, WarpsThatCannotBeBuiltAreRefused)
{
    CDib source, empty, warp;
    ASSERT_TRUE(source.Create(4, 4, 24));
    const Quad quad = rectangle(3, 3);
    const Quad point = {CVector2F(1.0, 1.0), CVector2F(1.0, 1.0), CVector2F(1.0, 1.0), CVector2F(1.0, 1.0)};
    // Stretching the 3-unit square to 30,000,000 units a side asks for a bitmap far too large to
    // build.
    Quad huge = quad;
    for (CVector2F& p : huge)
        p *= 1e7;
    // Moving the last two points down puts all four on y = 0, which leaves the warped picture
    // without height.
    Quad flat = quad;
    flat[2] = CVector2F(3.0, 0.0);
    flat[3] = CVector2F(0.0, 0.0);
    struct Case {
        const char* what;
        const CDib& from;
        Quad target;
    };
    const Case cases[] = {
        {"unusable source", empty, quad},
        {"singular quadrilateral", source, point},
        {"warped size beyond the cap", source, huge},
        {"flattened to nothing", source, flat},
    };
    // A known size of 2 × 2 lets the loop see whether a refused warp has touched its target.
    ASSERT_TRUE(warp.Create(2, 2, 24));
    for (const Case& c : cases) {
        EXPECT_FALSE(warp.Warp(c.from, rectangle(4, 4), quad, c.target, 0)) << c.what;
        EXPECT_EQ(warp.GetWidth(), 2) << c.what; // unchanged
    }
    EXPECT_FALSE(empty.Create(0, 5, 24));
    EXPECT_FALSE(empty.Create(5, 5, 7));
    EXPECT_EQ(empty.GetSize(), 0u);
    CImageBitmap picture;
    EXPECT_FALSE(empty.CreateBitmap(picture));
}

TEST(CDib, OneBitBitmapsShowBlackAndWhite)
{
    CDib dib;
    ASSERT_TRUE(dib.Create(8, 1, 1, {0x00FF0000, 0x0000FFFF})); // blue and yellow
    // The top bit is the leftmost pixel, so column 0 has index 1 (yellow) and the other seven have
    // index 0 (blue).
    dib.GetPixelRow(0)[0] = 0x80;
    uint32_t first = 0, second = 0;
    ASSERT_TRUE(dib.GetMonoColors(first, second));
    EXPECT_EQ(first, 0x00FF0000u);
    EXPECT_EQ(second, 0x0000FFFFu);

    CImageBitmap shown, ownColours;
    // CreateBitmap turns the two indices into black and white whatever the table says;
    // ToImageBitmap with true takes the colours from the table.
    ASSERT_TRUE(dib.CreateBitmap(shown));
    EXPECT_EQ(PixelAt(shown, 0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(shown, 1, 0), (Rgb{0, 0, 0}));
    ASSERT_TRUE(dib.ToImageBitmap(ownColours, true));
    EXPECT_EQ(PixelAt(ownColours, 0, 0), (Rgb{255, 255, 0}));
    EXPECT_EQ(PixelAt(ownColours, 1, 0), (Rgb{0, 0, 255}));

    dib.SetMonoColors(1, 2);
    ASSERT_TRUE(dib.GetMonoColors(first, second));
    EXPECT_EQ(second, 2u);
    CDib colour;
    ASSERT_TRUE(colour.Create(2, 2, 24));
    EXPECT_FALSE(colour.GetMonoColors(first, second));
}

TEST(CDib, ReadsRunLengthEncodedRows)
{
    // A 5 × 3 picture, rows bottom first, over a two-entry colour table.
    auto bmp = [](int bits, uint32_t compression, std::vector<uint8_t> codes) {
        std::vector<uint8_t> bytes(54 + 8, 0);
        bytes[0] = 'B';
        bytes[1] = 'M';
        // Pixel data starts after 54 header bytes and two 4-byte table entries, at 62. The header
        // values set here stay below 256, so writing the low byte of each field is enough.
        bytes[10] = 62;
        bytes[14] = 40;
        bytes[18] = 5;
        bytes[22] = 3;
        bytes[26] = 1;
        bytes[28] = static_cast<uint8_t>(bits);
        bytes[30] = static_cast<uint8_t>(compression);
        bytes[46] = 2;
        bytes[58] = bytes[59] = bytes[60] = 0xFF; // entry 1 white
        bytes.insert(bytes.end(), codes.begin(), codes.end());
        return bytes;
    };
    // Tells for each column of a row whether it is white. Rows count from the bottom as in the
    // data, while the picture counts from the top, so row 0 is read at y = 2.
    auto pixels = [](const CDib& dib, int row) {
        CImageBitmap picture;
        dib.ToImageBitmap(picture, true);
        std::vector<int> whites;
        for (int x = 0; x < 5; ++x)
            whites.push_back(PixelAt(picture, x, 2 - row).red == 255);
        return whites;
    };
    // Row 0: a run of 2 whites and a literal of 3 (padded to a word); row 1: a
    // move of (1, 0) and one white; row 2: a run past the width, clipped.
    const std::vector<uint8_t> rle8 = {2, 1, 0, 3, 0, 1, 1, 0, 0, 0, 0, 2, 1, 0, 1, 1, 0, 0, 9, 1, 0, 1};
    CDib dib;
    // The temporary vector lives until the end of this full expression, so its data stays valid
    // while ReadBmp runs.
    ASSERT_TRUE(dib.ReadBmp(bmp(8, 1, rle8).data(), 54 + 8 + rle8.size()));
    EXPECT_EQ(pixels(dib, 0), (std::vector<int>{1, 1, 0, 1, 1}));
    EXPECT_EQ(pixels(dib, 1), (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(pixels(dib, 2), (std::vector<int>{1, 1, 1, 1, 1}));

    // 4 bits: a run alternates the two halves of its byte; a literal of 3 takes 2 bytes.
    const std::vector<uint8_t> rle4 = {3, 0x10, 0, 3, 0x01, 0x10, 0, 1};
    ASSERT_TRUE(dib.ReadBmp(bmp(4, 2, rle4).data(), 54 + 8 + rle4.size()));
    // The run gives 1, 0, 1. The literal bytes 0x01 and 0x10 give 0, 1, 1, whose last pixel falls
    // past the width of 5 and is dropped.
    EXPECT_EQ(pixels(dib, 0), (std::vector<int>{1, 0, 1, 0, 1}));

    // A literal run cut short by the end of the data.
    const std::vector<uint8_t> cut = {0, 5, 1, 1};
    // The literal announces 5 pixels but two bytes follow. The failed read also drops the 4-bit
    // picture loaded before, leaving the size at 0.
    EXPECT_FALSE(dib.ReadBmp(bmp(8, 1, cut).data(), 54 + 8 + cut.size()));
    EXPECT_EQ(dib.GetSize(), 0u);
}
