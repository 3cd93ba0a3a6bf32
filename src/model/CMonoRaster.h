#pragma once

#include "CObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CImageBitmap;
struct tiff;

// A black-and-white picture of one bit per pixel, read from a TIFF file.
// Pixel x of row y is bit (7 − x mod 8) of byte y × stride + x / 8; a set bit is
// white, a clear bit black, and the spare bits at the end of a row stay set.
// Row 0 is the first row the file delivers.
class CMonoRaster : public CObject {
public:
    CMonoRaster() = default;

    // Frees any previous bits, stores the sizes and allocates `size` bytes, all
    // white. False when the sizes do not fit together or the memory is not there.
    bool Create(int width, int height, size_t size, int stride);
    void Free();
    // Complements every byte of every row; nothing when there are no bits.
    void Invert();

    // Reads a TIFF file: one-bit pictures straight from their strips, any other
    // picture through an RGBA reading and a brightness threshold of 128. False
    // (no message) for a file that cannot be opened, is damaged or exceeds the
    // limits; the raster may then be partly filled.
    bool LoadTiff(const std::string& path);

    // The raster as an 8-bit BMP file image: a 16-colour palette, pixel value 15
    // for white and 0 for black, row 0 at the top of the picture. False when the
    // raster is empty or too large.
    bool WriteBmp8(std::vector<uint8_t>& bytes) const;

    // The raster as a black-and-white 24-bit picture, the same the 8-bit BMP
    // becomes, built straight into the picture's rows so that reading a large
    // TIFF holds one full-size buffer. False when the raster is empty or too large.
    bool ToPicture(CImageBitmap& picture) const;
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetStride() const { return m_stride; }
    uint8_t* GetBits() { return m_bits.get(); }
    const uint8_t* GetBits() const { return m_bits.get(); }
    // 1 for white, 0 for black; every point outside the picture reads white.
    int GetPixel(int x, int y) const;
    // Returns 0 without a change outside the rows (x up to stride × 8 counts as inside).
    int SetPixel(int x, int y, int on);

private:
    bool readRgbaThresholded(tiff* file);

    std::unique_ptr<uint8_t[]> m_bits;
    size_t m_size = 0;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
};

// Decodes a one-bit, one-sample, strip-organised TIFF straight into rows of
// (width + 7) / 8 bytes. False, before reading, for any other kind of picture,
// and for a strip that fails to decode (the rows before it stay filled).
bool ReadTiffBilevelImage(tiff* file, uint32_t width, uint32_t height, uint8_t* rows);
