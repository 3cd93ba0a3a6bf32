#pragma once

#include "Colorref.h"

#include <cstdint>

// Hue, saturation and value of a colour, each in [0, 1], in single precision.
void RgbToHsv(int red, int green, int blue, float& hue, float& saturation, float& value);

// The DXF colour index nearest in spirit to a colour: greys to the grey
// indexes, vivid primaries to 1-6, the rest to the hue wheel of 10-249.
std::int16_t RgbToAci(COLORREF colour);
