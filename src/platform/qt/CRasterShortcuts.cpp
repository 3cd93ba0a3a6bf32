#include "CRasterShortcuts.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

bool isOpaqueCopy(const QPainter& painter)
{
    return painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace

void CRasterShortcuts::Setup(const QPainter& painter)
{
    m_enabled = false;
    QPaintDevice* device = painter.device();
    if (!painter.isActive() || !device || device->devType() != QInternal::Image || !painter.paintEngine() ||
        painter.paintEngine()->type() != QPaintEngine::Raster)
        return;
    const auto* image = static_cast<const QImage*>(device);
    if (!isThirtyTwoBit(image->format()) || painter.opacity() != 1.0 ||
        !isWholePixelShift(painter.worldTransform()))
        return;
    // The area in device pixels, then in the painter's coordinates.
    QRect area = image->rect();
    const QRegion systemClip = painter.paintEngine()->systemClip();
    if (!systemClip.isEmpty())
        area &= systemClip.boundingRect();
    const QTransform& transform = painter.worldTransform();
    area.translate(-static_cast<int>(transform.dx()), -static_cast<int>(transform.dy()));
    if (painter.hasClipping())
        area &= painter.clipBoundingRect().toAlignedRect();
    m_unclippedArea = area;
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

bool CRasterShortcuts::DrawLine(QPainter& painter, QPoint from, QPoint to) const
{
    if (!m_enabled || !isOpaqueCopy(painter) || !isSolidHairline(painter.pen()))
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
