#pragma once

#include "CObject.h"
#include "CProjectiveTransform.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CImageBitmap;
class CProgressSink;

// A device-independent bitmap in one block laid out exactly like a BMP file:
// 14-byte file header, information header, colour masks or colour table, then
// the pixel rows, bottom row first, each a whole number of 4-byte words. It can
// be read from a BMP file image, copied from a picture, built as the projective
// warp of another bitmap and turned back into a picture.
//
// Colours given to and taken from it are 0x00BBGGRR values.
class CDib : public CObject {
    KV_DECLARE_DYNCREATE(CDib)

public:
    using Quad = CProjectiveTransform::Quad;

    CDib();

    // A new bottom-up bitmap with zero pixels; bitmaps of 8 bits or fewer get a
    // full colour table starting with `colours`. False (and an unusable bitmap)
    // for another depth or a size beyond the limits.
    bool Create(int width, int height, int bitsPerPixel, const std::vector<uint32_t>& colours = {});
    // A 24-bit copy of the picture.
    bool CopyFrom(const CImageBitmap& picture);
    // Reads a BMP file image: 1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed,
    // with colour masks or run-length encoded, rows in either order (kept
    // uncompressed, bottom row first, here). False for anything damaged or beyond
    // the limits.
    bool ReadBmp(const uint8_t* bytes, size_t size);

    // Builds this bitmap as `source` warped by the projective mapping that
    // carries sourceQuad onto targetQuad, just large enough for the four mapped
    // corner points; pixels that fall outside the source get the background
    // colour. Reports each finished row to `progress` when one is given.
    bool Warp(const CDib& source, const Quad& corners, const Quad& sourceQuad, const Quad& targetQuad,
              uint32_t background, CProgressSink* progress = nullptr);
    // After a warp: where corner point `index` lies in this bitmap, in pixels;
    // (0, 0) for an index other than 0 to 3.
    CVector2F GetCorner(int index) const;

    // The picture this bitmap shows, 24 bits per pixel; a 1-bit bitmap shows black
    // and white whatever its colour table says. False when the bitmap is unusable.
    bool CreateBitmap(CImageBitmap& picture) const;
    // The same, with a 1-bit bitmap in its own colours when keepMonoColours is set.
    bool ToImageBitmap(CImageBitmap& picture, bool keepMonoColours) const;

    // The two colour-table entries of a 1-bit bitmap; nothing for other depths.
    bool GetMonoColors(uint32_t& first, uint32_t& second) const;
    void SetMonoColors(uint32_t first, uint32_t second);

    // 0 when the bitmap is unusable.
    size_t GetSize() const { return m_block.size(); }
    int GetBitsPerPixel() const { return m_bitsPerPixel; }
    int GetWidth() const;
    int GetHeight() const;
    uint32_t GetCompression() const;
    size_t GetRowLength() const;
    int GetColourCount() const;
    uint32_t GetColour(int index) const;
    const uint8_t* GetBlock() const { return m_block.data(); }
    uint8_t* GetPixelRow(int row);
    const uint8_t* GetPixelRow(int row) const;

private:
    // Allocates a zero-filled block of `size` bytes; on failure the bitmap
    // becomes unusable.
    bool allocate(size_t size);
    void makeUnusable();
    uint8_t* infoHeader() { return m_block.data() + 14; }
    const uint8_t* infoHeader() const { return m_block.data() + 14; }
    // Allocates a block with a 40-byte information header, a colour region of
    // colourBytes (masks or table) and zero pixel rows, and writes both headers.
    bool layOut(int width, int height, int bitsPerPixel, size_t colourBytes);
    void setColour(int index, uint32_t colour);
    int findColour(uint32_t colour) const;
    // Fills every pixel with the background: the colour's table entry for
    // indexed depths (index 0 when it has none; a 1-bit bitmap is all set only
    // for white), the packed colour for the others.
    void fillBackground(uint32_t background, const CDib& source);
    // Copies source pixel u into pixel j of a row.
    void copyPixel(const uint8_t* sourceRow, int u, uint8_t* row, int j) const;
    bool isWarpableSource() const;

    std::vector<uint8_t> m_block;
    int m_bitsPerPixel = 0;
    size_t m_pixelOffset = 0;
    std::array<CVector2F, 4> m_corners;
};
