/*
 * Paints a button as a framed block of one colour: SetColor stores the value and asks for the
 * repaint that shows it.
 */
#include "CColorButton.h"

#include "Draw3DFrame.h"

#include <QPainter>

namespace {

// Red sits in the lowest byte, so 0x0000FF gives pure red; the top byte is ignored.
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
    QRect inner = rect();
    Draw3DFrame(painter, inner, flags);
    // The caption is never drawn: the button is the colour.
    painter.fillRect(inner.adjusted(1, 1, 0, 0), FromColorRef(m_colour));
}
