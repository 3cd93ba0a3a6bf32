#pragma once

class CDC;
class QImage;

// Painting for the targets that draw what they read: the Qt application object
// that fonts and paint devices need (made once), and a small image to draw on.
namespace FuzzGui {

// Makes the application object on first use, with the program's font names mapped.
void EnsureApplication();

// Clears the image and hands a drawing device over it to `draw`.
template <typename Draw> void DrawOnto(QImage& image, Draw draw);

// A small image, large enough for every figure to reach pixels.
QImage SmallImage();

} // namespace FuzzGui

#include "CQtDC.h"

#include <QImage>
#include <QPainter>

template <typename Draw> void FuzzGui::DrawOnto(QImage& image, Draw draw)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    CQtDC dc(&painter);
    draw(static_cast<CDC&>(dc));
}
