#pragma once

#include "CRect.h"

class CDC;

// Drawings of owner-drawn controls, in device pixels.

// Flags of Draw3DFrame.
constexpr unsigned kFramePressed = 4;
constexpr unsigned kFrameDefault = 8;

// The north arrow with the letter "Ｎ", in green on a transparent background,
// filling the rectangle's height. Angle 0 points up; a larger angle (radians)
// turns it clockwise. The device's background mode, text colour, text
// alignment, font and pen are left as they were.
void DrawNorthArrow(CDC* dc, double angle, const CRect& rect);

// A button frame over the rectangle: a black border (two for the default
// button), then a sunken (kFramePressed) or raised bevel in the desktop's
// shadow and highlight colours. The rectangle becomes the area inside the
// frame, relative to its own top-left corner.
void Draw3DFrame(CDC* dc, CRect& rect, unsigned flags);
