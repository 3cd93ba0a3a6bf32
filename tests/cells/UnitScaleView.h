#pragma once

#include "CViewTransform.h"

// A view at one pixel per millimetre whose device y runs down from `top`:
// device = (x, top - y). Colour display unless asked otherwise.
inline CViewTransform UnitScaleView(double top, int colourSwitch = 0)
{
    CViewTransform view;
    view.Scale = 1.0;
    view.SetOrigin({0.0, top});
    view.SetExtent({800.0, 600.0});
    view.ColourSwitch = colourSwitch;
    return view;
}
