/*
 * Draws a small picture of a compass design: first the ring, then the needle on top. Shapes are
 * given in cells of a 16 by 16 grid and scaled to the widget, and both setters ask for a repaint.
 */
#include "CCompassPreview.h"

#include "ColorRefConversion.h"

#include <QPainter>
#include <QPolygon>

#include <initializer_list>

namespace {

// Points on the preview's grid of 16 x 16 cells of a x b pixels.
QPolygon gridPolygon(int a, int b, std::initializer_list<QPoint> cells)
{
    // In a widget of 96 by 96 pixels a cell is 6 by 6, so {4, 14} lands at (24, 84).
    QPolygon polygon;
    for (const QPoint& cell : cells)
        polygon << QPoint(cell.x() * a, cell.y() * b);
    return polygon;
}

} // namespace

CCompassPreview::CCompassPreview(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
}

void CCompassPreview::SetDesign(int design)
{
    m_nDesign = design;
    update();
}

void CCompassPreview::SetColors(COLORREF line, COLORREF fill)
{
    m_clrLine = line;
    m_clrFill = fill;
    update();
}

void CCompassPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    // Whole pixels only: a width of 100 also gives 6, and the drawing then covers 96.
    const int a = width() / 16;
    const int b = height() / 16;
    const QColor line = ToQColor(m_clrLine);
    const QColor fill = ToQColor(m_clrFill);
    painter.setPen(QPen(line, 1));

    const bool ringFilled = m_nDesign == 1 || m_nDesign == 3 || m_nDesign >= 5;
    painter.setBrush(ringFilled ? QBrush(fill) : Qt::NoBrush);
    painter.drawEllipse(QRect(QPoint(0, 0), QPoint(16 * a, 16 * b)));

    // The ring is done, so the brush can change; the needle is filled in the line colour.
    painter.setBrush(line);
    switch (m_nDesign) {
    case 0:
    case 1:
        painter.drawPolygon(gridPolygon(a, b, {{8, 0}, {4, 14}, {12, 14}}));
        break;
    case 2:
    case 3:
        painter.drawPolygon(gridPolygon(a, b, {{8, 0}, {4, 14}, {8, 12}, {12, 14}}));
        break;
    case 4:
        // The lower half takes the fill colour and the upper half the line colour, so the north
        // end stands out.
        painter.setBrush(fill);
        painter.drawPolygon(gridPolygon(a, b, {{8, 16}, {6, 8}, {10, 8}}));
        painter.setBrush(line);
        painter.drawPolygon(gridPolygon(a, b, {{8, 0}, {10, 8}, {6, 8}}));
        break;
    // Designs from 5 up share this arrow with a crossbar.
    default:
        painter.drawPolyline(gridPolygon(a, b, {{8, 16}, {8, 0}, {6, 4}, {10, 4}}));
        painter.drawLine(QPoint(4 * a, 8 * b), QPoint(12 * a, 8 * b));
        break;
    }
}
