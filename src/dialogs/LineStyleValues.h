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

    // The dialogs' setters and getters, in the order of their arguments.
    void Set(int type, int width, int start, int end, COLORREF lineColour, int kind, int wall)
    {
        lineType = type;
        widthCode = width;
        startKind = start;
        endKind = end;
        colour = lineColour;
        lineKind = kind;
        wallFirst = wall;
    }
    void Get(int& type, int& width, int& start, int& end, COLORREF& lineColour, int& wall) const
    {
        type = lineType;
        width = widthCode;
        start = startKind;
        end = endKind;
        lineColour = colour;
        wall = wallFirst;
    }
    void SetFlags(int first, int second)
    {
        flag1 = first;
        flag2 = second;
    }
    void GetFlags(int& first, int& second) const
    {
        first = flag1;
        second = flag2;
    }
};
