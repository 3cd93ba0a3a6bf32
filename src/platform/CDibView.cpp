/*
 * Reads pixels out of BMP-style rows and manages the stamps that identify pixel states. IsValid
 * checks the view's fields against its buffer, and PixelRgb relies on that check instead of
 * repeating it. Stamps come from one atomic counter, and releasing one passes it to the installed
 * handler.
 */
#include "CDibView.h"

#include <atomic>
#include <limits>

namespace {

std::atomic<std::uint64_t> lastStamp{0};
std::atomic<DibStampReleaseHandler> releaseHandler{nullptr};

} // namespace

std::uint64_t NewDibStamp()
{
    // Incremented before use, so the first stamp is 1 and 0 stays free to mean no stamp.
    return ++lastStamp;
}

void SetDibStampReleaseHandler(DibStampReleaseHandler handler)
{
    releaseHandler = handler;
}

void ReleaseDibStamp(std::uint64_t stamp)
{
    // The handler is loaded once, so the pointer tested is the one called even if another thread
    // replaces it in between.
    if (const DibStampReleaseHandler handler = releaseHandler.load(); handler != nullptr && stamp != 0)
        handler(stamp);
}

std::size_t CDibView::RowBytes() const
{
    // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, hence 4
    // words or 16 bytes.
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32) * 4;
}

bool CDibView::IsValid() const
{
    // The smallest int has no positive counterpart, so Rows() could not negate it.
    if (bits == nullptr || width <= 0 || height == 0 || height == std::numeric_limits<int>::min())
        return false;
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 &&
        bitsPerPixel != 32)
        return false;
    if (bitsPerPixel <= 8 && palette.empty())
        return false;
    std::size_t rows = static_cast<std::size_t>(Rows());
    std::size_t rowBytes = RowBytes();
    // Dividing the buffer size avoids a product of rows and row bytes that could overflow.
    return rowBytes != 0 && rows <= byteCount / rowBytes;
}

std::uint32_t CDibView::PixelRgb(int x, int yFromTop) const
{
    int row = height > 0 ? height - 1 - yFromTop : yFromTop;
    const std::uint8_t* line = bits + static_cast<std::size_t>(row) * RowBytes();
    if (bitsPerPixel >= 24) {
        const std::uint8_t* pixel = line + static_cast<std::size_t>(x) * (bitsPerPixel / 8);
        return static_cast<std::uint32_t>(pixel[2]) << 16 | static_cast<std::uint32_t>(pixel[1]) << 8 |
               pixel[0];
    }
    std::size_t bitOffset = static_cast<std::size_t>(x) * bitsPerPixel;
    unsigned byte = line[bitOffset / 8];
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12: byte 1,
    // shift 0, the low half.
    unsigned shift = 8 - bitsPerPixel - bitOffset % 8;
    unsigned index = (byte >> shift) & ((1u << bitsPerPixel) - 1);
    // An index past the end of a short palette reads as black.
    return index < palette.size() ? palette[index] & 0xFFFFFF : 0;
}
