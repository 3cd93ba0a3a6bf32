/*
 * Checks how CDibView finds a pixel's colour in raw bitmap rows and when it calls a bitmap
 * invalid. Pixels are read only after IsValid has held, since that is what ties the claimed size
 * to the buffer. The second test breaks one condition after another.
 */
#include "CDibView.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CDibView, ReadsBottomUpRowsOfEachDepth)
{
    // 2 x 2, 24 bits: rows of 6 bytes padded to 8; the bottom row comes first.
    const std::uint8_t bgr[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    CDibView colour{bgr, sizeof bgr, 2, 2, 24, {}};
    ASSERT_TRUE(colour.IsValid());
    EXPECT_EQ(colour.PixelRgb(0, 1), 0xFF0000u); // bottom left: red
    EXPECT_EQ(colour.PixelRgb(1, 1), 0x00FF00u);
    EXPECT_EQ(colour.PixelRgb(0, 0), 0x0000FFu); // top left: blue
    EXPECT_EQ(colour.PixelRgb(1, 0), 0xFFFFFFu);

    // 9 x 1, 1 bit: two bytes of pixels in a 4-byte row; top-down by a negative height.
    const std::uint8_t bits[] = {0b10100000, 0b10000000, 0, 0};
    CDibView mono{bits, sizeof bits, 9, -1, 1, {0x000000, 0xFFFFFF}};
    ASSERT_TRUE(mono.IsValid());
    EXPECT_EQ(mono.RowBytes(), 4u);
    EXPECT_EQ(mono.PixelRgb(0, 0), 0xFFFFFFu);
    EXPECT_EQ(mono.PixelRgb(1, 0), 0x000000u);
    EXPECT_EQ(mono.PixelRgb(2, 0), 0xFFFFFFu);
    // x = 8 is the top bit of the second byte.
    EXPECT_EQ(mono.PixelRgb(8, 0), 0xFFFFFFu);
}

TEST(CDibView, RejectsBitmapsTheBufferCannotHold)
{
    const std::uint8_t pixels[16] = {};
    struct Case {
        const char* why;
        CDibView view;
    };
    // 2 by 3 at 24 bits needs 3 rows of 8 bytes, 24 in all, against 16. In the huge case one row's
    // bit count already exceeds 32 bits, and the most negative height has no positive counterpart
    // in an int. The 16-bit and 8-bit cases would fit, so only depth or palette can fail them.
    const Case cases[] = {
        {"no pixels", {nullptr, 16, 1, 1, 24, {}}},
        {"rows beyond the buffer", {pixels, sizeof pixels, 2, 3, 24, {}}},
        {"huge claimed size", {pixels, sizeof pixels, std::numeric_limits<int>::max(), 1 << 20, 24, {}}},
        {"zero width", {pixels, sizeof pixels, 0, 1, 24, {}}},
        {"zero height", {pixels, sizeof pixels, 1, 0, 24, {}}},
        {"unknown depth", {pixels, sizeof pixels, 1, 1, 16, {}}},
        {"indexed without palette", {pixels, sizeof pixels, 1, 1, 8, {}}},
        {"most negative height", {pixels, sizeof pixels, 1, std::numeric_limits<int>::min(), 24, {}}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.view.IsValid()) << c.why;
}
