/*
 * Stands in for a drawing surface by turning calls into entries of one growing list. State setters
 * let CDC make the change first and then record, while drawing calls only record their arguments,
 * apart from LineTo, which also moves the current position, and DrawText, which goes on to CDC.
 * Every entry passes through record, which adds a snapshot of the device state, so the order of
 * change and record decides what a test sees. Text measuring and device capabilities are computed
 * from the font and the constructor's numbers and leave no entry.
 */
#include "CRecordingDC.h"

#include "Cp932Text.h"

#include <cstdlib>

namespace {

std::vector<long long> rectArgs(const CRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

std::vector<long long> rectArgs(const CRect& rect, std::initializer_list<long long> more)
{
    // The rectangle takes indexes 0 to 3, so extra arguments start at index 4 for whoever reads
    // the entry.
    std::vector<long long> args = rectArgs(rect);
    args.insert(args.end(), more);
    return args;
}

} // namespace

CRecordingDC::CRecordingDC(bool printing, int width, int height, int dpi)
    : m_printing(printing), m_width(width), m_height(height), m_dpi(dpi)
{
}

std::vector<CRecordedCall> CRecordingDC::CallsNamed(const std::string& name) const
{
    // Returns copies in call order, so the result stays usable after Clear or further recording.
    std::vector<CRecordedCall> found;
    for (const CRecordedCall& call : m_calls)
        if (call.name == name)
            found.push_back(call);
    return found;
}

void CRecordingDC::record(std::string name, std::vector<long long> args, std::vector<CPoint> points,
                          std::string text)
{
    // GetState() is read here, so a caller that changes the state must do so before it calls
    // record.
    m_calls.push_back({std::move(name), std::move(args), std::move(points), std::move(text), GetState()});
}

LOGPEN CRecordingDC::SelectPen(const LOGPEN& pen)
{
    LOGPEN old = CDC::SelectPen(pen);
    // Only the x part of the pen width is kept.
    record("SelectPen", {pen.lopnStyle, pen.lopnWidth.x, pen.lopnColor});
    return old;
}

LOGBRUSH CRecordingDC::SelectBrush(const LOGBRUSH& brush)
{
    LOGBRUSH old = CDC::SelectBrush(brush);
    record("SelectBrush", {brush.lbStyle, brush.lbColor, brush.lbHatch});
    return old;
}

LOGFONT CRecordingDC::SelectFont(const LOGFONT& font)
{
    LOGFONT old = CDC::SelectFont(font);
    // The face name goes into the text field; font fields other than these four numbers are
    // visible only through the state snapshot.
    record("SelectFont", {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfWeight}, {},
           font.lfFaceName);
    return old;
}

int CRecordingDC::SetROP2(int rop)
{
    int old = CDC::SetROP2(rop);
    record("SetROP2", {rop});
    return old;
}

int CRecordingDC::SetBkMode(int mode)
{
    int old = CDC::SetBkMode(mode);
    record("SetBkMode", {mode});
    return old;
}

COLORREF CRecordingDC::SetBkColor(COLORREF colour)
{
    COLORREF old = CDC::SetBkColor(colour);
    record("SetBkColor", {colour});
    return old;
}

COLORREF CRecordingDC::SetTextColor(COLORREF colour)
{
    COLORREF old = CDC::SetTextColor(colour);
    record("SetTextColor", {colour});
    return old;
}

unsigned CRecordingDC::SetTextAlign(unsigned align)
{
    unsigned old = CDC::SetTextAlign(align);
    record("SetTextAlign", {align});
    return old;
}

int CRecordingDC::SetArcDirection(int direction)
{
    int old = CDC::SetArcDirection(direction);
    record("SetArcDirection", {direction});
    return old;
}

int CRecordingDC::SetStretchBltMode(int mode)
{
    int old = CDC::SetStretchBltMode(mode);
    record("SetStretchBltMode", {mode});
    return old;
}

int CRecordingDC::SaveDC()
{
    int level = CDC::SaveDC();
    // Records the level that CDC returned, so a test can match it with the level given to a later
    // RestoreDC.
    record("SaveDC", {level});
    return level;
}

bool CRecordingDC::RestoreDC(int level)
{
    bool restored = CDC::RestoreDC(level);
    // The second argument is 1 or 0 for success, so a failed restore is recorded too.
    record("RestoreDC", {level, restored});
    return restored;
}

CPoint CRecordingDC::MoveTo(int x, int y)
{
    CPoint old = CDC::MoveTo(x, y);
    record("MoveTo", {x, y});
    return old;
}

void CRecordingDC::LineTo(int x, int y)
{
    // The start must be read before the position moves. From (10, 20), LineTo(30, 20) records the
    // arguments 30, 20 and the points (10, 20) and (30, 20).
    CPoint from = GetCurrentPosition();
    setCurrentPosition({x, y});
    record("LineTo", {x, y}, {from, {x, y}});
}

void CRecordingDC::Polyline(std::span<const CPoint> points)
{
    // The argument is only the number of points; the points themselves are copied, so the caller's
    // span need not outlive the call.
    record("Polyline", {static_cast<long long>(points.size())}, {points.begin(), points.end()});
}

void CRecordingDC::Polygon(std::span<const CPoint> points)
{
    record("Polygon", {static_cast<long long>(points.size())}, {points.begin(), points.end()});
}

void CRecordingDC::Rectangle(const CRect& rect)
{
    record("Rectangle", rectArgs(rect));
}

void CRecordingDC::Ellipse(const CRect& rect)
{
    record("Ellipse", rectArgs(rect));
}

void CRecordingDC::Arc(const CRect& rect, CPoint start, CPoint end)
{
    // Indexes 4 and 5 hold the start point, 6 and 7 the end point.
    record("Arc", rectArgs(rect, {start.x, start.y, end.x, end.y}));
}

void CRecordingDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    record("FillSolidRect", rectArgs(rect, {colour}));
}

void CRecordingDC::FillRect(const CRect& rect, const LOGBRUSH& brush)
{
    record("FillRect", rectArgs(rect, {brush.lbStyle, brush.lbColor, brush.lbHatch}));
}

void CRecordingDC::FrameRect(const CRect& rect, const LOGBRUSH& brush)
{
    record("FrameRect", rectArgs(rect, {brush.lbStyle, brush.lbColor, brush.lbHatch}));
}

void CRecordingDC::TextOut(int x, int y, std::string_view text)
{
    record("TextOut", {x, y}, {{x, y}}, std::string(text));
}

CSize CRecordingDC::GetTextExtent(std::string_view text)
{
    const LOGFONT& font = GetFont();
    // A negative lfHeight counts by its size. With lfHeight -20 and lfWidth 0, a byte is 10 pixels
    // wide, so "ABC" measures 30 by 20 and one double-byte character measures 20 by 20.
    int height = font.lfHeight == 0 ? 12 : std::abs(font.lfHeight);
    int byteWidth = font.lfWidth != 0 ? std::abs(font.lfWidth) : height / 2;
    int bytes = static_cast<int>(Cp932::FromUtf8Replacing(text).size());
    return {byteWidth * bytes, height};
}

int CRecordingDC::DrawText(std::string_view text, CRect& rect, unsigned format)
{
    // Recorded before CDC::DrawText runs, because that call gets rect by reference and may change
    // it; the entry keeps the rectangle as passed in.
    record("DrawText", rectArgs(rect, {format}), {}, std::string(text));
    return CDC::DrawText(text, rect, format);
}

bool CRecordingDC::StretchDIBits(const CRect& destination, const CRect& source, const CDibView& bitmap,
                                 unsigned rop)
{
    // Only a zero width or height is refused; negative ones, as in a mirrored destination, still
    // count as valid. The entry is made either way, with the result as its last argument.
    bool valid = bitmap.IsValid() && destination.Width() != 0 && destination.Height() != 0;
    record("StretchDIBits",
           rectArgs(destination, {source.left, source.top, source.right, source.bottom, rop, valid}));
    return valid;
}

int CRecordingDC::GetDeviceCaps(int index) const
{
    switch (index) {
    case HORZRES:
        return m_width;
    case VERTRES:
        return m_height;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_dpi;
    case HORZSIZE:
        // Size in millimetres, at 25.4 per inch written as 254 / 10 to stay in integers.
        // Multiplying first keeps precision: 1024 pixels at 96 dpi give 260096 / 960 = 270,
        // rounded down. The dpi must not be zero.
        return m_width * 254 / (m_dpi * 10);
    case VERTSIZE:
        return m_height * 254 / (m_dpi * 10);
    case BITSPIXEL:
        return 24;
    default:
        return 0;
    }
}
