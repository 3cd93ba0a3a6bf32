#pragma once

#include "Colorref.h"

// What the line settings pages edit, kept by the line and dimension dialogs
// between their setters and getters.
struct LineStyleValues {
    int lineType = 0;
    int widthCode = 0;
    int startKind = 0;
    int endKind = 0;
    COLORREF colour = 0;
    // 0 straight line, 1 polyline: chooses the caption only.
    int lineKind = 0;
    int wallFirst = 0;
    // The two display flags, handed back as they came.
    int flag1 = 0;
    int flag2 = 0;
};
