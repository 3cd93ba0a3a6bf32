/*
 * Draws a border and handle squares for one stored rectangle, each part only if its style bits are
 * set. Pen, brush and modes are put back when Draw ends.
 */
#include "CRectTracker.h"

#include "CDC.h"
#include "CSavedDeviceState.h"

#include <vector>

void CRectTracker::Draw(CDC& dc) const
{
    CSavedDeviceState saved(dc);
    drawBorder(dc);
    drawHandles(dc);
}

void CRectTracker::drawBorder(CDC& dc) const
{
    if ((m_nStyle & (solidLine | dottedLine)) == 0)
        return;
    dc.SelectPen(MakePen((m_nStyle & solidLine) != 0 ? PS_SOLID : PS_DOT, 1, 0x000000));
    dc.SelectStockBrush(HOLLOW_BRUSH);
    // Set outright, so a raster operation left on the device cannot change the border.
    dc.SetROP2(R2_COPYPEN);
    dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(m_rect);
}

void CRectTracker::drawHandles(CDC& dc) const
{
    if ((m_nStyle & (resizeInside | resizeOutside)) == 0)
        return;
    const int size = kHandleSize;
    // Inside handles lie within the rectangle, outside ones just beyond it.
    const int inner = (m_nStyle & resizeInside) != 0 ? 0 : -size;
    const int left = m_rect.left + inner;
    const int top = m_rect.top + inner;
    // For a rectangle from 0 to 100, the right handle spans 94 to 100 inside or 100 to 106
    // outside.
    const int right = m_rect.right - size - inner;
    const int bottom = m_rect.bottom - size - inner;
    std::vector<CPoint> corners{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    // Midpoint handles only where they do not run into the corner ones.
    const int middleX = m_rect.left + (m_rect.Width() - size) / 2;
    const int middleY = m_rect.top + (m_rect.Height() - size) / 2;
    // At a width of 18 the three squares just touch: 0 to 6, 6 to 12 and 12 to 18.
    if (m_rect.Width() >= 3 * size) {
        corners.push_back({middleX, top});
        corners.push_back({middleX, bottom});
    }
    if (m_rect.Height() >= 3 * size) {
        corners.push_back({left, middleY});
        corners.push_back({right, middleY});
    }
    for (const CPoint& p : corners)
        dc.FillSolidRect({p.x, p.y, p.x + size, p.y + size}, 0x000000);
}
