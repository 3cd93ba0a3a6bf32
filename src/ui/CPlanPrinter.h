#pragma once

#include "CVector2F.h"

class CPlan;
class CViewTransform;
class QPrinter;

// The print settings a drawing view keeps between print runs, and the
// printing of one page of its plan: the whole canvas fitted to the paper, a
// chosen area fitted to it, or the canvas at a scale of 1 : scale along the
// paper's shorter side.
class CPlanPrinter {
public:
    // Millimetres to printer pixels: mm × dots per inch / 25.4, rounded up from 0.1.
    static int MillimetresToPixels(double millimetres, double dotsPerInch);

    void SetPrintArea(const CVector2F& first, const CVector2F& second);
    // Whether the corners span an area that can be fitted to a page.
    bool HasArea() const;
    // The extent of the two corners.
    CVector2F AreaSize() const;
    // Prints the plan on one page with these settings; the view's transform is
    // copied, not changed. False when the printer cannot be drawn on.
    bool PrintPage(QPrinter& printer, CPlan& plan, const CViewTransform& viewTransform, int screenDpi);

    int scale = 200; // the denominator of the print scale
    int atScale = 0; // 1: print at 1 : scale
    int monochrome = 0;
    int backgroundColour = 0; // 1: the plan's background colour is printed
    int grid = 0;             // 1: the grid is printed
    bool previewRunning = false;
    int areaGiven = 0; // 1: the two corners give the area to print
    CVector2F corner1;
    CVector2F corner2;
    int paperHeight = -1; // mm, -1 while unknown (the printer's page is used)
    int paperWidth = -1;
    // The print area (whole mm) the paper size was chosen for: an area of
    // other proportions starts again from the printer's page.
    int paperAreaWidth = -1;
    int paperAreaHeight = -1;
    int backgroundPicture = 0; // 1: the background picture is printed

    // Maps the canvas (or the area) onto a page of the given size in printer
    // pixels and in millimetres.
    void MapToPage(CViewTransform& transform, const CVector2F& canvas, const CVector2F& pagePixels,
                   const CVector2F& pageMillimetres) const;
};
