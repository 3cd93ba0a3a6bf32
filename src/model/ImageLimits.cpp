#include "ImageLimits.h"

#include <cmath>
#include <utility>

uint64_t DibRowLength(uint64_t width, unsigned bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

namespace {

thread_local std::optional<PictureSize> t_refusedPicture;

} // namespace

bool WithinPicturePixelLimit(uint64_t width, uint64_t height)
{
    // Each side is checked first so that the product cannot overflow.
    const bool within =
        width <= kMaxImageSide && height <= kMaxImageSide && width * height <= kMaxPicturePixels;
    if (!within)
        t_refusedPicture = PictureSize{width, height};
    return within;
}

std::optional<PictureSize> TakeRefusedPictureSize()
{
    return std::exchange(t_refusedPicture, std::nullopt);
}

bool WithinWarpedPictureLimit(uint64_t width, uint64_t height)
{
    return CappedImageBytes(width, height, DibRowLength(width, 24)).has_value();
}

std::optional<size_t> CappedImageBytes(uint64_t width, uint64_t height, uint64_t rowLength)
{
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide)
        return std::nullopt;
    // Both factors are below 2^30 here (a row of 2^24 pixels at 32 bits is 2^26
    // bytes), so the product cannot overflow 64 bits.
    uint64_t bytes = rowLength * height;
    if (rowLength > kMaxImageBytes || bytes > kMaxImageBytes)
        return std::nullopt;
    return static_cast<size_t>(bytes);
}

int WarpedSide(double span)
{
    constexpr double kRoundingSlack = 1e-6;
    const double side = std::floor(span + kRoundingSlack);
    if (!(side >= 1.0 && side <= static_cast<double>(kMaxImageSide)))
        return 0;
    return static_cast<int>(side);
}
