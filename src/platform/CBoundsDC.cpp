/*
 * Turns drawing calls into one growing box instead of pixels. Outlined figures go through
 * takeInStroked, which adds the pen's reach, while fills, frames and bitmaps go straight to
 * takeIn. Text is measured on the other device with this object's font, and device queries are
 * passed on to it.
 */
#include "CBoundsDC.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Beyond the pen: the classic device's wide-pen joins and a pixel of rounding.
constexpr int kStrokeSlack = 2;

} // namespace

CBoundsDC::CBoundsDC(CDC& measuringDevice) : m_measuringDevice(measuringDevice) {}

void CBoundsDC::takeIn(int left, int top, int right, int bottom)
{
    const CRect box{std::min(left, right), std::min(top, bottom), std::max(left, right),
                    std::max(top, bottom)};
    // Clear resets only the flag, so the first box after it must replace the old bounds rather
    // than join them.
    if (!m_hasBounds) {
        m_bounds = box;
        m_hasBounds = true;
        return;
    }
    m_bounds = {std::min(m_bounds.left, box.left), std::min(m_bounds.top, box.top),
                std::max(m_bounds.right, box.right), std::max(m_bounds.bottom, box.bottom)};
}

void CBoundsDC::takeInStroked(std::span<const CPoint> points)
{
    // A pen 5 wide reaches 5 / 2 + 2 = 4 pixels. A point at x = 10 then covers 6 up to 15, the
    // extra 1 being there because the right edge lies outside.
    const int reach = std::abs(GetPen().lopnWidth.x) / 2 + kStrokeSlack;
    for (const CPoint& point : points)
        takeIn(point.x - reach, point.y - reach, point.x + reach + 1, point.y + reach + 1);
}

void CBoundsDC::LineTo(int x, int y)
{
    const CPoint ends[] = {GetCurrentPosition(), {x, y}};
    takeInStroked(ends);
    // The next LineTo starts from here, as on a drawing device.
    setCurrentPosition({x, y});
}

void CBoundsDC::Polyline(std::span<const CPoint> points)
{
    takeInStroked(points);
}

void CBoundsDC::Polygon(std::span<const CPoint> points)
{
    takeInStroked(points);
}

void CBoundsDC::Rectangle(const CRect& rect)
{
    // Two opposite corners are enough, since only the enclosing box is kept.
    const CPoint corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    takeInStroked(corners);
}

void CBoundsDC::Ellipse(const CRect& rect)
{
    Rectangle(rect);
}

// The whole ellipse: an arc lies on it.
void CBoundsDC::Arc(const CRect& rect, CPoint, CPoint)
{
    Rectangle(rect);
}

void CBoundsDC::FillSolidRect(const CRect& rect, COLORREF)
{
    takeIn(rect);
}

void CBoundsDC::FillRect(const CRect& rect, const LOGBRUSH&)
{
    takeIn(rect);
}

void CBoundsDC::FrameRect(const CRect& rect, const LOGBRUSH&)
{
    takeIn(rect);
}

// Whatever the alignment and the turn, the text's box lies within its
// diagonal of the reference point.
void CBoundsDC::TextOut(int x, int y, std::string_view text)
{
    const CSize extent = GetTextExtent(text);
    // Width plus height is never less than the diagonal and needs no square root: a text of 30 by
    // 10 reaches 42.
    const int reach = std::abs(extent.cx) + std::abs(extent.cy) + kStrokeSlack;
    takeIn(x - reach, y - reach, x + reach + 1, y + reach + 1);
}

CSize CBoundsDC::GetTextExtent(std::string_view text)
{
    // The measuring device belongs to others, so its own font is put back after measuring.
    const LOGFONT saved = m_measuringDevice.SelectFont(GetFont());
    const CSize extent = m_measuringDevice.GetTextExtent(text);
    m_measuringDevice.SelectFont(saved);
    return extent;
}

bool CBoundsDC::StretchDIBits(const CRect& destination, const CRect&, const CDibView&, unsigned)
{
    takeIn(destination);
    return true;
}

int CBoundsDC::GetDeviceCaps(int index) const
{
    return m_measuringDevice.GetDeviceCaps(index);
}

bool CBoundsDC::IsPrinting() const
{
    return m_measuringDevice.IsPrinting();
}
