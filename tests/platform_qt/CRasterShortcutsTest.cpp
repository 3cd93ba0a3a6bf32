/*
 * Compares images made by CQtDC with images made by a plain QPainter, on one many-coloured
 * background. paint() builds the image and painter from a Surface and runs a drawing function on
 * it; throughDevice() goes through paint() too and only puts a device on that painter, so both
 * sides share shift, clip, format and pixel ratio. Line tests sweep end points, pens and modes,
 * while polygon tests hand their points to expectPolygonAsQt(). R2_NOT is checked against the
 * background's own pixels, and the functions that recognise rectangles and lines are called
 * directly at the end.
 */
#include "CRasterShortcuts.h"
#include "CQtDC.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <vector>

// The device fills axis-parallel lines and rectangles itself; each case draws
// the same figure through the device and straight through Qt (the one-pixel
// pen the device makes) and wants the very same pixels.
namespace {

// The last column is 39 and the last row 29. The line ends, rows and boxes below are chosen around
// these numbers, so a change of size means choosing them again.
constexpr int kWidth = 40;
constexpr int kHeight = 30;

// How the painter is set up before the device takes it over.
struct Surface {
    int dx = 0;
    int dy = 0;
    // Given in the painter's shifted coordinates, since paint() translates first. QRect(-10, 13,
    // 25, 17) under the shift 13,-9 covers image columns 3 to 27 and rows 4 to 20, the same pixels
    // as QRect(3, 4, 25, 17) without a shift.
    std::optional<QRect> clip;
    QImage::Format format = QImage::Format_RGB32;
    // At 2.0 the 40 by 30 pixels span only 20 by 15 painter units, so one unit is two pixels wide
    // and a shortcut that took units for pixels would be found out.
    double pixelRatio = 1.0;
};

const std::vector<Surface>& surfaces()
{
    // The plain surface stays first: the test at the ends of the integer range takes front() and
    // relies on it having no shift or clip.
    static const std::vector<Surface> all = {
        {},
        {-7, 5, std::nullopt},
        {13, -9, QRect(-10, 13, 25, 17)},
        {0, 0, QRect(3, 4, 25, 17)},
        {0, 0, std::nullopt, QImage::Format_ARGB32_Premultiplied},
        {2, 3, std::nullopt, QImage::Format_RGB16},
        {1, 2, std::nullopt, QImage::Format_RGB32, 2.0},
    };
    return all;
}

std::string describe(const Surface& surface)
{
    return "shift " + std::to_string(surface.dx) + "," + std::to_string(surface.dy) +
           (surface.clip ? " clipped" : "") + " format " + std::to_string(surface.format) + " ratio " +
           std::to_string(surface.pixelRatio);
}

// A background of many colours, so raster operations show what they mix.
QImage background(QImage::Format format)
{
    QImage image(kWidth, kHeight, format);
    // Red reaches 39 * 6 = 234 and green 29 * 8 = 232, so both fit a byte. Blue would reach 39 *
    // 29 = 1131 and is wrapped to stay below 256.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    return image;
}

QImage paint(const Surface& surface, const std::function<void(QPainter&)>& draw)
{
    QImage image = background(surface.format);
    // Set before the painter is made, because a painter takes its scale from the image when it
    // begins.
    image.setDevicePixelRatio(surface.pixelRatio);
    QPainter painter(&image);
    painter.translate(surface.dx, surface.dy);
    if (surface.clip)
        painter.setClipRect(*surface.clip);
    draw(painter);
    // Ends the painting before the image is handed back, so no painter is active on it any more.
    painter.end();
    return image;
}

QImage throughDevice(const Surface& surface, const std::function<void(CDC&)>& draw)
{
    // The device lives only inside this function and is gone before paint() ends the painter.
    return paint(surface, [&](QPainter& painter) {
        CQtDC dc(&painter);
        draw(dc);
    });
}

QPen onePixelPen(COLORREF colour)
{
    QPen pen(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    // Cosmetic keeps the pen one image pixel wide even where the pixel ratio is 2.0. The flat cap
    // adds no length at the ends.
    pen.setCosmetic(true);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QColor qColour(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QPainter::CompositionMode compositionOf(int rop)
{
    // Knows only XOR and plain copying. A test that passed another raster operation would be
    // compared with plain copying, which is why R2_NOT has a test without a Qt counterpart.
    return rop == R2_XORPEN ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
}

constexpr COLORREF kPenColour = RGB(200, 10, 30);
constexpr COLORREF kBrushColour = RGB(20, 40, 220);

// Differs from pen and brush, so gaps filled in opaque mode can be told from the figure itself.
constexpr COLORREF kBackgroundColour = RGB(90, 250, 120);

void setBackground(CDC& dc, int mode)
{
    dc.SetBkMode(mode);
    dc.SetBkColor(kBackgroundColour);
}

void setBackground(QPainter& painter, int mode)
{
    painter.setBackgroundMode(mode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(qColour(kBackgroundColour));
}

// Ends of lines: inside, on and past the image's edges, far away.
const std::vector<int> kLineEnds = {-100000, -3, 0, 1, 2, 17, 29, 30, 39, 40, 45, 100000};
// A row is a y for lines across and an x for lines down. 29 and 30 lie on either side of the
// bottom edge, 39 and 40 on either side of the right one.
const std::vector<int> kLineRows = {-1, 0, 3, 29, 30, 39, 40};

} // namespace

// The loops give 56448 combinations, among them lines from a point to itself and both directions
// of every pair. Pen widths 0 and 1 are both compared with the same one-pixel pen.
TEST(CRasterShortcuts, AxisLinesCoverQtsPixels)
{
    for (const Surface& surface : surfaces())
        for (int mode : {TRANSPARENT, OPAQUE})
            for (int penWidth : {0, 1})
                for (int from : kLineEnds)
                    for (int to : kLineEnds)
                        for (int row : kLineRows)
                            for (bool vertical : {false, true}) {
                                QPoint start = vertical ? QPoint(row, from) : QPoint(from, row);
                                QPoint end = vertical ? QPoint(row, to) : QPoint(to, row);
                                QImage device = throughDevice(surface, [&](CDC& dc) {
                                    setBackground(dc, mode);
                                    dc.SelectPen(MakePen(PS_SOLID, penWidth, kPenColour));
                                    dc.MoveTo(start.x(), start.y());
                                    dc.LineTo(end.x(), end.y());
                                });
                                QImage qt = paint(surface, [&](QPainter& painter) {
                                    setBackground(painter, mode);
                                    painter.setPen(onePixelPen(kPenColour));
                                    painter.drawLine(start, end);
                                });
                                // Stops at the first mismatch, since one fault would otherwise be
                                // reported for thousands of combinations.
                                ASSERT_EQ(device, qt) << describe(surface) << " mode " << mode << " pen "
                                                      << penWidth << " from " << start.x() << "," << start.y()
                                                      << " to " << end.x() << "," << end.y();
                            }
}

namespace {

// The one-pixel styled pens, in pixels on and off counted from the line's
// start, as Windows draws them on the screen; drawings made there look the
// same here.
struct DashStyle {
    int style;
    // On and off lengths alternate, beginning with on. PS_DASH repeats every 24 pixels: counted
    // from a start at -100000, column 0 is 100000 mod 24 = 16 pixels into the pattern, so only
    // columns 0 and 1 still belong to that dash. Cutting off the part outside the image must not
    // restart the count.
    QList<qreal> pixels;
};
const DashStyle kDashStyles[] = {
    {PS_DASH, {18, 6}},
    {PS_DOT, {3, 3}},
    {PS_DASHDOT, {9, 6, 3, 6}},
    {PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3}},
};

} // namespace

TEST(CRasterShortcuts, DashedAxisLinesCoverQtsPixels)
{
    for (const Surface& surface : surfaces())
        for (const auto& [style, pixels] : kDashStyles)
            for (int mode : {TRANSPARENT, OPAQUE})
                for (int from : kLineEnds)
                    for (int to : kLineEnds)
                        for (int row : {0, 3, 29, 39})
                            for (bool vertical : {false, true}) {
                                QPoint start = vertical ? QPoint(row, from) : QPoint(from, row);
                                QPoint end = vertical ? QPoint(row, to) : QPoint(to, row);
                                QImage device = throughDevice(surface, [&](CDC& dc) {
                                    setBackground(dc, mode);
                                    dc.SelectPen(MakePen(style, 1, kPenColour));
                                    dc.MoveTo(start.x(), start.y());
                                    dc.LineTo(end.x(), end.y());
                                });
                                QImage qt = paint(surface, [&](QPainter& painter) {
                                    QPen pen = onePixelPen(kPenColour);
                                    // Qt measures dashes in pen widths, which equal pixels here
                                    // because the pen is one wide. The numbers come from the table
                                    // above and not from DashPatternFor(), so a wrong pattern in
                                    // the device cannot agree with itself.
                                    pen.setDashPattern(pixels);
                                    painter.setPen(pen);
                                    setBackground(painter, mode);
                                    painter.drawLine(start, end);
                                });
                                ASSERT_EQ(device, qt)
                                    << describe(surface) << " style " << style << " mode " << mode << " from "
                                    << start.x() << "," << start.y() << " to " << end.x() << "," << end.y();
                            }
}

// Lines drawn one after another with the same and with other looks reuse
// what the device keeps for the pattern.
TEST(CRasterShortcuts, DashedLinesInTurnMatchQt)
{
    // The same style twice in a row, then a change and a return, so a kept pattern has to be both
    // reused and replaced.
    const int styles[] = {PS_DOT, PS_DOT, PS_DASH, PS_DOT, PS_DASHDOT};
    for (const Surface& surface : surfaces()) {
        QImage device = throughDevice(surface, [&](CDC& dc) {
            dc.SetBkMode(TRANSPARENT);
            // Ten turns take the row from 1 to 28, inside the image for lines across and down. Its
            // parity flips each time, so forward lines get the pen colour and backward ones the
            // brush colour, and the colour changes even where the style does not.
            int row = 1;
            for (int style : styles)
                for (bool backwards : {false, true}) {
                    dc.SelectPen(MakePen(style, 1, row % 2 ? kPenColour : kBrushColour));
                    dc.MoveTo(backwards ? 37 : -4, row);
                    dc.LineTo(backwards ? -4 : 37, row);
                    dc.MoveTo(row, backwards ? 33 : 2);
                    dc.LineTo(row, backwards ? 2 : 33);
                    row += 3;
                }
        });
        QImage qt = paint(surface, [&](QPainter& painter) {
            int row = 1;
            for (int style : styles)
                for (bool backwards : {false, true}) {
                    QPen pen = onePixelPen(row % 2 ? kPenColour : kBrushColour);
                    pen.setDashPattern(CQtDC::DashPatternFor(style));
                    painter.setPen(pen);
                    painter.drawLine(QPoint(backwards ? 37 : -4, row), QPoint(backwards ? -4 : 37, row));
                    painter.drawLine(QPoint(row, backwards ? 33 : 2), QPoint(row, backwards ? 2 : 33));
                    row += 3;
                }
        });
        EXPECT_EQ(device, qt) << describe(surface);
    }
}

TEST(CRasterShortcuts, OtherLinesStillDrawAsQtDoes)
{
    struct Case {
        const char* name;
        int style;
        int rop;
        QPoint from;
        QPoint to;
    };
    // Covers axis lines under XOR, single points and a slanted line. Under XOR a pixel painted
    // twice returns to its old colour, so overlapping fills would show.
    const Case cases[] = {
        {"xor across", PS_SOLID, R2_XORPEN, {2, 7}, {35, 7}},
        {"xor down", PS_SOLID, R2_XORPEN, {9, 28}, {9, 1}},
        {"xor point", PS_SOLID, R2_XORPEN, {9, 9}, {9, 9}},
        {"xor dotted across", PS_DOT, R2_XORPEN, {-5, 4}, {38, 4}},
        {"xor dotted up", PS_DOT, R2_XORPEN, {6, 29}, {6, -2}},
        {"dotted point", PS_DOT, R2_COPYPEN, {6, 6}, {6, 6}},
        {"slanted", PS_SOLID, R2_COPYPEN, {1, 2}, {30, 20}},
    };
    for (const Surface& surface : surfaces())
        for (const Case& c : cases) {
            QImage device = throughDevice(surface, [&](CDC& dc) {
                dc.SetBkMode(TRANSPARENT);
                dc.SetROP2(c.rop);
                dc.SelectPen(MakePen(c.style, 1, kPenColour));
                dc.MoveTo(c.from.x(), c.from.y());
                dc.LineTo(c.to.x(), c.to.y());
            });
            QImage qt = paint(surface, [&](QPainter& painter) {
                QPen pen = onePixelPen(kPenColour);
                if (c.style != PS_SOLID)
                    pen.setDashPattern(CQtDC::DashPatternFor(c.style));
                painter.setPen(pen);
                painter.setCompositionMode(compositionOf(c.rop));
                painter.drawLine(c.from, c.to);
            });
            EXPECT_EQ(device, qt) << describe(surface) << " " << c.name;
        }
}

TEST(CRasterShortcuts, NotLeavesAxisLinesToQt)
{
    const QImage original = background(QImage::Format_RGB32);
    QImage twice = throughDevice({}, [](CDC& dc) {
        dc.SetROP2(R2_NOT);
        // Inverting twice gives the old pixels back, but so would drawing nothing; the single pass
        // below rules that out.
        for (int pass = 0; pass < 2; ++pass) {
            dc.MoveTo(3, 5);
            dc.LineTo(30, 5);
        }
    });
    EXPECT_EQ(twice, original);
    QImage once = throughDevice({}, [](CDC& dc) {
        dc.SetROP2(R2_NOT);
        dc.MoveTo(3, 5);
        dc.LineTo(30, 5);
    });
    // The complement also clears the alpha byte, so it is set to 0xFF again as an RGB32 image
    // reports it. The background at (3, 5) is 18, 40, 15 and must become 237, 215, 240.
    EXPECT_EQ(once.pixel(3, 5), ~original.pixel(3, 5) | 0xFF000000);
    EXPECT_EQ(once.pixel(30, 5), original.pixel(30, 5));
}

namespace {

// Rectangles given corner by corner, from each corner and in both directions,
// with and without the first point again at the end.
std::vector<std::vector<CPoint>> rectangleWalks(int left, int top, int right, int bottom)
{
    const CPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    std::vector<std::vector<CPoint>> walks;
    // A step of 3 is one step back modulo 4: from corner 1 it visits 1, 0, 3, 2. Four starts, two
    // directions, and open or closed make 16 walks.
    for (int first = 0; first < 4; ++first)
        for (int step : {1, 3}) {
            std::vector<CPoint> walk;
            for (int i = 0; i < 4; ++i)
                walk.push_back(corners[(first + step * i) % 4]);
            walks.push_back(walk);
            // The open walk is already stored as a copy, so closing this one leaves it as it was.
            walk.push_back(walk.front());
            walks.push_back(walk);
        }
    return walks;
}

// One look for both sides: the device selects these records as they are, and qtPen() and qtBrush()
// turn them into their Qt equals.
struct Paint {
    const char* name;
    LOGPEN pen;
    LOGBRUSH brush;
};

const std::vector<Paint>& paints()
{
    // The outlined look stays first, because other tests take front() to get a one-pixel solid pen
    // with a solid brush.
    static const std::vector<Paint> all = {
        {"outlined", MakePen(PS_SOLID, 1, kPenColour), MakeSolidBrush(kBrushColour)},
        {"one colour", MakePen(PS_SOLID, 1, kBrushColour), MakeSolidBrush(kBrushColour)},
        {"no pen", MakePen(PS_NULL, 1, kPenColour), MakeSolidBrush(kBrushColour)},
        {"hollow", MakePen(PS_SOLID, 0, kPenColour), MakeHollowBrush()},
        {"hatched", MakePen(PS_SOLID, 1, kPenColour), MakeHatchBrush(HS_CROSS, kBrushColour)},
        {"wide pen", MakePen(PS_SOLID, 3, kPenColour), MakeSolidBrush(kBrushColour)},
        {"dotted pen", MakePen(PS_DOT, 1, kPenColour), MakeSolidBrush(kBrushColour)},
    };
    return all;
}

QPen qtPen(const LOGPEN& logPen)
{
    if (logPen.lopnStyle == PS_NULL)
        return QPen(Qt::NoPen);
    QPen pen = onePixelPen(logPen.lopnColor);
    if (logPen.lopnWidth.x > 1) {
        // The pen is still cosmetic, so a width of 3 means three image pixels at a pixel ratio of
        // 2.0 as well.
        pen.setWidth(logPen.lopnWidth.x);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else if (logPen.lopnStyle == PS_DOT) {
        pen.setDashPattern({3, 3});
    }
    return pen;
}

QBrush qtBrush(const LOGBRUSH& logBrush)
{
    if (logBrush.lbStyle == BS_SOLID)
        return QBrush(qColour(logBrush.lbColor));
    // Gives the cross pattern for any hatch, which holds while HS_CROSS is the only one in
    // paints(). Another hatch there needs its own pattern here.
    if (logBrush.lbStyle == BS_HATCHED)
        return QBrush(qColour(logBrush.lbColor), Qt::CrossPattern);
    return QBrush(Qt::NoBrush);
}

// Draws one polygon both ways and compares. The assertion only leaves this function, so a caller's
// loop goes on with the next figure after a failure. Only the raster operations known to
// compositionOf() may be passed.
void expectPolygonAsQt(const Surface& surface, const Paint& look, int rop, const std::vector<CPoint>& points,
                       int mode = TRANSPARENT)
{
    QImage device = throughDevice(surface, [&](CDC& dc) {
        setBackground(dc, mode);
        dc.SetROP2(rop);
        dc.SelectPen(look.pen);
        dc.SelectBrush(look.brush);
        dc.Polygon(points);
    });
    QImage qt = paint(surface, [&](QPainter& painter) {
        QPolygon polygon;
        for (const CPoint& point : points)
            polygon.append(QPoint(point.x, point.y));
        setBackground(painter, mode);
        painter.setPen(qtPen(look.pen));
        painter.setBrush(qtBrush(look.brush));
        painter.setCompositionMode(compositionOf(rop));
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    });
    std::string walk;
    for (const CPoint& point : points)
        walk += " " + std::to_string(point.x) + "," + std::to_string(point.y);
    ASSERT_EQ(device, qt) << describe(surface) << " " << look.name << " rop " << rop << " mode " << mode
                          << walk;
}

} // namespace

TEST(CRasterShortcuts, AxisRectanglesCoverQtsPixels)
{
    // Inside, on each edge, past the edges, of no width or height, a point, far away.
    const QRect boxes[] = {
        {QPoint(2, 1), QPoint(8, 5)},
        {QPoint(5, 5), QPoint(6, 6)},
        {QPoint(0, 0), QPoint(39, 29)},
        {QPoint(-1, -4), QPoint(0, 8)},
        {QPoint(-3, -3), QPoint(9, 6)},
        {QPoint(14, -4), QPoint(36, 13)},
        {QPoint(30, 20), QPoint(45, 35)},
        {QPoint(33, -2), QPoint(34, 13)},
        {QPoint(0, 11), QPoint(3, 11)},
        {QPoint(9, 12), QPoint(9, 19)},
        {QPoint(25, 10), QPoint(25, 10)},
        {QPoint(-100000, 2), QPoint(9, 11)},
        {QPoint(4, -100000), QPoint(20, 100000)},
        {QPoint(3, 4), QPoint(27, 20)},
        {QPoint(-10, 13), QPoint(14, 29)},
    };
    // A QRect made from two points gives them back through right() and bottom(), so the walks pass
    // exactly through the listed corners. The box from (3, 4) to (27, 20) matches the unshifted
    // clip, and the one from (-10, 13) to (14, 29) matches the shifted one, putting the outline
    // right on the clip's edge.
    for (const Surface& surface : surfaces())
        for (const Paint& look : paints())
            for (const QRect& box : boxes)
                for (const std::vector<CPoint>& walk :
                     rectangleWalks(box.left(), box.top(), box.right(), box.bottom()))
                    for (int mode : {TRANSPARENT, OPAQUE})
                        expectPolygonAsQt(surface, look, R2_COPYPEN, walk, mode);
}

// A damaged drawing can put a figure at the ends of the device's range; the
// shortcuts leave it to Qt without any arithmetic that could overflow on the way.
TEST(CRasterShortcuts, FiguresAtTheEndsOfTheIntegerRangeAreLeftToQt)
{
    const Surface& surface = surfaces().front();
    // QRect stores its corners, so making these boxes is harmless, but asking for a width is not:
    // from INT_MIN to 9 the distance is 2147483657, more than an int holds. The limits have to be
    // tested by comparing coordinates before any are subtracted.
    for (const QRect& box :
         {QRect(QPoint(INT_MIN, 2), QPoint(9, 11)), QRect(QPoint(4, 3), QPoint(INT_MAX, INT_MAX)),
          QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MIN + 4, INT_MIN + 4))})
        for (const std::vector<CPoint>& walk :
             rectangleWalks(box.left(), box.top(), box.right(), box.bottom()))
            expectPolygonAsQt(surface, paints().front(), R2_COPYPEN, walk);
    for (const auto& [from, to] :
         {std::pair{QPoint(INT_MIN, 5), QPoint(12, 5)}, {QPoint(7, 2), QPoint(7, INT_MIN)}}) {
        auto line = [&](CDC& dc) {
            dc.SelectPen(MakePen(PS_SOLID, 0, kPenColour));
            dc.MoveTo(from.x(), from.y());
            dc.LineTo(to.x(), to.y());
        };
        QImage qt = paint(surface, [&](QPainter& painter) {
            painter.setPen(onePixelPen(kPenColour));
            painter.drawLine(from, to);
        });
        EXPECT_EQ(throughDevice(surface, line), qt) << from.x() << "," << from.y();
    }
}

TEST(CRasterShortcuts, OtherPolygonsStillDrawAsQtDoes)
{
    // Near misses for the rectangle check. The last has five points like a closed rectangle, but
    // ends at (2, 2) and not at its first point (2, 1).
    const std::vector<std::vector<CPoint>> polygons = {
        {{2, 1}, {30, 20}, {30, 1}, {2, 20}}, // the corners of a rectangle, crossed
        {{2, 1}, {30, 1}, {30, 20}},          // a triangle
        {{2, 1}, {30, 1}, {30, 20}, {2, 21}}, // almost a rectangle
        {{2, 1}, {30, 1}, {30, 20}, {2, 20}, {2, 2}},
    };
    for (const Surface& surface : surfaces()) {
        for (const Paint& look : paints())
            for (const std::vector<CPoint>& polygon : polygons)
                expectPolygonAsQt(surface, look, R2_COPYPEN, polygon);
        // With R2_COPYPEN the last colour on a pixel wins, while under XOR a pixel reached by both
        // fill and outline mixes the two, so the overlap has to match Qt's as well.
        for (const std::vector<CPoint>& walk : rectangleWalks(3, 4, 27, 20))
            expectPolygonAsQt(surface, paints().front(), R2_XORPEN, walk);
    }
}

TEST(CRasterShortcuts, RecognisesOnlyAxisRectangles)
{
    const std::vector<CPoint> crossed = {{0, 0}, {5, 5}, {5, 0}, {0, 5}};
    const std::vector<CPoint> open = {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 1}};
    const std::vector<CPoint> walk = {{5, 7}, {5, 2}, {1, 2}, {1, 7}};
    // A null rectangle is the answer for points that are no axis rectangle. Here all four corners
    // are right but their order crosses.
    EXPECT_TRUE(CRasterShortcuts::AxisRectangleCorners(crossed).isNull());
    EXPECT_TRUE(CRasterShortcuts::AxisRectangleCorners(open).isNull());
    // The walk starts at the bottom right corner, yet the result is put in order: smallest corner
    // first, with 5 and 7 included.
    EXPECT_EQ(CRasterShortcuts::AxisRectangleCorners(walk), QRect(QPoint(1, 2), QPoint(5, 7)));
    // Columns 2 to 8 are covered and 9 is left out, although the line starts there: the larger
    // coordinate is dropped in this leftward line.
    EXPECT_EQ(CRasterShortcuts::AxisLinePixels({9, 3}, {2, 3}), QRect(2, 3, 7, 1));
    // A line without length still covers its one pixel, whereas an empty rectangle, as below,
    // means the line is not parallel to an axis.
    EXPECT_EQ(CRasterShortcuts::AxisLinePixels({4, 4}, {4, 4}), QRect(4, 4, 1, 1));
    EXPECT_TRUE(CRasterShortcuts::AxisLinePixels({0, 0}, {3, 1}).isEmpty());
}
