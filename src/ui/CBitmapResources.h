#pragma once

#include <QImage>

// The program's bitmap resources by number, as the buttons draw them: light grey
// (192, 192, 192) pixels are made transparent.
class CBitmapResources {
public:
    static inline const QRgb kTransparentColour = qRgb(192, 192, 192);

    // The bitmap with that number; a null image when no bitmap has it.
    static QImage Load(int number);
};
