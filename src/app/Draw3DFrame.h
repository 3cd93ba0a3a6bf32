#pragma once

#include <QRect>

class QPainter;

// Flags of the frame: the pressed look and the default-button (focus) outline.
constexpr unsigned kFramePressed = 4;
constexpr unsigned kFrameDefault = 8;

// Draws a button frame over the rectangle, taken relative to its own top-left
// corner: a black outline, a second one with kFrameDefault, then a sunken edge
// when pressed or a raised one otherwise. On return rect is the inner area.
void Draw3DFrame(QPainter& painter, QRect& rect, unsigned flags);
