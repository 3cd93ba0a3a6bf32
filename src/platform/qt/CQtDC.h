#pragma once

#include "CDC.h"
#include "CFontMapper.h"
#include "CRasterShortcuts.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <deque>
#include <memory>
#include <optional>

class QPaintDevice;

// The drawing device over a Qt paint device: a QImage (the view's surface and
// image export), a widget in its paint event, or a printer.
//
// Raster operations other than copy work on raster surfaces (QImage; use
// Format_RGB32 so XOR never touches an alpha channel); on a printer they draw
// as copy, as a printer cannot read back what it printed.
//
// Each primitive sets only the painter state that differs from what it needs
// (no save and restore around every primitive); a borrowed painter gets its
// state back when this object ends. While this object lives, the painter is
// drawn on only through it.
class CQtDC : public CDC {
public:
    // Paints on the device with a painter of its own, ended with this object.
    explicit CQtDC(QPaintDevice* device);
    // Paints with an active painter that the caller keeps (a paint event's, a printer's).
    explicit CQtDC(QPainter* painter);
    ~CQtDC() override;

    // Set from the device (a printer, PDF output through a printer included);
    // image export to a printer-like device can say otherwise.
    void SetPrinting(bool printing) { m_printing = printing; }

    void LineTo(int x, int y) override;
    using CDC::LineTo;
    void Polyline(std::span<const CPoint> points) override;
    void Polygon(std::span<const CPoint> points) override;
    void Rectangle(const CRect& rect) override;
    void Ellipse(const CRect& rect) override;
    void Arc(const CRect& rect, CPoint start, CPoint end) override;
    void FillSolidRect(const CRect& rect, COLORREF colour) override;
    void FillRect(const CRect& rect, const LOGBRUSH& brush) override;
    void TextOut(int x, int y, std::string_view text) override;
    CSize GetTextExtent(std::string_view text) override;
    bool StretchDIBits(const CRect& destination, const CRect& source, const CDibView& bitmap,
                       unsigned rop) override;
    int GetDeviceCaps(int index) const override;
    bool IsPrinting() const override { return m_printing; }

    // Dash patterns in pixels, as the classic device draws its styled one-pixel pens.
    static QList<qreal> DashPatternFor(unsigned style);

private:
    // Sets the painter up for lines and fills under the raster operation;
    // false when nothing is to be drawn (R2_NOP).
    bool beginFigure(bool withBrush);
    bool isActive() const;
    // What the device shows of the painter's coordinates: its bounds within the clip.
    QRectF visibleArea() const;
    // Draws a 24-bit picture shown without turning from a copy of the part on
    // the device stretched to its device pixels: on a raster image a stamped
    // picture's copy is kept for the redraws at the same scale; on any device
    // a picture shown smaller than its pixels is reduced keeping its darkest
    // pixels. False when the picture or the device does not allow it (the
    // caller stretches it then).
    bool drawStretchedCopy(const QTransform& bitmapToLogical, const QRect& sourceBox, const CDibView& bitmap,
                           QPainter::CompositionMode mode, bool raster);
    bool copiesOntoImage(const QPoint& at, const QImage& stretched, const QRect& part);
    struct FontEntry {
        LOGFONT record;
        CDeviceFont font;
        QFontMetricsF metrics;
        double ascent;
        double descent;
    };
    // The device font and metrics of the selected font record.
    const FontEntry& currentFont();
    // Keeps the painter's state when it is taken over: texts and pictures draw
    // with parts of it, and a borrowed painter gets it back at the end.
    void noteBaseState();
    void restoreBaseState();
    // The pen and brush of the selected records under the raster operation,
    // made again only when the records or the operation change.
    const QPen& figurePen(int rop);
    const QBrush& figureBrush(const LOGBRUSH& brush, int rop);
    const QPen& textPen();

    // Setters that leave the painter alone when it already holds the value.
    void applyPen(const QPen& pen);
    void applyBrush(const QBrush& brush);
    void applyComposition(QPainter::CompositionMode mode);
    void applyMixingComposition(QPainter::CompositionMode mode);
    void applyBackground();
    void applyHint(QPainter::RenderHint hint, bool on);

    struct PainterState {
        QTransform transform;
        QPainter::RenderHints hints;
        Qt::BGMode backgroundMode = Qt::TransparentMode;
        QBrush background;
        QPen pen;
        QBrush brush;
        QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
        QFont font;
    };
    struct PenEntry {
        LOGPEN record;
        int rop;
        QPen pen;
    };
    struct BrushEntry {
        LOGBRUSH record;
        int rop;
        QBrush brush;
    };

    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_painter;
    bool m_printing;
    // The painter's state when this object took it over.
    PainterState m_base;
    bool m_baseAntialiasing = false;
    CRasterShortcuts m_shortcuts;
    // Device fonts of recent font records, oldest first.
    std::deque<FontEntry> m_fonts;
    // The entry of the selected record, and the one whose QFont the painter holds.
    const FontEntry* m_font = nullptr;
    const FontEntry* m_appliedFont = nullptr;
    std::optional<PenEntry> m_pen;
    std::optional<BrushEntry> m_brush;
    std::optional<std::pair<COLORREF, QPen>> m_textPen;
};
