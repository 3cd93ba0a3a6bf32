#include "DibImage.h"

#include "DibImageCache.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The rows as they lie in memory: a stamped picture's converted copy, which
// the painter draws several times faster, or else the blue, green and red
// bytes themselves as QImage's BGR888.
QImage rowsInMemoryOrder(const CDibView& bitmap)
{
    if (bitmap.stamp != 0) {
        QImage converted = DibImageCache::Instance().Converted(bitmap);
        if (!converted.isNull())
            return converted;
    }
    return QImage(bitmap.bits, bitmap.width, bitmap.Rows(), static_cast<qsizetype>(bitmap.RowBytes()),
                  QImage::Format_BGR888);
}

DibImage sharedRows(const CDibView& bitmap, const QRect& part)
{
    const int rows = bitmap.Rows();
    DibImage shared{rowsInMemoryOrder(bitmap), part, QTransform()};
    if (bitmap.height > 0) {
        shared.part.moveTop(rows - part.y() - part.height());
        shared.toBitmap = QTransform(1.0, 0.0, 0.0, -1.0, 0.0, rows);
    }
    return shared;
}

DibImage convertedPart(const CDibView& bitmap, const QRect& part)
{
    QImage image(part.size(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            line[x] = 0xFF000000u | bitmap.PixelRgb(part.x() + x, part.y() + y);
    }
    return {image, image.rect(), QTransform::fromTranslate(part.x(), part.y())};
}

// For the device pixels from..from + n of count along a side, the bitmap pixel
// under each one's centre: the side's first + floor((i + 0.5) * length / count),
// counted from the far end when the side is turned over.
std::vector<int> pixelsUnderCentres(int first, int length, int count, bool mirrored, int from, int n)
{
    std::vector<int> pixels(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int along = mirrored ? count - 1 - (from + i) : from + i;
        const auto offset =
            static_cast<int>((2 * static_cast<long long>(along) + 1) * length / (2LL * count));
        pixels[static_cast<size_t>(i)] = first + std::min(offset, length - 1);
    }
    return pixels;
}

// `count` pixels of blue, green and red bytes as opaque RGB values. Each is
// read as one four-byte word whose last byte, the next pixel's, is then set
// opaque; the last pixel, whose next byte may lie past the rows, byte by byte.
void convertPixels(const std::uint8_t* source, int count, QRgb* out)
{
    for (int i = 0; i + 1 < count; ++i) {
        std::uint32_t word;
        std::memcpy(&word, source + 3 * static_cast<size_t>(i), sizeof(word));
        out[i] = 0xFF000000u | qFromLittleEndian(word);
    }
    const std::uint8_t* last = source + 3 * static_cast<size_t>(count - 1);
    out[count - 1] = qRgb(last[2], last[1], last[0]);
}

} // namespace

bool DibStretch::SameScaleAs(const DibStretch& other) const
{
    return box == other.box && size == other.size && mirrorX == other.mirrorX && mirrorY == other.mirrorY;
}

bool StretchDibInto(const CDibView& bitmap, const DibStretch& stretch, QImage& image)
{
    const QRect& box = stretch.box;
    const QRect& part = stretch.part;
    if (part.isEmpty() || !QRect(QPoint(), stretch.size).contains(part) ||
        image.format() != QImage::Format_RGB32 || image.width() < part.width() ||
        image.height() < part.height())
        return false;
    std::vector<int> columns = pixelsUnderCentres(box.x(), box.width(), stretch.size.width(), stretch.mirrorX,
                                                  part.x(), part.width());
    // Each bitmap row is converted once, across the columns wanted only; the
    // lines it fills pick their pixels from that.
    const auto [lowest, highest] = std::minmax_element(columns.begin(), columns.end());
    const int firstColumn = *lowest;
    std::vector<QRgb> converted(static_cast<size_t>(*highest - firstColumn + 1));
    for (int& column : columns)
        column -= firstColumn;
    const std::vector<int> rows = pixelsUnderCentres(box.y(), box.height(), stretch.size.height(),
                                                     stretch.mirrorY, part.y(), part.height());
    const size_t rowBytes = bitmap.RowBytes();
    for (int y = 0; y < part.height(); ++y) {
        const int fromTop = rows[static_cast<size_t>(y)];
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Shown larger than its pixels, a bitmap row fills several lines alike.
        if (y > 0 && fromTop == rows[static_cast<size_t>(y) - 1]) {
            std::memcpy(line, image.constScanLine(y - 1), static_cast<size_t>(part.width()) * sizeof(QRgb));
            continue;
        }
        const int memoryRow = bitmap.height > 0 ? bitmap.Rows() - 1 - fromTop : fromTop;
        const std::uint8_t* source = bitmap.bits + static_cast<size_t>(memoryRow) * rowBytes;
        convertPixels(source + 3 * static_cast<size_t>(firstColumn), static_cast<int>(converted.size()),
                      converted.data());
        for (int x = 0; x < part.width(); ++x)
            line[x] = converted[static_cast<size_t>(columns[static_cast<size_t>(x)])];
    }
    return true;
}

DibImage DibImageOf(const CDibView& bitmap, const QRect& part)
{
    return bitmap.bitsPerPixel == 24 ? sharedRows(bitmap, part) : convertedPart(bitmap, part);
}

void DibImage::CopyPart()
{
    image = image.copy(part);
    toBitmap = QTransform::fromTranslate(part.x(), part.y()) * toBitmap;
    part = image.rect();
}
