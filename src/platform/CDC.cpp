/*
 * Keeps a drawing device's state in one record and builds framed rectangles and laid-out text on
 * primitives that derived devices supply. The setters swap one field of m_state and hand back the
 * old value, while SaveDC and RestoreDC copy the whole record to and from the m_saved stack.
 * DrawText measures with GetTextExtent and then paints through TextOut, and FrameRect is made of
 * four FillRect calls, so a device that implements those primitives gets both.
 */
#include "CDC.h"

#include <algorithm>
#include <utility>

namespace {

// Takes the new value by copy, so a caller may pass a reference to the very field being replaced,
// such as the result of GetPen().
template <typename T> T replace(T& field, T value)
{
    return std::exchange(field, std::move(value));
}

// The lines of a text, split at line feeds (a carriage return before one goes with it).
std::vector<std::string_view> splitLines(std::string_view text)
{
    // There is always at least one line: an empty text gives one empty line, and "a\n" gives "a"
    // and an empty line.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

// A text wider than the rectangle is not clipped here: centred or right-aligned, it starts left of
// rect.left.
int horizontalStart(const CRect& rect, int width, unsigned format)
{
    if (format & DT_CENTER)
        return rect.left + (rect.Width() - width) / 2;
    if (format & DT_RIGHT)
        return rect.right - width;
    return rect.left;
}

// Vertical placement counts only together with DT_SINGLELINE; several lines start at the top
// whatever the other flags say.
int verticalStart(const CRect& rect, int height, unsigned format)
{
    if (!(format & DT_SINGLELINE))
        return rect.top;
    if (format & DT_VCENTER)
        return rect.top + (rect.Height() - height) / 2;
    if (format & DT_BOTTOM)
        return rect.bottom - height;
    return rect.top;
}

} // namespace

LOGPEN CDC::SelectPen(const LOGPEN& pen)
{
    return replace(m_state.pen, pen);
}
LOGBRUSH CDC::SelectBrush(const LOGBRUSH& brush)
{
    return replace(m_state.brush, brush);
}
LOGFONT CDC::SelectFont(const LOGFONT& font)
{
    return replace(m_state.font, font);
}
int CDC::SetROP2(int rop)
{
    return replace(m_state.rop, rop);
}
int CDC::SetBkMode(int mode)
{
    return replace(m_state.bkMode, mode);
}
COLORREF CDC::SetBkColor(COLORREF colour)
{
    return replace(m_state.bkColor, colour);
}
COLORREF CDC::SetTextColor(COLORREF colour)
{
    return replace(m_state.textColor, colour);
}
unsigned CDC::SetTextAlign(unsigned align)
{
    return replace(m_state.textAlign, align);
}
int CDC::SetArcDirection(int direction)
{
    return replace(m_state.arcDirection, direction);
}
int CDC::SetStretchBltMode(int mode)
{
    return replace(m_state.stretchMode, mode);
}

int CDC::SaveDC()
{
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

bool CDC::RestoreDC(int level)
{
    int count = static_cast<int>(m_saved.size());
    // With three saved states, -1 gives index 2 and level 1 gives index 0. Level 0 names no state
    // and is refused below.
    int index = level < 0 ? count + level : level - 1;
    if (level == 0 || index < 0 || index >= count)
        return false;
    m_state = m_saved[static_cast<size_t>(index)];
    // The restored level goes too, not just those above it, so the next SaveDC returns that same
    // level again.
    m_saved.resize(static_cast<size_t>(index));
    return true;
}

CPoint CDC::MoveTo(int x, int y)
{
    return replace(m_state.position, CPoint{x, y});
}

void CDC::FrameRect(const CRect& rect, const LOGBRUSH& brush)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    FillRect({rect.left, rect.top, rect.right, rect.top + 1}, brush);
    FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, brush);
    // The side strips leave out the top and bottom rows, which are already painted, so the corners
    // are not filled twice.
    FillRect({rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, brush);
    FillRect({rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, brush);
}

int CDC::DrawText(std::string_view text, CRect& rect, unsigned format)
{
    std::vector<std::string_view> lines;
    if (format & DT_SINGLELINE)
        lines.push_back(text);
    else
        lines = splitLines(text);

    // All lines are measured before any is drawn, because vertical placement needs the total
    // height and horizontal placement each line's own width.
    std::vector<CSize> sizes;
    CSize total;
    for (std::string_view line : lines) {
        sizes.push_back(GetTextExtent(line));
        total.cx = std::max(total.cx, sizes.back().cx);
        total.cy += sizes.back().cy;
    }
    if (format & DT_CALCRECT) {
        rect.right = rect.left + total.cx;
        rect.bottom = rect.top + total.cy;
        return total.cy;
    }
    // The positions computed below are top-left corners, so the caller's alignment is set aside
    // while drawing and put back afterwards.
    unsigned savedAlign = SetTextAlign(TA_LEFT | TA_TOP);
    int y = verticalStart(rect, total.cy, format);
    for (size_t i = 0; i < lines.size(); ++i) {
        TextOut(horizontalStart(rect, sizes[i].cx, format), y, lines[i]);
        y += sizes[i].cy;
    }
    SetTextAlign(savedAlign);
    return total.cy;
}

LOGPEN CDC::StockPen(int stockObject)
{
    switch (stockObject) {
    case WHITE_PEN:
        return MakePen(PS_SOLID, 1, 0xFFFFFF);
    case NULL_PEN:
        return MakePen(PS_NULL, 1, 0);
    // Any other number, BLACK_PEN included, gives the black pen.
    default:
        return MakePen(PS_SOLID, 1, 0x000000);
    }
}

LOGBRUSH CDC::StockBrush(int stockObject)
{
    switch (stockObject) {
    case LTGRAY_BRUSH:
        return MakeSolidBrush(0xC0C0C0);
    case GRAY_BRUSH:
        return MakeSolidBrush(0x808080);
    case DKGRAY_BRUSH:
        return MakeSolidBrush(0x404040);
    case BLACK_BRUSH:
        return MakeSolidBrush(0x000000);
    case NULL_BRUSH:
        return MakeHollowBrush();
    // Any other number gives the white brush.
    default:
        return MakeSolidBrush(0xFFFFFF);
    }
}
