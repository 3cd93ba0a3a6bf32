/*
 * Draws a picture button from the state and picture numbers its owner has set. Each paint chooses
 * a number, loads that bitmap, stretches it over the button and adds the red frames if it is
 * pressed. The state is not changed by the mouse here, so the look follows SetState alone, plus
 * Qt's enabled flag.
 */
#include "CBitmapButtonEx.h"

#include "CBitmapResources.h"

#include <QMouseEvent>
#include <QPainter>

CBitmapButtonEx::CBitmapButtonEx(QWidget* parent) : QAbstractButton(parent)
{
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

int CBitmapButtonEx::SetBitmaps(int width, int height, int normal, int pressed, int disabled)
{
    m_bitmapWidth = width;
    m_bitmapHeight = height;
    m_normalBitmap = normal;
    m_pressedBitmap = pressed;
    m_disabledBitmap = disabled;
    return 1;
}

void CBitmapButtonEx::paintEvent(QPaintEvent*)
{
    // Only the drawing is skipped: a blank button still takes clicks.
    if (m_state == kBlank)
        return;
    QPainter painter(this);
    const QRect target = rect();
    DrawBitmap(painter, target);
    if (m_state == kPressed)
        DrawPressedFrames(painter, target);
}

void CBitmapButtonEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Taken as its own notice rather than as a second press, so that one double
    // click gives one clicked() and one doubleClicked().
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit doubleClicked();
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

int CBitmapButtonEx::ChooseBitmap() const
{
    int chosen = 0;
    if (!isEnabled())
        chosen = m_disabledBitmap;
    else if (m_state == kPressed)
        chosen = m_pressedBitmap;
    // Disabled is tested before pressed, and a missing picture (0) falls back to the normal one.
    return chosen != 0 ? chosen : m_normalBitmap;
}

void CBitmapButtonEx::DrawBitmap(QPainter& painter, const QRect& target) const
{
    const QImage bitmap = CBitmapResources::Load(ChooseBitmap());
    if (bitmap.isNull())
        return;
    QRect source(0, 0, m_bitmapWidth, m_bitmapHeight);
    // A zero size means the whole bitmap. Otherwise 40×40 on a 32×32 bitmap is cut to 32×32.
    source = source.isEmpty() ? bitmap.rect() : source.intersected(bitmap.rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, bitmap, source);
}

void CBitmapButtonEx::DrawPressedFrames(QPainter& painter, const QRect& target) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(255, 0, 0));
    painter.setBrush(Qt::NoBrush);
    // QRect::adjusted keeps the inclusive corner, so the outline lies on the rectangle.
    QRect frame = target.adjusted(1, 1, -1, -1);
    // drawRect paints one pixel beyond the given width and height, hence the -1. On a button 32
    // pixels wide the frame runs from 1 to 30, and the second from 3 to 28, leaving a one-pixel
    // gap.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (m_isContinuous && m_isContinuous()) {
        frame = frame.adjusted(2, 2, -2, -2);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
}
