#pragma once

#include <QImage>

// The pictures of the parts palette's buttons, drawn by the program itself and
// numbered like the bitmap resources the catalogue names: 49 x 43 group buttons
// (a normal and a pressed one), 64 x 64 entries and the 48 x 5 direction strip.
// Light grey (192, 192, 192) is the transparent colour of every picture.
class CPalettePictures {
public:
    // The picture with that number; a null image when there is none.
    static QImage Draw(int number);
    static bool Has(int number);
};
