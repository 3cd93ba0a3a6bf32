#pragma once

#include "CDC.h"

// A device that draws nothing and keeps the box of the device pixels that the
// calls made on it could touch: the figures with their pen, texts anywhere
// their measured box could turn to about their reference point. Texts measure
// on the device it stands in for, so layouts come out as they will be drawn.
class CBoundsDC : public CDC {
public:
    explicit CBoundsDC(CDC& measuringDevice);

    // False while no call has touched a pixel.
    bool HasBounds() const { return m_hasBounds; }
    // The touched box; its right and bottom edges are outside.
    const CRect& GetBounds() const { return m_bounds; }
    void Clear() { m_hasBounds = false; }

    void LineTo(int x, int y) override;
    using CDC::LineTo;
    void Polyline(std::span<const CPoint> points) override;
    void Polygon(std::span<const CPoint> points) override;
    void Rectangle(const CRect& rect) override;
    void Ellipse(const CRect& rect) override;
    void Arc(const CRect& rect, CPoint start, CPoint end) override;
    void FillSolidRect(const CRect& rect, COLORREF colour) override;
    void FillRect(const CRect& rect, const LOGBRUSH& brush) override;
    void FrameRect(const CRect& rect, const LOGBRUSH& brush) override;
    void TextOut(int x, int y, std::string_view text) override;
    CSize GetTextExtent(std::string_view text) override;
    bool StretchDIBits(const CRect& destination, const CRect& source, const CDibView& bitmap,
                       unsigned rop) override;
    int GetDeviceCaps(int index) const override;
    bool IsPrinting() const override;

private:
    // The points with the pen's reach around them.
    void takeInStroked(std::span<const CPoint> points);
    void takeIn(int left, int top, int right, int bottom);
    void takeIn(const CRect& rect) { takeIn(rect.left, rect.top, rect.right, rect.bottom); }

    CDC& m_measuringDevice;
    CRect m_bounds;
    bool m_hasBounds = false;
};
