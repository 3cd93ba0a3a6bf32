/*
 * Shows one line of text centred on the cell's placed origin, turned by the font's angle. Draw and
 * ExtendExtents both go through layout, which builds the font for the view, measures the text and
 * finds its top left corner, so the measured extent matches what is drawn. WriteDxf skips
 * measuring and estimates the position from the font's character size. Sizes are worked out in
 * device pixels, so export and extents need a view that can map pixels back to the world.
 */
#include "CCellText.h"

#include "CDrawContext.h"
#include "CDxfWriter.h"
#include "CRecordingDC.h"
#include "CSavedDeviceState.h"
#include "CViewTransform.h"
#include "Cp932.h"
#include "DeviceReach.h"
#include "GeometryFunctions.h"
#include "TruncateToInt.h"

#include <cmath>
#include <numbers>

KV_IMPLEMENT_DYNAMIC(CCellText, CObject)

namespace {

constexpr long kTextLayer = 1;
// White letters outlined in the text colour: the text is first drawn at these
// one-pixel shifts.
constexpr std::array<CPoint, 8> kOutlineShifts{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

// The size of a single line of text in the font, on a device compatible with
// the screen, so drawing and extents agree whatever device the text goes to.
CSize measureText(const LOGFONT& font, const std::string& text)
{
    // Uses the installed measuring device if there is one, else a local recording device, so text
    // can be measured without a screen.
    CDC* installed = CDrawContext::Current().m_pMeasuringDC;
    CRecordingDC fallback;
    CDC& dc = installed ? *installed : static_cast<CDC&>(fallback);
    CSavedDeviceState saved(dc);
    dc.SelectFont(font);
    CRect rect{0, 0, 0, 0};
    // DT_CALCRECT sizes the rectangle without drawing, and DT_NOPREFIX makes an ampersand count as
    // an ordinary character.
    dc.DrawText(text, rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return {rect.Width(), rect.Height()};
}

// Device points map back to the world only through a usable scale; before the
// first zoom every text would land on the world origin.
bool mapsDeviceToWorld(const CViewTransform& view)
{
    return std::isfinite(view.Scale) && view.Scale > 0.0;
}

CPoint offsetBy(CPoint p, double dx, double dy)
{
    return {p.x + TruncateToInt(dx), p.y + TruncateToInt(dy)};
}

} // namespace

CCellText::CCellText()
{
    SetRop(R2_COPYPEN);
}

// The empty override also keeps the base class record out of the archive, so text cells neither
// write nor read anything here.
void CCellText::Serialize(CArchive&) {}

// Device y grows downwards, so the font's angle in degrees is negated to turn the right way on
// screen. For 90 degrees the reading direction is (0, -1), up the screen, and the direction across
// the line is (1, 0), to the right.
CCellText::Turn CCellText::turn() const
{
    double angle = 2.0 * std::numbers::pi - Font.Rotate * std::numbers::pi / 180.0;
    NormalizeRadian(angle);
    double across = angle + std::numbers::pi / 2.0;
    NormalizeRadian(across);
    return {std::cos(angle), std::sin(angle), std::cos(across), std::sin(across)};
}

CPoint CCellText::deviceAnchor(const CViewTransform& view, const CVector2F& offset) const
{
    CPoint anchor;
    view.WorldToDevice(PlacedOrigin(offset), anchor);
    return anchor;
}

CCellText::Layout CCellText::layout(const CViewTransform& view, const CVector2F& offset) const
{
    Layout result;
    Font.FillLogFont(result.font, view);
    result.anchor = deviceAnchor(view, offset);
    result.extent = measureText(result.font, Text);
    // The measured box, two pixels larger each way, centred on the anchor and turned with the text.
    int l = (result.extent.cx + 2) / -2;
    int m = (result.extent.cy + 2) / -2;
    Turn t = turn();
    result.topLeft = {TruncateToInt(result.anchor.x + l * t.c - m * t.s),
                      TruncateToInt(result.anchor.y + l * t.s + m * t.c)};
    return result;
}

// Guards the pixel arithmetic that follows in the callers. The font height is included because
// drawXorFrame adds to it.
bool CCellText::isWithinReach(const Layout& placed)
{
    using DeviceReach::Contains;
    return Contains(placed.topLeft.x) && Contains(placed.topLeft.y) && Contains(placed.extent.cx) &&
           Contains(placed.extent.cy) && Contains(placed.font.lfHeight);
}

// Returns the corners in order round the box, which drawXorFrame relies on when it joins them with
// one polyline.
std::array<CPoint, 4> CCellText::turnedFrame(CPoint topLeft, int width, int height) const
{
    Turn t = turn();
    CPoint f0 = topLeft;
    CPoint f1 = offsetBy(f0, width * t.c, width * t.s);
    CPoint f2 = offsetBy(f1, height * t.acrossC, height * t.acrossS);
    CPoint f3 = offsetBy(f0, height * t.acrossC, height * t.acrossS);
    return {f0, f1, f2, f3};
}

void CCellText::Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass)
{
    if (!Visible || pass != 0 || Text.empty())
        return;
    Layout placed = layout(view, offset);
    if (!isWithinReach(placed))
        return;
    CSavedDeviceState saved(dc);
    dc.SelectFont(placed.font);
    // The layout gives the top left corner, so the device must take the text position as that
    // corner.
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetTextColor(Font.TextColor);
    dc.SetBkColor(Font.BackColor);
    dc.SetBkMode(OPAQUE);
    // In XOR mode a bare frame stands in for the letters; drawing the same frame a second time
    // restores the pixels beneath.
    if (Rop == R2_XORPEN)
        drawXorFrame(dc, placed);
    else
        drawLetters(dc, placed);
}

void CCellText::drawXorFrame(CDC& dc, const Layout& placed) const
{
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(R2_XORPEN);
    dc.SelectPen(Pen);
    dc.SelectBrush(Brush);
    CPoint topLeft{placed.topLeft.x - 1, placed.topLeft.y - 1};
    int width = placed.extent.cx + 4;
    int height = placed.font.lfHeight + 2;
    std::array<CPoint, 4> frame = turnedFrame(topLeft, width, height);
    // Polyline does not close a figure, so the first corner is repeated at the end.
    std::array<CPoint, 5> outline{frame[0], frame[1], frame[2], frame[3], frame[0]};
    dc.Polyline(outline);
}

void CCellText::drawLetters(CDC& dc, const Layout& placed) const
{
    CPoint at = placed.topLeft;
    // Transparent mode is needed here, or the background box of each shifted copy would paint over
    // the copies before it.
    auto outlineCopies = [&] {
        dc.SetBkMode(TRANSPARENT);
        for (const CPoint& shift : kOutlineShifts)
            dc.TextOut(at.x + shift.x, at.y + shift.y, Text);
    };
    if (Font.BoxFrame != 0) {
        // This opaque pass paints the box behind the text in the background colour. Reversed
        // letters are then laid over it, outline first and white last, so that the white is not
        // covered.
        dc.SetBkMode(OPAQUE);
        dc.TextOut(at.x, at.y, Text);
        if (Font.Reverse != 0) {
            outlineCopies();
            dc.SetTextColor(0xFFFFFF);
            dc.TextOut(at.x, at.y, Text);
        }
        return;
    }
    dc.SetBkMode(TRANSPARENT);
    if (Font.Reverse != 0) {
        outlineCopies();
        dc.SetTextColor(0xFFFFFF);
    }
    dc.TextOut(at.x, at.y, Text);
}

void CCellText::DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset)
{
    Draw(dc, view, offset, 0);
}

std::unique_ptr<CCell> CCellText::Clone() const
{
    return std::make_unique<CCellText>(*this);
}

void CCellText::WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset, int level)
{
    // Text is exported at level 0 alone; deeper levels write nothing.
    if (!Visible || level != 0 || !mapsDeviceToWorld(view))
        return;
    LOGFONT font;
    Font.FillLogFont(font, view);
    CPoint anchor = deviceAnchor(view, offset);
    Turn t = turn();
    // The insertion point is estimated from the font's character width, without measuring.
    long long bytes = static_cast<long long>(Cp932::CellCount(Text));
    // The product is formed in 64 bits so that a long text in a wide font does not overflow. Five
    // cells of width 8 give u = -20 and a height of 16 gives v = -8, so unturned text is inserted
    // 20 pixels left of the anchor and 8 below it.
    long long u = (static_cast<long long>(font.lfWidth) * bytes) / -2;
    int v = font.lfHeight / -2;
    CVector2F device(TruncateToInt(anchor.x + u * t.c - t.s * v),
                     TruncateToInt(anchor.y - (t.s * u + t.c * v)));
    CVector2F world;
    view.DeviceToWorld(device, world);
    writer.WriteText(Text, world, kTextLayer, Font.TextColor, 0);
}

void CCellText::ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform& view,
                              const CVector2F& offset, int level)
{
    if (!Visible || level != 0 || !mapsDeviceToWorld(view))
        return;
    Layout placed = layout(view, offset);
    if (!isWithinReach(placed))
        return;
    CPoint topLeft{placed.topLeft.x - 1, placed.topLeft.y - 1};
    // All four corners are taken in, because on turned text any of them can be the outermost. The
    // frame is one pixel larger than the measured text on each side: 40 x 10 becomes 42 x 12.
    for (const CPoint& corner : turnedFrame(topLeft, placed.extent.cx + 2, placed.extent.cy + 2)) {
        CVector2F world;
        view.DeviceToWorld(CVector2F(corner.x, corner.y), world);
        TakeInPoint(min, max, world);
    }
}
