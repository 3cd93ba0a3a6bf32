/*
 * Paints the small plan of a stair that illustrates the arrow position. Draw checks the number,
 * then lays three layers on a transparent image: the treads, the walking line over them and the
 * input direction below. The number affects only the walking line; the rest is the same in both
 * pictures. The shapes take their positions from kStair, so moving that rectangle moves the stair
 * and the horizontal extent of both lines.
 */
#include "CStairPictures.h"

#include <QPainter>
#include <QPolygonF>

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 64;
constexpr int kTreads = 9;
const QRectF kStair(12, 6, 96, 30);
constexpr double kInputY = 52.0;

void drawTreads(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(kStair);
    p.setPen(QPen(Qt::black, 1.0));
    const double step = kStair.width() / kTreads;
    // The rectangle already supplies both outer edges, so nine treads need eight lines, 96 / 9 =
    // 10.67 apart, the first at x = 22.67.
    for (int i = 1; i < kTreads; ++i)
        p.drawLine(QPointF(kStair.left() + i * step, kStair.top()),
                   QPointF(kStair.left() + i * step, kStair.bottom()));
}

// A filled arrow head at the tip, pointing along dx (+1 right, -1 left).
void arrowHead(QPainter& p, const QPointF& tip, double dx, double size, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(
        QPolygonF({tip, tip + QPointF(-dx * size, -size / 2), tip + QPointF(-dx * size, size / 2)}));
}

void drawWalkingLine(QPainter& p, bool headAtEnd)
{
    const double y = kStair.center().y();
    const QPointF start(kStair.left() + 4, y);
    const QPointF end(kStair.right() - 4, y);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(start, end);
    p.setBrush(Qt::white);
    // Drawn after the line so that its white fill covers the line's tail end.
    p.drawEllipse(headAtEnd ? start : end, 3, 3);
    // With the head at the end, the tip is at (104, 21) and the back corners are at (95, 16.5) and
    // (95, 25.5).
    arrowHead(p, headAtEnd ? end : start, headAtEnd ? 1.0 : -1.0, 9, Qt::black);
}

// The clicks of the input, left to right.
void drawInputDirection(QPainter& p)
{
    const QColor blue(0, 0, 192);
    QPen dashed(blue, 1.5, Qt::DashLine);
    p.setPen(dashed);
    // Stops 6 short of the tip, at x = 102. The head reaches back to x = 100, so it hides the end
    // of the line.
    p.drawLine(QPointF(kStair.left(), kInputY), QPointF(kStair.right() - 6, kInputY));
    p.setPen(QPen(blue, 1.5));
    p.setBrush(blue);
    p.drawEllipse(QPointF(kStair.left(), kInputY), 2.5, 2.5);
    arrowHead(p, QPointF(kStair.right(), kInputY), 1.0, 8, blue);
}

} // namespace

QImage CStairPictures::Draw(int number)
{
    if (number != kArrowAtEnd && number != kArrowAtStart)
        return {};
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawTreads(p);
    drawWalkingLine(p, number == kArrowAtEnd);
    drawInputDirection(p);
    return image;
}
