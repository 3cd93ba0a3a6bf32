#include "ProgramIcon.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <algorithm>

namespace ProgramIcon {

namespace {

// A house outline with one inner wall and a door swing, drawn at any size.
QPixmap drawPlan(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 72, 128));
    painter.drawRoundedRect(QRectF(0, 0, size, size), 2 * unit, 2 * unit);
    painter.setBrush(QColor(255, 255, 187));
    const QRectF house(3 * unit, 3 * unit, 10 * unit, 10 * unit);
    painter.drawRect(house);
    painter.setBrush(Qt::NoBrush);
    // Dark walls on the yellow floor, as the plan draws them.
    const QColor wall(24, 24, 24);
    painter.setPen(QPen(wall, std::max<qreal>(1.0, 1.2 * unit)));
    painter.drawRect(house);
    painter.setPen(QPen(wall, std::max<qreal>(1.0, 0.8 * unit)));
    painter.drawLine(QPointF(8 * unit, 3 * unit), QPointF(8 * unit, 9 * unit));
    painter.drawLine(QPointF(3 * unit, 9 * unit), QPointF(13 * unit, 9 * unit));
    painter.drawArc(QRectF(5 * unit, 6 * unit, 6 * unit, 6 * unit), 0, 90 * 16);
    return pixmap;
}

} // namespace

QIcon Make()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(drawPlan(size));
    return icon;
}

} // namespace ProgramIcon
