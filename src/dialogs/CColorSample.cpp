/*
 * Paints a font's face name in that font, centred in a sunken panel. SetFont copies the font and
 * asks for a repaint; a new transform shows at the next paint. Each paint works in layers: white
 * ground, optional box, optional outline, then the letters, so the order of drawing matters.
 */
#include "CColorSample.h"

#include "CFontMapper.h"
#include "CPlotApp.h"
#include "ColorRefConversion.h"

#include <QPainter>

#include <array>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kFallbackPixels = 16;

QFont sampleFont(const CFontData& font, const CViewTransform* transform)
{
    LOGFONT record;
    // The transform gives the size at the view's zoom. Without one the height is 16 and bold
    // becomes weight 700, otherwise 400.
    if (transform) {
        font.FillLogFont(record, *transform);
    } else {
        record.lfHeight = kFallbackPixels;
        record.lfFaceName = font.FaceName;
        record.lfWeight = font.Bold ? 700 : 400;
        record.lfItalic = static_cast<uint8_t>(font.Italic != 0);
    }
    // The sample stands upright whatever the text's angle.
    record.lfEscapement = 0;
    return CFontMapper::ToDeviceFont(record).font;
}

} // namespace

CColorSample::CColorSample(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMinimumHeight(48);
}

void CColorSample::SetFont(const CFontData& font)
{
    m_font = font;
    update();
}

void CColorSample::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    // Keeps a long face name or large letters from painting over the frame.
    painter.setClipRect(area);
    painter.fillRect(area, Qt::white);
    painter.setFont(sampleFont(m_font, m_pTransform));

    const QString sample = QString::fromStdString(m_font.FaceName);
    // Measured with the font set just above, so the box hugs the centred text instead of filling
    // the panel.
    const QRect textBox = painter.fontMetrics().boundingRect(area, Qt::AlignCenter, sample);
    if (m_font.BoxFrame) {
        CPlotApp* app = GetPlotApp();
        painter.fillRect(textBox, ToQColor(app ? app->GetCanvasColour() : m_font.BackColor));
    }
    const QColor textColour = ToQColor(m_font.TextColor);
    if (m_font.Reverse) {
        painter.setPen(textColour);
        // The name is drawn eight times, one pixel off in each direction, in the text colour. The
        // white copy drawn last at the centre leaves a one-pixel outline around the letters.
        for (const QPoint offset :
             std::array<QPoint, 8>{QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1), QPoint(-1, 0), QPoint(1, 0),
                                   QPoint(-1, 1), QPoint(0, 1), QPoint(1, 1)})
            painter.drawText(area.translated(offset), Qt::AlignCenter, sample);
        painter.setPen(ToQColor(kWhite));
    } else {
        painter.setPen(textColour);
    }
    painter.drawText(area, Qt::AlignCenter, sample);
}
