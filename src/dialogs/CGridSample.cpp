/*
 * Paints a small preview from three stored colours: SetColors keeps them and schedules a repaint,
 * and paintEvent derives the whole geometry from the current widget size.
 */
#include "CGridSample.h"

#include "ColorRefConversion.h"

#include <QPainter>

namespace {

constexpr int kSideMargin = 32;
constexpr int kTopMargin = 16;
constexpr int kShadowOffset = 8;
constexpr int kColumns = 12;
constexpr int kRows = 8;

} // namespace

CGridSample::CGridSample(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(160, 100);
}

void CGridSample::SetColors(COLORREF grid, COLORREF background, COLORREF drawing)
{
    m_grid = grid;
    m_background = background;
    m_drawing = drawing;
    update();
}

void CGridSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client, ToQColor(m_background));
    const QRect sheet = client.adjusted(kSideMargin, kTopMargin, -kSideMargin, -kTopMargin);
    // The shadow goes first, so the sheet covers it except for a strip at the right and bottom.
    painter.fillRect(sheet.translated(kShadowOffset, kShadowOffset), Qt::black);
    painter.fillRect(sheet, ToQColor(m_drawing));
    painter.setPen(ToQColor(m_grid));
    // Multiplying before dividing spreads the rounding: a sheet 68 high puts its rows at 0, 8, 17,
    // 25 and so on.
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j)
            painter.drawPoint(sheet.left() + i * sheet.width() / kColumns,
                              sheet.top() + j * sheet.height() / kRows);
}
