/*
 * Turns an RGB colour into a DXF colour index by way of hue, saturation and value. RgbToAci
 * rescales these to whole numbers from 0 to 240, then tries the greys, then the vivid primaries,
 * and leaves the rest to the hue wheel. The greys must come first, because a colour with hardly
 * any saturation has no telling hue.
 */
#include "DxfColour.h"

#include <algorithm>

void RgbToHsv(int red, int green, int blue, float& hue, float& saturation, float& value)
{
    float r = static_cast<float>(red), g = static_cast<float>(green), b = static_cast<float>(blue);
    float maximum = std::max({r, g, b});
    float minimum = std::min({r, g, b});
    value = maximum / 255.0f;
    saturation = maximum != 0.0f ? (maximum - minimum) / maximum : 0.0f;
    if (saturation == 0.0f) {
        hue = 0.0f;
        return;
    }
    float range = maximum - minimum;
    float rc = (maximum - r) / range, gc = (maximum - g) / range, bc = (maximum - b) / range;
    if (r == maximum)
        hue = bc - gc;
    else if (g == maximum)
        hue = 2.0f + rc - bc;
    else
        hue = 4.0f + gc - rc;
    hue /= 6.0f;
    // A red leaning towards blue comes out negative and wraps round: (255, 0, 128) gives about
    // -0.08, then 0.92.
    if (hue < 0.0f)
        hue += 1.0f;
}

namespace {

std::int16_t greyIndex(int value)
{
    if (value < 10)
        return 0;
    if (value < 90)
        return 250;
    if (value < 130)
        return 251;
    if (value < 170)
        return 252;
    if (value < 190)
        return 253;
    if (value < 220)
        return 254;
    return 7;
}

// 1 red, 2 yellow, 3 green, 4 cyan, 5 blue, 6 magenta; 0 for a hue between them.
std::int16_t primaryIndex(int hue)
{
    if (hue < 3 || hue > 237)
        return 1;
    if (hue > 37 && hue < 43)
        return 2;
    if (hue > 77 && hue < 83)
        return 3;
    if (hue > 117 && hue < 123)
        return 4;
    if (hue > 157 && hue < 163)
        return 5;
    if (hue > 197 && hue < 203)
        return 6;
    return 0;
}

// Each of the 24 sectors spans ten hue steps centred on its own hue, and hues from 235 up wrap to
// sector 0. Paleness adds 1 and darkness up to 8, so results run from 10 to 249. Orange (255, 128,
// 0) has hue 20, full saturation and value, and gets index 30.
std::int16_t wheelIndex(int hue, int saturation, int value)
{
    int shade = value < 50 ? 8 : value < 100 ? 6 : value < 140 ? 4 : value < 200 ? 2 : 0;
    int pale = saturation < 180 ? 1 : 0;
    int sector = (hue + 5) / 10;
    if (sector > 23)
        sector = 0;
    return static_cast<std::int16_t>(10 + 10 * sector + pale + shade);
}

} // namespace

std::int16_t RgbToAci(COLORREF colour)
{
    float hue, saturation, value;
    RgbToHsv(GetRValue(colour), GetGValue(colour), GetBValue(colour), hue, saturation, value);
    int h = static_cast<int>(hue * 240.0f);
    int s = static_cast<int>(saturation * 240.0f);
    int v = static_cast<int>(value * 240.0f);
    if (s < 10)
        return greyIndex(v);
    if (s > 220 && v > 220) {
        std::int16_t primary = primaryIndex(h);
        if (primary != 0)
            return primary;
    }
    return wheelIndex(h, s, v);
}
