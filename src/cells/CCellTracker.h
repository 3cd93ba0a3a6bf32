#pragma once

#include "CCell.h"
#include "CRectTracker.h"

#include <memory>

// The selection mark of a roof: a rectangle with resize handles inside it
// over the cell's box. Its origin is a corner of the rectangle; the box is
// neither a unit box nor turned. Hidden until the element is selected.
class CCellTracker : public CCell {
public:
    CCellTracker();
    // Copies the base and the tracker's rectangle and style.
    CCellTracker(const CCellTracker& other);
    ~CCellTracker() override = default;

    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    void DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset) override;
    std::unique_ptr<CCell> Clone() const override;
    // Shows or hides the mark with its element's selection.
    void ShowSelection(bool show) override;

    const CRectTracker& GetTracker() const { return *m_tracker; }

private:
    std::unique_ptr<CRectTracker> m_tracker;
};
