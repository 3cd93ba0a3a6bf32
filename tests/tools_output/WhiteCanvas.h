#pragma once

#include "CImageBitmap.h"
#include "CRecordingDC.h"
#include "IImageCanvas.h"

#include <functional>

// A white canvas that records the drawing and counts itself: the tests look
// at the files written and at how often a picture was drawn, not at what.
class WhiteCanvas : public IImageCanvas {
public:
    WhiteCanvas(int width, int height, std::function<void()> made = {}) : m_width(width), m_height(height)
    {
        if (made)
            made();
    }
    CDC& GetDC() override { return m_dc; }
    void ClipTo(const CRect&) override {}
    std::vector<uint8_t> TakeRows() override
    {
        return std::vector<uint8_t>(CImageBitmap::Stride(m_width) * m_height, 0xFF);
    }

private:
    int m_width;
    int m_height;
    CRecordingDC m_dc;
};
