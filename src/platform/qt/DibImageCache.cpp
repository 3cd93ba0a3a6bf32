#include "DibImageCache.h"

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

QImage DibImageCache::Reduced(const CDibView& bitmap, const DibReduction& reduction)
{
    std::lock_guard lock(m_mutex);
    if (m_reduced.IsOf(bitmap) && m_reduction == reduction)
        return m_reduced.image;
    m_reduced = Copy();
    m_reduced.Keep(bitmap, ReducedDibImage(bitmap, reduction));
    m_reduction = reduction;
    ++m_reductions;
    return m_reduced.image;
}

void DibImageCache::Release(std::uint64_t stamp)
{
    std::lock_guard lock(m_mutex);
    m_converted.ReleaseIfOf(stamp);
    m_reduced.ReleaseIfOf(stamp);
}

int DibImageCache::Conversions() const
{
    std::lock_guard lock(m_mutex);
    return m_conversions;
}

int DibImageCache::Reductions() const
{
    std::lock_guard lock(m_mutex);
    return m_reductions;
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
