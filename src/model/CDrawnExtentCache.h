#pragma once

#include "CDrawnExtent.h"

#include <cstdint>
#include <functional>

class CArchiBase;
class CDC;
class CViewTransform;

// What each element's drawing covers on the plan, kept in the element between
// paints so that a view showing part of a large plan draws only the elements
// it shows. An element's extent is found by drawing it once on a device that
// only measures (in every draw pass and every way the house draws it), and is
// found again when its display cells change, when the house is updated as a
// whole, when the view's mode changes, or when the view zooms out far enough
// that marks of a fixed pixel size could reach past it.
class CDrawnExtentCache {
public:
    // The element's drawing in every way the house may draw it.
    using DrawCall = std::function<void(CDC&)>;

    // Whether the drawing the call makes could touch the view's drawn window;
    // true when the view has none. The call is made on a measuring device
    // when the extent the element keeps is not current.
    bool MeetsWindow(CArchiBase& element, CDC& dc, const CViewTransform& view, const DrawCall& draw) const;
    // The element's extent, measured first when the one it keeps is not current.
    const CDrawnExtent& Current(CArchiBase& element, CDC& dc, const CViewTransform& view,
                                const DrawCall& draw) const;
    // Every element's extent is measured again.
    void Clear() { ++m_generation; }
    std::uint64_t Generation() const { return m_generation; }

    // Whether a drawing on the device in the view may leave elements out: the
    // view has a window and the device is not a printer.
    static bool LeavesOutOfWindow(CDC& dc, const CViewTransform& view);
    // The view's window widened by the margin fixed-size marks need, as a model box.
    static void WindowBox(const CViewTransform& view, CVector2F& minimum, CVector2F& maximum);
    // Whether a measured extent touches the box.
    static bool Meets(const CDrawnExtent& extent, const CVector2F& minimum, const CVector2F& maximum);
    // Whether an extent measured at one scale still holds in a view at another.
    static bool HoldsAtScale(double measuredScale, double viewScale);

private:
    bool isCurrent(const CDrawnExtent& extent, std::uint64_t stamp, const CViewTransform& view) const;
    CDrawnExtent measure(std::uint64_t stamp, CDC& dc, const CViewTransform& view,
                         const DrawCall& draw) const;

    std::uint64_t m_generation = 1;
};
