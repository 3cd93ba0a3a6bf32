#pragma once

#include "CRect.h"

class CDC;

// An object embedded in a drawing, as far as it stands without an object
// linking system: its position in the view. The object itself cannot be run or
// edited here; the drawing keeps its stored record unchanged.
class CPlotCntrItem {
public:
    // Where a new item stands until it is given a place.
    static constexpr CRect kDefaultRect{10, 10, 310, 310};

    CRect OnGetItemPosition() const { return m_rect; }
    void SetItemRect(const CRect& rect) { m_rect = rect; }
    // The container agrees to every new position.
    bool OnChangeItemPosition(const CRect& rect);
    // Without a server nothing activates.
    bool CanActivate() const { return false; }
    // Draws the place of the object: its frame, as the object has no picture here.
    void DrawAtPosition(CDC& dc) const;

private:
    CRect m_rect = kDefaultRect;
};
