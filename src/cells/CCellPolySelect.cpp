/*
 * Paints a small square at each outline point, in HandleColor with a frame in the cell's brush
 * when the display is in colour. The points come from the base class, but placing and drawing are
 * done here, without the base class's turning or filling.
 */
#include "CCellPolySelect.h"

#include "CSavedDeviceState.h"
#include "CViewTransform.h"
#include "DeviceReach.h"

KV_IMPLEMENT_DYNAMIC(CCellPolySelect, CObject)

CCellPolySelect::CCellPolySelect()
{
    Visible = 0;
    Brush = LOGBRUSH{BS_SOLID, 0x000000, 0};
}

void CCellPolySelect::Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass)
{
    bool monochrome = view.ColourSwitch != 0;
    CSavedDeviceState saved(dc);
    if (monochrome) {
        dc.SelectPen(MakePen(Pen.lopnStyle, Pen.lopnWidth.x, 0x000000));
        dc.SelectStockBrush(pass == 0 ? WHITE_BRUSH : HOLLOW_BRUSH);
    } else {
        dc.SelectPen(Pen);
        dc.SelectBrush(Brush);
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(Rop);
    // Handles sit on the points unturned, so they stay squares on screen.
    for (const CVector2F& unit : Points.Values()) {
        CVector2F world = offset + GetOrigin() + CVector2F(unit.x * GetSize().x, unit.y * GetSize().y);
        CPoint d;
        view.WorldToDevice(world, d);
        if (!DeviceReach::Contains(d.x) || !DeviceReach::Contains(d.y))
            continue; // no screen shows it, and its corners would overflow
        // The right and bottom edges are left out, so a point at x = 100 fills pixels 96 to 103.
        dc.FillSolidRect({d.x - kHandleHalf, d.y - kHandleHalf, d.x + kHandleHalf, d.y + kHandleHalf},
                         HandleColor);
        // The frame lies one pixel inside the square, which leaves a rim of HandleColor around it.
        if (!monochrome)
            dc.FrameRect(
                {d.x - kHandleHalf + 1, d.y - kHandleHalf + 1, d.x + kHandleHalf - 1, d.y + kHandleHalf - 1},
                Brush);
    }
}

std::unique_ptr<CCell> CCellPolySelect::Clone() const
{
    return std::make_unique<CCellPolySelect>(*this);
}
