#pragma once

#include "CDC.h"

#include <QImage>

// What the drawing device tests draw on and with.

// A white 32-bit image, as the view's surface starts.
inline QImage whiteImage(int width = 64, int height = 48)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The Japanese gothic face of the drawings, at a height and a turn (tenths of a degree).
inline LOGFONT gothic(int height, int escapement = 0)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfEscapement = escapement;
    font.lfFaceName = "ＭＳ ゴシック";
    return font;
}
