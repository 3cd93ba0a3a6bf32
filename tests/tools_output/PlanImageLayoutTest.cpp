/*
 * Checks the arithmetic behind an exported image: how an area and its settings become image and
 * canvas sizes, which inputs are refused, and what the bitmap header then holds. Compute fills a
 * layout or returns false, and LargestPixels tells the biggest width setting that still fits. The
 * cases are tables of plain numbers, so no view, canvas or file is needed.
 */
#include "PlanImageLayout.h"
#include "BitmapHeaderBlock.h"
#include "CFilePlaneSaveProc.h"
#include "ImageSettings.h"

#include <gtest/gtest.h>

namespace {

// The positional numbers are pixels, antialias, square and dpi, the last being 72 unless a case is
// about density.
ImageSettings settingsOf(int pixels, int antialias, int square, int dpi = 72)
{
    ImageSettings settings;
    settings.pixels = pixels;
    settings.antialias = antialias;
    settings.square = square;
    settings.dpi = dpi;
    return settings;
}

struct LayoutCase {
    const char* name;
    CVector2F first, second;
    ImageSettings settings;
    int width, height, canvasWidth, canvasHeight, canvasDpi;
};

} // namespace

TEST(PlanImageLayoutTest, SizesTheImageAndItsCanvas)
{
    // The pixel setting is the longer side: the tall area gets 700 down and 350 across.
    // Antialiasing doubles the canvas but not below 720, so 350 is drawn on 720 and 700 on 1400.
    // The antialiased canvas works at 72 dpi even when 96 is set, while a plain one keeps the 96.
    const LayoutCase cases[] = {
        {"small antialiased", {0, 0}, {10000, 5000}, settingsOf(350, 1, 0, 96), 350, 175, 720, 360, 72},
        {"small plain", {0, 0}, {10000, 5000}, settingsOf(350, 0, 0, 96), 350, 175, 350, 175, 96},
        {"antialiased twice", {0, 0}, {8000, 4000}, settingsOf(700, 1, 0), 700, 350, 1400, 700, 72},
        {"corners swapped", {8000, 4000}, {0, 0}, settingsOf(700, 0, 0), 700, 350, 700, 350, 72},
        {"tall", {0, 0}, {4000, 8000}, settingsOf(700, 0, 0), 350, 700, 350, 700, 72},
        {"square", {0, 0}, {8000, 4000}, settingsOf(700, 0, 1), 700, 700, 700, 700, 72},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlanImageLayout layout;
        ASSERT_TRUE(PlanImageLayout::Compute(c.first, c.second, c.settings, layout));
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        EXPECT_EQ(layout.canvasWidth, c.canvasWidth);
        EXPECT_EQ(layout.canvasHeight, c.canvasHeight);
        EXPECT_EQ(layout.canvasDpi, c.canvasDpi);
    }
}

TEST(PlanImageLayoutTest, SquareModeGrowsTheAreaAboutItsCentre)
{
    PlanImageLayout layout;
    ASSERT_TRUE(PlanImageLayout::Compute({0, 0}, {8000, 4000}, settingsOf(700, 0, 1), layout));
    // The height of 4000 has to reach the width of 8000, so 2000 is added below and 2000 above,
    // and x stays as it was.
    EXPECT_DOUBLE_EQ(layout.low.y, -2000.0);
    EXPECT_DOUBLE_EQ(layout.high.y, 6000.0);
    EXPECT_DOUBLE_EQ(layout.low.x, 0.0);
    EXPECT_DOUBLE_EQ(layout.high.x, 8000.0);
}

TEST(PlanImageLayoutTest, RefusesAreasAndSizesThatGiveNoImage)
{
    const struct {
        const char* name;
        CVector2F second;
        ImageSettings settings;
    } cases[] = {
        {"no width", {0, 5000}, settingsOf(350, 1, 0)},
        {"no height", {5000, 0}, settingsOf(350, 0, 0)},
        {"no pixels", {5000, 5000}, settingsOf(0, 0, 0)},
        {"negative pixels", {5000, 5000}, settingsOf(-10, 0, 0)},
        {"no dpi", {5000, 5000}, settingsOf(350, 0, 0, 0)},
        {"beyond the cap", {5000, 5000}, settingsOf(2000000000, 1, 0)},
        {"a sliver below a pixel", {100000, 1}, settingsOf(350, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlanImageLayout layout;
        EXPECT_FALSE(PlanImageLayout::Compute({0, 0}, c.second, c.settings, layout));
    }
}

TEST(BitmapHeaderTest, FillsResolutionSizesAndColourTable)
{
    CFilePlaneSaveProc proc;
    BitmapHeaderBlock header;
    proc.SetupBitmapHeader(header, 350, 175, 24, 72);
    EXPECT_EQ(header.pelsPerMetre, 2832);
    // 350 pixels of three bytes are 1050, padded to 1052 because bitmap rows end on a multiple of
    // four. The pixels start after the 14-byte file header and the 40-byte info header.
    EXPECT_EQ(header.imageSize, 1052u * 175u);
    EXPECT_EQ(header.pixelOffset, 54u);
    EXPECT_EQ(header.fileSize, 1052u * 175u + 54u);
    EXPECT_TRUE(header.colourTable.empty());

    // The same header is filled again, so values of the first image must not remain. Ten one-bit
    // pixels take two bytes, padded to four, and two rows make 8. Two colours of four bytes move
    // the pixels from 54 to 62.
    proc.SetupBitmapHeader(header, 10, 2, 1, 96);
    EXPECT_EQ(header.pelsPerMetre, 3776);
    EXPECT_EQ(header.imageSize, 8u);
    EXPECT_EQ(header.coloursUsed, 2u);
    ASSERT_EQ(header.colourTable.size(), 2u);
    EXPECT_EQ(header.colourTable[0], 0x000000u);
    EXPECT_EQ(header.colourTable[1], 0xFFFFFFu);
    EXPECT_EQ(header.pixelOffset, 62u);
}

// The largest size a square area can be written at: the twice as large
// canvas of an antialiased image reaches the cap first.
TEST(PlanImageLayoutTest, TheLargestSizeIsTheLastWithinTheCanvasCap)
{
    // 3345 antialiased would need a canvas of 6690, just past the 6688 that is still accepted. A
    // size already within the cap comes back unchanged, as 5000 does.
    const struct {
        const char* name;
        ImageSettings settings;
        int largest;
    } cases[] = {
        {"antialiased, over", settingsOf(5000, 1, 0), 3344},
        {"antialiased, just over", settingsOf(3345, 1, 0), 3344},
        {"antialiased, at", settingsOf(3344, 1, 0), 3344},
        {"plain, over", settingsOf(9000, 0, 0), 6688},
        {"plain, just over", settingsOf(6689, 0, 0), 6688},
        {"plain, at", settingsOf(6688, 0, 0), 6688},
        {"plain, under", settingsOf(5000, 0, 0), 5000},
        {"beyond any int", settingsOf(2147483647, 1, 0), 3344},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanImageLayout::LargestPixels({0, 0}, {8000, 8000}, c.settings), c.largest);
        PlanImageLayout layout;
        // Ties the two functions together: Compute must accept a size exactly when LargestPixels
        // returns that same size.
        EXPECT_EQ(PlanImageLayout::Compute({0, 0}, {8000, 8000}, c.settings, layout),
                  c.settings.pixels == c.largest);
    }
}
