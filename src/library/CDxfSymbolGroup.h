#pragma once

#include "CDxfSymbolCell.h"

#include <string>
#include <vector>

// The cells of one DXF layer.
struct CDxfSymbolGroup {
    std::string layer;
    std::vector<CDxfSymbolCell> cells;
    // An arc on the layer gives the group a pen and brush of its own.
    bool hasOwnPenAndBrush = false;
    COLORREF penColour = 0;
    COLORREF brushColour = 0xFFFFFF;
    // Set on the copies: the group's size in the unit box, and 1 when its
    // height follows its width, so that the group keeps its aspect ratio.
    CVector2F size{1.0, 1.0};
    int transformMode = 0;
};
