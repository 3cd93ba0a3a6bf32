#pragma once

#include "Colorref.h"
#include "LOGFONT.h"

#include <string>

class CViewTransform;

// How a text is drawn: character width and height in model millimetres,
// angle, weight and slant, face, colours and two display switches. It yields
// the device font for a view, so text follows the zoom.
class CFontData {
public:
    CFontData() = default;
    CFontData(const CFontData&) = default;
    CFontData& operator=(const CFontData&) = default;
    virtual ~CFontData() = default;

    // Fills the device font for the view's scale; always 1.
    virtual int FillLogFont(LOGFONT& font, const CViewTransform& view) const;
    std::string GetFaceName() const { return FaceName; }

    double Rotate = 0.0; // degrees, counter-clockwise
    int RotateOn = 0;    // non-zero: the device font is turned by Rotate
    COLORREF TextColor = 0;
    COLORREF BackColor = 0;
    int Reverse = 0; // white letters outlined in the text colour
    int Bold = 0;
    int Italic = 0;
    int BoxFrame = 0; // the text on a box of the background colour
    double TextWidth = 100.0;
    double TextHeight = 50.0;
    std::string FaceName;
    COLORREF TextFrmColor = 0;
};
