#pragma once

#include "CDC.h"
#include "CFontMapper.h"

#include <memory>
#include <optional>

class QPaintDevice;
class QPainter;
class QPen;
class QBrush;

// The drawing device over a Qt paint device: a QImage (the view's surface and
// image export), a widget in its paint event, or a printer.
//
// Raster operations other than copy work on raster surfaces (QImage); on a
// printer they draw as copy, as a printer cannot read back what it printed.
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

private:
    // Sets the painter up for lines and fills under the raster operation;
    // false when nothing is to be drawn (R2_NOP).
    bool beginFigure(bool withBrush);
    bool isActive() const;
    // The device font of the selected font record, made again only when the record changes.
    const CDeviceFont& deviceFont();
    void endFigure();
    QPen currentPen() const;
    QBrush brushFor(const LOGBRUSH& brush) const;
    void beginFill(const LOGBRUSH& brush);

    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_painter;
    bool m_printing;
    std::optional<std::pair<LOGFONT, CDeviceFont>> m_deviceFont;
};
