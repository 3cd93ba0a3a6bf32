/*
 * Draws a rotated text cell twice in XOR mode into an image and expects the original pixels back,
 * which is how a rubber band is removed without repainting what lies under it.
 */
#include "CCellCompo.h"
#include "CCellText.h"
#include "CDrawContext.h"
#include "CQtDC.h"
#include "CViewTransform.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Text cells drawn by the Qt device into an image, as the view draws its rubber bands.
class CCellTextOnImageTest : public testing::Test {
protected:
    // The draw context is shared by all tests, and the test leaves in it a pointer to its own
    // local device, so it is reset on both sides.
    void SetUp() override { CDrawContext::Current() = CDrawContext{}; }
    void TearDown() override { CDrawContext::Current() = CDrawContext{}; }

    // One pixel per millimetre; world (x, y) lands on device (x, top - y).
    static CViewTransform PixelView(double top)
    {
        CViewTransform view;
        view.ColourSwitch = 0;
        view.Scale = 1.0;
        view.Origin = {0.0, top};
        return view;
    }
};

TEST_F(CCellTextOnImageTest, XorFrameDrawnTwiceLeavesTheImageAsItWas)
{
    QImage measuringSurface(8, 8, QImage::Format_RGB32);
    CQtDC measuring(&measuringSurface);
    CDrawContext::Current().m_pMeasuringDC = &measuring;

    QImage image(300, 200, QImage::Format_RGB32);
    // Coloured stripes on white make the XOR work on varied pixels.
    image.fill(Qt::white);
    for (int x = 0; x < 300; x += 7)
        for (int y = 0; y < 200; ++y)
            image.setPixel(x, y, qRgb(x % 256, y, 90));
    const QImage original = image.copy();

    CCellCompo band;
    auto* text = static_cast<CCellText*>(band.AddChild(std::make_unique<CCellText>()));
    text->SetText("洋室 ６帖");
    text->Font.TextWidth = 8;
    text->Font.TextHeight = 16;
    text->Font.Rotate = 30;
    text->Font.RotateOn = 1;
    text->SetOriginXY(150, 100);
    band.SetPenColor(0xFFFFFF, false);
    ASSERT_EQ(text->GetRop(), R2_XORPEN);

    // The top equals the image height, so the text origin lands at pixel (150, 100), the middle.
    CViewTransform view = PixelView(200);
    {
        CQtDC dc(&image);
        band.Draw(dc, view, {0, 0}, 0);
    }
    // Without this check a text that was never drawn would pass.
    EXPECT_NE(image, original);
    {
        CQtDC dc(&image);
        band.Draw(dc, view, {0, 0}, 0);
    }
    EXPECT_EQ(image, original);
}

} // namespace
