#pragma once

#include <cstddef>
#include <cstdint>

// The 14-byte file header and 40-byte information header of a BMP file.
constexpr size_t kBmpFileHeaderSize = 14;
constexpr size_t kBmpInfoHeaderSize = 40;
constexpr size_t kBmpHeadersSize = kBmpFileHeaderSize + kBmpInfoHeaderSize;

struct BmpHeaderFields {
    int32_t width = 0;
    int32_t height = 0; // positive: bottom row first
    uint16_t bitsPerPixel = 24;
    uint32_t compression = 0;
    uint32_t pixelOffset = kBmpHeadersSize;
    uint32_t pixelBytes = 0;     // bytes of the pixel rows, for the file size
    uint32_t imageSizeField = 0; // what the header states as the image size
    int32_t pelsPerMetre = 0;
    uint32_t coloursUsed = 0;
    uint32_t coloursImportant = 0;
};

// Fills 54 bytes: "BM", file size = pixel offset + pixel bytes, the offset, and
// the information header with one colour layer.
void WriteBmpHeaders(uint8_t* out, const BmpHeaderFields& fields);
