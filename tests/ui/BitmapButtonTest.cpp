/*
 * Paints bitmap buttons and colour buttons into images and checks single pixels, without comparing
 * whole reference pictures. The bitmap button tests go through Picture, which fixes the widget
 * size, so the pixel positions they name depend on that size. The last test counts paint events
 * instead of looking at pixels.
 */
#include "CBitmapButtonEx.h"
#include "CColorButton.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);

QImage Picture(QWidget& widget)
{
    // The frame tests rely on this size: in 55 × 64 pixels the last pixel is (54, 63), so a frame
    // inset by one ends at (53, 62).
    widget.resize(55, 64);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool IsUniform(const QImage& image)
{
    // One pixel that differs from the top left one is enough to show that something was drawn.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

} // namespace

TEST(BitmapButton, BlankStateDrawsNothingWhateverItsBitmaps)
{
    CBitmapButtonEx button;
    button.SetBitmaps(64, 64, 402, 402, 0);
    button.SetState(CBitmapButtonEx::kBlank);
    EXPECT_TRUE(IsUniform(Picture(button)));
    button.SetState(CBitmapButtonEx::kNormal);
    EXPECT_FALSE(IsUniform(Picture(button)));
}

TEST(BitmapButton, PressedWithUnloadableBitmapStillDrawsItsRedFrames)
{
    bool continuous = false;
    CBitmapButtonEx button;
    button.SetContinuousPlacementSource([&] { return continuous; });
    // With no loadable picture for the pressed state, red pixels can come only from the frames.
    button.SetBitmaps(64, 64, 99999, 0, 0);
    button.SetState(CBitmapButtonEx::kPressed);

    QImage image = Picture(button);
    EXPECT_EQ(image.pixel(1, 1), kRed);
    EXPECT_EQ(image.pixel(53, 62), kRed);
    EXPECT_NE(image.pixel(0, 0), kRed);
    EXPECT_NE(image.pixel(3, 3), kRed);

    // The source is asked again at the next paint, so changing the variable is enough to add the
    // inner frame. Inset by three, it runs from (3, 3) to (51, 60), and (2, 2) between the frames
    // stays free of red.
    continuous = true;
    image = Picture(button);
    EXPECT_EQ(image.pixel(1, 1), kRed);
    EXPECT_EQ(image.pixel(3, 3), kRed);
    EXPECT_EQ(image.pixel(51, 60), kRed);
    EXPECT_NE(image.pixel(2, 2), kRed);
}

TEST(BitmapButton, PressedGroupButtonShowsItsPressedBitmap)
{
    CBitmapButtonEx button;
    button.SetBitmaps(49, 43, 507, 508, 0);
    button.SetState(CBitmapButtonEx::kNormal);
    const QColor normal = QColor(Picture(button).pixel(10, 8));
    button.SetState(CBitmapButtonEx::kPressed);
    const QColor pressed = QColor(Picture(button).pixel(10, 8));
    // The same pixel must be light in one state and dark in the other; the wide gap between the
    // limits avoids tying the test to exact colours.
    EXPECT_GT(normal.lightness(), 200);
    EXPECT_LT(pressed.lightness(), 120);
}

TEST(ColorButton, ShowsItsColourInsideABlackFrame)
{
    CColorButton button;
    button.resize(33, 20);
    button.SetColor(0x0000FF); // red as 0x00BBGGRR
    QImage image = button.grab().toImage();
    EXPECT_EQ(image.pixel(16, 10), kRed);
    // The samples lie on the left, right and bottom edges of the 33 × 20 button, whose last pixel
    // is (32, 19).
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(32, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(16, 19), qRgb(0, 0, 0));

    // The low byte is red, so 0xFF0000 is pure blue.
    button.SetColor(0xFF0000);
    EXPECT_EQ(button.GetColor(), 0xFF0000u);
    image = button.grab().toImage();
    EXPECT_EQ(image.pixel(16, 10), qRgb(0, 0, 255));
}

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, which still paints itself.
        return false;
    }
};

} // namespace

TEST(ColorButton, SettingTheSameColourStillRepaints)
{
    CColorButton button;
    button.resize(33, 20);
    button.SetColor(0x00FF00);
    button.show();
    // The paints caused by showing the button are worked off before the counter is installed;
    // otherwise they would satisfy the check by themselves.
    QApplication::processEvents();
    PaintCounter counter;
    button.installEventFilter(&counter);
    button.SetColor(0x00FF00);
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
}
