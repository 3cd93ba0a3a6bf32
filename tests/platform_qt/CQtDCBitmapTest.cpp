#include "CQtDC.h"
#include "DeviceTestImages.h"
#include "DibImage.h"
#include "DibImageCache.h"

#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// A file in the temporary folder this run alone writes: suites run side by
// side share that folder.
std::string OwnTempFile(const std::string& name)
{
    return testing::TempDir() + "/" + name + "-" + std::to_string(getpid());
}

constexpr int kWidth = 5;
constexpr int kHeight = 3;

// Every pixel of the test picture has its own colour, 0x00RRGGBB.
QRgb colourOf(int x, int yFromTop)
{
    return static_cast<QRgb>((40 * x + 20) << 16 | (60 * yFromTop + 30) << 8 | (100 + 30 * x + 7 * yFromTop));
}

// The picture as DIB rows of the depth given: 24 bits (bottom-up, or top-down
// for a negative height) or 8 bits through a colour table.
struct TestBitmap {
    std::vector<std::uint8_t> rows;
    CDibView view;

    TestBitmap(int bitsPerPixel, bool bottomUp)
    {
        view.width = kWidth;
        view.height = bottomUp ? kHeight : -kHeight;
        view.bitsPerPixel = bitsPerPixel;
        rows.assign(view.RowBytes() * kHeight, 0);
        for (int y = 0; y < kHeight; ++y) {
            std::uint8_t* row = rows.data() + (bottomUp ? kHeight - 1 - y : y) * view.RowBytes();
            for (int x = 0; x < kWidth; ++x) {
                if (bitsPerPixel == 8) {
                    row[x] = static_cast<std::uint8_t>(view.palette.size());
                    view.palette.push_back(colourOf(x, y));
                    continue;
                }
                row[3 * x] = static_cast<std::uint8_t>(qBlue(colourOf(x, y)));
                row[3 * x + 1] = static_cast<std::uint8_t>(qGreen(colourOf(x, y)));
                row[3 * x + 2] = static_cast<std::uint8_t>(qRed(colourOf(x, y)));
            }
        }
        view.bits = rows.data();
        view.byteCount = rows.size();
    }
};

struct StretchCase {
    const char* name;
    int bitsPerPixel;
    bool bottomUp;
    CRect destination; // in the painter's coordinates
    CRect source;
    QPoint origin;        // where the painter's (0, 0) lies on the image
    QRect clip;           // on the image; empty: none
    bool stamped = false; // drawn from the device's converted copy
    QRect alsoClip = {};  // a second rectangle of the clip, on the image
};

// The source pixels (from..to) that the device pixel at p (the painter's
// coordinates) shows along a side drawn from a to b: the one under its
// centre where the side is shown at its size or larger, else every one whose
// centre lies in the device pixel. Empty outside the side.
std::pair<int, int> shownAlong(int p, int a, int b, int first, int length)
{
    const int count = std::abs(b - a);
    const int i = p - std::min(a, b);
    if (i < 0 || i >= count)
        return {0, 0};
    const int along = b < a ? count - 1 - i : i;
    if (count >= length) {
        const int s = (2 * along + 1) * length / (2 * count);
        return {first + s, first + s + 1};
    }
    int from = length, to = 0;
    for (int s = 0; s < length; ++s)
        if ((2 * s + 1) * count / (2 * length) == along) {
            from = std::min(from, s);
            to = s + 1;
        }
    return {first + from, first + to};
}

// What the device must show at image pixel (x, y): the source pixels it
// shows (shownAlong), the darkest value of each colour among them, in the
// visible area, else the white of the image.
QRgb expectedAt(const StretchCase& c, int x, int y)
{
    if (!c.clip.isEmpty() && !c.clip.contains(x, y) && !c.alsoClip.contains(x, y))
        return 0xFFFFFF;
    const auto [left, right] = shownAlong(x - c.origin.x(), c.destination.left, c.destination.right,
                                          c.source.left, c.source.Width());
    const auto [top, bottom] = shownAlong(y - c.origin.y(), c.destination.top, c.destination.bottom,
                                          c.source.top, c.source.Height());
    if (left >= right || top >= bottom)
        return 0xFFFFFF;
    int red = 255, green = 255, blue = 255;
    for (int v = top; v < bottom; ++v)
        for (int u = left; u < right; ++u) {
            red = std::min(red, qRed(colourOf(u, v)));
            green = std::min(green, qGreen(colourOf(u, v)));
            blue = std::min(blue, qBlue(colourOf(u, v)));
        }
    return static_cast<QRgb>(red << 16 | green << 8 | blue);
}

class StretchedBitmap : public testing::TestWithParam<StretchCase> {};

} // namespace

// Scales with no half-pixel ties (23 / 5 and 14 / 3): the pixel under each
// centre is unambiguous.
TEST_P(StretchedBitmap, ShowsTheSourcePixelsOfEachPixelOfTheVisibleArea)
{
    const StretchCase& c = GetParam();
    TestBitmap bitmap(c.bitsPerPixel, c.bottomUp);
    if (c.stamped)
        bitmap.view.stamp = NewDibStamp();
    QImage image = whiteImage(30, 30);
    {
        QPainter painter(&image);
        if (!c.clip.isEmpty())
            painter.setClipRegion(QRegion(c.clip).united(c.alsoClip));
        painter.translate(c.origin);
        CQtDC dc(&painter);
        dc.SetStretchBltMode(COLORONCOLOR);
        EXPECT_TRUE(dc.StretchDIBits(c.destination, c.source, bitmap.view, SRCCOPY));
    }
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != expectedAt(c, x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ScaleOffsetAndClip, StretchedBitmap,
    testing::Values(
        StretchCase{"PartlyOffTheLeftEdge", 24, true, {-7, 4, 16, 18}, {0, 0, 5, 3}, {}, {}},
        StretchCase{"MirroredScrolledAndClipped",
                    24,
                    true,
                    {40, 20, 17, 34},
                    {0, 0, 5, 3},
                    {-20, -9},
                    QRect(3, 2, 12, 9)},
        StretchCase{"TopDownUpsideDown", 24, false, {5, 30, 28, 16}, {0, 0, 5, 3}, {}, QRect(0, 20, 30, 10)},
        StretchCase{"StampedMirroredScrolledAndClipped",
                    24,
                    true,
                    {40, 20, 17, 34},
                    {0, 0, 5, 3},
                    {-20, -9},
                    QRect(3, 2, 12, 9),
                    true},
        StretchCase{"StampedTopDownUpsideDown",
                    24,
                    false,
                    {5, 30, 28, 16},
                    {0, 0, 5, 3},
                    {},
                    QRect(0, 20, 30, 10),
                    true},
        // Shown smaller than its pixels: drawn from a reduced copy.
        StretchCase{"StampedReduced", 24, true, {3, 5, 7, 7}, {0, 0, 5, 3}, {}, {}, true},
        StretchCase{"ReducedFromItsOwnRows", 24, false, {3, 5, 7, 7}, {0, 0, 5, 3}, {}, {}},
        // Two or three picture pixels to a device pixel, and one or two mirrored.
        StretchCase{"ReducedFurtherFromItsOwnRows", 24, true, {3, 5, 5, 6}, {0, 0, 5, 3}, {}, {}},
        StretchCase{"ReducedMirroredFromItsOwnRows", 24, true, {12, 9, 8, 7}, {0, 0, 5, 3}, {-2, 3}, {}},
        StretchCase{"StampedReducedMirroredScrolledAndClipped",
                    24,
                    false,
                    {12, 9, 8, 7},
                    {0, 0, 5, 3},
                    {-2, 3},
                    QRect(7, 10, 2, 3),
                    true},
        StretchCase{"IndexedPart", 8, true, {-7, 4, 16, 18}, {1, 1, 4, 3}, {2, 0}, QRect(1, 1, 12, 12)},
        // A kept copy is laid onto the image itself only under a clip of one rectangle.
        StretchCase{"StampedUnderAClipOfTwoRectangles",
                    24,
                    true,
                    {-7, 4, 16, 18},
                    {0, 0, 5, 3},
                    {},
                    QRect(0, 5, 6, 4),
                    true,
                    QRect(8, 10, 5, 6)},
        StretchCase{"StampedScrolledUnderAClipOfTwoRectangles",
                    24,
                    false,
                    {40, 20, 17, 34},
                    {0, 0, 5, 3},
                    {-20, -9},
                    QRect(3, 2, 4, 9),
                    true,
                    QRect(9, 2, 3, 9)}),
    [](const testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.name); });

TEST(DibImage, DrawsKeptPicturesFromTheirOwnRowsAndConvertsOnlyThePartOfOthers)
{
    const QRect part(2, 1, 2, 2);
    TestBitmap picture(24, true);
    const DibImage shared = DibImageOf(picture.view, part);
    EXPECT_EQ(shared.image.constBits(), picture.view.bits) << "no copy of the rows, at any draw";
    EXPECT_EQ(shared.toBitmap.mapRect(QRectF(shared.part)), QRectF(part));
    const QPointF centre = shared.toBitmap.inverted().map(QPointF(part.topLeft()) + QPointF(0.5, 0.5));
    EXPECT_EQ(shared.image.pixel(static_cast<int>(centre.x()), static_cast<int>(centre.y())) & 0xFFFFFF,
              colourOf(2, 1));

    TestBitmap indexed(8, true);
    const DibImage converted = DibImageOf(indexed.view, part);
    EXPECT_EQ(converted.image.size(), part.size());
    EXPECT_EQ(converted.toBitmap.mapRect(QRectF(converted.part)), QRectF(part));
    EXPECT_EQ(converted.image.pixel(1, 1) & 0xFFFFFF, colourOf(3, 2));
}

namespace {

// The colour the device shows at the middle of a picture drawn over the
// image through a painter with a view transform of its own (here one that
// changes nothing), which stretches the picture itself from the converted copy.
QRgb drawnMiddle(const CDibView& view)
{
    QImage image = whiteImage(kWidth, kHeight);
    QPainter painter(&image);
    painter.setViewport(image.rect());
    CQtDC dc(&painter);
    EXPECT_TRUE(dc.StretchDIBits({0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}, view, SRCCOPY));
    return image.pixel(kWidth / 2, kHeight / 2) & 0xFFFFFF;
}

} // namespace

TEST(DibImageCache, ConvertsAStampedPictureOnceAndAgainWhenItChangesOrGoes)
{
    TestBitmap picture(24, true);
    picture.view.stamp = NewDibStamp();
    DibImageCache& cache = DibImageCache::Instance();
    const int before = cache.Conversions();
    EXPECT_EQ(drawnMiddle(picture.view), colourOf(kWidth / 2, kHeight / 2));
    EXPECT_EQ(drawnMiddle(picture.view), colourOf(kWidth / 2, kHeight / 2));
    EXPECT_EQ(cache.Conversions(), before + 1) << "a redraw uses the copy";

    // New pixels under a new stamp, in the same rows.
    std::fill(picture.rows.begin(), picture.rows.end(), std::uint8_t{0x40});
    picture.view.stamp = NewDibStamp();
    EXPECT_EQ(drawnMiddle(picture.view), 0x404040u);
    EXPECT_EQ(cache.Conversions(), before + 2);

    // A picture that goes takes its copy with it.
    ReleaseDibStamp(picture.view.stamp);
    EXPECT_EQ(drawnMiddle(picture.view), 0x404040u);
    EXPECT_EQ(cache.Conversions(), before + 3);

    // Without a stamp the rows are drawn in place, never converted.
    picture.view.stamp = 0;
    EXPECT_EQ(drawnMiddle(picture.view), 0x404040u);
    EXPECT_EQ(cache.Conversions(), before + 3);
}

namespace {

// One draw, in a row of them, of the stamped test picture onto a 6 × 4 device:
// where it is shown and under which clip, and whether the cache must stretch
// a new copy for it, of which size.
struct CachedStretchStep {
    const char* what;
    CRect destination;
    QRect clip;
    bool stretches;
    QSize stretchedSize;
};

} // namespace

TEST(DibImageCache, StretchesOnlyThePartOnTheDeviceAndKeepsItForRedrawsAtItsScale)
{
    TestBitmap picture(24, true);
    picture.view.stamp = NewDibStamp();
    DibImageCache& cache = DibImageCache::Instance();
    const int conversionsBefore = cache.Conversions();
    const CachedStretchStep steps[] = {
        {"enlarged tenfold, mostly off the device", {-20, -10, 30, 20}, {}, true, {6, 4}},
        {"the same redraw", {-20, -10, 30, 20}, {}, false, {6, 4}},
        {"the same under a smaller clip", {-20, -10, 30, 20}, QRect(1, 1, 3, 2), false, {6, 4}},
        {"scrolled by a pixel", {-21, -10, 29, 20}, {}, true, {6, 4}},
        {"turned over left to right", {29, -10, -21, 20}, {}, true, {6, 4}},
        {"under a clip first", {-30, -10, 20, 20}, QRect(2, 1, 3, 2), true, {3, 2}},
        {"then without the clip", {-30, -10, 20, 20}, {}, true, {6, 4}},
        {"reduced, whole on the device", {0, 0, 4, 2}, {}, true, {4, 2}},
        {"reduced, scrolled on the device", {2, 1, 6, 3}, {}, false, {4, 2}},
        {"reduced, partly off the right edge", {4, 0, 8, 2}, {}, false, {4, 2}},
        {"reduced, partly off the left edge", {-1, 0, 3, 2}, {}, false, {4, 2}},
    };
    for (const CachedStretchStep& step : steps) {
        SCOPED_TRACE(step.what);
        const int stretchesBefore = cache.Stretches();
        QImage image = whiteImage(6, 4);
        {
            QPainter painter(&image);
            if (!step.clip.isEmpty())
                painter.setClipRect(step.clip);
            CQtDC dc(&painter);
            dc.SetStretchBltMode(COLORONCOLOR);
            EXPECT_TRUE(dc.StretchDIBits(step.destination, {0, 0, kWidth, kHeight}, picture.view, SRCCOPY));
        }
        EXPECT_EQ(cache.Stretches(), stretchesBefore + (step.stretches ? 1 : 0));
        const QSize made = cache.LastStretchedSize();
        EXPECT_EQ(std::make_pair(made.width(), made.height()),
                  std::make_pair(step.stretchedSize.width(), step.stretchedSize.height()));
        const StretchCase shown{step.what, 24,        true, step.destination, {0, 0, kWidth, kHeight},
                                {},        step.clip, true};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, expectedAt(shown, x, y))
                    << "pixel (" << x << ", " << y << ")";
    }
    EXPECT_EQ(cache.Conversions(), conversionsBefore)
        << "the whole picture is never converted for the screen";

    // A picture that goes takes its copy with it.
    const int stretchesBefore = cache.Stretches();
    ReleaseDibStamp(picture.view.stamp);
    QImage image = whiteImage(6, 4);
    QPainter painter(&image);
    CQtDC dc(&painter);
    EXPECT_TRUE(dc.StretchDIBits({0, 0, 4, 2}, {0, 0, kWidth, kHeight}, picture.view, SRCCOPY));
    EXPECT_EQ(cache.Stretches(), stretchesBefore + 1);
}

// A window-sized part is stretched in bands on several threads, from the
// bitmap's own rows or from a converted copy: either way every pixel is the
// bitmap pixel under its centre, up to the last pixel of the last row in
// memory, which no padding follows (rows of 300 bytes).
TEST(DibImage, ALargeStretchShowsThePixelUnderEachCentreFromEitherRows)
{
    constexpr int width = 100, height = 60, rowBytes = 3 * width;
    std::vector<std::uint8_t> bits(static_cast<size_t>(rowBytes) * height);
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<std::uint8_t>(i * 7 + i / rowBytes);
    // Eleven times as large: 1100 × 660 device pixels.
    const DibStretch stretch{
        {0, 0, width, height}, {11 * width, 11 * height}, false, false, {0, 0, 11 * width, 11 * height}};
    for (const bool bottomUp : {true, false}) {
        CDibView view;
        view.bits = bits.data();
        view.byteCount = bits.size();
        view.width = width;
        view.height = bottomUp ? height : -height;
        const QImage converted = QImage(bits.data(), width, height, rowBytes, QImage::Format_BGR888)
                                     .convertToFormat(QImage::Format_RGB32);
        for (const QImage* rows : {static_cast<const QImage*>(nullptr), &converted}) {
            SCOPED_TRACE(std::string(bottomUp ? "bottom-up" : "top-down") +
                         (rows ? ", converted" : ", own rows"));
            QImage image(stretch.size, QImage::Format_RGB32);
            ASSERT_TRUE(StretchDibInto(view, stretch, image, rows));
            int wrong = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    wrong +=
                        (image.pixel(x, y) & 0xFFFFFF) != view.PixelRgb((2 * x + 1) / 22, (2 * y + 1) / 22);
            EXPECT_EQ(wrong, 0);
        }
    }
}

// The printer draws through its own engine, which may compress the picture
// as a JPEG: four grey quarters, 8 × 4 pixels each, keep their tones through
// it. Mirrored left to right, the picture must come out so on the page.
TEST(CQtDCBitmap, PrintsThePictureOnThePage)
{
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm is not installed";
    const std::string pdf = OwnTempFile("bitmap-print") + ".pdf";
    const std::string page = OwnTempFile("bitmap-print");
    // Grey levels of the quarters: top left, top right, bottom left, bottom right.
    const int quarters[2][2] = {{0x00, 0xE0}, {0x60, 0xA0}};
    constexpr int width = 16, height = 8;
    CDibView view;
    view.width = width;
    view.height = height;
    std::vector<std::uint8_t> rows(view.RowBytes() * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k)
                rows[(height - 1 - y) * view.RowBytes() + 3 * x + k] =
                    static_cast<std::uint8_t>(quarters[y / 4][x / 8]);
    view.bits = rows.data();
    view.byteCount = rows.size();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(600);
        printer.setOutputFileName(QString::fromStdString(pdf));
        CQtDC dc(&printer);
        dc.SetStretchBltMode(COLORONCOLOR);
        // 40 printer pixels to a picture pixel, mirrored left to right.
        ASSERT_TRUE(dc.StretchDIBits({740, 100, 100, 420}, {0, 0, width, height}, view, SRCCOPY));
    }
    ASSERT_EQ(std::system(("pdftoppm -r 150 -singlefile -png '" + pdf + "' '" + page + "'").c_str()), 0);
    const QImage printed(QString::fromStdString(page + ".png"));
    std::filesystem::remove(pdf);
    std::filesystem::remove(page + ".png");
    ASSERT_FALSE(printed.isNull());
    // At a quarter of the resolution the picture is 160 × 80 page pixels,
    // placed after the printer's margin: the picture is what is not white.
    QRect drawn;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x)
            if ((printed.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                drawn |= QRect(x, y, 1, 1);
    // The rasteriser may shade one more row and column at the edges.
    ASSERT_NEAR(drawn.width(), 160, 1);
    ASSERT_NEAR(drawn.height(), 80, 1);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const QPoint middle = drawn.topLeft() + QPoint(40 + 80 * column, 20 + 40 * row);
            EXPECT_NEAR(qGray(printed.pixel(middle)), quarters[row][1 - column], 16)
                << "page quarter (" << column << ", " << row << ")";
        }
}

namespace {

// A scanned plan's thin lines: one-pixel dark lines every 7 pixels both ways
// and along the far edges, on white.
struct GridPicture {
    static constexpr int kWidth = 403;
    static constexpr int kHeight = 301;
    static constexpr int kStep = 7;
    std::vector<std::uint8_t> rows;
    CDibView view;

    static bool IsLine(int at, int length) { return at % kStep == 0 || at == length - 1; }

    GridPicture()
    {
        view.width = kWidth;
        view.height = kHeight;
        rows.assign(view.RowBytes() * kHeight, 0);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (!IsLine(x, kWidth) && !IsLine(y, kHeight))
                    std::fill_n(rows.data() + (kHeight - 1 - y) * view.RowBytes() + 3 * x, 3, 0xFF);
        view.bits = rows.data();
        view.byteCount = rows.size();
        view.stamp = NewDibStamp();
    }
};

// The lines of the grid not shown dark all along where the grid is drawn at
// `shown` from `topLeft` on the image: each line lies under the device pixels
// whose span holds its centre, or up to `slack` pixels beyond where a
// rasteriser may have placed the picture that much off.
std::vector<std::string> lostLines(const QImage& image, QPoint topLeft, QSize shown, int slack = 0)
{
    const auto deviceOf = [](int at, int length, int count) {
        return static_cast<int>((2LL * at + 1) * count / (2LL * length));
    };
    const auto darkAt = [&](int x, int y) {
        const QPoint at = topLeft + QPoint(x, y);
        return image.valid(at) && qGray(image.pixel(at)) < 128;
    };
    const auto dark = [&](int x, int y) {
        for (int dx = 0; dx <= slack; ++dx)
            for (int dy = 0; dy <= slack; ++dy)
                if (darkAt(x + dx, y + dy))
                    return true;
        return false;
    };
    std::vector<std::string> lost;
    for (int x = 0; x < GridPicture::kWidth; ++x) {
        if (!GridPicture::IsLine(x, GridPicture::kWidth))
            continue;
        const int column = deviceOf(x, GridPicture::kWidth, shown.width());
        for (int y = 0; y < shown.height(); ++y)
            if (!dark(column, y)) {
                lost.push_back("column " + std::to_string(x));
                break;
            }
    }
    for (int y = 0; y < GridPicture::kHeight; ++y) {
        if (!GridPicture::IsLine(y, GridPicture::kHeight))
            continue;
        const int row = deviceOf(y, GridPicture::kHeight, shown.height());
        for (int x = 0; x < shown.width(); ++x)
            if (!dark(x, row)) {
                lost.push_back("row " + std::to_string(y));
                break;
            }
    }
    return lost;
}

// The zoom steps of the view below the picture's own size: a zoom out
// multiplies the scale by 0.7072, from a first one just below 1.
std::vector<QSize> zoomStepsBelowOwnSize()
{
    std::vector<QSize> sizes;
    for (double scale = 0.93; scale > 0.08; scale *= 0.7072135785007072)
        sizes.emplace_back(static_cast<int>(std::lround(GridPicture::kWidth * scale)),
                           static_cast<int>(std::lround(GridPicture::kHeight * scale)));
    return sizes;
}

} // namespace

// Shown smaller than its pixels, on screen (and so in image exports and
// thumbnails, which draw on images too) a picture keeps every one-pixel line
// at each zoom step, each drawn just after the step before.
TEST(CQtDCBitmap, APictureShownSmallerKeepsEveryThinLineOnScreen)
{
    const GridPicture grid;
    const QPoint topLeft(6, 4);
    for (const bool scrolled : {false, true})
        for (const QSize& shown : zoomStepsBelowOwnSize()) {
            SCOPED_TRACE(testing::Message()
                         << shown.width() << " × " << shown.height() << (scrolled ? ", scrolled" : ""));
            QImage image = whiteImage(420, 320);
            {
                QPainter painter(&image);
                // Scrolled: the painter's origin lies off the image, as a scrolled view's does.
                const QPoint origin = scrolled ? QPoint(-30, -20) : QPoint();
                painter.translate(origin);
                CQtDC dc(&painter);
                dc.SetStretchBltMode(COLORONCOLOR);
                const QPoint at = topLeft - origin;
                ASSERT_TRUE(
                    dc.StretchDIBits({at.x(), at.y(), at.x() + shown.width(), at.y() + shown.height()},
                                     {0, 0, GridPicture::kWidth, GridPicture::kHeight}, grid.view, SRCCOPY));
            }
            const std::vector<std::string> lost = lostLines(image, topLeft, shown);
            EXPECT_TRUE(lost.empty()) << lost.size() << " lines lost, the first " << lost.front();
        }
}

// A printer keeps every one-pixel line of a picture printed smaller than its pixels.
TEST(CQtDCBitmap, APicturePrintedSmallerKeepsEveryThinLine)
{
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm is not installed";
    const GridPicture grid;
    for (const QSize& shown : zoomStepsBelowOwnSize()) {
        SCOPED_TRACE(testing::Message() << shown.width() << " × " << shown.height());
        const std::string pdf = OwnTempFile("grid-print") + ".pdf";
        const std::string page = OwnTempFile("grid-print");
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setResolution(100);
            printer.setOutputFileName(QString::fromStdString(pdf));
            CQtDC dc(&printer);
            dc.SetStretchBltMode(COLORONCOLOR);
            ASSERT_TRUE(dc.StretchDIBits({10, 10, 10 + shown.width(), 10 + shown.height()},
                                         {0, 0, GridPicture::kWidth, GridPicture::kHeight}, grid.view,
                                         SRCCOPY));
        }
        // At the printer's resolution, one page pixel to a printer pixel.
        ASSERT_EQ(
            std::system(("pdftoppm -r 100 -aa no -aaVector no -gray -singlefile '" + pdf + "' '" + page + "'")
                            .c_str()),
            0);
        const QImage printed(QString::fromStdString(page + ".pgm"));
        std::filesystem::remove(pdf);
        std::filesystem::remove(page + ".pgm");
        ASSERT_FALSE(printed.isNull());
        QRect drawn;
        for (int y = 0; y < printed.height(); ++y)
            for (int x = 0; x < printed.width(); ++x)
                if (qGray(printed.pixel(x, y)) < 128)
                    drawn |= QRect(x, y, 1, 1);
        // The rasteriser may shade one more row and column at the edges.
        ASSERT_NEAR(drawn.width(), shown.width(), 1) << "the picture's edge lines are printed";
        ASSERT_NEAR(drawn.height(), shown.height(), 1);
        const std::vector<std::string> lost = lostLines(printed, drawn.topLeft(), shown, 1);
        EXPECT_TRUE(lost.empty()) << lost.size() << " lines lost, the first " << lost.front();
    }
}
