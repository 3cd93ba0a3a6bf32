#pragma once

#include "CVector2F.h"
#include "Colorref.h"

#include <string>
#include <vector>

// The display cells a DXF part symbol is read into, described without the
// cell classes themselves: the drawing layer turns each group into a compound
// cell and each entry into a line, polygon or arc cell of the unit box.
enum class DxfSymbolCellKind { Line, Polygon, Arc };

struct CDxfSymbolCell {
    DxfSymbolCellKind kind = DxfSymbolCellKind::Line;
    // Line: the two end points; polygon: its points. Unit-box coordinates
    // (drawing units divided by the part's width and depth).
    std::vector<CVector2F> points;
    CVector2F origin{0.0, 0.0};
    CVector2F size{1.0, 1.0};
    double startAngle = 0.0; // arc, degrees
    double endAngle = 0.0;
    bool filled = false;
    bool closed = false;
    COLORREF penColour = 0;
    COLORREF brushColour = 0xFFFFFF;
    int rasterOperation = 13;
};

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
