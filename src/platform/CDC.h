#pragma once

#include "CDCState.h"
#include "CDibView.h"
#include "CRect.h"
#include "CSize.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The drawing device: what display cells, elements, tools, the view, printing
// and image export draw on. All coordinates are device pixels, y down.
//
// It behaves as the classic Windows device the drawing code was written for:
// lines leave out their last pixel, rectangles and ellipses leave out their
// right and bottom edges, lines and fills combine with the device through the
// raster operation (drawing an R2_XORPEN figure twice leaves the device as it
// was), texts and rectangle fills ignore it.
//
// The device keeps its state (pens, brushes, fonts, colours, modes, current
// position) itself; the implementations only draw. Selecting an object copies
// it, so nothing needs deleting afterwards.
class CDC {
public:
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // State. Each setter returns the value it replaces, so a caller can put it back.
    virtual LOGPEN SelectPen(const LOGPEN& pen);
    virtual LOGBRUSH SelectBrush(const LOGBRUSH& brush);
    virtual LOGFONT SelectFont(const LOGFONT& font);
    LOGPEN SelectStockPen(int stockObject) { return SelectPen(StockPen(stockObject)); }
    LOGBRUSH SelectStockBrush(int stockObject) { return SelectBrush(StockBrush(stockObject)); }
    virtual int SetROP2(int rop);
    virtual int SetBkMode(int mode);
    virtual COLORREF SetBkColor(COLORREF colour);
    virtual COLORREF SetTextColor(COLORREF colour);
    virtual unsigned SetTextAlign(unsigned align);
    virtual int SetArcDirection(int direction);
    virtual int SetStretchBltMode(int mode);

    const LOGPEN& GetPen() const { return m_state.pen; }
    const LOGBRUSH& GetBrush() const { return m_state.brush; }
    const LOGFONT& GetFont() const { return m_state.font; }
    int GetROP2() const { return m_state.rop; }
    int GetBkMode() const { return m_state.bkMode; }
    COLORREF GetBkColor() const { return m_state.bkColor; }
    COLORREF GetTextColor() const { return m_state.textColor; }
    unsigned GetTextAlign() const { return m_state.textAlign; }
    int GetArcDirection() const { return m_state.arcDirection; }
    int GetStretchBltMode() const { return m_state.stretchMode; }
    CPoint GetCurrentPosition() const { return m_state.position; }
    const CDCState& GetState() const { return m_state; }

    // Saves the whole state and returns its level (1 for the first save).
    virtual int SaveDC();
    // Restores a saved level and drops the ones above it; a negative level
    // counts back from the last save (-1 is the last). False for a level that
    // was never saved, leaving the state as it is.
    virtual bool RestoreDC(int level);

    // Lines: from the current position to the point, which becomes the
    // current position; the end pixel is not drawn.
    virtual CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    virtual void LineTo(int x, int y) = 0;
    void LineTo(CPoint point) { LineTo(point.x, point.y); }
    // An open polyline through the points (its last pixel not drawn); the
    // current position does not change.
    virtual void Polyline(std::span<const CPoint> points) = 0;
    // A closed polygon, filled with the brush (alternate filling) and outlined with the pen.
    virtual void Polygon(std::span<const CPoint> points) = 0;
    // A rectangle outlined with the pen and filled with the brush; the right
    // and bottom edges are outside.
    virtual void Rectangle(const CRect& rect) = 0;
    // The ellipse that fits the rectangle, outlined and filled.
    virtual void Ellipse(const CRect& rect) = 0;
    // An arc of the ellipse that fits the rectangle, from where the ray from
    // its centre through start meets it to where the ray through end meets it,
    // in the arc direction; equal rays give the whole ellipse.
    virtual void Arc(const CRect& rect, CPoint start, CPoint end) = 0;

    // Fills, ignoring the raster operation, the pen and the selected brush.
    virtual void FillSolidRect(const CRect& rect, COLORREF colour) = 0;
    virtual void FillRect(const CRect& rect, const LOGBRUSH& brush) = 0;
    // A one-pixel frame inside the rectangle, painted with the brush.
    virtual void FrameRect(const CRect& rect, const LOGBRUSH& brush);

    // Texts (UTF-8) in the selected font and text colour, placed by the text
    // alignment and turned by the font's escapement about the reference point.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // The size of a single-line text in the selected font, unturned.
    virtual CSize GetTextExtent(std::string_view text) = 0;
    // A text laid out in the rectangle (DT_... flags); with DT_CALCRECT it only
    // sets the rectangle's right and bottom to fit the text. Returns the text height.
    virtual int DrawText(std::string_view text, CRect& rect, unsigned format);

    // The bitmap's source rectangle (pixels from its top-left corner) stretched
    // into the destination rectangle, with SRCCOPY, SRCPAINT, SRCAND or
    // SRCINVERT. False, drawing nothing, for an invalid bitmap or an empty rectangle.
    virtual bool StretchDIBits(const CRect& destination, const CRect& source, const CDibView& bitmap,
                               unsigned rop) = 0;

    // HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY, HORZSIZE, VERTSIZE, BITSPIXEL; 0 for others.
    virtual int GetDeviceCaps(int index) const = 0;
    virtual bool IsPrinting() const = 0;

    static LOGPEN StockPen(int stockObject);
    static LOGBRUSH StockBrush(int stockObject);

protected:
    CDC() = default;
    CDCState& state() { return m_state; }
    void setCurrentPosition(CPoint point) { m_state.position = point; }

private:
    CDCState m_state;
    std::vector<CDCState> m_saved;
};
