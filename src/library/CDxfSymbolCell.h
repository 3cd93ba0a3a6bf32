#pragma once

#include "CVector2F.h"
#include "Colorref.h"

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
