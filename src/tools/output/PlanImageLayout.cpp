#include "PlanImageLayout.h"

#include "CImageBitmap.h"
#include "ImageLimits.h"
#include "ImageSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// An antialiased image narrower than this is drawn on a canvas of the wider width.
constexpr int kSmallImageWidth = 360;
constexpr int kSmallImageCanvasWidth = 720;
constexpr int kSmallImageCanvasDpi = 72;
// The largest canvas an export draws on (24-bit rows): a typed size must not
// make the program allocate gigabytes.
constexpr uint64_t kMaxCanvasBytes = uint64_t(1) << 27;

bool withinCanvasCap(double width, double height)
{
    if (!(width >= 1.0) || !(height >= 1.0) || width > kMaxImageSide || height > kMaxImageSide)
        return false;
    const uint64_t w = static_cast<uint64_t>(width);
    const uint64_t h = static_cast<uint64_t>(height);
    const auto bytes = CappedImageBytes(w, h, DibRowLength(w, 24));
    return bytes && *bytes <= kMaxCanvasBytes;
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

} // namespace

bool PlanImageLayout::Compute(const CVector2F& first, const CVector2F& second, const ImageSettings& settings,
                              PlanImageLayout& layout)
{
    layout.low = CVector2F(std::min(first.x, second.x), std::min(first.y, second.y));
    layout.high = CVector2F(std::max(first.x, second.x), std::max(first.y, second.y));
    if (settings.square)
        squareAboutCentre(layout.low, layout.high);
    const double w = layout.high.x - layout.low.x;
    const double h = layout.high.y - layout.low.y;
    if (!(w > 0.0) || !(h > 0.0) || settings.pixels <= 0 || settings.dpi <= 0)
        return false;
    const double ratio = h / w;
    const double pixels = settings.pixels;
    // Sizes are worked out in floating point and checked before any becomes an int.
    double width, height;
    if (w > h) {
        width = pixels;
        height = settings.square ? pixels : std::trunc(pixels * ratio);
    } else {
        height = pixels;
        width = settings.square ? pixels : std::trunc(pixels / ratio);
    }
    double canvasWidth = width, canvasHeight = height;
    layout.canvasDpi = settings.dpi;
    if (settings.antialias) {
        if (width < kSmallImageWidth) {
            canvasWidth = kSmallImageCanvasWidth;
            canvasHeight = std::trunc(kSmallImageCanvasWidth * ratio);
            layout.canvasDpi = kSmallImageCanvasDpi;
        } else {
            canvasWidth = 2.0 * width;
            canvasHeight = 2.0 * height;
        }
    }
    if (!withinCanvasCap(width, height) || !withinCanvasCap(canvasWidth, canvasHeight))
        return false;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.canvasWidth = static_cast<int>(canvasWidth);
    layout.canvasHeight = static_cast<int>(canvasHeight);
    return true;
}
