#pragma once

#include "DibStamp.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The program's raster picture: a 24-bit bitmap held as DIB rows (blue, green,
// red per pixel, bottom row first, each row filled up to a multiple of 4 bytes).
// Filled from BMP and JPEG files or attached by a caller that rendered one, and
// written to 24-bit BMP or JPEG files, optionally reduced by area averaging to
// a target size first. Upper layers turn the rows into their own image type.
class CDC;
class CDib;

class CImageBitmap {
public:
    CImageBitmap() = default;

    // Replace the picture by a file's. On failure (no message) the previous
    // picture stays.
    bool LoadBmp(const std::string& path);
    bool LoadBmpFromMemory(const uint8_t* bytes, size_t size);
    // The same, freeing the file image as soon as it is read.
    bool LoadBmpFromMemory(std::vector<uint8_t>&& bytes);
    bool LoadJpeg(const std::string& path);

    // Writes a 24-bit BMP with the resolution given in pixels per metre. A write
    // that fails part way removes the partial file.
    bool SaveBmp(const std::string& path, int pelsPerMetre) const;
    // Writes a JPEG (a grey one when colour is 0) with the object's dpi as its
    // density; pelsPerMetre has no effect on a JPEG.
    bool SaveJpeg(const std::string& path, int pelsPerMetre, int quality, int colour) const;

    // Draws the whole picture stretched into the rectangle (x, y, width, height)
    // of the device, source copy; the caller chooses the stretch mode. False when
    // there is no picture or the device draws nothing.
    bool Draw(CDC& dc, int x, int y, int width, int height) const;
    // The same at (0, 0) in the picture's own size.
    bool DrawAtOrigin(CDC& dc) const;

    // Area-averaging reduction between DIB rows; destination rows have the DIB
    // stride of the target width.
    static void Reduce(uint8_t* destination, const uint8_t* source, int sourceStride, int sourceWidth,
                       int sourceHeight, int targetWidth, int targetHeight);

    // Takes rows the caller rendered; false (picture unchanged) unless the rows
    // hold exactly Stride(width) × height bytes of a picture within the limits.
    bool Attach(int width, int height, std::vector<uint8_t> rows);
    void Delete();

    bool HasBitmap() const { return m_width > 0; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const std::vector<uint8_t>& GetRows() const { return m_rows; }
    // Bytes in one DIB row of a 24-bit picture of that width.
    static size_t Stride(int width);

    int GetDpi() const { return m_dpi; }
    void SetDpi(int dpi) { m_dpi = dpi; }
    bool GetReduce() const { return m_reduce != 0; }
    void SetReduce(bool reduce) { m_reduce = reduce ? 1 : 0; }
    void SetTargetSize(int width, int height);

private:
    // The picture the bitmap shows, replacing this one; false (unchanged) on failure.
    bool takePicture(const CDib& dib);
    // The rows to write and their size: the picture's own, or reduced to the
    // target size when reduce is set. False when there is nothing to write.
    bool outputRows(std::vector<uint8_t>& rows, int& width, int& height) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_rows;
    int m_dpi = 0;
    int m_reduce = 0;
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    // A copy of the picture gets its own stamp, a moved one keeps it.
    DibStamp m_stamp;
};
