/*
 * Draws through CQtDC, mostly on small white images, and reads back single pixels or colour counts
 * to pin down the GDI rules for pens, brushes, arcs, raster operations and bitmaps. Most drawing
 * sits in an inner block, so the device context is destroyed before the pixels are read. Colours
 * go in through RGB() and come back as 0xRRGGBB, so RGB(255, 0, 0) is compared with 0xFF0000.
 */
#include "CQtDC.h"
#include "DeviceTestImages.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

// The mask drops the alpha byte, so opaque white, 0xFFFFFFFF, compares equal to 0xFFFFFF.
QRgb rgbAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

int countColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += rgbAt(image, x, y) == colour;
    return count;
}

} // namespace

TEST(CQtDCDrawing, PenStylesDashOnlyOnePixelLines)
{
    // Returns how many of the pixels x = 0 to 99 on the line are black. LineTo leaves out its end
    // point, so an unbroken line scores exactly 100.
    auto blackAlongLine = [](LOGPEN pen) {
        QImage image = whiteImage(120, 20);
        {
            CQtDC dc(&image);
            dc.SelectPen(pen);
            dc.MoveTo(0, 10);
            dc.LineTo(100, 10);
        }
        int count = 0;
        for (int x = 0; x < 100; ++x)
            count += rgbAt(image, x, 10) == 0;
        return count;
    };
    EXPECT_EQ(blackAlongLine(MakePen(PS_SOLID, 1, 0)), 100);
    // The bounds keep the patterns apart: a dotted line covers fewer than 60 pixels, a dashed one
    // 61 to 79.
    EXPECT_LT(blackAlongLine(MakePen(PS_DOT, 1, 0)), 60);
    EXPECT_LT(blackAlongLine(MakePen(PS_DASH, 1, 0)), 80);
    EXPECT_GT(blackAlongLine(MakePen(PS_DASH, 1, 0)), 60);
    // At width 3 the dash style must give an unbroken line; the bound of 99 tolerates one missing
    // pixel.
    EXPECT_GE(blackAlongLine(MakePen(PS_DASH, 3, 0)), 99);
    EXPECT_EQ(blackAlongLine(MakePen(PS_NULL, 1, 0)), 0);
}

TEST(CQtDCDrawing, HatchesShowTheBackgroundOnlyWhenOpaque)
{
    // The gaps between the hatch lines keep the white device in TRANSPARENT mode and take the red
    // background colour in OPAQUE mode, so exactly one of the two colours may appear.
    for (int mode : {TRANSPARENT, OPAQUE}) {
        QImage image = whiteImage(32, 32);
        {
            CQtDC dc(&image);
            dc.SetBkMode(mode);
            dc.SetBkColor(RGB(255, 0, 0));
            dc.FillRect({0, 0, 32, 32}, MakeHatchBrush(HS_DIAGCROSS, RGB(0, 0, 255)));
        }
        EXPECT_GT(countColour(image, 0x0000FF), 100) << mode;
        EXPECT_EQ(countColour(image, 0xFF0000) > 0, mode == OPAQUE) << mode;
        EXPECT_EQ(countColour(image, 0xFFFFFF) > 0, mode == TRANSPARENT) << mode;
    }
}

TEST(CQtDCDrawing, FillsAndFramesCoverExactRectangles)
{
    QImage image = whiteImage();
    {
        CQtDC dc(&image);
        // If the fills obeyed this mode, yellow over white would come out as 0xFFFFFF ^ 0xFFFF00 =
        // 0x0000FF, blue, and the yellow count below would fail.
        dc.SetROP2(R2_XORPEN); // fills ignore it
        dc.FillSolidRect({96, 96, 104, 104}, 0);
        dc.FillSolidRect({10, 10, 18, 18}, RGB(255, 255, 0));
        dc.FrameRect({11, 11, 17, 17}, MakeSolidBrush(0));
    }
    // Right and bottom edges are exclusive, so the frame covers 11 to 16 each way: 36 - 16 = 20
    // pixels. The yellow square covers 10 to 17, which makes (17, 17) its last pixel, just outside
    // the frame.
    EXPECT_EQ(countColour(image, 0x000000), 20);           // the 6 x 6 frame
    EXPECT_EQ(countColour(image, 0xFFFF00), 64 - 36 + 16); // around and inside it
    EXPECT_EQ(rgbAt(image, 11, 11), 0u);
    EXPECT_EQ(rgbAt(image, 16, 16), 0u);
    EXPECT_EQ(rgbAt(image, 17, 17), 0xFFFF00u);
}

TEST(CQtDCDrawing, ArcRunsCounterClockwiseFromStartToEnd)
{
    auto drawArc = [](int direction) {
        QImage image = whiteImage(50, 50);
        CQtDC dc(&image);
        dc.SetArcDirection(direction);
        // The circle spans 0 to 40 both ways around (20, 20). The arc starts at its rightmost
        // point and ends at its leftmost, so the direction alone decides whether it passes the
        // top, (20, 0), or the bottom, (20, 40).
        dc.Arc({0, 0, 41, 41}, {40, 20}, {0, 20});
        return image;
    };
    QImage upper = drawArc(AD_COUNTERCLOCKWISE);
    EXPECT_EQ(rgbAt(upper, 20, 0), 0u);
    EXPECT_EQ(rgbAt(upper, 20, 40), 0xFFFFFFu);
    QImage lower = drawArc(AD_CLOCKWISE);
    EXPECT_EQ(rgbAt(lower, 20, 0), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(lower, 20, 40), 0u);

    QImage full = whiteImage(50, 50);
    {
        CQtDC dc(&full);
        // Equal start and end points mean the whole ellipse, not an empty arc, so both top and
        // bottom must be drawn.
        dc.Arc({0, 0, 41, 41}, {40, 20}, {40, 20});
    }
    EXPECT_EQ(rgbAt(full, 20, 0), 0u);
    EXPECT_EQ(rgbAt(full, 20, 40), 0u);
}

TEST(CQtDCDrawing, RasterOperationsCombinePenAndDevice)
{
    QImage image = whiteImage(40, 10);
    {
        CQtDC dc(&image);
        dc.FillSolidRect({0, 0, 40, 10}, RGB(0x30, 0x60, 0x90));
        dc.SelectPen(MakePen(PS_SOLID, 1, RGB(255, 255, 255)));
        int y = 1;
        // Each operation gets its own row, 1, 3, 5, 7 and 9, over 0x306090 with a white pen.
        // R2_NOT inverts the device to 0xCF9F6F, R2_MASKPEN ANDs with white and so changes
        // nothing, and R2_MERGEPEN ORs with white and gives white.
        for (int rop : {R2_BLACK, R2_NOT, R2_NOP, R2_MASKPEN, R2_MERGEPEN}) {
            dc.SetROP2(rop);
            dc.MoveTo(0, y);
            dc.LineTo(40, y);
            y += 2;
        }
    }
    EXPECT_EQ(rgbAt(image, 5, 1), 0x000000u);
    EXPECT_EQ(rgbAt(image, 5, 3), 0xCF9F6Fu);
    EXPECT_EQ(rgbAt(image, 5, 5), 0x306090u);
    EXPECT_EQ(rgbAt(image, 5, 7), 0x306090u);
    EXPECT_EQ(rgbAt(image, 5, 9), 0xFFFFFFu);
}

TEST(CQtDCDrawing, StretchesBitmapsIntoTheRectangle)
{
    // 2 x 2 bottom-up: bottom row red, green; top row blue, white.
    const std::uint8_t bgr[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    // A row is 2 × 3 = 6 bytes of blue, green, red, padded to a multiple of four: 8 bytes, 16 for
    // both rows.
    CDibView bitmap{bgr, sizeof bgr, 2, 2, 24, {}};
    QImage image = whiteImage(40, 40);
    {
        CQtDC dc(&image);
        dc.SetStretchBltMode(COLORONCOLOR);
        EXPECT_TRUE(dc.StretchDIBits({0, 0, 20, 20}, {0, 0, 2, 2}, bitmap, SRCCOPY));
        // Mirrored left to right, only the top row.
        EXPECT_TRUE(dc.StretchDIBits({40, 20, 20, 40}, {0, 0, 2, 1}, bitmap, SRCCOPY));
        CDibView damaged = bitmap;
        // A height of 100 would need 800 bytes where byteCount gives 16, so the draw must be
        // refused and not read past the array.
        damaged.height = 100;
        EXPECT_FALSE(dc.StretchDIBits({0, 20, 20, 40}, {0, 0, 2, 2}, damaged, SRCCOPY));
    }
    EXPECT_EQ(rgbAt(image, 5, 5), 0x0000FFu);
    EXPECT_EQ(rgbAt(image, 15, 5), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(image, 5, 15), 0xFF0000u);
    EXPECT_EQ(rgbAt(image, 15, 15), 0x00FF00u);
    EXPECT_EQ(rgbAt(image, 25, 30), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(image, 35, 30), 0x0000FFu);
    EXPECT_EQ(rgbAt(image, 5, 30), 0xFFFFFFu); // the damaged bitmap drew nothing
}

TEST(CQtDCDrawing, KnowsPrintersAndResolution)
{
    QImage image = whiteImage(64, 48);
    // 3780 dots per metre × 0.0254 is about 96 dots per inch, the LOGPIXELSX value expected below.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    {
        CQtDC dc(&image);
        EXPECT_FALSE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 64);
        EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 48);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    }

    // Declared before the device context that draws on it, so it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setOutputFileName(QString::fromStdString(testing::TempDir() + "/device-test.pdf"));
    CQtDC dc(&printer);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
    // Mixing with the page is not possible on a printer: XOR draws as copy.
    dc.SetROP2(R2_XORPEN);
    dc.MoveTo(0, 0);
    dc.LineTo(600, 600);
}

TEST(CQtDCDrawing, DrawsWithAPainterTheCallerKeeps)
{
    QImage image = whiteImage(20, 20);
    QPainter painter(&image);
    {
        CQtDC dc(&painter);
        EXPECT_FALSE(dc.IsPrinting());
        dc.FillSolidRect({0, 0, 5, 5}, 0);
    }
    // A device context given a painter must leave it active when destroyed. The final count, 25 +
    // 25 = 50, shows that both its square and the caller's later one reached the image.
    EXPECT_TRUE(painter.isActive());
    painter.fillRect(QRect(10, 10, 5, 5), Qt::black);
    painter.end();
    EXPECT_EQ(countColour(image, 0), 50);
}
