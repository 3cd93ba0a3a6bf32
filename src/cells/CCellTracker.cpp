/*
 * Recomputes a selection rectangle from the cell's origin, size and view at each Draw, so the
 * tracker's own rectangle is only as current as the last drawing.
 */
#include "CCellTracker.h"

#include "CViewTransform.h"

#include <algorithm>

CCellTracker::CCellTracker()
    : m_tracker(std::make_unique<CRectTracker>(CRect{}, CRectTracker::solidLine | CRectTracker::resizeInside))
{
    Visible = 0;
}

CCellTracker::CCellTracker(const CCellTracker& other)
    : CCell(other), m_tracker(std::make_unique<CRectTracker>(*other.m_tracker))
{
}

void CCellTracker::Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int)
{
    const CVector2F corner = offset + GetOrigin();
    CPoint first;
    CPoint second;
    view.WorldToDevice(corner, first);
    view.WorldToDevice(corner + GetSize(), second);
    // The corners are sorted because a turned-over axis or a negative size can swap them: device
    // points (90, 40) and (10, 70) give left 10, top 40, right 90, bottom 70.
    m_tracker->m_rect = {std::min(first.x, second.x), std::min(first.y, second.y),
                         std::max(first.x, second.x), std::max(first.y, second.y)};
    m_tracker->Draw(dc);
}

void CCellTracker::DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset)
{
    Draw(dc, view, offset, 0);
}

std::unique_ptr<CCell> CCellTracker::Clone() const
{
    return std::make_unique<CCellTracker>(*this);
}

void CCellTracker::ShowSelection(bool show)
{
    Visible = show ? 1 : 0;
}
