#include "DibImage.h"

#include <algorithm>

QImage DibToQImage(const CDibView& bitmap, const CRect& source)
{
    if (!bitmap.IsValid())
        return {};
    int left = std::clamp(std::min(source.left, source.right), 0, bitmap.width);
    int right = std::clamp(std::max(source.left, source.right), 0, bitmap.width);
    int top = std::clamp(std::min(source.top, source.bottom), 0, bitmap.Rows());
    int bottom = std::clamp(std::max(source.top, source.bottom), 0, bitmap.Rows());
    if (right <= left || bottom <= top)
        return {};
    QImage image(right - left, bottom - top, QImage::Format_RGB32);
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y - top));
        for (int x = left; x < right; ++x)
            line[x - left] = 0xFF000000u | bitmap.PixelRgb(x, y);
    }
    return image;
}
