#pragma once

#include <cstdint>
#include <string>

// A font request. Heights and widths are device pixels: a positive height is
// the cell height (ascent plus descent), a negative one the character height;
// a width of 0 keeps the face's own proportions. Angles are tenths of a degree,
// counter-clockwise on the device.
struct LOGFONT {
    static constexpr size_t kFaceNameBytes = 32; // CP932 bytes with the terminator

    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 400;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 128;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    // UTF-8 inside the program; its CP932 form is at most 31 bytes.
    std::string lfFaceName;

    bool operator==(const LOGFONT&) const = default;
};
