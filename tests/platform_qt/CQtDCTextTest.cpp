#include "CQtDC.h"
#include "DeviceTestImages.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <limits>

namespace {

// The bounding box of the pixels that are not white.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage drawText(const char* text, const LOGFONT& font, int x = 10, int y = 10, int mode = TRANSPARENT)
{
    QImage image = whiteImage(200, 120);
    CQtDC dc(&image);
    dc.SelectFont(font);
    dc.SetBkMode(mode);
    dc.SetBkColor(RGB(255, 0, 0));
    dc.TextOut(x, y, text);
    return image;
}

} // namespace

TEST(CQtDCText, DrawsJapaneseGlyphs)
{
    const QImage blank = whiteImage(200, 120);
    QImage washitsu = drawText("和室", gothic(40));
    QImage youshitsu = drawText("洋室", gothic(40));
    EXPECT_NE(washitsu, blank);
    // Missing glyphs would draw the same empty box for both words.
    EXPECT_NE(washitsu, youshitsu);
    EXPECT_EQ(drawText("和室", gothic(40)), washitsu);

    QRect box = inkBox(washitsu);
    EXPECT_GE(box.left(), 10);
    EXPECT_GE(box.top(), 10);
    EXPECT_LE(box.bottom(), 10 + 40);
    EXPECT_GT(box.width(), 60); // two full-width characters of a 40-pixel cell
}

// A byte of a drawing's name that is no character (kept as U+F780 + byte)
// shows as the replacement mark, drawn and measured as that mark.
TEST(CQtDCText, BytesThatAreNoCharacterShowAsTheReplacementMark)
{
    const char* kept = "間\xEF\x9E\x80取";   // 間, the kept byte 0x80, 取
    const char* marked = "間\xEF\xBF\xBD取"; // 間, U+FFFD, 取
    EXPECT_EQ(drawText(kept, gothic(40)), drawText(marked, gothic(40)));
    EXPECT_NE(drawText(kept, gothic(40)), drawText("間取", gothic(40)));
    QImage image = whiteImage(10, 10);
    CQtDC dc(&image);
    dc.SelectFont(gothic(40));
    EXPECT_EQ(dc.GetTextExtent(kept).cx, dc.GetTextExtent(marked).cx);
}

TEST(CQtDCText, MeasuresByTheRequestedCell)
{
    QImage image = whiteImage(10, 10);
    CQtDC dc(&image);
    LOGFONT font = gothic(40);
    font.lfWidth = 10;
    dc.SelectFont(font);
    CSize size = dc.GetTextExtent("ab和");
    EXPECT_NEAR(size.cy, 40, 1);
    EXPECT_NEAR(size.cx, 40, 1); // 10 + 10 + 20
}

TEST(CQtDCText, EscapementTurnsTheTextCounterClockwise)
{
    QImage image = drawText("和室和室", gothic(20, 900), 100, 100);
    QRect box = inkBox(image);
    // Running up the page from the reference point, the cell to its right.
    EXPECT_LE(box.bottom(), 100);
    EXPECT_LT(box.top(), 100 - 60);
    EXPECT_GE(box.left(), 100);
    EXPECT_LE(box.right(), 100 + 20);
}

// A damaged record's escapement of INT_MIN tenths still turns the text
// (by an odd angle) without overflowing.
TEST(CQtDCText, TheMostNegativeEscapementIsTurnedWithoutOverflow)
{
    EXPECT_NE(drawText("和室", gothic(20, std::numeric_limits<int32_t>::min()), 100, 60),
              whiteImage(200, 120));
}

TEST(CQtDCText, AlignmentPlacesTheReferencePoint)
{
    QRect topLeft = inkBox(drawText("和", gothic(40), 100, 60));
    QImage centred = whiteImage(200, 120);
    {
        CQtDC dc(&centred);
        dc.SelectFont(gothic(40));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
        dc.TextOut(100, 60, "和");
    }
    QRect box = inkBox(centred);
    EXPECT_NEAR(box.center().x(), 100, 2);
    EXPECT_LE(box.bottom(), 60);
    EXPECT_GE(topLeft.top(), 60);
}

TEST(CQtDCText, OpaqueModeFillsTheTextCell)
{
    auto redPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        return count;
    };
    EXPECT_EQ(redPixels(drawText("ab", gothic(20), 10, 10, TRANSPARENT)), 0);
    EXPECT_GT(redPixels(drawText("ab", gothic(20), 10, 10, OPAQUE)), 100);
}

TEST(CQtDCText, VerticalFacesDrawTheirCharacters)
{
    LOGFONT font = gothic(30, 2700);
    font.lfFaceName = "@ＭＳ ゴシック";
    QImage image = drawText("和室", font, 100, 10);
    QRect box = inkBox(image);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GE(box.top(), 10);
    EXPECT_GT(box.height(), 45); // two characters down the page
}
