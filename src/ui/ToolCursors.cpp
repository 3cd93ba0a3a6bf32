/*
 * Draws the mouse cursors of the tools and picks them by id. ForId returns the plain arrow for an
 * id that IsKnown rejects; otherwise Draw paints a 32 by 32 pixmap and HotSpot gives its active
 * pixel. A new id belongs in both IsKnown and Draw: missing from the first it is never drawn,
 * missing from the second it gives a fully transparent cursor. It needs a case in HotSpot too
 * unless its active point is the centre.
 */
#include "ToolCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ToolCursors {

namespace {

constexpr int kSize = 32;
constexpr int kCentre = 15;

// Black strokes with a white rim, visible on any drawing.
void Stroke(QPainter& painter, const QPainterPath& path)
{
    // The wide white pass has to come first; the black line, 1 wide, then leaves about one pixel
    // of white on either side.
    painter.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(path);
}

// A double-headed arrow through the centre, turned by the angle in degrees.
QPainterPath DoubleArrow(double angle)
{
    QPainterPath path;
    path.moveTo(-10, 0);
    path.lineTo(10, 0);
    for (int side : {-1, 1}) {
        // For side 1 the head runs through (6, -4), (10, 0) and (6, 4); for side -1 it is the
        // mirror image at the other end.
        path.moveTo(side * 10 - side * 4, -4);
        path.lineTo(side * 10, 0);
        path.lineTo(side * 10 - side * 4, 4);
    }
    QTransform turn;
    // The operation added last applies first, so the arrow is turned about the origin it was built
    // around and then moved to the middle of pixel 15.
    turn.translate(kCentre + 0.5, kCentre + 0.5);
    turn.rotate(angle);
    return turn.map(path);
}

QPainterPath Cross()
{
    QPainterPath path;
    path.moveTo(kCentre + 0.5, 2.5);
    path.lineTo(kCentre + 0.5, 28.5);
    path.moveTo(2.5, kCentre + 0.5);
    path.lineTo(28.5, kCentre + 0.5);
    return path;
}

QPainterPath Arrow()
{
    QPainterPath path;
    path.moveTo(1.5, 1.5);
    path.lineTo(1.5, 20.5);
    path.lineTo(6.5, 15.5);
    path.lineTo(10.5, 23.5);
    path.lineTo(13.5, 22.5);
    path.lineTo(9.5, 14.5);
    path.lineTo(15.5, 14.5);
    path.closeSubpath();
    return path;
}

QPainterPath Magnifier()
{
    QPainterPath path;
    path.addEllipse(QPointF(12.5, 12.5), 8.0, 8.0);
    path.moveTo(18.5, 18.5);
    path.lineTo(28.5, 28.5);
    path.moveTo(8.5, 12.5);
    path.lineTo(16.5, 12.5);
    path.moveTo(12.5, 8.5);
    path.lineTo(12.5, 16.5);
    return path;
}

QPixmap Draw(int id)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    switch (id) {
    case kCross:
        Stroke(painter, Cross());
        break;
    case kSelect:
        painter.setBrush(Qt::white);
        Stroke(painter, Arrow());
        break;
    case kMove:
    case kDrag: {
        QPainterPath both = DoubleArrow(0.0);
        both.addPath(DoubleArrow(90.0));
        Stroke(painter, both);
        // Five pixels each way, 13 to 17, centred on pixel 15.
        if (id == kDrag)
            painter.fillRect(13, 13, 5, 5, Qt::black); // the held selection
        break;
    }
    case kZoom:
        Stroke(painter, Magnifier());
        break;
    case kResizeVertical:
        Stroke(painter, DoubleArrow(90.0));
        break;
    case kResizeHorizontal:
        Stroke(painter, DoubleArrow(0.0));
        break;
    case kResizeFallingDiagonal:
        // Since y grows downward, a positive angle turns clockwise, so 45 degrees runs from top
        // left to bottom right.
        Stroke(painter, DoubleArrow(45.0));
        break;
    case kResizeRisingDiagonal:
        Stroke(painter, DoubleArrow(-45.0));
        break;
    default:
        break;
    }
    return pixmap;
}

QPoint HotSpot(int id)
{
    // The tip of the arrow for selecting, the centre of the lens for zooming, and the middle of
    // the pixmap for the others.
    return id == kSelect ? QPoint(1, 1) : id == kZoom ? QPoint(12, 12) : QPoint(kCentre, kCentre);
}

} // namespace

bool IsKnown(int id)
{
    switch (id) {
    case kCross:
    case kSelect:
    case kMove:
    case kZoom:
    case kResizeVertical:
    case kResizeHorizontal:
    case kResizeFallingDiagonal:
    case kResizeRisingDiagonal:
    case kDrag:
        return true;
    default:
        return false;
    }
}

QCursor ForId(int id)
{
    if (!IsKnown(id))
        return QCursor(Qt::ArrowCursor);
    // Drawn each time: the view asks only when the tool's cursor changes.
    const QPoint hot = HotSpot(id);
    return QCursor(Draw(id), hot.x(), hot.y());
}

} // namespace ToolCursors
