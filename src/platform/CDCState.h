#pragma once

#include "CPoint.h"
#include "LOGBRUSH.h"
#include "LOGFONT.h"
#include "LOGPEN.h"

// What a drawing device remembers between calls and what SaveDC keeps. The
// defaults are those of a fresh device: a black one-pixel pen, a white brush,
// copy raster operation, opaque background in white, black text.
struct CDCState {
    LOGPEN pen{PS_SOLID, {1, 1}, 0x000000};
    LOGBRUSH brush{BS_SOLID, 0xFFFFFF, 0};
    LOGFONT font;
    int rop = R2_COPYPEN;
    int bkMode = OPAQUE;
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0x000000;
    unsigned textAlign = TA_LEFT | TA_TOP;
    int arcDirection = AD_COUNTERCLOCKWISE;
    int stretchMode = BLACKONWHITE;
    CPoint position;

    CDCState() { font.lfHeight = 12; }
};
