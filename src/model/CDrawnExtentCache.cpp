#include "CDrawnExtentCache.h"

#include "CArchiBase.h"
#include "CBoundsDC.h"
#include "CCellCompo.h"
#include "CDrawContext.h"
#include "CViewTransform.h"

#include <algorithm>

namespace {

// Marks drawn at a fixed pixel size (handles, hatch offsets, pen widths) may
// reach this far past an extent measured at another zoom.
constexpr int kWindowMarginPixels = 32;
// An extent measured at a scale stays good down to this part of it; zoomed
// out further, the fixed-size marks could reach past the margin.
constexpr double kSmallestScaleRatio = 0.5;
constexpr int kDrawPasses = 3;

} // namespace

void CDrawnExtentCache::WindowBox(const CViewTransform& view, CVector2F& minimum, CVector2F& maximum)
{
    const CRect& w = view.DrawnWindow;
    CVector2F topLeft;
    CVector2F bottomRight;
    view.DeviceToWorld(CVector2F(w.left - kWindowMarginPixels, w.top - kWindowMarginPixels), topLeft);
    view.DeviceToWorld(CVector2F(w.right + kWindowMarginPixels, w.bottom + kWindowMarginPixels), bottomRight);
    minimum = CVector2F(std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y));
    maximum = CVector2F(std::max(topLeft.x, bottomRight.x), std::max(topLeft.y, bottomRight.y));
}

bool CDrawnExtentCache::LeavesOutOfWindow(CDC& dc, const CViewTransform& view)
{
    return view.DrawnWindow.Width() > 0 && view.DrawnWindow.Height() > 0 && view.Scale > 0.0 &&
           !dc.IsPrinting();
}

bool CDrawnExtentCache::Meets(const CDrawnExtent& extent, const CVector2F& minimum, const CVector2F& maximum)
{
    return extent.minimum.x <= maximum.x && extent.maximum.x >= minimum.x && extent.minimum.y <= maximum.y &&
           extent.maximum.y >= minimum.y;
}

bool CDrawnExtentCache::HoldsAtScale(double measuredScale, double viewScale)
{
    return viewScale >= measuredScale * kSmallestScaleRatio;
}

bool CDrawnExtentCache::isCurrent(const CDrawnExtent& extent, std::uint64_t stamp,
                                  const CViewTransform& view) const
{
    return extent.cellStamp == stamp && extent.houseGeneration == m_generation && extent.mode == view.Mode &&
           HoldsAtScale(extent.scale, view.Scale);
}

CDrawnExtent CDrawnExtentCache::measure(std::uint64_t stamp, CDC& dc, const CViewTransform& view,
                                        const DrawCall& draw) const
{
    CBoundsDC bounds(dc);
    int& pass = CDrawContext::Current().m_nDrawPass;
    const int savedPass = pass;
    for (pass = 0; pass < kDrawPasses; ++pass)
        draw(bounds);
    pass = savedPass;

    CDrawnExtent entry;
    entry.cellStamp = stamp;
    entry.houseGeneration = m_generation;
    entry.mode = view.Mode;
    entry.scale = view.Scale;
    entry.measured = bounds.HasBounds();
    if (entry.measured) {
        const CRect& box = bounds.GetBounds();
        CVector2F topLeft;
        CVector2F bottomRight;
        view.DeviceToWorld(CVector2F(box.left, box.top), topLeft);
        view.DeviceToWorld(CVector2F(box.right, box.bottom), bottomRight);
        entry.minimum = CVector2F(std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y));
        entry.maximum = CVector2F(std::max(topLeft.x, bottomRight.x), std::max(topLeft.y, bottomRight.y));
    }
    return entry;
}

const CDrawnExtent& CDrawnExtentCache::Current(CArchiBase& element, CDC& dc, const CViewTransform& view,
                                               const DrawCall& draw) const
{
    const CCellCompo* cells = element.GetDisplayGroup();
    const std::uint64_t stamp = cells ? cells->GetChangeStamp() : 0;
    CDrawnExtent& entry = element.DrawnExtent();
    if (!isCurrent(entry, stamp, view))
        entry = measure(stamp, dc, view, draw);
    return entry;
}

bool CDrawnExtentCache::MeetsWindow(CArchiBase& element, CDC& dc, const CViewTransform& view,
                                    const DrawCall& draw) const
{
    if (!LeavesOutOfWindow(dc, view))
        return true;
    const CDrawnExtent& entry = Current(element, dc, view, draw);
    if (!entry.measured)
        return true;
    CVector2F minimum;
    CVector2F maximum;
    WindowBox(view, minimum, maximum);
    return Meets(entry, minimum, maximum);
}
