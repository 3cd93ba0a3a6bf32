#pragma once

#include <QCursor>

// The cursors the tools ask for by resource id, drawn here: 261 the drawing
// cross, 262 the selection arrow, 265 moving a selection, 502 zooming,
// 1920-1923 resizing along the four axes of the selection box, 1924 dragging.
namespace ToolCursors {

enum CursorId {
    kCross = 261,
    kSelect = 262,
    kMove = 265,
    kZoom = 502,
    kResizeVertical = 1920,
    kResizeHorizontal = 1921,
    kResizeFallingDiagonal = 1922, // top-left to bottom-right
    kResizeRisingDiagonal = 1923,  // bottom-left to top-right
    kDrag = 1924,
};

// Whether the id names one of the drawn cursors.
bool IsKnown(int id);
// The cursor of an id; the arrow for an id without a drawing.
QCursor ForId(int id);

} // namespace ToolCursors
