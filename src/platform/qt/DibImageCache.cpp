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
    if (m_stamp == bitmap.stamp && m_bits == bitmap.bits && !m_image.isNull())
        return m_image;
    // The old copy goes before the new one is made, so two are never held.
    m_image = QImage();
    const QImage rows(bitmap.bits, bitmap.width, bitmap.Rows(), static_cast<qsizetype>(bitmap.RowBytes()),
                      QImage::Format_BGR888);
    m_image = rows.convertToFormat(QImage::Format_RGB32);
    // Opaque 32-bit RGB pixels are premultiplied ones already, and the raster
    // painter stretches premultiplied images about twice as fast.
    m_image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    m_stamp = bitmap.stamp;
    m_bits = bitmap.bits;
    ++m_conversions;
    return m_image;
}

void DibImageCache::Release(std::uint64_t stamp)
{
    std::lock_guard lock(m_mutex);
    if (stamp == m_stamp) {
        m_image = QImage();
        m_stamp = 0;
        m_bits = nullptr;
    }
}

int DibImageCache::Conversions() const
{
    std::lock_guard lock(m_mutex);
    return m_conversions;
}
