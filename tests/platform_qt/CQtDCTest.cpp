/*
 * Checks by single pixels that CQtDC keeps three Windows drawing rules: a line stops before its
 * end point, a rectangle stops before its right and bottom edges, and an XOR figure drawn twice
 * cancels itself. Each drawing is made by a device in a scope of its own, which closes before the
 * image is read.
 */
#include "CQtDC.h"
#include "DeviceTestImages.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

bool isBlack(const QImage& image, int x, int y)
{
    // The mask drops the alpha byte, which is 0xFF in an opaque pixel.
    return (image.pixel(x, y) & 0xFFFFFF) == 0;
}

} // namespace

TEST(CQtDC, LineLeavesOutItsLastPixel)
{
    QImage image = whiteImage();
    {
        CQtDC dc(&image);
        dc.MoveTo(10, 10);
        dc.LineTo(20, 10);
        dc.MoveTo(30, 5);
        dc.LineTo(30, 15);
    }
    EXPECT_TRUE(isBlack(image, 10, 10));
    EXPECT_TRUE(isBlack(image, 19, 10));
    EXPECT_FALSE(isBlack(image, 20, 10));
    EXPECT_TRUE(isBlack(image, 30, 5));
    EXPECT_TRUE(isBlack(image, 30, 14));
    EXPECT_FALSE(isBlack(image, 30, 15));
}

TEST(CQtDC, RectangleLeavesOutRightAndBottomEdges)
{
    QImage image = whiteImage();
    {
        CQtDC dc(&image);
        dc.SelectStockBrush(BLACK_BRUSH);
        dc.Rectangle({10, 10, 20, 16});
    }
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isBlack(image, x, y);
    // Columns 10 to 19 by rows 10 to 15 give 10 * 6 = 60 pixels, with outline and fill counted
    // alike.
    EXPECT_EQ(count, 60);
    EXPECT_TRUE(isBlack(image, 19, 15));
    EXPECT_FALSE(isBlack(image, 20, 15));
    EXPECT_FALSE(isBlack(image, 19, 16));
}

TEST(CQtDC, XorFigureDrawnTwiceRestoresTheImage)
{
    QImage image = whiteImage(120, 90);
    {
        CQtDC background(&image);
        background.FillSolidRect({0, 0, 60, 90}, RGB(200, 30, 90));
        background.SelectBrush(MakeSolidBrush(RGB(10, 200, 40)));
        background.Ellipse({20, 20, 100, 70});
    }
    const QImage before = image.copy();
    // Each call makes a new device, so both runs start from the same state and hit the same
    // pixels.
    auto drawFigure = [&image] {
        CQtDC dc(&image);
        dc.SetROP2(R2_XORPEN);
        dc.SelectPen(MakePen(PS_DOT, 1, RGB(255, 255, 0)));
        dc.SelectBrush(MakeHatchBrush(HS_DIAGCROSS, RGB(0, 0, 255)));
        const CPoint triangle[] = {{5, 80}, {60, 3}, {115, 85}};
        dc.Polygon(triangle);
        dc.Rectangle({30, 30, 90, 60});
        dc.SelectPen(MakePen(PS_SOLID, 3, RGB(255, 255, 255)));
        dc.MoveTo(0, 0);
        dc.LineTo(119, 89);
        const CPoint zigzag[] = {{10, 10}, {50, 40}, {10, 70}, {50, 85}};
        dc.Polyline(zigzag);
        dc.Arc({40, 10, 110, 80}, {110, 45}, {40, 45});
    };
    drawFigure();
    // Without this check a device that drew nothing would pass the last one.
    EXPECT_NE(image, before);
    drawFigure();
    EXPECT_EQ(image, before);
}
