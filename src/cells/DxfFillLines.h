#pragma once

#include "CVector2F.h"
#include "Colorref.h"

#include <span>

class CDxfWriter;

// Solid fills have no DXF form here: they become horizontal LINE entities this
// many millimetres apart.
constexpr double kDxfFillLinePitch = 4.0;

// Fill lines across the closed polygon, from its lowest y upward, each between
// the first two crossings of the line with the outline. A polygon too tall for
// a sensible number of lines (or not finite) gets none.
void WriteDxfFillLines(CDxfWriter& writer, std::span<const CVector2F> polygon, long layer, COLORREF colour);
