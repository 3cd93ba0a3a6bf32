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

// The window, widened by the margin, as a model box.
void windowBox(const CViewTransform& view, CVector2F& minimum, CVector2F& maximum)
{
    const CRect& w = view.DrawnWindow;
    CVector2F topLeft;
    CVector2F bottomRight;
    view.DeviceToWorld(CVector2F(w.left - kWindowMarginPixels, w.top - kWindowMarginPixels), topLeft);
    view.DeviceToWorld(CVector2F(w.right + kWindowMarginPixels, w.bottom + kWindowMarginPixels), bottomRight);
    minimum = CVector2F(std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y));
    maximum = CVector2F(std::max(topLeft.x, bottomRight.x), std::max(topLeft.y, bottomRight.y));
}

bool hasWindow(const CViewTransform& view)
{
    return view.DrawnWindow.Width() > 0 && view.DrawnWindow.Height() > 0 && view.Scale > 0.0;
}

} // namespace

size_t CDrawnExtentCache::KeyHash::operator()(const Key& key) const
{
    return std::hash<const void*>()(key.element) ^ (static_cast<size_t>(key.way) * 0x9E3779B97F4A7C15ULL);
}

bool CDrawnExtentCache::isCurrent(const Entry& entry, std::uint64_t stamp, const CViewTransform& view)
{
    return entry.cellStamp == stamp && entry.mode == view.Mode && view.Scale >= entry.scale * kSmallestScaleRatio;
}

CDrawnExtentCache::Entry CDrawnExtentCache::measure(std::uint64_t stamp, CDC& dc, const CViewTransform& view,
                                                    const DrawCall& draw)
{
    CBoundsDC bounds(dc);
    int& pass = CDrawContext::Current().m_nDrawPass;
    const int savedPass = pass;
    for (pass = 0; pass < kDrawPasses; ++pass)
        draw(bounds);
    pass = savedPass;

    Entry entry;
    entry.cellStamp = stamp;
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

bool CDrawnExtentCache::MeetsWindow(CArchiBase& element, int way, CDC& dc, const CViewTransform& view,
                                    const DrawCall& draw)
{
    if (!hasWindow(view) || dc.IsPrinting())
        return true;
    const CCellCompo* cells = element.GetDisplayGroup();
    const std::uint64_t stamp = cells ? cells->GetChangeStamp() : 0;
    Entry& entry = m_entries[Key{&element, way}];
    if (!isCurrent(entry, stamp, view))
        entry = measure(stamp, dc, view, draw);
    if (!entry.measured)
        return true;
    CVector2F minimum;
    CVector2F maximum;
    windowBox(view, minimum, maximum);
    return entry.minimum.x <= maximum.x && entry.maximum.x >= minimum.x && entry.minimum.y <= maximum.y &&
           entry.maximum.y >= minimum.y;
}
