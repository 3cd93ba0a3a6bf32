#include "PlanImageLayout.h"

#include "CImageBitmap.h"
#include "ImageLimits.h"
#include "ImageSettings.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// An antialiased image narrower than this is drawn on a canvas of the wider width.
constexpr int kSmallImageWidth = 360;
constexpr int kSmallImageCanvasWidth = 720;
constexpr int kSmallImageCanvasDpi = 72;
// The largest canvas an export draws on (24-bit rows): a typed size must not
// make the program allocate gigabytes.
constexpr uint64_t kMaxCanvasBytes = uint64_t(1) << 27;

// Whether a canvas of that size would exceed the cap; a side below a pixel
// counts as one, so that the answer grows with the size asked for.
bool exceedsCanvasCap(double width, double height)
{
    if (width > kMaxImageSide || height > kMaxImageSide)
        return true;
    const uint64_t w = width >= 1.0 ? static_cast<uint64_t>(width) : 1;
    const uint64_t h = height >= 1.0 ? static_cast<uint64_t>(height) : 1;
    const auto bytes = CappedImageBytes(w, h, DibRowLength(w, 24));
    return !bytes || *bytes > kMaxCanvasBytes;
}

bool withinCanvasCap(double width, double height)
{
    return width >= 1.0 && height >= 1.0 && !exceedsCanvasCap(width, height);
}

void squareAboutCentre(CVector2F& low, CVector2F& high)
{
    const double width = high.x - low.x;
    const double height = high.y - low.y;
    if (width >= height) {
        low.y -= (width - height) / 2.0;
        high.y += (width - height) / 2.0;
    } else {
        low.x -= (height - width) / 2.0;
        high.x += (height - width) / 2.0;
    }
}

// The sizes worked out in floating point, checked before any becomes an int.
struct Sizes {
    CVector2F low, high;
    double width = 0.0, height = 0.0;
    double canvasWidth = 0.0, canvasHeight = 0.0;
    int canvasDpi = 0;

    bool exceedCap() const
    {
        return exceedsCanvasCap(width, height) || exceedsCanvasCap(canvasWidth, canvasHeight);
    }
};

std::optional<Sizes> sizesFor(const CVector2F& first, const CVector2F& second, const ImageSettings& settings)
{
    Sizes sizes;
    sizes.low = CVector2F(std::min(first.x, second.x), std::min(first.y, second.y));
    sizes.high = CVector2F(std::max(first.x, second.x), std::max(first.y, second.y));
    if (settings.square)
        squareAboutCentre(sizes.low, sizes.high);
    const double w = sizes.high.x - sizes.low.x;
    const double h = sizes.high.y - sizes.low.y;
    if (!(w > 0.0) || !(h > 0.0) || settings.pixels <= 0 || settings.dpi <= 0)
        return std::nullopt;
    const double ratio = h / w;
    const double pixels = settings.pixels;
    if (w > h) {
        sizes.width = pixels;
        sizes.height = settings.square ? pixels : std::trunc(pixels * ratio);
    } else {
        sizes.height = pixels;
        sizes.width = settings.square ? pixels : std::trunc(pixels / ratio);
    }
    sizes.canvasWidth = sizes.width;
    sizes.canvasHeight = sizes.height;
    sizes.canvasDpi = settings.dpi;
    if (settings.antialias) {
        if (sizes.width < kSmallImageWidth) {
            sizes.canvasWidth = kSmallImageCanvasWidth;
            sizes.canvasHeight = std::trunc(kSmallImageCanvasWidth * ratio);
            sizes.canvasDpi = kSmallImageCanvasDpi;
        } else {
            sizes.canvasWidth = 2.0 * sizes.width;
            sizes.canvasHeight = 2.0 * sizes.height;
        }
    }
    return sizes;
}

} // namespace

bool PlanImageLayout::Compute(const CVector2F& first, const CVector2F& second, const ImageSettings& settings,
                              PlanImageLayout& layout)
{
    const std::optional<Sizes> sizes = sizesFor(first, second, settings);
    if (!sizes || !withinCanvasCap(sizes->width, sizes->height) ||
        !withinCanvasCap(sizes->canvasWidth, sizes->canvasHeight))
        return false;
    layout.low = sizes->low;
    layout.high = sizes->high;
    layout.width = static_cast<int>(sizes->width);
    layout.height = static_cast<int>(sizes->height);
    layout.canvasWidth = static_cast<int>(sizes->canvasWidth);
    layout.canvasHeight = static_cast<int>(sizes->canvasHeight);
    layout.canvasDpi = sizes->canvasDpi;
    return true;
}

int PlanImageLayout::LargestPixels(const CVector2F& first, const CVector2F& second, ImageSettings settings)
{
    auto fits = [&](int pixels) {
        settings.pixels = pixels;
        const std::optional<Sizes> sizes = sizesFor(first, second, settings);
        return sizes && !sizes->exceedCap();
    };
    // The canvas grows with the size: the largest within the cap is found by halving.
    int fitting = 0, exceeding = settings.pixels;
    if (exceeding <= 0 || fits(exceeding))
        return std::max(exceeding, 0);
    while (exceeding - fitting > 1) {
        const int middle = fitting + (exceeding - fitting) / 2;
        (fits(middle) ? fitting : exceeding) = middle;
    }
    return fitting;
}
