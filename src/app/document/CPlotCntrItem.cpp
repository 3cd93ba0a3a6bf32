/*
 * Accepts any new position and draws it as a rectangle.
 */
#include "CPlotCntrItem.h"

#include "CDC.h"

bool CPlotCntrItem::OnChangeItemPosition(const CRect& rect)
{
    m_rect = rect;
    return true;
}

void CPlotCntrItem::DrawAtPosition(CDC& dc) const
{
    dc.Rectangle(m_rect);
}
