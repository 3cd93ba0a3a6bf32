#pragma once

#include "IImageCanvas.h"

#include <QImage>
#include <QPainter>

#include <memory>

class CQtDC;

// A white off-screen picture for the image export, drawn through the Qt
// drawing device and handed over as 24-bit DIB rows.
class CQtImageCanvas : public IImageCanvas {
public:
    CQtImageCanvas(int width, int height);
    ~CQtImageCanvas() override;

    // Whether the picture could be made (a null image when memory ran out).
    bool IsValid() const { return !m_image.isNull(); }

    CDC& GetDC() override;
    void ClipTo(const CRect& rect) override;
    std::vector<uint8_t> TakeRows() override;

private:
    QImage m_image;
    QPainter m_painter;
    std::unique_ptr<CQtDC> m_pDC;
};
