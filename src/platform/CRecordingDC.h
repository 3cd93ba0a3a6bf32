#pragma once

#include "CDC.h"

#include <string>
#include <vector>

// One call made on a recording device: its name, its number arguments in
// order, its points, its text, and the device state after the call.
struct CRecordedCall {
    std::string name;
    std::vector<long long> args;
    std::vector<CPoint> points;
    std::string text;
    CDCState state;
};

// A device for tests that draws nothing and keeps every call with its arguments.
// Texts measure as lfWidth pixels (half the height when 0) per CP932 byte and
// the font height (12 when 0) high, so layouts are predictable.
class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(bool printing = false, int width = 1024, int height = 768, int dpi = 96);

    const std::vector<CRecordedCall>& Calls() const { return m_calls; }
    std::vector<CRecordedCall> CallsNamed(const std::string& name) const;
    size_t Count(const std::string& name) const { return CallsNamed(name).size(); }
    void Clear() { m_calls.clear(); }

    LOGPEN SelectPen(const LOGPEN& pen) override;
    LOGBRUSH SelectBrush(const LOGBRUSH& brush) override;
    LOGFONT SelectFont(const LOGFONT& font) override;
    int SetROP2(int rop) override;
    int SetBkMode(int mode) override;
    COLORREF SetBkColor(COLORREF colour) override;
    COLORREF SetTextColor(COLORREF colour) override;
    unsigned SetTextAlign(unsigned align) override;
    int SetArcDirection(int direction) override;
    int SetStretchBltMode(int mode) override;
    int SaveDC() override;
    bool RestoreDC(int level) override;

    CPoint MoveTo(int x, int y) override;
    using CDC::MoveTo;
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
    int DrawText(std::string_view text, CRect& rect, unsigned format) override;
    bool StretchDIBits(const CRect& destination, const CRect& source, const CDibView& bitmap,
                       unsigned rop) override;
    int GetDeviceCaps(int index) const override;
    bool IsPrinting() const override { return m_printing; }

private:
    void record(std::string name, std::vector<long long> args, std::vector<CPoint> points = {},
                std::string text = {});

    bool m_printing;
    int m_width;
    int m_height;
    int m_dpi;
    std::vector<CRecordedCall> m_calls;
};
