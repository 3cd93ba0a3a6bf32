#include "CPlanPrinter.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CSketchBitmap.h"
#include "CViewTransform.h"
#include "EditBench.h"
#include "ShellCommand.h"

#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The page drawn at this size in both renderings: 1 pixel to 2 mm of A4.
constexpr int kPageWidth = 105;
constexpr int kPageHeight = 148;

void UseA4(QPrinter& printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

// The page in grey levels at the common size.
QImage AtCommonSize(const QImage& page)
{
    return page.convertToFormat(QImage::Format_Grayscale8)
        .scaled(kPageWidth, kPageHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// How much ink a page carries: the sum of its darkness, 0 for white.
double Ink(const QImage& page)
{
    double ink = 0.0;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* line = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            ink += (255 - line[x]) / 255.0;
    }
    return ink;
}

// The white sheet of the preview, without the grey around it.
QImage SheetOf(const QImage& shot)
{
    int left = shot.width(), top = shot.height(), right = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < left ? QImage() : shot.copy(left, top, right - left + 1, bottom - top + 1);
}

class PrintPreviewTest : public testing::Test {
protected:
    PrintPreviewTest()
    {
        // Two rooms side by side with their walls.
        for (CRoomEx* room :
             {bench.AddRoom("洋室", 0, 0, 3640, 2730), bench.AddRoom("洋室", 3640, 0, 7280, 2730)}) {
            room->GetRoomData().RoomColor = kRoomFill;
            room->BuildShape();
        }
        bench.AddWallsAround(0, 0, 3640, 2730);
        bench.AddWallsAround(3640, 0, 7280, 2730);
        settings.atScale = 1;
        settings.scale = 50;
        settings.SetPrintArea(CVector2F(0, 0), CVector2F(7280, 2730));
    }

    bool PrintTo(QPrinter& printer)
    {
        return settings.PrintPage(printer, bench.plan, bench.view.transform, kScreenDpi);
    }

    static constexpr int kScreenDpi = 96;
    static constexpr COLORREF kRoomFill = 0xBBFFFF;
    EditBench bench;
    CPlanPrinter settings;
};

} // namespace

// The preview shows the page the printer prints: the walls keep their printed
// width however small the preview draws the page.
TEST_F(PrintPreviewTest, ThePreviewShowsThePrintedPage)
{
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm is not installed";
    const std::string pdf = bench.temp.file("page.pdf").string();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    UseA4(printer);
    ASSERT_TRUE(PrintTo(printer));
    const std::string rendered = bench.temp.file("page").string();
    int status = 0;
    Shell::Output("pdftoppm -r 50 -gray -singlefile " + Shell::Quote(pdf) + " " + Shell::Quote(rendered),
                  &status);
    ASSERT_EQ(status, 0);
    const QImage printed = AtCommonSize(QImage(QString::fromStdString(rendered + ".pgm")));
    ASSERT_FALSE(printed.isNull());

    QPrinter previewPrinter(QPrinter::HighResolution);
    UseA4(previewPrinter);
    QPrintPreviewWidget preview(&previewPrinter);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* page) { PrintTo(*page); });
    preview.resize(500, 680);
    preview.show();
    preview.fitInView();
    preview.updatePreview();
    QApplication::processEvents();
    const QImage sheet = SheetOf(preview.grab().toImage());
    ASSERT_FALSE(sheet.isNull());
    const QImage previewed = AtCommonSize(sheet);

    const double printedInk = Ink(printed);
    ASSERT_GT(printedInk, 20.0) << "the walls are printed";
    EXPECT_NEAR(Ink(previewed), printedInk, 0.3 * printedInk) << "as much ink in the preview as on the page";
    // Where the page is dark the preview is dark, and only there.
    double apart = 0.0;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            apart += std::abs(printed.pixelColor(x, y).value() - previewed.pixelColor(x, y).value()) / 255.0;
    EXPECT_LT(apart, 0.5 * printedInk);
}

// A picture laid far beyond the page prints only within the printable area,
// as the plan does: the margins stay white.
TEST_F(PrintPreviewTest, ThePicturePrintsOnlyWithinThePrintableArea)
{
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm is not installed";
    const std::string picturePath = bench.temp.file("black.bmp").string();
    QImage black(64, 48, QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(QString::fromStdString(picturePath), "BMP"));
    CSketchBitmap& picture = bench.plan.GetSketchBitmap();
    ASSERT_TRUE(picture.LoadImage(picturePath));
    ASSERT_TRUE(picture.SetCorners({-200000, -150000}, {200000, 150000}));
    picture.SetVisible(true);
    settings.backgroundPicture = 1;

    const std::string pdf = bench.temp.file("picture.pdf").string();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    UseA4(printer);
    ASSERT_TRUE(PrintTo(printer));
    const std::string rendered = bench.temp.file("picture").string();
    int status = 0;
    // 1 pixel to 1 mm, give or take.
    Shell::Output("pdftoppm -r 25.4 -gray -singlefile " + Shell::Quote(pdf) + " " + Shell::Quote(rendered),
                  &status);
    ASSERT_EQ(status, 0);
    const QImage page =
        QImage(QString::fromStdString(rendered + ".pgm")).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(page.isNull());
    const double pixelsPerMm = page.width() / 210.0;
    // The 10 mm margins, less a pixel at their inner edge for rounding.
    const int margin = static_cast<int>(std::floor(10 * pixelsPerMm)) - 1;
    int inkInMargin = 0;
    int inkInside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const bool inMargin =
                x < margin || y < margin || x >= page.width() - margin || y >= page.height() - margin;
            const bool dark = page.constScanLine(y)[x] < 128;
            inkInMargin += inMargin && dark ? 1 : 0;
            inkInside += !inMargin && dark ? 1 : 0;
        }
    EXPECT_GT(inkInside, page.width() * page.height() / 2) << "the picture is printed";
    EXPECT_EQ(inkInMargin, 0) << "no picture pixel in the page's margins";
}
