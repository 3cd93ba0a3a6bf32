/*
 * Paints the start-up picture into a 420 by 260 image: a vertical blue gradient, then a floor plan
 * in white lines on the left and two lines of text on the right. The gradient has to come first,
 * because it covers the whole image and a new QImage starts with undefined pixels.
 */
#include "SplashPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace SplashPicture {

QImage Draw()
{
    QImage image(420, 260, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0.0, QColor(32, 72, 128));
    sky.setColorAt(1.0, QColor(120, 170, 220));
    painter.fillRect(image.rect(), sky);

    // A small floor plan: outer walls, two rooms and a door swing.
    painter.setPen(QPen(Qt::white, 6));
    const QRect house(40, 60, 150, 150);
    painter.drawRect(house);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(115, 60, 115, 150);
    painter.drawLine(40, 150, 190, 150);
    // Angles count in sixteenths of a degree, so this is a quarter turn anticlockwise from (145,
    // 150) to (115, 120), with both ends on the inner walls.
    painter.drawArc(QRect(85, 120, 60, 60), 0, 90 * 16);

    painter.setPen(Qt::white);
    QFont title(QStringLiteral("IPAPGothic"));
    title.setPixelSize(40);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(200, 80, 210, 60), Qt::AlignCenter, QStringLiteral("Kalvento3"));
    QFont subtitle(QStringLiteral("IPAPGothic"));
    subtitle.setPixelSize(16);
    painter.setFont(subtitle);
    painter.drawText(QRect(200, 140, 210, 40), Qt::AlignCenter, QStringLiteral("間取り入力"));
    return image;
}

} // namespace SplashPicture
