#include "CRasterShortcuts.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool isThirtyTwoBit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

bool isWholePixelShift(const QTransform& transform)
{
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::trunc(transform.dx()) &&
           transform.dy() == std::trunc(transform.dy());
}

// The painter's pen draws one opaque solid pixel wide.
bool isSolidHairline(const QPen& pen)
{
    return pen.style() == Qt::SolidLine && (pen.isCosmetic() || pen.widthF() == 0.0) && pen.widthF() <= 1.0 &&
           pen.color().alpha() == 255;
}

// A one-pixel pen dashed in whole pixels from the start of each line.
bool isPixelDashedHairline(const QPen& pen)
{
    if (pen.style() != Qt::CustomDashLine || !(pen.isCosmetic() || pen.widthF() == 0.0) ||
        pen.widthF() > 1.0 || pen.color().alpha() != 255 || pen.dashOffset() != 0.0)
        return false;
    const QList<qreal> pattern = pen.dashPattern();
    return !pattern.isEmpty() && pattern.size() % 2 == 0 &&
           std::all_of(pattern.begin(), pattern.end(), [](qreal length) {
               return length >= 1.0 && length <= 64.0 && length == std::trunc(length);
           });
}

// Far beyond any device, so sums of coordinates and sizes cannot overflow.
// Device coordinates far outside any image (a damaged drawing can put a
// figure at INT_MIN) are left to the painter: they are checked before any
// arithmetic on them, which could overflow.
bool isWithinReach(int x, int y)
{
    constexpr int kReach = 1 << 24;
    return x > -kReach && x < kReach && y > -kReach && y < kReach;
}

bool isWithinReach(QPoint point)
{
    return isWithinReach(point.x(), point.y());
}

bool allWithinReach(std::span<const CPoint> points)
{
    return std::all_of(points.begin(), points.end(), [](const CPoint& p) { return isWithinReach(p.x, p.y); });
}

bool isOpaqueCopy(const QPainter& painter)
{
    return painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// One period of a dash pattern, a pixel each: the pen's colour on the dashes,
// 0 (left as it is) in the gaps.
std::vector<QRgb> dashPixels(QRgb penColour, const QList<qreal>& pattern)
{
    std::vector<QRgb> pixels;
    for (qsizetype i = 0; i < pattern.size(); ++i)
        pixels.insert(pixels.end(), static_cast<size_t>(pattern[i]), i % 2 == 0 ? penColour : 0);
    return pixels;
}

} // namespace

void CRasterShortcuts::Setup(const QPainter& painter)
{
    m_enabled = false;
    m_image = nullptr;
    QPaintDevice* device = painter.device();
    if (!painter.isActive() || !device || device->devType() != QInternal::Image || !painter.paintEngine() ||
        painter.paintEngine()->type() != QPaintEngine::Raster)
        return;
    const auto* image = static_cast<const QImage*>(device);
    // Window, viewport and world transforms together, on an image of plain pixels.
    const QTransform transform = painter.combinedTransform();
    if (!isThirtyTwoBit(image->format()) || image->devicePixelRatio() != 1.0 || painter.opacity() != 1.0 ||
        !isWholePixelShift(transform))
        return;
    // The area in device pixels, then in the painter's coordinates.
    QRect area = image->rect();
    const QRegion systemClip = painter.paintEngine()->systemClip();
    if (!systemClip.isEmpty())
        area &= systemClip.boundingRect();
    area.translate(-static_cast<int>(transform.dx()), -static_cast<int>(transform.dy()));
    if (painter.hasClipping())
        area &= painter.clipBoundingRect().toAlignedRect();
    m_unclippedArea = area;
    m_shift = QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    m_deviceRect = systemClip.isEmpty() && painter.brushOrigin().isNull() ? image->rect() : QRect();
    m_dashTile.reset();
    m_image = systemClip.isEmpty() && !painter.hasClipping() ? image : nullptr;
    m_enabled = true;
}

QRect CRasterShortcuts::AxisLinePixels(QPoint from, QPoint to)
{
    if (from.y() == to.y()) {
        int left = std::min(from.x(), to.x());
        return QRect(left, from.y(), std::max(1, std::abs(to.x() - from.x())), 1);
    }
    if (from.x() == to.x()) {
        int top = std::min(from.y(), to.y());
        return QRect(from.x(), top, 1, std::abs(to.y() - from.y()));
    }
    return {};
}

QRect CRasterShortcuts::AxisRectangleCorners(std::span<const CPoint> points)
{
    if (points.size() == 5 && points[4] == points[0])
        points = points.first(4);
    if (points.size() != 4)
        return {};
    const CPoint& a = points[0];
    const CPoint& b = points[1];
    const CPoint& c = points[2];
    const CPoint& d = points[3];
    bool acrossFirst = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    bool downFirst = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    if (!acrossFirst && !downFirst)
        return {};
    return QRect(QPoint(std::min(a.x, c.x), std::min(a.y, c.y)),
                 QPoint(std::max(a.x, c.x), std::max(a.y, c.y)));
}

bool CRasterShortcuts::DrawLine(QPainter& painter, QPoint from, QPoint to)
{
    // Over an opaque background Qt draws lines another way (a point not at all).
    if (!m_enabled || !isOpaqueCopy(painter) || painter.backgroundMode() != Qt::TransparentMode ||
        !isWithinReach(from) || !isWithinReach(to))
        return false;
    if (isPixelDashedHairline(painter.pen()))
        return drawDashedLine(painter, from, to);
    if (!isSolidHairline(painter.pen()))
        return false;
    QRect pixels = AxisLinePixels(from, to);
    if (pixels.isEmpty())
        return false;
    painter.fillRect(pixels, painter.pen().color());
    return true;
}

bool CRasterShortcuts::DrawPolygon(QPainter& painter, std::span<const CPoint> points) const
{
    if (!m_enabled || !isOpaqueCopy(painter))
        return false;
    const QPen& pen = painter.pen();
    const QBrush& brush = painter.brush();
    bool outlined = pen.style() != Qt::NoPen;
    bool filled = brush.style() != Qt::NoBrush;
    if ((outlined && !isSolidHairline(pen)) ||
        (filled && (brush.style() != Qt::SolidPattern || !brush.isOpaque())))
        return false;
    if (!allWithinReach(points))
        return false;
    QRect corners = AxisRectangleCorners(points);
    if (corners.isNull())
        return false;
    // Outlines of no width or height end differently.
    if (outlined && (corners.width() < 2 || corners.height() < 2 || !m_unclippedArea.contains(corners)))
        return false;
    // The fill covers the pixels from the left-top corner up to the right and
    // bottom edges; the outline, drawn over it, all four edges.
    QRect interior(corners.topLeft(), corners.size() - QSize(1, 1));
    if (outlined && filled && brush.color() == pen.color()) {
        painter.fillRect(corners, pen.color());
        return true;
    }
    if (filled && !interior.isEmpty())
        painter.fillRect(interior, brush.color());
    if (outlined) {
        const QColor& colour = pen.color();
        painter.fillRect(QRect(corners.left(), corners.top(), corners.width(), 1), colour);
        painter.fillRect(QRect(corners.left(), corners.bottom(), corners.width(), 1), colour);
        painter.fillRect(QRect(corners.left(), corners.top() + 1, 1, corners.height() - 2), colour);
        painter.fillRect(QRect(corners.right(), corners.top() + 1, 1, corners.height() - 2), colour);
    }
    return true;
}

// The stroker counts the pattern from the line's start, or, for a line coming
// from outside the device, from one pixel before the device's edge; a line
// drawn towards smaller coordinates counts from the pixel next to its start.
bool CRasterShortcuts::drawDashedLine(QPainter& painter, QPoint from, QPoint to)
{
    QRect pixels = AxisLinePixels(from, to);
    if (pixels.isEmpty() || from == to || m_deviceRect.isEmpty())
        return false;
    bool vertical = from.x() == to.x();
    int start = vertical ? from.y() : from.x();
    bool reversed = (vertical ? to.y() : to.x()) < start;
    int shift = vertical ? m_shift.y() : m_shift.x();
    int low = (vertical ? m_deviceRect.top() : m_deviceRect.left()) - 1;
    int high = (vertical ? m_deviceRect.bottom() : m_deviceRect.right()) + 2;
    int origin = reversed ? std::min(start + shift, high) - shift : std::max(start + shift, low) - shift;
    if (vertical) {
        if (!m_image)
            return false;
        writeDashColumn(painter, pixels, origin, reversed);
        return true;
    }
    // A row is one span for the engine: one fill with the pattern as a tile.
    QBrush brush = dashTile(painter.pen(), reversed);
    brush.setTransform(QTransform::fromTranslate(origin, 0));
    painter.fillRect(pixels, brush);
    return true;
}

// A column of one-pixel spans would make the engine share a tiled fill out
// among threads, and a fill for each dash costs more than the stroker: with
// nothing but the device's edges to clip, the pixels are set directly.
void CRasterShortcuts::writeDashColumn(QPainter& painter, const QRect& column, int origin, bool reversed)
{
    int x = column.left() + m_shift.x();
    int top = std::max(column.top() + m_shift.y(), 0);
    int bottom = std::min(column.bottom() + m_shift.y(), m_image->height() - 1);
    if (x < 0 || x >= m_image->width() || top > bottom)
        return;
    const std::vector<QRgb> period = dashPixels(painter.pen().color().rgba(), painter.pen().dashPattern());
    const int length = static_cast<int>(period.size());
    // The place in the pattern of the pixel at the top, counted from the
    // start of the dashes in the line's direction.
    const int deviceOrigin = origin + m_shift.y();
    int step = reversed ? deviceOrigin - 1 - top : top - deviceOrigin;
    step = ((step % length) + length) % length;
    const qsizetype stride = m_image->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // The engine's own buffer: no detaching while the painter draws into it.
    QRgb* pixel = reinterpret_cast<QRgb*>(const_cast<uchar*>(m_image->constScanLine(top))) + x;
    for (int y = top; y <= bottom; ++y, pixel += stride) {
        QRgb colour = period[static_cast<size_t>(step)];
        if (colour != 0)
            *pixel = colour;
        step = reversed ? (step == 0 ? length - 1 : step - 1) : (step + 1 == length ? 0 : step + 1);
    }
}

const QBrush& CRasterShortcuts::dashTile(const QPen& pen, bool reversed)
{
    QRgb penColour = pen.color().rgba();
    QList<qreal> pattern = pen.dashPattern();
    if (m_dashTile && m_dashTile->pen == penColour && m_dashTile->reversed == reversed &&
        m_dashTile->pattern == pattern)
        return m_dashTile->brush;
    std::vector<QRgb> pixels = dashPixels(penColour, pattern);
    if (reversed)
        std::reverse(pixels.begin(), pixels.end());
    int length = static_cast<int>(pixels.size());
    QImage tile(length, 1, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < length; ++i)
        tile.setPixel(i, 0, pixels[static_cast<size_t>(i)]);
    m_dashTile = DashTile{penColour, pattern, reversed, QBrush(tile)};
    return m_dashTile->brush;
}
