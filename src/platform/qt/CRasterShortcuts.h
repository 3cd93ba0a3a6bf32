#pragma once

#include "CPoint.h"

#include <QBrush>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <optional>
#include <span>

class QImage;
class QPainter;

// Draws the commonest figures of a plan, axis-parallel one-pixel lines (solid
// or dashed) and rectangles, by filling rectangles of pixels: Qt's line
// stroker and polygon scan converter cost far more for the same pixels. A
// figure is taken only where the result is exactly the pixels the painter's
// own drawing gives (a 32-bit image, whole-pixel translation, plain opaque
// copy over a transparent background); the methods return false for
// everything else and the caller draws it as usual.
class CRasterShortcuts {
public:
    // Notes the painter's device, transform, clip and opacity, which stay as
    // they are while a drawing device paints with it.
    void Setup(const QPainter& painter);

    // A line from one point to the other with the painter's pen.
    bool DrawLine(QPainter& painter, QPoint from, QPoint to);
    // A polygon with the painter's pen and brush (any fill rule: a rectangle
    // has no overlapping parts).
    bool DrawPolygon(QPainter& painter, std::span<const CPoint> points) const;

    // The pixels an aliased one-pixel line covers when it runs along an axis:
    // from the smaller end up to, not including, the larger one; a line of no
    // length covers its one pixel. Empty for a slanted line.
    static QRect AxisLinePixels(QPoint from, QPoint to);
    // The corners (left-top and right-bottom) of the rectangle a polygon runs
    // round, as 4 points in either direction from any corner, or 5 with the
    // first repeated; empty for any other polygon.
    static QRect AxisRectangleCorners(std::span<const CPoint> points);

private:
    bool drawDashedLine(QPainter& painter, QPoint from, QPoint to);
    void writeDashColumn(QPainter& painter, const QRect& column, int origin, bool reversed);
    // The pen's pattern as a tile one pixel high, walked from its end when
    // reversed; kept for the next line of the same look.
    const QBrush& dashTile(const QPen& pen, bool reversed);

    bool m_enabled = false;
    // The painter's whole-pixel shift from its coordinates to the device's.
    QPoint m_shift;
    // The device's pixels, where the stroker starts the dashes of a line
    // coming from outside (one pixel before the edge); empty when the device
    // is only partly painted and so the stroker's limits are not known.
    QRect m_deviceRect;
    struct DashTile {
        QRgb pen;
        QList<qreal> pattern;
        bool reversed;
        QBrush brush;
    };
    std::optional<DashTile> m_dashTile;
    // The painted image when only its edges clip, so pixels may be set directly.
    const QImage* m_image = nullptr;
    // Outlines wholly inside stay away from the stroker's clipping, which
    // drops or moves corner pixels; in the painter's coordinates.
    QRect m_unclippedArea;
};
