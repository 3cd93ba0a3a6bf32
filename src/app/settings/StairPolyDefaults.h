#pragma once

#include "CFontData.h"

#include <string>

// The defaults of a new polygon stair (registry section "StairPoly").
struct StairPolyDefaults {
    double Width = 0.0; // mm
    double StepValue = 0.0;
    int Arrow = 0;
    int Up = 0;
    int Down = 0;
    int UpText = 0;
    int DownText = 0;
    std::string UpTextString;
    std::string DownTextString;
    CFontData Font;
    int Fill = 0;
    int FillColor = 0;
    int ArrowPosition = 0;
};
