/*
 * Draws the tool bar pictures with QPainter and looks them up by command id. ToolBarIcon finds the
 * id in a table of painter functions, runs the function on a transparent 32 by 32 pixmap and wraps
 * the result in an icon. The helpers at the top hold pens and shapes that more than one entry
 * uses. The shape helpers leave their last pen and brush on the painter, so an entry sets its own
 * before it draws more. Later strokes cover earlier ones, which makes the order of calls part of
 * the picture.
 */
#include "ToolBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

// The pictures share one look: dark outlines on light fills, one blue accent,
// drawn on a 32 x 32 grid.
namespace {

constexpr int kSide = 32;
const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 250);
const QColor kAccent(30, 100, 200);
const QColor kAccentLight(170, 205, 245);

using Painter = std::function<void(QPainter&)>;

QPen InkPen(qreal width = 1.5)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen AccentPen(qreal width = 2.5)
{
    return QPen(kAccent, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Page(QPainter& p)
{
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(19, 3);
    page.lineTo(25, 9);
    page.lineTo(25, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setPen(InkPen());
    p.setBrush(kPaper);
    p.drawPath(page);
    // The folded corner. The line stays open because its slanted side, from (19, 3) to (25, 9), is
    // already part of the outline.
    p.drawPolyline(QPolygonF({QPointF(19, 3), QPointF(19, 9), QPointF(25, 9)}));
}

void Disk(QPainter& p)
{
    p.setPen(InkPen());
    p.setBrush(kAccentLight);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 4, 14, 9));
    // The dark slot has to follow the slide it lies on, or the slide's fill would hide it.
    p.setBrush(kInk);
    p.drawRect(QRectF(18, 6, 3, 5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 18, 16, 10));
}

void Magnifier(QPainter& p)
{
    p.setPen(InkPen(2));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(4, 4, 18, 18));
    // The lens has its centre at (13, 13) and radius 9, so its rim crosses the diagonal near
    // (19.4, 19.4). A handle from (20, 20) with a round cap 4 wide meets the rim without a gap.
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
}

void Landscape(QPainter& p, const QRectF& frame)
{
    p.setPen(InkPen());
    p.setBrush(kPaper);
    p.drawRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentLight);
    // The points are fractions of the frame, so the hills fit frames of different sizes. In the
    // frame (3, 6, 26, 20) the first peak lies at x = 3 + 10.4 = 13.4 and y = 6 + 7 = 13. The
    // inset of 1 at the base keeps the fill off the outline.
    p.drawPolygon(
        QPolygonF({QPointF(frame.left() + 1, frame.bottom() - 1),
                   QPointF(frame.left() + frame.width() * 0.4, frame.top() + frame.height() * 0.35),
                   QPointF(frame.left() + frame.width() * 0.65, frame.top() + frame.height() * 0.65),
                   QPointF(frame.left() + frame.width() * 0.8, frame.top() + frame.height() * 0.5),
                   QPointF(frame.right() - 1, frame.bottom() - 1)}));
    p.setBrush(kAccent);
    // The position scales with the frame but the radius does not, so the disc stays visible in the
    // smaller frame.
    p.drawEllipse(QPointF(frame.right() - frame.width() * 0.22, frame.top() + frame.height() * 0.28), 2.5,
                  2.5);
}

void CurvedArrow(QPainter& p, bool backwards)
{
    // Mirrors the picture left to right: x becomes 32 - x, so the tip of the head moves from (25,
    // 24) to (7, 24). The transform is not restored, so anything an entry drew after this call
    // would be mirrored too.
    if (backwards) {
        p.translate(kSide, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(7, 22);
    arc.cubicTo(7, 8, 24, 7, 25, 17);
    p.setPen(AccentPen(3));
    // Qt fills even an open path when a brush is set, closing it with a straight line, so the
    // brush is switched off for the curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    // The head covers the end of the curve at (25, 17), which hides the round cap of the stroke.
    p.drawPolygon(QPolygonF({QPointF(19, 16), QPointF(30, 16), QPointF(25, 24)}));
}

void GridDots(QPainter& p, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Three rows of three dots at 6, 16 and 26. The middle dot falls on the centre of the picture,
    // where the snap entry puts its ring and cross hair.
    for (int y = 6; y <= 26; y += 10)
        for (int x = 6; x <= 26; x += 10)
            p.drawEllipse(QPointF(x, y), 2.2, 2.2);
}

const std::map<int, Painter>& Painters()
{
    // Built on the first call and kept from then on. A new picture needs only an entry here under
    // its command id.
    static const std::map<int, Painter> painters{
        {32805, // select: a pointer
         [](QPainter& p) {
             p.setPen(InkPen());
             p.setBrush(kPaper);
             p.drawPolygon(QPolygonF({QPointF(9, 4), QPointF(9, 26), QPointF(14, 21), QPointF(18, 29),
                                      QPointF(21, 27), QPointF(17, 20), QPointF(24, 20)}));
         }},
        {57600,
         [](QPainter& p) { // new: a blank page with a star
             Page(p);
             p.setPen(AccentPen(2));
             p.drawLine(QPointF(16, 14), QPointF(16, 24));
             p.drawLine(QPointF(11, 19), QPointF(21, 19));
         }},
        {57601,
         [](QPainter& p) { // open: a folder
             p.setPen(InkPen());
             p.setBrush(kAccentLight);
             p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(12, 8), QPointF(15, 11), QPointF(27, 11),
                                      QPointF(27, 26), QPointF(3, 26)}));
             // The front flap is drawn over the back and shares its bottom corners, (3, 26) and
             // (27, 26), so the folder looks half open.
             p.setBrush(kPaper);
             p.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(8, 15), QPointF(30, 15), QPointF(27, 26)}));
         }},
        {57604,
         [](QPainter& p) { // save as: a disk and a pencil
             Disk(p);
             // The flat cap ends the shaft exactly at (16, 28), where the thin ink line takes over
             // as the tip.
             p.setPen(QPen(kAccent, 4, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(16, 28), QPointF(29, 15));
             p.setPen(QPen(kInk, 1.5));
             p.drawLine(QPointF(14, 30), QPointF(16, 28));
         }},
        {57603, [](QPainter& p) { Disk(p); }},
        {32877,
         [](QPainter& p) { // image of an area: a picture inside a dashed frame
             Landscape(p, QRectF(8, 9, 17, 14));
             p.setPen(QPen(kAccent, 1.5, Qt::DashLine));
             // Without this the frame would be filled with the brush left by Landscape and would
             // hide the picture inside it.
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(3, 4, 26, 24));
         }},
        {57643, [](QPainter& p) { CurvedArrow(p, true); }},
        {57644, [](QPainter& p) { CurvedArrow(p, false); }},
        {32789,
         [](QPainter& p) { // zoom out
             Magnifier(p);
             p.setPen(AccentPen());
             p.drawLine(QPointF(9, 13), QPointF(17, 13));
         }},
        {32788,
         [](QPainter& p) { // zoom in
             Magnifier(p);
             p.setPen(AccentPen());
             p.drawLine(QPointF(9, 13), QPointF(17, 13));
             // Crosses the bar at (13, 13), the centre of the lens, and so turns the minus of the
             // zoom out picture into a plus.
             p.drawLine(QPointF(13, 9), QPointF(13, 17));
         }},
        {33001,
         [](QPainter& p) { // standard size: a sheet at 1:1
             p.setPen(InkPen());
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 6, 24, 20));
             p.setPen(kAccent);
             QFont font = p.font();
             // A size in pixels keeps the text fitted to the sheet whatever the resolution of the
             // screen.
             font.setPixelSize(11);
             font.setBold(true);
             p.setFont(font);
             p.drawText(QRectF(4, 6, 24, 20), Qt::AlignCenter, QStringLiteral("1:1"));
         }},
        {33002,
         [](QPainter& p) { // whole drawing: arrows to the corners
             p.setPen(InkPen());
             p.setBrush(kAccentLight);
             p.drawRect(QRectF(10, 10, 12, 12));
             p.setPen(AccentPen(2));
             const QPointF corners[] = {{3, 3}, {29, 3}, {3, 29}, {29, 29}};
             // Comparing with the middle, 16, tells which way is inward, so one body serves all
             // four corners. For (29, 3) the shaft starts at (23, 9) and the two strokes of the
             // head end at (24, 3) and (29, 8).
             for (const QPointF& corner : corners) {
                 const QPointF inner(corner.x() < 16 ? 9 : 23, corner.y() < 16 ? 9 : 23);
                 p.drawLine(inner, corner);
                 p.drawLine(corner, QPointF(corner.x() + (corner.x() < 16 ? 5 : -5), corner.y()));
                 p.drawLine(corner, QPointF(corner.x(), corner.y() + (corner.y() < 16 ? 5 : -5)));
             }
         }},
        {33193,
         [](QPainter& p) { // colour display: three colour discs
             // The fills are opaque, so each disc covers part of those before it and the blue one
             // lies on top.
             p.setPen(InkPen(1));
             p.setBrush(QColor(220, 60, 60));
             p.drawEllipse(QRectF(4, 4, 15, 15));
             p.setBrush(QColor(60, 170, 80));
             p.drawEllipse(QRectF(13, 4, 15, 15));
             p.setBrush(kAccent);
             p.drawEllipse(QRectF(8.5, 13, 15, 15));
         }},
        {32881, [](QPainter& p) { Landscape(p, QRectF(3, 6, 26, 20)); }},
        {32922,
         [](QPainter& p) { // assist lines: dashed construction lines
             p.setPen(QPen(kAccent, 2, Qt::DashLine));
             p.drawLine(QPointF(2, 11), QPointF(30, 11));
             p.drawLine(QPointF(2, 22), QPointF(30, 22));
             p.drawLine(QPointF(11, 2), QPointF(11, 30));
             p.drawLine(QPointF(22, 2), QPointF(22, 30));
         }},
        {33191,
         [](QPainter& p) { // apply the defaults: a page with a tick
             Page(p);
             p.setPen(AccentPen(3));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF({QPointF(10, 18), QPointF(14, 23), QPointF(22, 12)}));
         }},
        {33195,
         [](QPainter& p) { // grid in front: dots over a filled room
             p.setPen(InkPen());
             p.setBrush(kAccentLight);
             p.drawRect(QRectF(4, 4, 24, 24));
             GridDots(p, kInk);
         }},
        {33196,
         [](QPainter& p) { // snap: a cross hair caught on a grid point
             GridDots(p, QColor(150, 150, 150));
             p.setPen(AccentPen(2));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(16, 16), 6, 6);
             p.drawLine(QPointF(16, 6), QPointF(16, 26));
             p.drawLine(QPointF(6, 16), QPointF(26, 16));
         }},
    };
    return painters;
}

} // namespace

QSize ToolBarIconSize()
{
    return {kSide, kSide};
}

QIcon ToolBarIcon(int commandId)
{
    const auto found = Painters().find(commandId);
    if (found == Painters().end())
        return {};
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    // Each picture gets a fresh painter, so pens, brushes and the mirroring in CurvedArrow cannot
    // carry over to the next one.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
    // Ends the painting before the icon takes its copy, since the pixmap should not be copied
    // while a painter is still active on it.
    painter.end();
    return QIcon(picture);
}
