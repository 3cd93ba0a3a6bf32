#include "CFontData.h"

#include "CViewTransform.h"
#include "Cp932Text.h"
#include "DeviceConstants.h"
#include "TruncateToInt.h"

#include <algorithm>

namespace {

// Device fonts are limited to this many pixels a side.
constexpr int kLargestFontPixels = 16384;

constexpr unsigned char kDraftQuality = 1;
// The pitch and family value that every text font of the drawings asks for.
constexpr unsigned char kPitchAndFamily = 4;

int clampFontPixels(int pixels)
{
    return std::clamp(pixels, 1, kLargestFontPixels);
}

} // namespace

int CFontData::FillLogFont(LOGFONT& font, const CViewTransform& view) const
{
    CSize device;
    view.ScaleLength({TruncateToInt(TextWidth), TruncateToInt(TextHeight)}, device);
    font.lfHeight = clampFontPixels(device.cy);
    font.lfWidth = clampFontPixels(device.cx);
    font.lfEscapement = RotateOn != 0 ? TruncateToInt(Rotate * 10.0) : 0;
    font.lfOrientation = 0;
    font.lfWeight = Bold != 0 ? FW_BOLD : FW_NORMAL;
    font.lfItalic = static_cast<uint8_t>(Italic & 0xFF);
    font.lfUnderline = 0;
    font.lfStrikeOut = 0;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfOutPrecision = 0;
    font.lfClipPrecision = 0;
    font.lfQuality = kDraftQuality;
    font.lfPitchAndFamily = kPitchAndFamily;
    font.lfFaceName = Cp932::CutUtf8ToBytes(FaceName, LOGFONT::kFaceNameBytes - 1);
    return 1;
}
