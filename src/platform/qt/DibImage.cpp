#include "DibImage.h"

#include "DibImageCache.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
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

// The bitmap pixels that one device pixel along a side shows: from `first`
// up to, not including, `end`, in pixels of the whole bitmap.
struct PixelSpan {
    int first;
    int end;
};

// For the device pixels from..from + n of count along a side, the bitmap
// pixels each one shows, counted from the far end when the side is turned
// over. Shown at its size or larger, that is the pixel under the device
// pixel's centre: the side's first + floor((i + 0.5) * length / count).
// Shown smaller, it is every pixel whose centre lies in the device pixel, so
// that each bitmap pixel is shown by exactly one device pixel and none is
// passed over.
std::vector<PixelSpan> pixelsShownBy(int first, int length, int count, bool mirrored, int from, int n)
{
    const auto underCentre = [&](int along) {
        const auto offset =
            static_cast<int>((2 * static_cast<long long>(along) + 1) * length / (2LL * count));
        return std::min(offset, length - 1);
    };
    // The first pixel whose centre lies at or beyond the device pixel's left
    // edge: ceil(along * length / count - 0.5).
    const auto firstCentreFrom = [&](int along) {
        const long long twice = 2LL * along * length - count;
        return twice <= 0 ? 0 : static_cast<int>((twice + 2LL * count - 1) / (2LL * count));
    };
    std::vector<PixelSpan> spans(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int along = mirrored ? count - 1 - (from + i) : from + i;
        PixelSpan& span = spans[static_cast<size_t>(i)];
        if (count >= length) {
            span.first = first + underCentre(along);
            span.end = span.first + 1;
        } else {
            span.first = first + firstCentreFrom(along);
            span.end = first + std::min(firstCentreFrom(along + 1), length);
        }
    }
    return spans;
}

// The darker of two opaque pixels in each of red, green and blue, so that a
// thin dark line survives being shown smaller.
inline QRgb darkerOf(QRgb a, QRgb b)
{
    return qRgb(std::min(qRed(a), qRed(b)), std::min(qGreen(a), qGreen(b)), std::min(qBlue(a), qBlue(b)));
}

// Keeps the darker byte of each pair: the colours of two rows at once,
// whatever the form of their pixels.
void keepDarkerBytes(std::uint8_t* into, const std::uint8_t* row, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        into[i] = std::min(into[i], row[i]);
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

// The lines of a stretched part, from the bitmap pixels each device pixel
// shows: the one under its centre where the picture is shown larger, the
// darkest of them where it is shown smaller. Lines apart from each other can
// be written at the same time.
class LineStretcher {
public:
    LineStretcher(const CDibView& bitmap, const DibStretch& stretch, QImage& image, const QImage* converted)
        : m_bitmap(bitmap), m_converted(converted), m_width(stretch.part.width()), m_lines(image.bits()),
          m_lineBytes(static_cast<size_t>(image.bytesPerLine()))
    {
        const QRect& box = stretch.box;
        const QRect& part = stretch.part;
        m_columns = pixelsShownBy(box.x(), box.width(), stretch.size.width(), stretch.mirrorX, part.x(),
                                  part.width());
        m_rows = pixelsShownBy(box.y(), box.height(), stretch.size.height(), stretch.mirrorY, part.y(),
                               part.height());
        m_firstColumn = std::numeric_limits<int>::max();
        int end = 0;
        for (const PixelSpan& column : m_columns) {
            m_firstColumn = std::min(m_firstColumn, column.first);
            end = std::max(end, column.end);
            m_columnsReduced = m_columnsReduced || column.end - column.first > 1;
        }
        m_span = end - m_firstColumn;
        bool oneOrTwo = true;
        for (PixelSpan& column : m_columns) {
            column.first -= m_firstColumn;
            column.end -= m_firstColumn;
            oneOrTwo = oneOrTwo && column.end - column.first <= 2;
        }
        if (!m_converted && (!m_columnsReduced || oneOrTwo))
            choosePicks();
    }

    // Writes the lines from `from` up to `to`. Each bitmap row is converted
    // once, across the columns wanted only, unless a converted copy is at
    // hand; the lines it fills pick their pixels from that.
    void Write(int from, int to) const
    {
        std::vector<QRgb> convertedRow(m_converted ? 0 : static_cast<size_t>(m_span));
        std::vector<std::uint8_t> darkest;
        std::vector<std::uint8_t> picked;
        for (int y = from; y < to; ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_lines + static_cast<size_t>(y) * m_lineBytes);
            const PixelSpan rows = m_rows[static_cast<size_t>(y)];
            // Shown larger than its pixels, a bitmap row fills several lines alike.
            if (y > from && rows.first == m_rows[static_cast<size_t>(y) - 1].first) {
                std::memcpy(line, line - m_lineBytes / sizeof(QRgb),
                            static_cast<size_t>(m_width) * sizeof(QRgb));
                continue;
            }
            // From the bitmap's own rows, only the pixels written are converted.
            if (!m_converted && (m_columnsReduced || !m_picks.empty())) {
                const std::uint8_t* source =
                    rows.end - rows.first > 1 ? darkestBytes(rows, darkest) : ownLine(rows.first);
                if (m_picks.empty())
                    writeDarkestColumns(source, line);
                else
                    writeFromPicks(source, line, picked);
                continue;
            }
            const QRgb* source = rows.end - rows.first > 1 ? darkestRow(rows, convertedRow, darkest)
                                                           : sourceRow(rows.first, convertedRow);
            if (m_columnsReduced)
                writeDarkestColumns(source, line);
            else
                for (int x = 0; x < m_width; ++x)
                    line[x] = source[m_columns[static_cast<size_t>(x)].first];
        }
    }

private:
    // The row `fromTop` across the columns wanted, as 32-bit pixels: in the
    // converted copy, or converted into `convertedRow`.
    const QRgb* sourceRow(int fromTop, std::vector<QRgb>& convertedRow) const
    {
        if (m_converted)
            return convertedLine(fromTop);
        convertPixels(ownLine(fromTop), m_span, convertedRow.data());
        return convertedRow.data();
    }

    // The darkest value of each colour down the rows, across the columns
    // wanted, as 32-bit pixels. The rows are compared as they are kept, so a
    // bitmap's own rows are converted once for all of them.
    const QRgb* darkestRow(PixelSpan rows, std::vector<QRgb>& convertedRow,
                           std::vector<std::uint8_t>& darkest) const
    {
        const std::uint8_t* bytes = darkestBytes(rows, darkest);
        if (m_converted)
            return reinterpret_cast<const QRgb*>(bytes);
        convertPixels(bytes, m_span, convertedRow.data());
        return convertedRow.data();
    }

    // The same in the form the rows are kept in: 32-bit pixels of the
    // converted copy, or the bitmap's own blue, green and red bytes.
    const std::uint8_t* darkestBytes(PixelSpan rows, std::vector<std::uint8_t>& darkest) const
    {
        const size_t bytes = (m_converted ? 4 : 3) * static_cast<size_t>(m_span);
        const auto line = [this](int fromTop) {
            return m_converted ? reinterpret_cast<const std::uint8_t*>(convertedLine(fromTop))
                               : ownLine(fromTop);
        };
        darkest.assign(line(rows.first), line(rows.first) + bytes);
        for (int row = rows.first + 1; row < rows.end; ++row)
            keepDarkerBytes(darkest.data(), line(row), bytes);
        return darkest.data();
    }

    int memoryRow(int fromTop) const { return m_bitmap.height > 0 ? m_bitmap.Rows() - 1 - fromTop : fromTop; }
    const QRgb* convertedLine(int fromTop) const
    {
        return reinterpret_cast<const QRgb*>(m_converted->constScanLine(memoryRow(fromTop))) + m_firstColumn;
    }
    const std::uint8_t* ownLine(int fromTop) const
    {
        return m_bitmap.bits + static_cast<size_t>(memoryRow(fromTop)) * m_bitmap.RowBytes() +
               3 * static_cast<size_t>(m_firstColumn);
    }

    // Where each device pixel picks its bytes when it covers one picture
    // pixel, or, shown a little smaller, one or two side by side: from the
    // row, or from the darker of each pair of the row, laid after it. A line
    // is then written without a test or a loop per pixel.
    void choosePicks()
    {
        const size_t rowBytes = 3 * static_cast<size_t>(m_span);
        m_picks.reserve(m_columns.size());
        for (const PixelSpan& column : m_columns)
            m_picks.push_back(static_cast<std::uint32_t>((column.end - column.first > 1 ? rowBytes : 0) +
                                                         3 * static_cast<size_t>(column.first)));
    }

    // Blue, green and red bytes of a row written so, each pixel read as a
    // four-byte word from a copy of the row with a byte to spare.
    void writeFromPicks(const std::uint8_t* source, QRgb* line, std::vector<std::uint8_t>& picked) const
    {
        const size_t rowBytes = 3 * static_cast<size_t>(m_span);
        picked.resize((m_columnsReduced ? 2 : 1) * rowBytes + 1);
        std::uint8_t* row = picked.data();
        std::memcpy(row, source, rowBytes);
        if (m_columnsReduced) {
            std::uint8_t* darker = row + rowBytes;
            for (size_t i = 0; i + 3 < rowBytes; ++i)
                darker[i] = std::min(row[i], row[i + 3]);
        }
        for (int x = 0; x < m_width; ++x) {
            std::uint32_t word;
            std::memcpy(&word, row + m_picks[static_cast<size_t>(x)], sizeof(word));
            line[x] = 0xFF000000u | qFromLittleEndian(word);
        }
    }

    // The same from blue, green and red bytes.
    void writeDarkestColumns(const std::uint8_t* source, QRgb* line) const
    {
        for (int x = 0; x < m_width; ++x) {
            const PixelSpan& columns = m_columns[static_cast<size_t>(x)];
            std::uint8_t blue = 255, green = 255, red = 255;
            const std::uint8_t* end = source + 3 * static_cast<size_t>(columns.end);
            for (const std::uint8_t* pixel = source + 3 * static_cast<size_t>(columns.first); pixel < end;
                 pixel += 3) {
                blue = std::min(blue, pixel[0]);
                green = std::min(green, pixel[1]);
                red = std::min(red, pixel[2]);
            }
            line[x] = qRgb(red, green, blue);
        }
    }

    void writeDarkestColumns(const QRgb* source, QRgb* line) const
    {
        for (int x = 0; x < m_width; ++x) {
            const PixelSpan& columns = m_columns[static_cast<size_t>(x)];
            QRgb darkest = source[columns.first];
            for (int column = columns.first + 1; column < columns.end; ++column)
                darkest = darkerOf(darkest, source[column]);
            line[x] = darkest;
        }
    }

    const CDibView& m_bitmap;
    const QImage* m_converted;
    int m_width;
    uchar* m_lines;
    size_t m_lineBytes;
    std::vector<PixelSpan> m_columns;
    std::vector<PixelSpan> m_rows;
    bool m_columnsReduced = false;
    // Where each device pixel picks its bytes, when it covers at most two.
    std::vector<std::uint32_t> m_picks;
    int m_firstColumn = 0;
    int m_span = 0;
};

// A part of a window's size is shared among a few threads, as the painter
// shares its own large blits; a small part is not worth a thread.
constexpr qint64 kPixelsPerThread = 256 * 1024;
constexpr unsigned kMostThreads = 4;

// The threads are kept between stretches: starting them anew for every
// redraw, and asking the system how many processors it has, cost a good
// part of a first redraw at a new zoom.
QThreadPool& stretchThreads()
{
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(static_cast<int>(
            std::min(kMostThreads - 1, std::max(1u, std::thread::hardware_concurrency()) - 1)));
        return threads;
    }();
    return *pool;
}

unsigned threadsFor(qint64 pixels)
{
    const auto most = static_cast<qint64>(stretchThreads().maxThreadCount()) + 1;
    return static_cast<unsigned>(std::clamp<qint64>(pixels / kPixelsPerThread, 1, most));
}

// Runs `write(from, to)` over the rows [0, rows), in bands shared among the
// kept threads; the calling thread writes the first band.
template <typename Write> void inBands(int rows, qint64 pixels, const Write& write)
{
    const unsigned threads = threadsFor(pixels);
    const int band = (rows + static_cast<int>(threads) - 1) / static_cast<int>(threads);
    QSemaphore bandsDone;
    int helped = 0;
    for (int from = band; from < rows; from += band, ++helped)
        stretchThreads().start([&write, &bandsDone, from, to = std::min(from + band, rows)] {
            write(from, to);
            bandsDone.release();
        });
    write(0, std::min(band, rows));
    bandsDone.acquire(helped);
}

bool opaque32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool StretchDibInto(const CDibView& bitmap, const DibStretch& stretch, QImage& image, const QImage* converted)
{
    const QRect& part = stretch.part;
    if (part.isEmpty() || !QRect(QPoint(), stretch.size).contains(part) ||
        image.format() != QImage::Format_RGB32 || image.width() < part.width() ||
        image.height() < part.height())
        return false;
    const LineStretcher stretcher(bitmap, stretch, image, converted);
    inBands(part.height(), static_cast<qint64>(part.width()) * part.height(),
            [&stretcher](int from, int to) { stretcher.Write(from, to); });
    return true;
}

bool CopyStretchedOnto(const QImage& stretched, const QRect& part, QImage& device, const QPoint& at)
{
    // Writing into an image another copy shares would detach it from the painter.
    if (part.isEmpty() || stretched.format() != QImage::Format_RGB32 || !opaque32(device.format()) || !device.isDetached() ||
        !stretched.rect().contains(part) || !device.rect().contains(QRect(at, part.size())))
        return false;
    const auto rowBytes = static_cast<size_t>(part.width()) * sizeof(QRgb);
    const uchar* source = stretched.constScanLine(part.top()) + part.left() * sizeof(QRgb);
    uchar* target = device.scanLine(at.y()) + at.x() * sizeof(QRgb);
    const qsizetype sourceStride = stretched.bytesPerLine(), targetStride = device.bytesPerLine();
    inBands(part.height(), static_cast<qint64>(part.width()) * part.height(), [&](int from, int to) {
        for (int y = from; y < to; ++y)
            std::memcpy(target + y * targetStride, source + y * sourceStride, rowBytes);
    });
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
