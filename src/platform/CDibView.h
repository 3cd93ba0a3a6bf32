#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A bitmap laid out as the pixel rows of a BMP file, which a device draws
// stretched into a rectangle. It does not own the pixels.
//
// Rows are padded to a multiple of 4 bytes and run bottom-up for a positive
// height (top-down for a negative one). 24-bit pixels are blue, green, red;
// 32-bit pixels blue, green, red, unused; 1-, 4- and 8-bit pixels index the
// palette, whose entries are 0x00RRGGBB as in a BMP colour table.
struct CDibView {
    const std::uint8_t* bits = nullptr;
    std::size_t byteCount = 0; // bytes readable from bits
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    std::vector<std::uint32_t> palette;
    // Names one state of the pixels: a new stamp whenever they change, never
    // reused; 0 when the owner gives none. A device may keep a converted copy
    // under it.
    std::uint64_t stamp = 0;

    int Rows() const { return height < 0 ? -height : height; }
    std::size_t RowBytes() const;
    // True when the size is positive, the depth is one of 1, 4, 8, 24 and 32,
    // an indexed bitmap has a palette and every row lies inside the buffer.
    bool IsValid() const;
    // The colour of a pixel as 0x00RRGGBB, counted from the top-left corner.
    // Only for a valid bitmap and a pixel inside it.
    std::uint32_t PixelRgb(int x, int yFromTop) const;
};

// A new stamp for pixels that were just set or loaded.
std::uint64_t NewDibStamp();

// Tells the device layer that the pixels of a stamp changed or went, so any
// copy kept under it can go too. The device layer installs the handler.
using DibStampReleaseHandler = void (*)(std::uint64_t stamp);
void SetDibStampReleaseHandler(DibStampReleaseHandler handler);
void ReleaseDibStamp(std::uint64_t stamp);
