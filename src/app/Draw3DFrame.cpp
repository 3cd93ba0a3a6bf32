/*
 * Draws a bevelled button frame from the outside in. One set of edges shrinks after each ring, so
 * every step draws inside the last, and what remains becomes the caller's inner area. The painter
 * keeps the pen, brush and render hint set here.
 */
#include "Draw3DFrame.h"

#include <QPainter>

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// A frame's edges; right and bottom are one past the last pixel.
struct Edges {
    int left, top, right, bottom;

    Edges Shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
};

void Outline(QPainter& painter, const Edges& e)
{
    painter.setPen(Qt::black);
    // A cosmetic pen draws a rectangle's outline one pixel past its width.
    painter.drawRect(QRect(e.left, e.top, e.right - e.left - 1, e.bottom - e.top - 1));
}

void TopLeftEdges(QPainter& painter, const Edges& e, const QColor& colour, int thickness)
{
    painter.setPen(colour);
    for (int i = 0; i < thickness; ++i) {
        // Each further line ends one pixel sooner, which cuts the corners diagonally.
        painter.drawLine(e.left, e.top + i, e.right - 1 - i, e.top + i);
        painter.drawLine(e.left + i, e.top, e.left + i, e.bottom - 1 - i);
    }
}

void BottomRightEdges(QPainter& painter, const Edges& e, const QColor& colour, int thickness)
{
    painter.setPen(colour);
    for (int i = 0; i < thickness; ++i) {
        painter.drawLine(e.right - 1 - i, e.top + i, e.right - 1 - i, e.bottom - 1);
        painter.drawLine(e.left + i, e.bottom - 1 - i, e.right - 1, e.bottom - 1 - i);
    }
}

} // namespace

void Draw3DFrame(QPainter& painter, QRect& rect, unsigned flags)
{
    Edges e{0, 0, rect.width(), rect.height()};
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    Outline(painter, e);
    if (flags & kFrameDefault) {
        e = e.Shrunk(1);
        Outline(painter, e);
    }
    e = e.Shrunk(1);
    if (flags & kFramePressed) {
        TopLeftEdges(painter, e, kShadow, 1);
        e.left += 1;
        e.top += 1;
    } else {
        TopLeftEdges(painter, e, kHighlight, 2);
        // Drawn second, so the shadow takes the corner pixels that both pairs of edges share.
        BottomRightEdges(painter, e, kShadow, 2);
        e = e.Shrunk(2);
    }
    // For a 20 by 10 rectangle without the default outline, raised leaves 14 by 4 at (3, 3) and
    // pressed leaves 17 by 7 at (2, 2).
    rect = QRect(e.left, e.top, e.right - e.left, e.bottom - e.top);
}
