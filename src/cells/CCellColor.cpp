#include "CCellColor.h"

#include "CDC.h"
#include "CViewTransform.h"
#include "DeviceReach.h"
#include "TruncateToInt.h"

#include <algorithm>

namespace {

CRect normalised(int left, int top, int right, int bottom)
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// A sheet corner on the device, held within the reach so that the frame
// cannot overflow when a damaged drawing puts the sheet far away.
int sheetCorner(double device)
{
    return DeviceReach::Clamp(TruncateToInt(device));
}

} // namespace

void CCellColor::Draw(CDC& dc, const CViewTransform& view, const CVector2F&, int)
{
    CVector2F first;
    CVector2F second;
    view.WorldToDeviceVector({0.0, 0.0}, first);
    view.WorldToDeviceVector(GetSize(), second);
    const bool monochrome = view.ColourSwitch != 0;
    const bool embedded = view.EmbedDrawing != 0;
    if (view.Printing != 0)
        return;

    CVector2F client;
    view.GetClientExtent(client);
    dc.FillSolidRect({0, 0, TruncateToInt(client.x), TruncateToInt(client.y)},
                     monochrome || embedded ? 0xFFFFFF : m_colours.Background);
    if (monochrome || embedded)
        return;

    const CRect sheet =
        normalised(sheetCorner(first.x), sheetCorner(first.y), sheetCorner(second.x), sheetCorner(second.y));
    // The sheet ends at its edge as on paper: a black drop shadow read as
    // part of the drawing, a band along the sheet that no print shows.
    dc.FillSolidRect(sheet, m_colours.Drawing);
    dc.FrameRect(sheet, MakeSolidBrush(0xFFFFFF));
}

void CCellColor::DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset)
{
    Draw(dc, view, offset, 0);
}

std::unique_ptr<CCell> CCellColor::Clone() const
{
    return std::make_unique<CCellColor>(*this);
}
