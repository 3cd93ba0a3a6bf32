/*
 * Draws pictures by number and keeps each result for the rest of the run, with the key grey turned
 * fully transparent; a number without a picture is kept as well, so it is not drawn again.
 */
#include "CBitmapResources.h"

#include "CPalettePictures.h"

#include <map>

namespace {

QImage WithTransparentKey(QImage image)
{
    // The loop below reads and writes one 32-bit QRgb per pixel straight in the scan line.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == CBitmapResources::kTransparentColour)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

} // namespace

QImage CBitmapResources::Load(int number)
{
    // Pictures are drawn once and kept: buttons repaint them often.
    static std::map<int, QImage> loaded;
    if (const auto found = loaded.find(number); found != loaded.end())
        return found->second;
    QImage picture = CPalettePictures::Draw(number);
    if (!picture.isNull())
        picture = WithTransparentKey(std::move(picture));
    loaded.emplace(number, picture);
    return picture;
}
