#include "DibImage.h"

#include "DibImageCache.h"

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

} // namespace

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
