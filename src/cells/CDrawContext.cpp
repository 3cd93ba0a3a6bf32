/*
 * Holds one drawing state for the whole process, built at the first call of Current.
 */
#include "CDrawContext.h"

COLORREF CDrawContext::WallShade() const
{
    switch (m_nWallBlack) {
    case 1:
        return 0x808080;
    case 2:
        return 0xC0C0C0;
    default:
        return 0x000000;
    }
}

CDrawContext& CDrawContext::Current()
{
    static CDrawContext context;
    return context;
}
