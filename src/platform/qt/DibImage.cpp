#include "DibImage.h"

#include "DibImageCache.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <thread>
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

namespace {

// The lines of a stretched part, from the bitmap pixels under their centres.
// Lines apart from each other can be written at the same time.
class LineStretcher {
public:
    LineStretcher(const CDibView& bitmap, const DibStretch& stretch, QImage& image, const QImage* converted)
        : m_bitmap(bitmap), m_converted(converted), m_width(stretch.part.width()), m_lines(image.bits()),
          m_lineBytes(static_cast<size_t>(image.bytesPerLine()))
    {
        const QRect& box = stretch.box;
        const QRect& part = stretch.part;
        m_columns = pixelsUnderCentres(box.x(), box.width(), stretch.size.width(), stretch.mirrorX, part.x(),
                                       part.width());
        m_rows = pixelsUnderCentres(box.y(), box.height(), stretch.size.height(), stretch.mirrorY, part.y(),
                                    part.height());
        const auto [lowest, highest] = std::minmax_element(m_columns.begin(), m_columns.end());
        m_firstColumn = *lowest;
        m_span = *highest - m_firstColumn + 1;
        for (int& column : m_columns)
            column -= m_firstColumn;
    }

    // Writes the lines from `from` up to `to`. Each bitmap row is converted
    // once, across the columns wanted only, unless a converted copy is at
    // hand; the lines it fills pick their pixels from that.
    void Write(int from, int to) const
    {
        std::vector<QRgb> convertedRow(m_converted ? 0 : static_cast<size_t>(m_span));
        for (int y = from; y < to; ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_lines + static_cast<size_t>(y) * m_lineBytes);
            const int fromTop = m_rows[static_cast<size_t>(y)];
            // Shown larger than its pixels, a bitmap row fills several lines alike.
            if (y > from && fromTop == m_rows[static_cast<size_t>(y) - 1]) {
                std::memcpy(line, line - m_lineBytes / sizeof(QRgb),
                            static_cast<size_t>(m_width) * sizeof(QRgb));
                continue;
            }
            const int memoryRow = m_bitmap.height > 0 ? m_bitmap.Rows() - 1 - fromTop : fromTop;
            const QRgb* source = convertedRow.data();
            if (m_converted)
                source = reinterpret_cast<const QRgb*>(m_converted->constScanLine(memoryRow)) + m_firstColumn;
            else
                convertPixels(m_bitmap.bits + static_cast<size_t>(memoryRow) * m_bitmap.RowBytes() +
                                  3 * static_cast<size_t>(m_firstColumn),
                              m_span, convertedRow.data());
            for (int x = 0; x < m_width; ++x)
                line[x] = source[m_columns[static_cast<size_t>(x)]];
        }
    }

private:
    const CDibView& m_bitmap;
    const QImage* m_converted;
    int m_width;
    uchar* m_lines;
    size_t m_lineBytes;
    std::vector<int> m_columns;
    std::vector<int> m_rows;
    int m_firstColumn = 0;
    int m_span = 0;
};

// A part of a window's size is shared among a few threads, as the painter
// shares its own large blits; a small part is not worth starting one.
constexpr qint64 kPixelsPerThread = 256 * 1024;
constexpr unsigned kMostThreads = 4;

} // namespace

bool StretchDibInto(const CDibView& bitmap, const DibStretch& stretch, QImage& image, const QImage* converted)
{
    const QRect& part = stretch.part;
    if (part.isEmpty() || !QRect(QPoint(), stretch.size).contains(part) ||
        image.format() != QImage::Format_RGB32 || image.width() < part.width() ||
        image.height() < part.height())
        return false;
    const LineStretcher stretcher(bitmap, stretch, image, converted);
    const qint64 pixels = static_cast<qint64>(part.width()) * part.height();
    const unsigned threads = static_cast<unsigned>(
        std::clamp<qint64>(pixels / kPixelsPerThread, 1,
                           std::min(kMostThreads, std::max(1u, std::thread::hardware_concurrency()))));
    const int band = (part.height() + static_cast<int>(threads) - 1) / static_cast<int>(threads);
    std::vector<std::thread> helpers;
    for (int from = band; from < part.height(); from += band)
        helpers.emplace_back(
            [&stretcher, from, to = std::min(from + band, part.height())] { stretcher.Write(from, to); });
    stretcher.Write(0, std::min(band, part.height()));
    for (std::thread& helper : helpers)
        helper.join();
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
