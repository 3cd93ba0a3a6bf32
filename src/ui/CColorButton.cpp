#include "CColorButton.h"

#include "CQtDC.h"
#include "ControlDrawing.h"

#include <QPainter>

namespace {

QColor FromColorRef(std::uint32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

CColorButton::CColorButton(QWidget* parent) : QAbstractButton(parent) {}

void CColorButton::SetColor(std::uint32_t colour)
{
    m_colour = colour;
    update();
}

void CColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    unsigned flags = 0;
    if (isDown())
        flags |= kFramePressed;
    if (hasFocus())
        flags |= kFrameDefault;
    // The frame's right and bottom border lie on its right and bottom coordinate:
    // give it the last pixel column and row so that they stay on the button.
    CRect frame{0, 0, width() - 1, height() - 1};
    {
        CQtDC dc(&painter);
        Draw3DFrame(&dc, frame, flags);
    }
    // The caption is never drawn: the button is the colour; the frame leaves the
    // inner area relative to its own corner.
    QRect inner(frame.left, frame.top, frame.Width(), frame.Height());
    painter.fillRect(inner.adjusted(1, 1, 0, 0), FromColorRef(m_colour));
}
