#pragma once

#include "Colorref.h"
#include "DeviceConstants.h"

// A brush: style (BS_...), colour and, for a hatched brush, the hatch (HS_...).
struct LOGBRUSH {
    unsigned lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    int lbHatch = 0;

    bool operator==(const LOGBRUSH&) const = default;
};

inline LOGBRUSH MakeSolidBrush(COLORREF colour)
{
    return LOGBRUSH{BS_SOLID, colour, 0};
}
inline LOGBRUSH MakeHatchBrush(int hatch, COLORREF colour)
{
    return LOGBRUSH{BS_HATCHED, colour, hatch};
}
inline LOGBRUSH MakeHollowBrush()
{
    return LOGBRUSH{BS_HOLLOW, 0, 0};
}
