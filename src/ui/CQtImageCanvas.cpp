/*
 * Draws on a white 32-bit image and copies it out as 24-bit rows. The device uses the painter and
 * the painter uses the image, so TakeRows and the destructor take them down in that order. GetDC
 * and ClipTo need a valid picture and must come before TakeRows, which ends the drawing.
 */
#include "CQtImageCanvas.h"

#include "CImageBitmap.h"
#include "CQtDC.h"
#include "CRect.h"

CQtImageCanvas::CQtImageCanvas(int width, int height) : m_image(width, height, QImage::Format_RGB32)
{
    if (m_image.isNull())
        return;
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    m_pDC = std::make_unique<CQtDC>(&m_painter);
    m_pDC->SetBkColor(0xFFFFFF);
}

CQtImageCanvas::~CQtImageCanvas()
{
    m_pDC.reset();
    // TakeRows may have ended the painter already, and a null image never started it.
    if (m_painter.isActive())
        m_painter.end();
}

CDC& CQtImageCanvas::GetDC()
{
    return *m_pDC;
}

void CQtImageCanvas::ClipTo(const CRect& rect)
{
    m_painter.setClipRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

std::vector<uint8_t> CQtImageCanvas::TakeRows()
{
    m_pDC.reset();
    if (m_painter.isActive())
        m_painter.end();
    const int width = m_image.width();
    const int height = m_image.height();
    const size_t stride = CImageBitmap::Stride(width);
    std::vector<uint8_t> rows(stride * static_cast<size_t>(height), 0);
    // With a height of 3, image row 0 goes to row 2 of the result and image row 2 to row 0.
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        // DIB rows run from the bottom up, blue first.
        uint8_t* target = rows.data() + stride * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            target[3 * x] = static_cast<uint8_t>(qBlue(source[x]));
            target[3 * x + 1] = static_cast<uint8_t>(qGreen(source[x]));
            target[3 * x + 2] = static_cast<uint8_t>(qRed(source[x]));
        }
    }
    return rows;
}
