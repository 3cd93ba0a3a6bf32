/*
 * Holds one 24-bit picture as bottom-up rows and moves it between files, memory and a device. A
 * BMP is decoded by CDib and converted into a separate object that then replaces this one, while
 * JPEG rows enter through Attach. Both savers get their rows from outputRows, which copies the
 * picture or runs Reduce to the target size; a BMP takes those rows as they are, a JPEG needs them
 * repacked first. Attach and Delete renew the stamp that Draw passes on with the rows.
 */
#include "CImageBitmap.h"

#include "BmpHeader.h"
#include "CDC.h"
#include "CDib.h"
#include "CDibView.h"
#include "DeviceConstants.h"
#include "FileSizeLimits.h"
#include "ImageFileIo.h"
#include "ImageLimits.h"
#include "JpegFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

namespace {

// DIB rows (bottom row first, blue-green-red, filled rows) to packed
// red-green-blue rows, top row first: the form the JPEG writer takes.
std::vector<uint8_t> packedTopDownRgb(const std::vector<uint8_t>& rows, int width, int height)
{
    // Source rows carry filler and packed rows do not: at width 5 a source row takes 16 bytes and
    // a packed one 15, so each side needs its own offset.
    const size_t stride = CImageBitmap::Stride(width);
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = rows.data() + (height - 1 - y) * stride;
        uint8_t* to = rgb.data() + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return rgb;
}

// The overlap of the unit cell starting at `edge` with [start, end).
double overlap(int edge, double start, double end)
{
    // For edge 1 and the span [0, 1.5) this gives min(2, 1.5) - max(1, 0) = 0.5. A cell outside
    // the span would come out negative, so callers pass only cells that touch it.
    return std::min(edge + 1.0, end) - std::max(static_cast<double>(edge), start);
}

} // namespace

size_t CImageBitmap::Stride(int width)
{
    return static_cast<size_t>(DibRowLength(static_cast<uint64_t>(std::max(width, 0)), 24));
}

void CImageBitmap::SetTargetSize(int width, int height)
{
    m_targetWidth = width;
    m_targetHeight = height;
}

bool CImageBitmap::LoadBmp(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, kMaxPictureFileBytes, bytes))
        return false;
    return LoadBmpFromMemory(std::move(bytes));
}

bool CImageBitmap::LoadBmpFromMemory(const uint8_t* bytes, size_t size)
{
    CDib dib;
    return dib.ReadBmp(bytes, size) && takePicture(dib);
}

bool CImageBitmap::LoadBmpFromMemory(std::vector<uint8_t>&& bytes)
{
    CDib dib;
    // The result is kept because bytes is emptied below even when the read fails; dib must not
    // refer to it after that.
    const bool read = dib.ReadBmp(bytes.data(), bytes.size());
    // The file image goes before the 24-bit rows are made: a compressed file
    // may expand to a bitmap far larger than itself.
    std::vector<uint8_t>().swap(bytes);
    return read && takePicture(dib);
}

bool CImageBitmap::takePicture(const CDib& dib)
{
    // Converting into a separate object keeps this picture whole on failure. The move then
    // replaces every member, so dpi, reduce switch and target size also come from loaded;
    // LoadJpeg, going through Attach, keeps them.
    CImageBitmap loaded;
    if (!dib.ToImageBitmap(loaded, false))
        return false;
    *this = std::move(loaded);
    return true;
}

bool CImageBitmap::LoadJpeg(const std::string& path)
{
    std::vector<uint8_t> rows;
    int width = 0, height = 0;
    return ReadJpegFile(path, rows, width, height) && Attach(width, height, std::move(rows));
}

bool CImageBitmap::Attach(int width, int height, std::vector<uint8_t> rows)
{
    if (width <= 0 || height <= 0)
        return false;
    // Reduce and the JPEG repacking index the rows by the stored sizes without another check, so
    // the length must match exactly: 5 by 2 pixels need 32 bytes, not 30.
    const auto bytes = CappedImageBytes(width, height, Stride(width));
    if (!bytes || rows.size() != *bytes)
        return false;
    m_width = width;
    m_height = height;
    m_rows = std::move(rows);
    // Draw hands the stamp over with the pixels, so it has to change whenever the rows do.
    m_stamp.Renew();
    return true;
}

void CImageBitmap::Delete()
{
    m_width = 0;
    m_height = 0;
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_stamp.Renew();
}

bool CImageBitmap::outputRows(std::vector<uint8_t>& rows, int& width, int& height) const
{
    if (!HasBitmap())
        return false;
    if (!m_reduce) {
        rows = m_rows;
        width = m_width;
        height = m_height;
        return true;
    }
    const auto bytes =
        CappedImageBytes(std::max(m_targetWidth, 0), std::max(m_targetHeight, 0), Stride(m_targetWidth));
    if (!bytes)
        return false;
    // Reduce writes pixel bytes only, so this zero fill is what sets the filler at the end of each
    // row.
    rows.assign(*bytes, 0);
    Reduce(rows.data(), m_rows.data(), static_cast<int>(Stride(m_width)), m_width, m_height, m_targetWidth,
           m_targetHeight);
    width = m_targetWidth;
    height = m_targetHeight;
    return true;
}

bool CImageBitmap::SaveBmp(const std::string& path, int pelsPerMetre) const
{
    std::vector<uint8_t> rows;
    int width = 0, height = 0;
    try {
        if (!outputRows(rows, width, height))
            return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    BmpHeaderFields fields;
    fields.width = width;
    fields.height = height;
    fields.pixelBytes = static_cast<uint32_t>(rows.size());
    fields.imageSizeField = fields.pixelBytes;
    fields.pelsPerMetre = pelsPerMetre;
    uint8_t header[kBmpHeadersSize];
    WriteBmpHeaders(header, fields);
    return WriteWholeFile(path, {{header, sizeof header}, {rows.data(), rows.size()}});
}

bool CImageBitmap::SaveJpeg(const std::string& path, int /*pelsPerMetre*/, int quality, int colour) const
{
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    try {
        // The inner scope frees these rows before the JPEG is written, leaving only the packed
        // copy beside the picture.
        std::vector<uint8_t> rows;
        if (!outputRows(rows, width, height))
            return false;
        rgb = packedTopDownRgb(rows, width, height);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return WriteJpegFile(path, rgb.data(), width, height, colour, quality, m_dpi);
}

bool CImageBitmap::Draw(CDC& dc, int x, int y, int width, int height) const
{
    if (!HasBitmap())
        return false;
    // The view points into m_rows without copying, so the picture must not change while the device
    // reads it.
    CDibView view;
    view.bits = m_rows.data();
    view.byteCount = m_rows.size();
    view.width = m_width;
    view.height = m_height;
    view.bitsPerPixel = 24;
    view.stamp = m_stamp.Value();
    return dc.StretchDIBits({x, y, x + width, y + height}, {0, 0, m_width, m_height}, view, SRCCOPY);
}

bool CImageBitmap::DrawAtOrigin(CDC& dc) const
{
    return Draw(dc, 0, 0, m_width, m_height);
}

// Each target pixel becomes the average of the source area it covers, with cut pixels weighted by
// the part inside. From 3 columns to 2, target column 0 covers [0, 1.5): source values 90 and 30
// weigh 1 and 0.5, giving (90 + 15) / 1.5 = 70. A size of zero or less leaves the destination
// untouched.
void CImageBitmap::Reduce(uint8_t* destination, const uint8_t* source, int sourceStride, int sourceWidth,
                          int sourceHeight, int targetWidth, int targetHeight)
{
    if (sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return;
    const size_t targetStride = Stride(targetWidth);
    for (int i = 0; i < targetHeight; ++i) {
        const double y0 = static_cast<double>(sourceHeight) * i / targetHeight;
        const double y1 = static_cast<double>(sourceHeight) * (i + 1) / targetHeight;
        const int firstRow = static_cast<int>(std::floor(y0));
        // Rounding in y1 could lift the ceiling past the last row; the limit keeps reads inside
        // the source.
        const int endRow = std::min(static_cast<int>(std::ceil(y1)), sourceHeight);
        uint8_t* targetRow = destination + i * targetStride;
        for (int j = 0; j < targetWidth; ++j) {
            const double x0 = static_cast<double>(sourceWidth) * j / targetWidth;
            const double x1 = static_cast<double>(sourceWidth) * (j + 1) / targetWidth;
            const int firstColumn = static_cast<int>(std::floor(x0));
            const int endColumn = std::min(static_cast<int>(std::ceil(x1)), sourceWidth);
            double sum[3] = {};
            double total = 0.0;
            for (int r = firstRow; r < endRow; ++r) {
                const double rowWeight = overlap(r, y0, y1);
                const uint8_t* sourceRow = source + static_cast<size_t>(r) * sourceStride;
                for (int c = firstColumn; c < endColumn; ++c) {
                    const double weight = rowWeight * overlap(c, x0, x1);
                    for (int k = 0; k < 3; ++k)
                        sum[k] += weight * sourceRow[3 * c + k];
                    total += weight;
                }
            }
            if (total <= 0.0)
                continue;
            // A weighted mean of bytes lies within 0 to 255, so adding 0.5 rounds to nearest and
            // still fits a byte.
            for (int k = 0; k < 3; ++k)
                targetRow[3 * j + k] = static_cast<uint8_t>(sum[k] / total + 0.5);
        }
    }
}
