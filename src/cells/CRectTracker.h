#pragma once

#include "CRect.h"

class CDC;

// A selection rectangle with resize handles, drawn on the device: a solid
// black border and small black squares at the corners and edge midpoints.
class CRectTracker {
public:
    // Style bits.
    static constexpr unsigned solidLine = 1;
    static constexpr unsigned dottedLine = 2;
    static constexpr unsigned hatchedBorder = 4;
    static constexpr unsigned resizeInside = 8;
    static constexpr unsigned resizeOutside = 16;

    // The side of a handle square in pixels; it does not follow the zoom.
    static constexpr int kHandleSize = 6;

    CRectTracker() = default;
    CRectTracker(const CRect& rect, unsigned style) : m_rect(rect), m_nStyle(style) {}

    void Draw(CDC& dc) const;

    CRect m_rect;
    unsigned m_nStyle = 0;

private:
    void drawBorder(CDC& dc) const;
    void drawHandles(CDC& dc) const;
};
