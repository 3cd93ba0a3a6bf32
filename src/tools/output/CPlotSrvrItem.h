#pragma once

#include "CSize.h"

class CDC;
class CVector2F;
class IToolView;

// A drawing as another program shows it: its size and its picture, from the
// story its first view shows. On this system the desktop's thumbnailer is the
// other program.
class CPlotSrvrItem {
public:
    // The side of the size, in 0.01 mm, that the ratio of the drawing sets the other side from.
    static constexpr int kExtent = 10000;

    // firstView: the document's first view; null when it has none.
    explicit CPlotSrvrItem(IToolView* firstView) : m_pView(firstView) {}

    // The size of the drawing in 0.01 mm: 10000 wide and as high as its
    // proportions say; 10000 × 10000 without anything drawn.
    CSize OnGetExtent() const;
    // Draws the drawing fitted into a device of the given size, without the
    // grid, snapping or guides; the plan's guide settings and the view's
    // transform are left as they were. False without a view or a plan.
    bool OnDraw(CDC* dc, const CSize& deviceSize) const;

    // The size of a drawing box by the rules above.
    static CSize ExtentOfBox(const CVector2F& low, const CVector2F& high);

private:
    IToolView* m_pView;
};
