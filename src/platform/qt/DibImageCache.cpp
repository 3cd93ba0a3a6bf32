#include "DibImageCache.h"

namespace {

// The size of new pixels for a stretched part: the room the device shows, so
// that the parts of later redraws in the same window fit, unless the part is
// a small piece of a large device (a small picture on a large raster image).
QSize newPixelsFor(const QSize& part, const QSize& room)
{
    const QSize whole = room.expandedTo(part);
    const auto pixels = [](const QSize& size) { return static_cast<qint64>(size.width()) * size.height(); };
    return pixels(whole) <= 4 * pixels(part) ? whole : part;
}

} // namespace

DibImageCache& DibImageCache::Instance()
{
    static DibImageCache cache;
    return cache;
}

DibImageCache::DibImageCache()
{
    SetDibStampReleaseHandler([](std::uint64_t stamp) { Instance().Release(stamp); });
}

DibImageCache::~DibImageCache()
{
    SetDibStampReleaseHandler(nullptr);
}

QImage DibImageCache::Converted(const CDibView& bitmap)
{
    std::lock_guard lock(m_mutex);
    if (m_converted.IsOf(bitmap))
        return m_converted.image;
    // The old copy goes before the new one is made, so two are never held.
    m_converted = Copy();
    const QImage rows(bitmap.bits, bitmap.width, bitmap.Rows(), static_cast<qsizetype>(bitmap.RowBytes()),
                      QImage::Format_BGR888);
    QImage image = rows.convertToFormat(QImage::Format_RGB32);
    // Opaque 32-bit RGB pixels are premultiplied ones already, and the raster
    // painter stretches premultiplied images about twice as fast.
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    m_converted.Keep(bitmap, std::move(image));
    ++m_conversions;
    return m_converted.image;
}

DibImageCache::Stretched DibImageCache::Stretch(const CDibView& bitmap, const DibStretch& stretch,
                                                const QSize& room)
{
    std::lock_guard lock(m_mutex);
    if (m_stretched.IsOf(bitmap) && m_stretch.SameScaleAs(stretch) && m_stretch.part.contains(stretch.part))
        return {m_stretched.image, m_stretch.part.topLeft()};
    // A new scale or scroll writes over the pixels kept: on a busy machine
    // fresh memory costs more to touch than the stretch itself.
    QImage pixels = std::move(m_stretched.image);
    m_stretched = Copy();
    const QSize size = newPixelsFor(stretch.part.size(), room);
    if (pixels.width() < size.width() || pixels.height() < size.height()) {
        pixels = QImage();
        pixels = QImage(size, QImage::Format_RGB32);
    }
    // A converted copy at hand spares converting the rows shown.
    const QImage* converted = m_converted.IsOf(bitmap) ? &m_converted.image : nullptr;
    if (!StretchDibInto(bitmap, stretch, pixels, converted))
        pixels = QImage();
    m_stretched.Keep(bitmap, std::move(pixels));
    m_stretch = stretch;
    ++m_stretches;
    return {m_stretched.image, m_stretch.part.topLeft()};
}

void DibImageCache::Release(std::uint64_t stamp)
{
    std::lock_guard lock(m_mutex);
    m_converted.ReleaseIfOf(stamp);
    m_stretched.ReleaseIfOf(stamp);
}

int DibImageCache::Conversions() const
{
    std::lock_guard lock(m_mutex);
    return m_conversions;
}

int DibImageCache::Stretches() const
{
    std::lock_guard lock(m_mutex);
    return m_stretches;
}

QSize DibImageCache::LastStretchedSize() const
{
    std::lock_guard lock(m_mutex);
    return m_stretch.part.size();
}

bool DibImageCache::Copy::IsOf(const CDibView& bitmap) const
{
    return stamp == bitmap.stamp && bits == bitmap.bits && !image.isNull();
}

void DibImageCache::Copy::Keep(const CDibView& bitmap, QImage made)
{
    image = std::move(made);
    stamp = bitmap.stamp;
    bits = bitmap.bits;
}

void DibImageCache::Copy::ReleaseIfOf(std::uint64_t released)
{
    if (released == stamp)
        *this = Copy();
}
