#pragma once

#include <QRect>

// The palette keeps the layout of its dialog template, given in dialog units of a
// 9-point font: one unit is a quarter of the average character width across and an
// eighth of the character height down, 1.5 pixels each way at 96 dpi.
inline int DluToPixels(int units)
{
    return units * 3 / 2;
}

inline QRect DluRect(int x, int y, int width, int height)
{
    return QRect(DluToPixels(x), DluToPixels(y), DluToPixels(width), DluToPixels(height));
}
