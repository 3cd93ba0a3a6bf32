/*
 * Draws a north arrow and a button frame straight onto a device context. The arrow is built from
 * offsets along turned directions around the rectangle's centre, so one angle turns shaft,
 * crossbar, barb and letter together. Both functions select their own pens and put the previous
 * ones back, and the arrow does the same for the font, colours and modes it changes. The frame is
 * painted from the outside in, with the rectangle narrowed between the steps.
 */
#include "ControlDrawing.h"

#include "CDC.h"
#include "SystemColors.h"
#include "TruncateToInt.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr COLORREF kArrowGreen = RGB(0, 255, 0);
constexpr const char* kNorthLetter = "Ｎ";
constexpr int kNorthLetterBytes = 2; // CP932 bytes of the letter

// Font request values of the arrow's letter: stroke output, angle-aware
// clipping, proof quality, so the turned letter keeps its shape.
constexpr unsigned char kStrokeOutput = 3;
constexpr unsigned char kAngleAwareClipping = 18;
constexpr unsigned char kProofQuality = 2;
constexpr unsigned char kPitchAndFamily = 4;

// fmod keeps the sign of its argument, so a negative remainder is lifted by one turn: -π/2 becomes
// 3π/2.
double normalizedRadian(double angle)
{
    double turned = std::fmod(angle, 2 * kPi);
    return turned < 0 ? turned + 2 * kPi : turned;
}

// The device offset of a length along a direction (radians counter-clockwise, y down).
CPoint along(double length, double direction)
{
    return {TruncateToInt(length * std::cos(direction)), TruncateToInt(-length * std::sin(direction))};
}

CPoint operator+(CPoint point, CPoint offset)
{
    return {point.x + offset.x, point.y + offset.y};
}

void drawLine(CDC* dc, CPoint from, CPoint to)
{
    dc->MoveTo(from);
    dc->LineTo(to);
}

LOGFONT northLetterFont(const LOGFONT& current, int height, double direction)
{
    LOGFONT font = current;
    // Font angles are counted in tenths of a degree counter-clockwise, so half a turn is 1800.
    int escapement = TruncateToInt(direction * 1800.0 / kPi);
    font.lfHeight = height;
    font.lfWidth = height / 2;
    font.lfEscapement = escapement;
    font.lfOrientation = escapement;
    font.lfOutPrecision = kStrokeOutput;
    font.lfClipPrecision = kAngleAwareClipping;
    font.lfQuality = kProofQuality;
    font.lfPitchAndFamily = kPitchAndFamily;
    font.lfFaceName = "ＭＳ 明朝";
    return font;
}

// A one-pixel border along the rectangle's edges, each edge leaving out the corner the next one starts at.
void drawBorder(CDC* dc, const CRect& r)
{
    drawLine(dc, {r.left + 1, r.top}, {r.right, r.top});
    drawLine(dc, {r.right, r.top + 1}, {r.right, r.bottom});
    drawLine(dc, {r.right - 1, r.bottom}, {r.left, r.bottom});
    drawLine(dc, {r.left, r.bottom - 1}, {r.left, r.top});
}

void shrink(CRect& rect, int by)
{
    rect.left += by;
    rect.top += by;
    rect.right -= by;
    rect.bottom -= by;
}

} // namespace

// For a rectangle 70 high the letter is 10 high and the half shaft 25, which leaves a letter's
// height free above and below the shaft.
void DrawNorthArrow(CDC* dc, double angle, const CRect& rect)
{
    CPoint centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    int height = rect.bottom - rect.top;
    int letterHeight = height / 7;
    int length = (height - 2 * letterHeight) / 2;
    int barbBase = TruncateToInt(std::tan(kPi / 12) * (length / 2));
    // The angle is clockwise while the directions used below are counter-clockwise, hence the
    // reversal; adding π/2 then makes an angle of 0 point up.
    double a = normalizedRadian(2 * kPi - angle);

    int savedMode = dc->SetBkMode(TRANSPARENT);
    COLORREF savedTextColour = dc->SetTextColor(kArrowGreen);
    unsigned savedAlign = dc->GetTextAlign();
    // The font is derived from the current one, so GetFont has to run before the selection
    // replaces it.
    LOGFONT savedFont = dc->SelectFont(northLetterFont(dc->GetFont(), letterHeight, a));
    LOGPEN savedPen = dc->SelectPen(MakePen(PS_SOLID, 1, kArrowGreen));

    CPoint letterCorner = centre + along(height / 2, a + kPi / 2);
    CRect letterRect{letterCorner.x, letterCorner.y, letterCorner.x + letterHeight / 2 * kNorthLetterBytes,
                     letterCorner.y + letterHeight};
    dc->DrawText(kNorthLetter, letterRect, DT_CENTER | DT_SINGLELINE | DT_NOCLIP);

    drawLine(dc, centre + along(length / 2, a), centre + along(length / 2, a + kPi));
    CPoint tip = centre + along(length, a + kPi / 2);
    drawLine(dc, tip, centre + along(length, a + 3 * kPi / 2));
    // 17π/12 is 255 degrees, 15 off the way back down the shaft. The barb runs out on one side,
    // and the last line crosses the shaft to the mirrored point, twice barbBase away.
    CPoint barbEnd = tip + along(length / 2, a + 17 * kPi / 12);
    drawLine(dc, tip, barbEnd);
    drawLine(dc, barbEnd, barbEnd + along(2 * barbBase, a));

    dc->SelectPen(savedPen);
    dc->SelectFont(savedFont);
    dc->SetTextAlign(savedAlign);
    dc->SetTextColor(savedTextColour);
    dc->SetBkMode(savedMode);
}

void Draw3DFrame(CDC* dc, CRect& rect, unsigned flags)
{
    // Only the size of the incoming rectangle counts: the frame is drawn from (0, 0), so the
    // device's origin must already lie at the control's corner.
    rect = {0, 0, rect.right - rect.left, rect.bottom - rect.top};
    LOGPEN savedPen = dc->SelectStockPen(BLACK_PEN);
    drawBorder(dc, rect);
    if (flags & kFrameDefault) {
        shrink(rect, 1);
        drawBorder(dc, rect);
    }
    dc->SelectPen(savedPen);
    // Only left and top step inwards: the border was drawn on the right and bottom coordinates
    // themselves, which the filled rectangles below leave out.
    rect.left += 1;
    rect.top += 1;

    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    if (flags & kFramePressed) {
        dc->FillSolidRect({rect.left, rect.top, rect.right, rect.top + 1}, shadow);
        dc->FillSolidRect({rect.left, rect.top, rect.left + 1, rect.bottom}, shadow);
        return;
    }
    COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    rect.right -= 1;
    rect.bottom -= 1;
    dc->FillSolidRect({rect.left, rect.top, rect.right, rect.top + 2}, highlight);
    dc->FillSolidRect({rect.left, rect.top, rect.left + 2, rect.bottom}, highlight);
    // The shadow strips come after the highlight and therefore win the two corners they share. A
    // plain 20 by 10 frame has the rectangle (1, 1) to (19, 9) here, with shadow on columns 18 and
    // 19 and rows 8 and 9.
    dc->FillSolidRect({rect.right - 1, rect.top, rect.right + 1, rect.bottom + 1}, shadow);
    dc->FillSolidRect({rect.left, rect.bottom - 1, rect.right + 1, rect.bottom + 1}, shadow);
    shrink(rect, 1);
}
