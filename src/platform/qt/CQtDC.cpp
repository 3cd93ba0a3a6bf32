#include "CQtDC.h"

#include "DibImage.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QColor toQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

CRect normalized(const CRect& rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
            std::max(rect.top, rect.bottom)};
}

// The rectangle whose one-pixel outline covers the columns left to right - 1
// and the rows top to bottom - 1.
QRectF outlineRect(const CRect& rect)
{
    return QRectF(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
}

QPolygon toPolygon(std::span<const CPoint> points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const CPoint& point : points)
        polygon.append(QPoint(point.x, point.y));
    return polygon;
}

// The combination modes of the raster operations that mix pen and device;
// copy, black, white and no-op are handled by colour.
QPainter::CompositionMode compositionFor(int rop)
{
    switch (rop) {
    case R2_NOTMERGEPEN:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKNOTPEN:
        return QPainter::RasterOp_NotSourceAndDestination;
    case R2_NOTCOPYPEN:
        return QPainter::RasterOp_NotSource;
    case R2_MASKPENNOT:
        return QPainter::RasterOp_SourceAndNotDestination;
    case R2_NOT:
        return QPainter::RasterOp_NotDestination;
    case R2_XORPEN:
        return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTMASKPEN:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_MASKPEN:
        return QPainter::RasterOp_SourceAndDestination;
    case R2_NOTXORPEN:
        return QPainter::RasterOp_NotSourceXorDestination;
    case R2_MERGENOTPEN:
        return QPainter::RasterOp_NotSourceOrDestination;
    case R2_MERGEPENNOT:
        return QPainter::RasterOp_SourceOrNotDestination;
    case R2_MERGEPEN:
        return QPainter::RasterOp_SourceOrDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

QPainter::CompositionMode compositionForBitmap(unsigned rop)
{
    switch (rop) {
    case SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

bool isRasterOp(QPainter::CompositionMode mode)
{
    return mode >= QPainter::RasterOp_SourceOrDestination;
}

// Dash patterns in pixels, as the classic device draws its styled one-pixel pens.
QList<qreal> dashPatternFor(unsigned style)
{
    switch (style) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    default:
        return {9, 3, 3, 3, 3, 3};
    }
}

Qt::BrushStyle hatchPattern(int hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

// The angle, in degrees counter-clockwise on the device, of the ellipse
// parameter at which the ray from the centre towards the point meets it.
double ellipseParameterTowards(const QRectF& ellipse, CPoint point)
{
    double dx = point.x - ellipse.center().x();
    double dy = ellipse.center().y() - point.y;
    double a = std::max(ellipse.width() / 2.0, 1e-9);
    double b = std::max(ellipse.height() / 2.0, 1e-9);
    return std::atan2(a * dy, b * dx) * 180.0 / std::numbers::pi;
}

double sweepFrom(double start, double end, int direction)
{
    double sweep = std::fmod(end - start, 360.0);
    if (direction == AD_CLOCKWISE) {
        sweep = sweep > 0.0 ? sweep - 360.0 : sweep;
        return sweep == 0.0 ? -360.0 : sweep;
    }
    sweep = sweep < 0.0 ? sweep + 360.0 : sweep;
    return sweep == 0.0 ? 360.0 : sweep;
}

bool isDoubleWidth(char32_t character)
{
    return character >= 0x1100 && !(character >= 0xFF61 && character <= 0xFF9F);
}

// A run of a vertical face from its baseline start: double-width characters
// stand upright when the baseline runs down the page, so each is turned a
// quarter about the middle of its own cell; half-width ones lie along the run.
void drawUprightRun(QPainter& painter, const QString& text, QPointF start, const QFontMetricsF& metrics)
{
    double middleAboveBaseline = (metrics.ascent() - metrics.descent()) / 2;
    double pen = start.x();
    for (char32_t character : text.toUcs4()) {
        QString glyph = QString::fromUcs4(&character, 1);
        double advance = metrics.horizontalAdvance(glyph);
        if (isDoubleWidth(character)) {
            painter.save();
            painter.translate(pen + advance / 2, start.y() - middleAboveBaseline);
            painter.rotate(-90.0);
            painter.drawText(QPointF(-advance / 2, middleAboveBaseline), glyph);
            painter.restore();
        } else {
            painter.drawText(QPointF(pen, start.y()), glyph);
        }
        pen += advance;
    }
}

} // namespace

CQtDC::CQtDC(QPaintDevice* device)
    : m_ownPainter(std::make_unique<QPainter>(device)), m_painter(m_ownPainter.get())
{
    m_printing = device->devType() == QInternal::Printer;
    CFontMapper::InstallSubstitutions();
}

CQtDC::CQtDC(QPainter* painter) : m_painter(painter)
{
    QPaintDevice* device = painter->device();
    m_printing = device && device->devType() == QInternal::Printer;
    CFontMapper::InstallSubstitutions();
}

CQtDC::~CQtDC()
{
    if (m_ownPainter && m_ownPainter->isActive())
        m_ownPainter->end();
}

QPen CQtDC::currentPen() const
{
    const LOGPEN& logPen = GetPen();
    if (logPen.lopnStyle == PS_NULL)
        return QPen(Qt::NoPen);
    int width = std::max(1, logPen.lopnWidth.x);
    QPen pen(toQColor(logPen.lopnColor));
    pen.setCosmetic(true);
    pen.setWidth(width);
    // One-pixel lines leave out their last pixel; wide ones end round.
    pen.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(width == 1 ? Qt::MiterJoin : Qt::RoundJoin);
    // Only one-pixel pens are styled; wider ones draw solid.
    if (width == 1 && logPen.lopnStyle >= PS_DASH && logPen.lopnStyle <= PS_DASHDOTDOT)
        pen.setDashPattern(dashPatternFor(logPen.lopnStyle));
    return pen;
}

QBrush CQtDC::brushFor(const LOGBRUSH& brush) const
{
    switch (brush.lbStyle) {
    case BS_SOLID:
        return QBrush(toQColor(brush.lbColor));
    case BS_HATCHED:
        return QBrush(toQColor(brush.lbColor), hatchPattern(brush.lbHatch));
    default:
        return QBrush(Qt::NoBrush);
    }
}

bool CQtDC::isActive() const
{
    return m_painter && m_painter->isActive();
}

const CDeviceFont& CQtDC::deviceFont()
{
    if (!m_deviceFont || m_deviceFont->first != GetFont())
        m_deviceFont.emplace(GetFont(), CFontMapper::ToDeviceFont(GetFont()));
    return m_deviceFont->second;
}

bool CQtDC::beginFigure(bool withBrush)
{
    int rop = GetROP2();
    if (rop == R2_NOP || !isActive())
        return false;
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen = currentPen();
    QBrush brush = withBrush ? brushFor(GetBrush()) : QBrush(Qt::NoBrush);
    if (rop == R2_BLACK || rop == R2_WHITE) {
        QColor fixed = rop == R2_BLACK ? Qt::black : Qt::white;
        if (pen.style() != Qt::NoPen)
            pen.setColor(fixed);
        if (brush.style() != Qt::NoBrush)
            brush.setColor(fixed);
    }
    QPainter::CompositionMode mode = compositionFor(rop);
    bool canMix =
        m_painter->paintEngine() && m_painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    m_painter->setCompositionMode(isRasterOp(mode) && !canMix ? QPainter::CompositionMode_SourceOver : mode);
    m_painter->setPen(pen);
    m_painter->setBrush(brush);
    m_painter->setBackgroundMode(GetBkMode() == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter->setBackground(QBrush(toQColor(GetBkColor())));
    return true;
}

void CQtDC::endFigure()
{
    m_painter->restore();
}

void CQtDC::LineTo(int x, int y)
{
    CPoint from = GetCurrentPosition();
    setCurrentPosition({x, y});
    if (!beginFigure(false))
        return;
    m_painter->drawLine(QPoint(from.x, from.y), QPoint(x, y));
    endFigure();
}

void CQtDC::Polyline(std::span<const CPoint> points)
{
    if (points.size() < 2 || !beginFigure(false))
        return;
    m_painter->drawPolyline(toPolygon(points));
    endFigure();
}

void CQtDC::Polygon(std::span<const CPoint> points)
{
    if (points.size() < 2 || !beginFigure(true))
        return;
    m_painter->drawPolygon(toPolygon(points), Qt::OddEvenFill);
    endFigure();
}

void CQtDC::Rectangle(const CRect& rect)
{
    CRect box = normalized(rect);
    if (box.Width() <= 0 || box.Height() <= 0 || !beginFigure(true))
        return;
    // Fill and outline never share a pixel, so an XOR rectangle is exact.
    bool outlined = m_painter->pen().style() != Qt::NoPen;
    QRect interior = outlined ? QRect(box.left + 1, box.top + 1, box.Width() - 2, box.Height() - 2)
                              : QRect(box.left, box.top, box.Width() - 1, box.Height() - 1);
    QPen pen = m_painter->pen();
    if (m_painter->brush().style() != Qt::NoBrush && interior.width() > 0 && interior.height() > 0) {
        m_painter->setPen(Qt::NoPen);
        m_painter->drawRect(interior);
    }
    if (outlined) {
        m_painter->setPen(pen);
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawRect(outlineRect(box));
    }
    endFigure();
}

void CQtDC::Ellipse(const CRect& rect)
{
    CRect box = normalized(rect);
    if (box.Width() <= 0 || box.Height() <= 0 || !beginFigure(true))
        return;
    m_painter->drawEllipse(outlineRect(box));
    endFigure();
}

void CQtDC::Arc(const CRect& rect, CPoint start, CPoint end)
{
    CRect box = normalized(rect);
    if (box.Width() <= 0 || box.Height() <= 0 || !beginFigure(false))
        return;
    QRectF ellipse = outlineRect(box);
    double from = ellipseParameterTowards(ellipse, start);
    double sweep = sweepFrom(from, ellipseParameterTowards(ellipse, end), GetArcDirection());
    QPainterPath path;
    path.arcMoveTo(ellipse, from);
    path.arcTo(ellipse, from, sweep);
    m_painter->strokePath(path, m_painter->pen());
    endFigure();
}

void CQtDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    CRect box = normalized(rect);
    if (box.Width() <= 0 || box.Height() <= 0 || !isActive())
        return;
    m_painter->save();
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->fillRect(QRect(box.left, box.top, box.Width(), box.Height()), toQColor(colour));
    m_painter->restore();
}

void CQtDC::FillRect(const CRect& rect, const LOGBRUSH& brush)
{
    CRect box = normalized(rect);
    if (box.Width() <= 0 || box.Height() <= 0 || brush.lbStyle == BS_HOLLOW || !isActive())
        return;
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(brushFor(brush));
    m_painter->setBackgroundMode(GetBkMode() == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter->setBackground(QBrush(toQColor(GetBkColor())));
    m_painter->drawRect(QRect(box.left, box.top, box.Width(), box.Height()));
    m_painter->restore();
}

CSize CQtDC::GetTextExtent(std::string_view text)
{
    const CDeviceFont& font = deviceFont();
    QFontMetricsF metrics(font.font, m_painter->device());
    QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    double width = metrics.horizontalAdvance(string) * font.stretch;
    return {static_cast<int>(std::lround(width)),
            static_cast<int>(std::lround(metrics.ascent() + metrics.descent()))};
}

void CQtDC::TextOut(int x, int y, std::string_view text)
{
    if (!isActive())
        return;
    const CDeviceFont& font = deviceFont();
    QFontMetricsF metrics(font.font, m_painter->device());
    QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    double width = metrics.horizontalAdvance(string) * font.stretch;
    double ascent = metrics.ascent();
    double descent = metrics.descent();

    unsigned align = GetTextAlign();
    double left = (align & TA_CENTER) == TA_CENTER ? -width / 2 : (align & TA_RIGHT) ? -width : 0.0;
    double baseline = (align & TA_BASELINE) == TA_BASELINE ? 0.0 : (align & TA_BOTTOM) ? -descent : ascent;

    m_painter->save();
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    m_painter->translate(x, y);
    m_painter->rotate(-GetFont().lfEscapement / 10.0);
    if (GetBkMode() == OPAQUE)
        m_painter->fillRect(QRectF(left, baseline - ascent, width, ascent + descent), toQColor(GetBkColor()));
    m_painter->setFont(font.font);
    m_painter->setPen(toQColor(GetTextColor()));
    m_painter->scale(font.stretch, 1.0);
    double pen = left / font.stretch;
    if (font.vertical)
        drawUprightRun(*m_painter, string, QPointF(pen, baseline), metrics);
    else
        m_painter->drawText(QPointF(pen, baseline), string);
    m_painter->restore();
}

bool CQtDC::StretchDIBits(const CRect& destination, const CRect& source, const CDibView& bitmap, unsigned rop)
{
    if (!bitmap.IsValid() || destination.Width() == 0 || destination.Height() == 0 || !isActive())
        return false;
    QImage image = DibToQImage(bitmap, source);
    if (image.isNull())
        return false;
    // A negative width or height of the destination mirrors the picture.
    image = image.mirrored(destination.Width() < 0, destination.Height() < 0);
    CRect box = normalized(destination);
    m_painter->save();
    QPainter::CompositionMode mode = compositionForBitmap(rop);
    bool canMix =
        m_painter->paintEngine() && m_painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    m_painter->setCompositionMode(isRasterOp(mode) && !canMix ? QPainter::CompositionMode_SourceOver : mode);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, GetStretchBltMode() == HALFTONE);
    m_painter->drawImage(QRect(box.left, box.top, box.Width(), box.Height()), image);
    m_painter->restore();
    return true;
}

int CQtDC::GetDeviceCaps(int index) const
{
    const QPaintDevice* device = m_painter->device();
    if (!device)
        return 0;
    switch (index) {
    case HORZRES:
        return device->width();
    case VERTRES:
        return device->height();
    case LOGPIXELSX:
        return device->logicalDpiX();
    case LOGPIXELSY:
        return device->logicalDpiY();
    case HORZSIZE:
        return device->widthMM();
    case VERTSIZE:
        return device->heightMM();
    case BITSPIXEL:
        return device->depth();
    default:
        return 0;
    }
}
