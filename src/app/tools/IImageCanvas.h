#pragma once

#include <cstdint>
#include <vector>

class CDC;
struct CRect;

// An off-screen picture a tool draws on through the drawing device and then
// takes as 24-bit rows for the image writer. The window layer makes it.
class IImageCanvas {
public:
    virtual ~IImageCanvas() = default;
    // The device drawing on the canvas; valid until TakeRows.
    virtual CDC& GetDC() = 0;
    // Keeps later drawing inside the rectangle of canvas pixels.
    virtual void ClipTo(const CRect& rect) = 0;
    // Ends the drawing and hands over the picture as DIB rows (blue, green,
    // red, bottom row first, each row a multiple of 4 bytes).
    virtual std::vector<uint8_t> TakeRows() = 0;
};
