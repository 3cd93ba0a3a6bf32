#pragma once

#include "CPoint.h"
#include "Colorref.h"
#include "DeviceConstants.h"

// A pen: style (PS_...), width in pixels (x; y is kept as the records store
// it) and colour. Pens are cosmetic: the width does not follow any scaling.
struct LOGPEN {
    unsigned lopnStyle = PS_SOLID;
    CPoint lopnWidth{1, 1};
    COLORREF lopnColor = 0;

    bool operator==(const LOGPEN&) const = default;
};

inline LOGPEN MakePen(unsigned style, int width, COLORREF colour)
{
    return LOGPEN{style, CPoint{width, width}, colour};
}
