#pragma once

#include "CVector2F.h"
#include "ImageSettings.h"

// The pixel sizes of a plan image for a model rectangle: the image written to
// the file and the canvas it is drawn on (twice as large, or 720 pixels wide
// for small images, when antialiased).
struct PlanImageLayout {
    CVector2F low; // the rectangle drawn, after squaring
    CVector2F high;
    int width = 0; // the written image
    int height = 0;
    int canvasWidth = 0;
    int canvasHeight = 0;
    int canvasDpi = 0; // the resolution in the canvas's own header

    // False (layout unusable) when the rectangle has no width or height, the
    // size or resolution is 0 or less, or the canvas would exceed the cap.
    static bool Compute(const CVector2F& first, const CVector2F& second, const ImageSettings& settings,
                        PlanImageLayout& layout);
    // The largest size in pixels, up to the settings' own, whose canvas for
    // the rectangle stays within the cap; 0 when none does. What a user who
    // asked for too much is told to ask for.
    static int LargestPixels(const CVector2F& first, const CVector2F& second, ImageSettings settings);
};
