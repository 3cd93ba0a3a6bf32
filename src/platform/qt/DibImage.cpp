#include "DibImage.h"

namespace {

// The rows as they lie in memory, blue, green and red bytes as QImage's BGR888.
DibImage sharedRows(const CDibView& bitmap, const QRect& part)
{
    const int rows = bitmap.Rows();
    DibImage shared{QImage(bitmap.bits, bitmap.width, rows, static_cast<qsizetype>(bitmap.RowBytes()),
                           QImage::Format_BGR888),
                    part, QTransform()};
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
