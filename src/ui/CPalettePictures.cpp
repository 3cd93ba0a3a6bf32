/*
 * Draws the palette's button pictures in code, chosen by picture number. Draw looks the number up
 * among the entry sketches, the group captions and the pressed group pictures, then compares it
 * with the direction arrow's number; an unknown number gives a null image. A sketch is a closure
 * that the Add functions store in a map built once, on first use, and that paints only when
 * EntryPicture runs it on a fresh image. The drawing helpers share one painter and leave their pen
 * and font behind, so each step sets the pen it needs.
 */
#include "CPalettePictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>

namespace {

using Sketch = std::function<void(QPainter&)>;

// The sketches below are drawn with fixed pixel coordinates made for a picture of 64 by 64, so
// changing this size alone would not scale them.
constexpr int kEntrySize = 64;
constexpr int kGroupWidth = 49;
constexpr int kGroupHeight = 43;
constexpr int kDirectionWidth = 48;
constexpr int kDirectionHeight = 5;
constexpr int kDirectionBitmap = 1871;

// The background of entry pictures and of the direction arrow. It is an ordinary opaque grey here,
// since the images are RGB32 and carry no alpha.
const QColor kTransparent(192, 192, 192);
const QColor kWoodFloor(242, 223, 181);
const QColor kTatami(200, 220, 160);
const QColor kTile(225, 225, 215);
const QColor kWater(190, 225, 245);
const QColor kPorcelain(255, 255, 255);
const QColor kSteel(215, 220, 228);
const QColor kGreen(90, 160, 80);
const QColor kWallFill(110, 110, 110);

// The area of an entry picture that holds the drawing; the label goes below it.
const QRectF kDrawArea(6, 4, 52, 40);
// The label strip runs from y 46 to 62, so it starts 2 pixels below the drawing area, which ends
// at y 44.
const QRect kLabelArea(0, 46, kEntrySize, 16);

QPen Ink(double width = 1.0)
{
    QPen pen(Qt::black, width);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QFont LabelFont(int pixels)
{
    QFont font("IPAPGothic");
    font.setPixelSize(pixels);
    return font;
}

// Changes the painter's font and pen and does not restore them. Anything drawn after a label must
// set its own pen.
void Label(QPainter& p, const QRect& area, const QString& text, int pixels = 10)
{
    p.setFont(LabelFont(pixels));
    p.setPen(Qt::black);
    p.drawText(area, Qt::AlignCenter, text);
}

// ---- Rooms -------------------------------------------------------------------

// A rectangle of width x depth millimetres, as large as fits the drawing area.
QRectF FitRoom(double width, double depth)
{
    // The smaller of the two scales wins, so neither side leaves the area. A room of 3640 by 2730
    // gets min(52 / 3640, 40 / 2730) = 1 / 70 and becomes 52 by 39 pixels; one of 2730 by 2730
    // becomes 40 by 40. Both sizes must be above zero. Since each room is scaled for itself,
    // pictures of different rooms do not show their relative size.
    const double scale = std::min(kDrawArea.width() / width, kDrawArea.height() / depth);
    QRectF room(0, 0, width * scale, depth * scale);
    room.moveCenter(kDrawArea.center());
    return room;
}

// Leaves the painter without a brush, which lets a caller draw further outlines without painting
// over the floor.
void RoomOutline(QPainter& p, const QRectF& room, const QColor& floor)
{
    p.setPen(Ink(2));
    p.setBrush(floor);
    p.drawRect(room);
    p.setBrush(Qt::NoBrush);
}

// Millimetres of the room's width and depth per pixel of the picture.
double MillimetresPerPixel(const QRectF& room, double width)
{
    // FitRoom uses one scale for both directions, so the width alone is enough: 3640 mm over 52
    // pixels gives 70.
    return width / room.width();
}

void TatamiLines(QPainter& p, const QRectF& room, double width, double depth)
{
    // A line every half ken (910 mm) each way suggests the mats.
    const double pixel = 910.0 / MillimetresPerPixel(room, width);
    p.setPen(QPen(QColor(90, 120, 60), 1));
    // With 3640 mm on 52 pixels the step is 13, and lines fall at 13, 26 and 39 from the left
    // wall. The margin of one pixel keeps a rounding error from adding a fourth line at 52, on the
    // right wall itself.
    for (double x = room.left() + pixel; x < room.right() - 1; x += pixel)
        p.drawLine(QPointF(x, room.top()), QPointF(x, room.bottom()));
    // Counts in millimetres, again with a small margin at the far wall: a depth of 2730 gives rows
    // 1 and 2, and a depth of 910 gives none.
    for (int row = 1; row * 910.0 < depth - 1; ++row) {
        const double y = room.top() + row * pixel;
        p.drawLine(QPointF(room.left(), y), QPointF(room.right(), y));
    }
}

// The closure copies its arguments, because it is stored and runs long after this function has
// returned. The other sketch functions with arguments do the same.
Sketch Room(double width, double depth, QColor floor, QString label)
{
    return [=](QPainter& p) {
        RoomOutline(p, FitRoom(width, depth), floor);
        Label(p, kLabelArea, label);
    };
}

Sketch JapaneseRoom(double width, double depth, QString label)
{
    return [=](QPainter& p) {
        const QRectF room = FitRoom(width, depth);
        RoomOutline(p, room, kTatami);
        TatamiLines(p, room, width, depth);
        p.setPen(Ink(2));
        // Draws the walls a second time, since the mat lines run up to them and cut into the
        // outline. No brush is set at this point, so the mats stay visible.
        p.drawRect(room);
        Label(p, kLabelArea, label);
    };
}

Sketch Kitchen(double width, double depth, QString label)
{
    return [=](QPainter& p) {
        const QRectF room = FitRoom(width, depth);
        RoomOutline(p, room, kWoodFloor);
        // The counter lies 2 pixels inside the walls and is at most 8 deep; the quarter of the
        // height would only matter for a room drawn less than 32 pixels high.
        const QRectF counter(room.left() + 2, room.top() + 2, room.width() - 4,
                             std::min(8.0, room.height() / 4));
        p.setPen(Ink());
        p.setBrush(kSteel);
        p.drawRect(counter);
        p.drawEllipse(QPointF(counter.right() - 6, counter.center().y()), 2.5, 2.5);
        Label(p, kLabelArea, label);
    };
}

void StairSteps(QPainter& p, const QRectF& area)
{
    p.setPen(Ink());
    const int steps = 7;
    // Starts at 1 and stops before steps, so seven steps need six lines and the walls are not
    // drawn over. For the 48-pixel area of StairTool a step is about 6.9 wide.
    for (int i = 1; i < steps; ++i) {
        const double x = area.left() + area.width() * i / steps;
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    // The climbing direction.
    const double y = area.center().y();
    p.drawLine(QPointF(area.left() + 3, y), QPointF(area.right() - 3, y));
    p.drawLine(QPointF(area.right() - 3, y), QPointF(area.right() - 8, y - 3));
    p.drawLine(QPointF(area.right() - 3, y), QPointF(area.right() - 8, y + 3));
}

Sketch Stairs(double width, double depth, QString label)
{
    return [=](QPainter& p) {
        const QRectF room = FitRoom(width, depth);
        RoomOutline(p, room, kWoodFloor);
        StairSteps(p, room);
        Label(p, kLabelArea, label);
    };
}

Sketch StairTool(QString label)
{
    return [=](QPainter& p) {
        const QRectF area(8, 8, 48, 30);
        RoomOutline(p, area, kWoodFloor);
        StairSteps(p, area);
        Label(p, kLabelArea, label);
    };
}

Sketch Entrance(double width, double depth, QString label)
{
    return [=](QPainter& p) {
        const QRectF room = FitRoom(width, depth);
        RoomOutline(p, room, kTile);
        // The step up into the house.
        p.setPen(Ink());
        const double y = room.top() + room.height() * 0.3;
        p.drawLine(QPointF(room.left(), y), QPointF(room.right(), y));
        Label(p, kLabelArea, label);
    };
}

Sketch Storage(double width, double depth, QString label)
{
    return [=](QPainter& p) {
        const QRectF room = FitRoom(width, depth);
        RoomOutline(p, room, kWoodFloor);
        // The hanger pipe of a closet.
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(QPointF(room.left() + 2, room.center().y()), QPointF(room.right() - 2, room.center().y()));
        Label(p, kLabelArea, label);
    };
}

void Tub(QPainter& p, const QRectF& area)
{
    p.setPen(Ink());
    p.setBrush(kPorcelain);
    p.drawRoundedRect(area, 3, 3);
    p.setBrush(kWater);
    // The water is inset by 2.5 on each side, so the area has to be more than 5 pixels wide and
    // high to leave any.
    p.drawRoundedRect(area.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
    p.setBrush(Qt::NoBrush);
}

void Basin(QPainter& p, const QPointF& centre, double radius)
{
    p.setPen(Ink());
    p.setBrush(kPorcelain);
    p.drawEllipse(centre, radius, radius * 0.8);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 1.0, 1.0);
}

// All parts are proportions of size. The tank spans centre.y - size to centre.y - size / 2, where
// the bowl begins, and the bowl ends at centre.y + 0.8 * size. With size 18 at y 26 that is 8 to
// 17 for the tank and 17 to 40.4 for the bowl.
void WesternToilet(QPainter& p, const QPointF& centre, double size)
{
    p.setPen(Ink());
    p.setBrush(kPorcelain);
    p.drawRect(QRectF(centre.x() - size * 0.6, centre.y() - size, size * 1.2, size * 0.5));
    p.drawEllipse(QRectF(centre.x() - size * 0.45, centre.y() - size * 0.5, size * 0.9, size * 1.3));
    p.setBrush(Qt::NoBrush);
}

void JapaneseToilet(QPainter& p, const QPointF& centre, double size)
{
    p.setPen(Ink());
    p.setBrush(kPorcelain);
    QPainterPath bowl;
    bowl.addRoundedRect(QRectF(centre.x() - size * 0.35, centre.y() - size, size * 0.7, size * 1.8),
                        size * 0.35, size * 0.35);
    p.drawPath(bowl);
    // The hood at the front.
    p.drawChord(QRectF(centre.x() - size * 0.35, centre.y() - size, size * 0.7, size * 0.6), 0, 180 * 16);
    p.setBrush(Qt::NoBrush);
}

Sketch Bath(double width, double depth, QString label)
{
    return [=](QPainter& p) {
        const QRectF room = FitRoom(width, depth);
        RoomOutline(p, room, kTile);
        Tub(p, QRectF(room.left() + 3, room.top() + 3, room.width() * 0.5, room.height() - 6));
        Label(p, kLabelArea, label);
    };
}

Sketch Washroom(double width, double depth, QString label)
{
    return [=](QPainter& p) {
        const QRectF room = FitRoom(width, depth);
        RoomOutline(p, room, kTile);
        Basin(p, QPointF(room.center().x(), room.top() + 7), 5);
        Label(p, kLabelArea, label);
    };
}

Sketch Toilet(double width, double depth, bool japanese, QString label)
{
    return [=](QPainter& p) {
        const QRectF room = FitRoom(width, depth);
        RoomOutline(p, room, kTile);
        const QPointF centre(room.center().x(), room.top() + room.height() * 0.45);
        // The shorter side sets the figure's size, so it fits a narrow room: 910 by 1365 is drawn
        // about 26.7 by 40, which gives a size of about 10.7.
        if (japanese)
            JapaneseToilet(p, centre, std::min(room.width(), room.height()) * 0.4);
        else
            WesternToilet(p, centre, std::min(room.width(), room.height()) * 0.4);
        Label(p, kLabelArea, label);
    };
}

Sketch UnitBath(double width, double depth, bool tubOnRight, QString label)
{
    return [=](QPainter& p) {
        const QRectF room = FitRoom(width, depth);
        RoomOutline(p, room, kWater.lighter(115));
        const double tubWidth = room.width() * 0.45;
        // The tub keeps 2 pixels from the wall on its side; the rest of the width is the floor
        // that holds the inner label. In a room 52 wide the tub takes 23.4.
        const double left = tubOnRight ? room.right() - 2 - tubWidth : room.left() + 2;
        Tub(p, QRectF(left, room.top() + 2, tubWidth, room.height() - 4));
        const QRectF floor =
            tubOnRight ? QRectF(room.left(), room.top(), room.width() - tubWidth, room.height())
                       : QRectF(left + tubWidth, room.top(), room.width() - tubWidth - 2, room.height());
        Label(p, floor.toRect(), "UB", 9);
        Label(p, kLabelArea, label);
    };
}

Sketch Balcony(double width, double depth, QString label)
{
    return [=](QPainter& p) {
        const QRectF room = FitRoom(width, depth);
        RoomOutline(p, room, kTile);
        // The railing along the open side.
        p.setPen(Ink());
        const QRectF rail(room.left(), room.bottom() - 4, room.width(), 4);
        p.drawRect(rail);
        // Each stroke leans from x at the top to x - 3 at the bottom. Starting 3 pixels in keeps
        // the first foot on the rail's left end.
        for (double x = rail.left() + 3; x < rail.right(); x += 3)
            p.drawLine(QPointF(x, rail.top()), QPointF(x - 3, rail.bottom()));
        Label(p, kLabelArea, label);
    };
}

Sketch FreeRectangleRoom()
{
    return [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawRect(QRectF(8, 8, 40, 28));
        // The two corners the user picks.
        p.setPen(Ink(2));
        for (QPointF corner : {QPointF(8, 8), QPointF(48, 36)}) {
            p.drawLine(corner - QPointF(4, 0), corner + QPointF(4, 0));
            p.drawLine(corner - QPointF(0, 4), corner + QPointF(0, 4));
        }
        Label(p, kLabelArea, "四角形");
    };
}

Sketch FreePolygonRoom()
{
    return [](QPainter& p) {
        const QPolygonF outline({QPointF(8, 8), QPointF(34, 8), QPointF(34, 20), QPointF(54, 20),
                                 QPointF(54, 38), QPointF(8, 38)});
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawPolygon(outline);
        p.setPen(Ink());
        p.setBrush(Qt::black);
        for (const QPointF& corner : outline)
            p.drawRect(QRectF(corner - QPointF(1.5, 1.5), QSizeF(3, 3)));
        p.setBrush(Qt::NoBrush);
        Label(p, kLabelArea, "多角形");
    };
}

// ---- Walls -------------------------------------------------------------------

void WallBand(QPainter& p, const QRectF& band, const QColor& fill)
{
    p.setPen(Ink());
    p.setBrush(fill);
    p.drawRect(band);
    p.setBrush(Qt::NoBrush);
}

Sketch Wall(QColor fill, bool withOpening, QString label)
{
    return [=](QPainter& p) {
        // Both forms cover x 4 to 60. With an opening the wall stops at 24 and resumes at 40, and
        // the dotted box fills exactly that gap.
        if (withOpening) {
            WallBand(p, QRectF(4, 20, 20, 8), fill);
            WallBand(p, QRectF(40, 20, 20, 8), fill);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(QRectF(24, 20, 16, 8));
        } else {
            WallBand(p, QRectF(4, 20, 56, 8), fill);
        }
        Label(p, kLabelArea, label);
    };
}

// ---- Fittings ----------------------------------------------------------------

// Fittings sit in a wall across the picture, with an opening between x 14 and 50.
constexpr double kOpeningLeft = 14;
constexpr double kOpeningRight = 50;
// The wall band of a fitting lies at y 36 to 42. A door as wide as the whole opening, 50 - 14 =
// 36, swings up to y 0, so a wider opening or a higher wall would push it out of the picture.
constexpr double kWallTop = 36;
constexpr double kWallBottom = 42;

void WallWithOpening(QPainter& p)
{
    WallBand(p, QRectF(2, kWallTop, kOpeningLeft - 2, kWallBottom - kWallTop), kWallFill);
    WallBand(p, QRectF(kOpeningRight, kWallTop, 62 - kOpeningRight, kWallBottom - kWallTop), kWallFill);
}

// A door leaf hinged at hinge.x, opening upwards, with its swing.
void DoorLeaf(QPainter& p, double hingeX, double length, bool opensRight)
{
    const QPointF hinge(hingeX, kWallTop);
    p.setPen(Ink(2));
    p.drawLine(hinge, QPointF(hingeX, kWallTop - length));
    p.setPen(Ink());
    const QRectF circle(hingeX - length, kWallTop - length, 2 * length, 2 * length);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. A start of 0
    // sweeps the upper right quarter, a start of 90 the upper left one, so the arc joins the open
    // leaf and its closed position.
    p.drawArc(circle, opensRight ? 0 : 90 * 16, 90 * 16);
}

Sketch Door(int kind)
{
    return [=](QPainter& p) {
        WallWithOpening(p);
        const double opening = kOpeningRight - kOpeningLeft;
        // The leaves add up to the opening of 36 in each case: one of 36, then 24 and 12, then 18
        // and 18, so two closed leaves meet without a gap.
        if (kind == 0) {
            DoorLeaf(p, kOpeningLeft, opening, true);
        } else if (kind == 1) {
            DoorLeaf(p, kOpeningLeft, opening * 2 / 3, true);
            DoorLeaf(p, kOpeningRight, opening / 3, false);
        } else {
            DoorLeaf(p, kOpeningLeft, opening / 2, true);
            DoorLeaf(p, kOpeningRight, opening / 2, false);
        }
        Label(p, QRect(0, 46, kEntrySize, 16), kind == 0 ? "開き戸" : kind == 1 ? "親子" : "両開き", 9);
    };
}

// Sliding panes in two tracks, overlapping a little.
void SlidingPanes(QPainter& p, int panes, double left, double right)
{
    // The number of panes must be above zero. Each pane after the first starts 2 pixels early and
    // is 2 wider, so it overlaps its neighbour but still ends on its own mark: two panes from 14
    // to 50 cover 14 to 32 and 30 to 50.
    const double width = (right - left) / panes;
    p.setPen(Ink());
    p.setBrush(Qt::white);
    for (int i = 0; i < panes; ++i) {
        // Even panes use the upper track and odd ones the lower; two tracks of 3 pixels fill the
        // wall's depth of 6.
        const double y = (i % 2 == 0) ? kWallTop : kWallTop + 3;
        const double x = left + i * width - (i > 0 ? 2 : 0);
        p.drawRect(QRectF(x, y, width + (i > 0 ? 2 : 0), 3));
    }
    p.setBrush(Qt::NoBrush);
}

void SlideArrow(QPainter& p, double fromX, double toX, double y)
{
    p.setPen(Ink());
    p.drawLine(QPointF(fromX, y), QPointF(toX, y));
    const double head = toX > fromX ? -4 : 4;
    p.drawLine(QPointF(toX, y), QPointF(toX + head, y - 3));
    p.drawLine(QPointF(toX, y), QPointF(toX + head, y + 3));
}

Sketch SlidingWindow(int panes, QString label)
{
    return [=](QPainter& p) {
        WallWithOpening(p);
        SlidingPanes(p, panes, kOpeningLeft, kOpeningRight);
        Label(p, QRect(0, 8, kEntrySize, 20), label, 11);
    };
}

Sketch FixedWindow()
{
    return [](QPainter& p) {
        WallWithOpening(p);
        p.setPen(Ink());
        p.setBrush(Qt::white);
        p.drawRect(QRectF(kOpeningLeft, kWallTop + 1.5, kOpeningRight - kOpeningLeft, 3));
        p.setBrush(Qt::NoBrush);
        Label(p, QRect(0, 8, kEntrySize, 20), "FIX", 11);
    };
}

Sketch Jalousie()
{
    return [](QPainter& p) {
        WallWithOpening(p);
        p.setPen(Ink());
        // Slats start at 16, 21 and so on to 46. The last one ends at 46 + 4 = 50, exactly at the
        // edge of the opening.
        for (double x = kOpeningLeft + 2; x < kOpeningRight; x += 5)
            p.drawLine(QPointF(x, kWallBottom), QPointF(x + 4, kWallTop));
        Label(p, QRect(0, 8, kEntrySize, 20), "ｼﾞｬﾛｼﾞｰ", 10);
    };
}

// Panes that all slide to the left into the wall, shown with an arrow.
Sketch SingleSliding(int panes)
{
    return [=](QPainter& p) {
        WallWithOpening(p);
        const double pocket = 8;
        SlidingPanes(p, panes, kOpeningLeft + pocket, kOpeningRight);
        SlideArrow(p, kOpeningRight - 6, kOpeningLeft + 2, 24);
        Label(p, QRect(0, 4, kEntrySize, 14), QString::number(panes) + "枚", 10);
    };
}

Sketch DoubleSliding()
{
    return [](QPainter& p) {
        WallWithOpening(p);
        SlidingPanes(p, 2, kOpeningLeft + 4, kOpeningRight - 4);
        SlideArrow(p, 30, kOpeningLeft + 2, 24);
        SlideArrow(p, 34, kOpeningRight - 2, 24);
        Label(p, QRect(0, 4, kEntrySize, 14), "両引き", 10);
    };
}

Sketch Shuttered(int panes)
{
    return [=](QPainter& p) {
        WallWithOpening(p);
        SlidingPanes(p, panes, kOpeningLeft, kOpeningRight);
        // The shutter runs outside the window into its box at the side.
        p.setPen(Ink());
        // The box is drawn after this line and covers its end: the line runs to x 60, the box
        // fills 50 to 62.
        p.drawLine(QPointF(kOpeningLeft, kWallBottom + 3), QPointF(kOpeningRight + 10, kWallBottom + 3));
        p.setBrush(kSteel);
        p.drawRect(QRectF(kOpeningRight, kWallBottom, 12, 6));
        p.setBrush(Qt::NoBrush);
        Label(p, QRect(0, 8, kEntrySize, 20), QString::number(panes) + "枚", 11);
    };
}

void Zigzag(QPainter& p, double left, double right, int folds, double height)
{
    QPolygonF line;
    // There is one point more than folds. Odd points stand off the wall and even ones lie on it,
    // so an even number of folds ends on the wall again: two folds from 14 to 50 peak at x 32.
    for (int i = 0; i <= folds; ++i)
        line << QPointF(left + (right - left) * i / folds, kWallTop - (i % 2 ? height : 0));
    p.setPen(Ink(1.5));
    p.drawPolyline(line);
}

Sketch FoldingDoor(int kind)
{
    return [=](QPainter& p) {
        WallWithOpening(p);
        if (kind == 0) {
            Zigzag(p, kOpeningLeft, kOpeningRight, 2, 14);
        } else if (kind == 1) {
            Zigzag(p, kOpeningLeft, 32, 2, 9);
            Zigzag(p, 32, kOpeningRight, 2, 9);
        } else {
            Zigzag(p, kOpeningLeft, kOpeningRight, 10, 5);
        }
        Label(p, QRect(0, 46, kEntrySize, 16), kind == 0 ? "片折れ" : kind == 1 ? "折れ戸" : "ｱｺｰﾃﾞｨｵﾝ", 9);
    };
}

// Bay windows project from a wall at the bottom of the picture.
Sketch BayWindow(int kind)
{
    return [=](QPainter& p) {
        // This wall is lower than the one of the other fittings, which leaves height for the
        // projection. These pictures carry no label, whatever the kind.
        const double wall = 44;
        WallBand(p, QRectF(2, wall, 60, 6), kWallFill);
        p.setPen(Ink(1.5));
        p.setBrush(Qt::white);
        if (kind == 3) {
            p.drawChord(QRectF(10, wall - 26, 44, 52), 0, 180 * 16);
        } else if (kind == 2) {
            p.drawRect(QRectF(24, wall - 26, 38, 26));
        } else {
            p.drawPolygon(QPolygonF(
                {QPointF(10, wall), QPointF(18, wall - 20), QPointF(46, wall - 20), QPointF(54, wall)}));
        }
        // Kind 1 shares the shape of kind 0 and adds a grid of lines. The cross line lies at half
        // the height, where the slanted sides have come in from 10 to 14 and from 54 to 50, so it
        // ends on them.
        if (kind == 1) {
            p.setPen(Ink());
            for (double x = 22; x < 44; x += 6)
                p.drawLine(QPointF(x, wall - 20), QPointF(x, wall));
            p.drawLine(QPointF(14, wall - 10), QPointF(50, wall - 10));
        }
        p.setBrush(Qt::NoBrush);
    };
}

// ---- Fixtures ----------------------------------------------------------------

const QRectF kCounterArea(4, 18, 56, 22);

void Counter(QPainter& p, const QRectF& area)
{
    p.setPen(Ink());
    p.setBrush(kSteel);
    p.drawRect(area);
    p.setBrush(Qt::NoBrush);
}

void SinkBowl(QPainter& p, const QRectF& area)
{
    p.setPen(Ink());
    p.setBrush(Qt::white);
    p.drawRoundedRect(area, 2, 2);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(area.center(), 1.5, 1.5);
}

void Burner(QPainter& p, const QPointF& centre, double radius, bool electric)
{
    p.setPen(Ink());
    p.setBrush(electric ? QColor(60, 60, 60) : Qt::white);
    // The brush stays set for both shapes, so the ring on the dark plate shows only by its white
    // pen.
    if (electric) {
        p.drawRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
        p.setPen(QPen(Qt::white, 1));
        p.drawEllipse(centre, radius * 0.6, radius * 0.6);
    } else {
        p.drawEllipse(centre, radius, radius);
        p.drawEllipse(centre, radius * 0.45, radius * 0.45);
    }
    p.setBrush(Qt::NoBrush);
}

// Burners in a row (or, for four, two rows) around a centre.
void Burners(QPainter& p, int count, const QPointF& centre, double radius, bool electric)
{
    if (count == 4) {
        for (double dy : {-radius * 1.1, radius * 1.1})
            for (double dx : {-radius * 1.1, radius * 1.1})
                Burner(p, centre + QPointF(dx, dy), radius, electric);
        return;
    }
    // Dividing by 2.0 keeps the half step that integer division would lose. Two burners of radius
    // 7 stand 8.05 pixels left and right of the centre; a single one stands on it.
    for (int i = 0; i < count; ++i)
        Burner(p, centre + QPointF((i - (count - 1) / 2.0) * radius * 2.3, 0), radius, electric);
}

Sketch Worktop()
{
    return [](QPainter& p) {
        Counter(p, kCounterArea);
        Label(p, kLabelArea, "調理台", 9);
    };
}

// A counter of length centimetres with a sink at one end.
Sketch SinkCounter(int length)
{
    return [=](QPainter& p) {
        // A counter without a length is drawn as a middle-sized one.
        const double width = 56.0 * (length ? length : 200) / 240;
        // 240 cm fills the 56 pixels of a full counter, 150 cm takes 35 and the default of 200
        // about 46.7; the result is centred on x 32.
        const QRectF area(32 - width / 2, kCounterArea.top(), width, kCounterArea.height());
        Counter(p, area);
        SinkBowl(p, QRectF(area.right() - 22, area.top() + 4, 18, area.height() - 8));
        Label(p, kLabelArea, length ? QString::number(length) : QString("流し台"), 9);
    };
}

Sketch Sink()
{
    return [](QPainter& p) {
        SinkBowl(p, QRectF(12, 14, 40, 28));
        Label(p, kLabelArea, "シンク", 9);
    };
}

Sketch Stove(bool electric)
{
    return [=](QPainter& p) {
        Counter(p, QRectF(10, 14, 44, 28));
        Burners(p, 2, QPointF(32, 28), 7, electric);
        Label(p, kLabelArea, electric ? "IH" : "コンロ", 9);
    };
}

// A counter of length centimetres with burners at its left or right end and the
// sink at the other.
Sketch StoveCounter(int length, int burners, bool right, bool electric)
{
    return [=](QPainter& p) {
        const double width = 56.0 * length / 240;
        const QRectF area(32 - width / 2, kCounterArea.top(), width, kCounterArea.height());
        Counter(p, area);
        const double radius = burners == 4 ? 4 : 4.5;
        // Four burners stand two by two, so they need the width of only two columns: 2 * 4 * 2.3 =
        // 18.4 pixels. Half of that width, plus 3, is the distance of the group's centre from the
        // counter's end.
        const double span = burners == 4 ? 2 : burners;
        const double burnerWidth = span * radius * 2.3;
        const double burnerX = right ? area.right() - 3 - burnerWidth / 2 : area.left() + 3 + burnerWidth / 2;
        Burners(p, burners, QPointF(burnerX, area.center().y()), radius, electric);
        // A counter of 150 gets no sink. On longer ones it goes to the end away from the burners,
        // 14 pixels wide and 3 from that end.
        if (length > 150) {
            const double sinkX = right ? area.left() + 3 : area.right() - 17;
            SinkBowl(p, QRectF(sinkX, area.top() + 4, 14, area.height() - 8));
        }
        Label(p, kLabelArea, QString::number(length) + (right ? " 右" : " 左"), 9);
    };
}

Sketch Washbasin(bool round)
{
    return [=](QPainter& p) {
        Counter(p, QRectF(12, 10, 40, 32));
        p.setPen(Ink());
        p.setBrush(Qt::white);
        if (round)
            p.drawEllipse(QPointF(32, 28), 12, 10);
        else
            p.drawRoundedRect(QRectF(19, 18, 26, 20), 3, 3);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 28), 1.5, 1.5);
        Label(p, kLabelArea, "洗面台", 9);
    };
}

Sketch Bathtub()
{
    return [](QPainter& p) {
        Tub(p, QRectF(6, 10, 52, 32));
        Label(p, kLabelArea, "浴槽", 9);
    };
}

Sketch WashingPan()
{
    return [](QPainter& p) {
        p.setPen(Ink());
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(12, 6, 40, 38), 4, 4);
        p.drawRoundedRect(QRectF(16, 10, 32, 30), 3, 3);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(42, 34), 2.5, 2.5);
        Label(p, kLabelArea, "洗濯パン", 9);
    };
}

Sketch ToiletBowl(int kind)
{
    return [=](QPainter& p) {
        if (kind == 0) {
            WesternToilet(p, QPointF(32, 26), 18);
        } else if (kind == 1) {
            JapaneseToilet(p, QPointF(32, 24), 20);
        } else {
            p.setPen(Ink());
            p.setBrush(kPorcelain);
            // Starting at 180 degrees and sweeping 180 gives the lower half of the ellipse: the
            // flat side lies at y 20 and the curve ends at y 40.
            p.drawChord(QRectF(18, 0, 28, 40), 180 * 16, 180 * 16);
            p.setBrush(Qt::NoBrush);
        }
        Label(p, kLabelArea, kind == 0 ? "洋式" : kind == 1 ? "和式" : "小便器", 9);
    };
}

// The full circle would start outside the picture at -20, but just the quarter from its centre
// (10, 10) to the lower right is drawn, so nothing is cut off: it reaches x 40 and y 40.
Sketch HandBasin()
{
    return [](QPainter& p) {
        p.setPen(Ink());
        p.setBrush(kPorcelain);
        // A corner basin: a quarter circle in the corner of two walls.
        p.drawPie(QRectF(-20, -20, 60, 60), 270 * 16, 90 * 16);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 2, 2);
        Label(p, kLabelArea, "手洗い", 9);
    };
}

Sketch Car()
{
    return [](QPainter& p) {
        p.setPen(Ink());
        p.setBrush(QColor(230, 230, 240));
        p.drawRoundedRect(QRectF(4, 14, 56, 26), 8, 8);
        p.setBrush(QColor(170, 190, 210));
        p.drawRect(QRectF(16, 17, 9, 20)); // windscreen
        p.drawRect(QRectF(42, 18, 6, 18)); // rear window
        p.setBrush(Qt::black);
        for (double x : {12.0, 46.0}) {
            p.drawRect(QRectF(x, 11, 7, 3));
            p.drawRect(QRectF(x, 40, 7, 3));
        }
        p.setBrush(Qt::NoBrush);
        Label(p, kLabelArea, "車", 9);
    };
}

Sketch Plant(bool cluster)
{
    return [=](QPainter& p) {
        p.setPen(QPen(kGreen.darker(150), 1));
        p.setBrush(kGreen.lighter(130));
        if (cluster) {
            for (QPointF c : {QPointF(22, 20), QPointF(40, 18), QPointF(30, 32), QPointF(44, 32)})
                p.drawEllipse(c, 10, 10);
        } else {
            p.drawEllipse(QPointF(32, 24), 20, 20);
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                p.drawLine(QPointF(32, 24), QPointF(32 + 17 * std::cos(a), 24 + 17 * std::sin(a)));
            }
        }
        p.setBrush(Qt::NoBrush);
        Label(p, kLabelArea, cluster ? "植栽2" : "植栽1", 9);
    };
}

Sketch Refrigerator()
{
    return [](QPainter& p) {
        Counter(p, QRectF(14, 6, 36, 36));
        p.setPen(Ink());
        p.drawLine(QPointF(14, 42), QPointF(50, 6));
        Label(p, QRect(14, 6, 36, 36), "R", 14);
        Label(p, kLabelArea, "冷蔵庫", 9);
    };
}

Sketch ShoeCupboard()
{
    return [](QPainter& p) {
        Counter(p, QRectF(4, 18, 56, 16));
        p.setPen(Ink());
        p.drawLine(QPointF(32, 18), QPointF(32, 34));
        p.drawLine(QPointF(4, 34), QPointF(32, 18));
        p.drawLine(QPointF(32, 34), QPointF(60, 18));
        Label(p, kLabelArea, "下駄箱", 9);
    };
}

Sketch AirConditioner()
{
    return [](QPainter& p) {
        Counter(p, QRectF(4, 20, 56, 10));
        p.setPen(Ink());
        for (double x = 10; x < 58; x += 6)
            p.drawLine(QPointF(x, 23), QPointF(x, 27));
        Label(p, kLabelArea, "ｸｰﾗｰ", 9);
    };
}

Sketch Board(int kind)
{
    return [=](QPainter& p) {
        p.setPen(Ink(1.5));
        p.setBrush(kWoodFloor);
        switch (kind) {
        case 0:
            p.drawRect(QRectF(6, 14, 52, 24));
            break;
        case 1:
            p.drawChord(QRectF(8, 4, 48, 72), 0, 180 * 16);
            break;
        default: {
            // Quarter boards, each filling another corner.
            static const QPointF kCorners[] = {QPointF(8, 42), QPointF(56, 42), QPointF(8, 4)};
            static const int kStartAngles[] = {0, 90, 270};
            // Kinds 2, 3 and 4 give 0, 1 and 2. The two tables are read by the same index: the
            // point is the centre of a circle of radius 36 and the angle opens the quarter towards
            // the picture. Kind 3 has its corner at (56, 42) and sweeps from 90 to 180 degrees, up
            // and to the left.
            const int quarter = (kind - 2) % 3;
            p.drawPie(QRectF(kCorners[quarter] - QPointF(36, 36), QSizeF(72, 72)), kStartAngles[quarter] * 16,
                      90 * 16);
            break;
        }
        }
        p.setBrush(Qt::NoBrush);
    };
}

// ---- Drawing shapes ----------------------------------------------------------

QPen ShapePen(bool wide)
{
    QPen pen(Qt::black, wide ? 5 : 1.5);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void WideOutline(QPainter& p, const QPainterPath& path)
{
    // A shape with width shows its two edges with the band between them.
    QPainterPathStroker stroker;
    stroker.setWidth(7);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    p.setPen(Ink());
    p.setBrush(QColor(255, 255, 255));
    // createStroke turns the path into the outline of a band 7 wide, and simplified merges the
    // parts that overlap at corners, so that no inner edges show.
    p.drawPath(stroker.createStroke(path).simplified());
    p.setBrush(Qt::NoBrush);
}

Sketch Shape(int kind, bool wide, QString label)
{
    return [=](QPainter& p) {
        QPainterPath path;
        switch (kind) {
        case 0:
            path.moveTo(10, 38);
            path.lineTo(54, 8);
            break;
        case 1:
            path.moveTo(8, 38);
            path.lineTo(22, 10);
            path.lineTo(40, 34);
            path.lineTo(56, 8);
            break;
        case 2:
            path.addRect(QRectF(12, 8, 40, 30));
            break;
        case 3:
            path.addEllipse(QPointF(32, 23), 17, 17);
            break;
        default:
            // arcMoveTo puts the start on the arc; without it arcTo would first draw a line from
            // the origin. Sweeping -140 from 160 degrees runs clockwise over the top to 20
            // degrees.
            path.arcMoveTo(QRectF(12, 6, 40, 40), 160);
            path.arcTo(QRectF(12, 6, 40, 40), 160, -140);
            break;
        }
        if (wide) {
            WideOutline(p, path);
        } else {
            p.setPen(ShapePen(false));
            p.drawPath(path);
        }
        // Kinds 4 and 5 share the arc of the default case; only 5 gets the dots, at both ends and
        // at the top near (32, 6).
        if (kind == 5) {
            // The three points that define the arc.
            p.setPen(Ink());
            p.setBrush(Qt::black);
            for (qreal t : {0.0, 0.5, 1.0})
                p.drawEllipse(path.pointAtPercent(t), 2, 2);
            p.setBrush(Qt::NoBrush);
        }
        Label(p, kLabelArea, label, 9);
    };
}

void AddShapes(std::map<int, Sketch>& sketches)
{
    const char* names[] = {"線分", "連続線", "四角形", "円", "円弧", "３点円弧"};
    const int plain[] = {548, 549, 550, 551, 552, 607};
    // The two arrays are read by the same index. Wide pictures use 601 to 606, plain ones the
    // listed numbers, of which 607 lies just past that run and so does not clash.
    for (int kind = 0; kind < 6; ++kind) {
        sketches[plain[kind]] = Shape(kind, false, names[kind]);
        sketches[601 + kind] = Shape(kind, true, names[kind]);
    }
}

// Each number must stand only once across the four Add functions, since they fill one map and a
// later entry would silently replace an earlier one.
void AddRooms(std::map<int, Sketch>& s)
{
    s[377] = FreeRectangleRoom();
    s[398] = FreePolygonRoom();
    // The number in these five labels is the area in mats of 1820 by 910 mm: 3640 * 2730 / (1820 *
    // 910) = 6.
    s[401] = Room(2730, 2730, kWoodFloor, "4.5帖");
    s[402] = Room(3640, 2730, kWoodFloor, "6帖");
    s[403] = Room(3640, 3640, kWoodFloor, "8帖");
    s[404] = Room(4550, 3640, kWoodFloor, "10帖");
    s[405] = Room(5460, 3640, kWoodFloor, "12帖");
    s[646] = JapaneseRoom(3640, 910, "2帖横");
    s[647] = JapaneseRoom(1820, 1820, "2帖");
    s[648] = JapaneseRoom(3640, 1820, "4帖");
    s[416] = JapaneseRoom(2730, 2730, "4.5帖");
    s[417] = JapaneseRoom(3640, 2730, "6帖");
    s[418] = JapaneseRoom(3640, 3640, "8帖");
    s[419] = JapaneseRoom(4550, 3640, "10帖");
    s[420] = JapaneseRoom(5460, 3640, "12帖");
    s[421] = Kitchen(2730, 1820, "3帖");
    s[422] = Kitchen(2730, 2730, "4.5帖");
    s[423] = Kitchen(3640, 2730, "6帖");
    s[424] = Kitchen(3640, 3640, "8帖");
    s[431] = Stairs(3640, 910, "階段2帖");
    s[432] = Stairs(2730, 1820, "階段2.5帖");
    s[441] = Room(1820, 910, kWoodFloor, "廊下1帖");
    s[442] = Room(2730, 910, kWoodFloor, "廊下1.5帖");
    s[443] = Room(3640, 910, kWoodFloor, "廊下2帖");
    s[591] = StairTool("階段");
    s[592] = StairTool("階段設定");
    s[425] = Entrance(910, 910, "玄関0.5");
    s[426] = Entrance(1820, 910, "玄関1帖");
    s[428] = Entrance(1820, 1820, "玄関2帖");
    s[427] = Entrance(3640, 910, "玄関2帖");
    s[429] = Storage(910, 910, "収納0.5");
    s[430] = Storage(1820, 910, "収納1帖");
    s[611] = Storage(2730, 910, "収納1.5");
    s[653] = Bath(1820, 1365, "浴室1.5");
    s[433] = Bath(1820, 1820, "浴室2帖");
    s[654] = Washroom(1365, 1820, "洗面1.5");
    s[435] = Washroom(1820, 1820, "洗面2帖");
    s[655] = Toilet(910, 1365, false, "WC0.75");
    s[436] = Toilet(910, 1820, false, "WC1帖");
    s[2038] = Toilet(910, 1365, true, "和WC0.75");
    s[2039] = Toilet(910, 1820, true, "和WC1帖");
    const char* unitBathLabels[] = {"A1.5帖", "A2帖", "A1.5帖", "A2帖", "B1.5帖", "B2帖", "B1.5帖", "B2帖"};
    // Odd i gives the deeper room, and i of 2, 3, 6 and 7 puts the tub on the right. For i = 5 the
    // number is 2063, the depth 1820, the tub on the left and the label "B2帖".
    for (int i = 0; i < 8; ++i)
        s[2058 + i] = UnitBath(1820, i % 2 ? 1820 : 1365, (i / 2) % 2 == 1, unitBathLabels[i]);
    s[438] = Balcony(1820, 910, "1帖");
    s[439] = Balcony(2730, 910, "1.5帖");
    s[440] = Balcony(3640, 910, "2帖");
    s[528] = Wall(kWallFill, false, "壁");
    s[529] = Wall(kWallFill, true, "開口");
    s[702] = Wall(Qt::white, false, "白抜き壁");
}

void AddFittings(std::map<int, Sketch>& s)
{
    s[521] = Door(0);
    s[522] = Door(1);
    s[523] = Door(2);
    s[524] = SlidingWindow(2, "2枚");
    s[525] = SlidingWindow(3, "3枚");
    s[526] = SlidingWindow(4, "4枚");
    s[527] = FixedWindow();
    s[533] = Jalousie();
    s[612] = SingleSliding(1);
    s[613] = SingleSliding(2);
    s[614] = SingleSliding(3);
    s[615] = DoubleSliding();
    s[576] = Shuttered(2);
    s[574] = Shuttered(3);
    s[571] = Shuttered(4);
    s[616] = FoldingDoor(0);
    s[569] = FoldingDoor(1);
    s[651] = FoldingDoor(2);
    s[617] = BayWindow(0);
    s[577] = BayWindow(1);
    s[578] = BayWindow(2);
    s[800] = BayWindow(3);
}

void AddFixtures(std::map<int, Sketch>& s)
{
    s[626] = Worktop();
    s[801] = SinkCounter(0);
    s[803] = Sink();
    s[802] = Stove(false);
    s[2040] = Stove(true);
    s[618] = SinkCounter(150);
    s[558] = SinkCounter(180);
    s[619] = SinkCounter(240);
    struct StoveCounterPicture {
        int number;
        int length;
        int burners;
        bool right;
    };
    // A row's position matters as well as its content: the gas pictures carry their own number,
    // but the electric ones take 2050 plus the index. Row 5, 240 with three burners on the right,
    // becomes 2055, so moving a row changes the electric pictures. The electric loop also has the
    // count of 8 rows written out.
    const StoveCounterPicture stoves[] = {{621, 150, 1, false}, {670, 150, 1, true},  {623, 180, 2, false},
                                          {671, 180, 2, true},  {659, 240, 3, false}, {624, 240, 3, true},
                                          {625, 240, 4, false}, {672, 240, 4, true}};
    for (const StoveCounterPicture& stove : stoves)
        s[stove.number] = StoveCounter(stove.length, stove.burners, stove.right, false);
    for (int i = 0; i < 8; ++i)
        s[2050 + i] = StoveCounter(stoves[i].length, stoves[i].burners, stoves[i].right, true);
    s[627] = Washbasin(false);
    s[628] = Washbasin(true);
    s[629] = Bathtub();
    s[564] = WashingPan();
    s[630] = ToiletBowl(0);
    s[561] = ToiletBowl(1);
    s[700] = ToiletBowl(2);
    s[560] = HandBasin();
    s[804] = Car();
    s[805] = Plant(false);
    s[806] = Plant(true);
    s[559] = Refrigerator();
    s[631] = ShoeCupboard();
    s[568] = AirConditioner();
    s[656] = Board(0);
    s[657] = Board(1);
    s[667] = Board(2);
    s[668] = Board(3);
    s[669] = Board(4);
}

const std::map<int, Sketch>& EntrySketches()
{
    // Built on the first call and kept to the end of the program, so the references and iterators
    // that Draw uses stay valid. C++ makes this initialisation happen once even with several
    // threads.
    static const std::map<int, Sketch> sketches = [] {
        std::map<int, Sketch> s;
        AddRooms(s);
        AddFittings(s);
        AddFixtures(s);
        AddShapes(s);
        return s;
    }();
    return sketches;
}

// ---- Group buttons -----------------------------------------------------------

// Group pictures are their caption on a button face; the pressed one is inverted.
const std::map<int, const char*>& GroupCaptions()
{
    static const std::map<int, const char*> captions = {{507, "洋室"},
                                                        {509, "和室"},
                                                        {511, "台所"},
                                                        {539, "階段\n廊下"},
                                                        {513, "玄関\n収納"},
                                                        {515, "浴室\nトイレ"},
                                                        {2034, "ユニット\nバス"},
                                                        {517, "ﾊﾞﾙｺﾆｰ\nその他"},
                                                        {532, "壁"},
                                                        {541, "ドア"},
                                                        {636, "窓\n引き戸"},
                                                        {637, "片引き戸"},
                                                        {638, "雨戸付"},
                                                        {639, "折れ戸"},
                                                        {640, "出窓"},
                                                        {543, "流し台"},
                                                        {660, "ガス\nコンロ"},
                                                        {2041, "電気\nコンロ"},
                                                        {583, "浴室\nトイレ"},
                                                        {807, "車\n植栽"},
                                                        {633, "その他"},
                                                        {545, "図形"},
                                                        {609, "幅付\n図形"}};
    return captions;
}

// The pressed picture of each group: its normal number maps to it.
const std::map<int, int>& PressedGroupPictures()
{
    // The key is the pressed picture and the value the normal one whose caption it shares: 508
    // leads to 507. The distance varies (508 - 507 = 1, 641 - 636 = 5, 531 - 532 = -1), so it
    // cannot be computed. Every value must also be a key of GroupCaptions, or the at() in Draw
    // throws.
    static const std::map<int, int> pressed = {
        {508, 507}, {510, 509},   {512, 511}, {540, 539}, {514, 513}, {516, 515}, {2035, 2034}, {518, 517},
        {531, 532}, {542, 541},   {641, 636}, {642, 637}, {643, 638}, {644, 639}, {645, 640},   {544, 543},
        {661, 660}, {2042, 2041}, {584, 583}, {808, 807}, {635, 633}, {546, 545}, {610, 609}};
    return pressed;
}

QImage GroupPicture(const char* caption, bool pressed)
{
    QImage image(kGroupWidth, kGroupHeight, QImage::Format_RGB32);
    image.fill(pressed ? QColor(40, 60, 130) : QColor(236, 236, 236));
    QPainter p(&image);
    // When pressed, the top and left edges turn darker than the face and the bottom and right ones
    // lighter, which makes the button look sunk.
    const QColor light = pressed ? QColor(20, 30, 70) : Qt::white;
    const QColor dark = pressed ? QColor(120, 140, 200) : QColor(128, 128, 128);
    p.setPen(light);
    p.drawLine(0, 0, kGroupWidth - 1, 0);
    p.drawLine(0, 0, 0, kGroupHeight - 1);
    // Drawn after the light edges, so the two corners that both pairs share, top right and bottom
    // left, take this colour.
    p.setPen(dark);
    p.drawLine(kGroupWidth - 1, 0, kGroupWidth - 1, kGroupHeight - 1);
    p.drawLine(0, kGroupHeight - 1, kGroupWidth - 1, kGroupHeight - 1);
    p.setFont(LabelFont(11));
    p.setPen(pressed ? Qt::white : Qt::black);
    p.drawText(QRect(0, 0, kGroupWidth, kGroupHeight), Qt::AlignCenter, QString::fromUtf8(caption));
    return image;
}

QImage DirectionPicture()
{
    QImage image(kDirectionWidth, kDirectionHeight, QImage::Format_RGB32);
    image.fill(kTransparent);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawLine(0, 2, kDirectionWidth - 1, 2);
    p.drawLine(kDirectionWidth - 1, 2, kDirectionWidth - 4, 0);
    p.drawLine(kDirectionWidth - 1, 2, kDirectionWidth - 4, 4);
    return image;
}

QImage EntryPicture(const Sketch& sketch)
{
    QImage image(kEntrySize, kEntrySize, QImage::Format_RGB32);
    image.fill(kTransparent);
    QPainter p(&image);
    // Set for entry pictures only; the group and arrow pictures keep hard one-pixel lines.
    p.setRenderHint(QPainter::Antialiasing);
    sketch(p);
    return image;
}

} // namespace

// Each call draws the picture anew and nothing is kept, so a caller that needs it often should
// hold on to the result. Painting text on an image needs a running QGuiApplication.
QImage CPalettePictures::Draw(int number)
{
    if (const auto entry = EntrySketches().find(number); entry != EntrySketches().end())
        return EntryPicture(entry->second);
    if (const auto group = GroupCaptions().find(number); group != GroupCaptions().end())
        return GroupPicture(group->second, false);
    // A pressed number borrows the caption of its normal picture: 508 is not among the captions,
    // leads to 507 here and gives that text in inverted colours.
    if (const auto pressed = PressedGroupPictures().find(number); pressed != PressedGroupPictures().end())
        return GroupPicture(GroupCaptions().at(pressed->second), true);
    if (number == kDirectionBitmap)
        return DirectionPicture();
    return {};
}

bool CPalettePictures::Has(int number)
{
    // Asks the same four places as Draw without painting anything; a source added to one must be
    // added to the other, or the answers will disagree.
    return EntrySketches().count(number) || GroupCaptions().count(number) ||
           PressedGroupPictures().count(number) || number == kDirectionBitmap;
}
