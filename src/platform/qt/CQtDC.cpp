#include "CQtDC.h"

#include "Cp932.h"
#include "DibImage.h"
#include "DibImageCache.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A byte of a drawing that is no character shows as the replacement mark.
QString shownText(std::string_view text)
{
    return QString::fromStdString(Cp932::ForDisplay(text));
}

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

// The source rectangle in either corner order, within the bitmap.
QRect clippedSource(const CRect& source, const CDibView& bitmap)
{
    const CRect box = normalized(source);
    return QRect(box.left, box.top, box.Width(), box.Height()) & QRect(0, 0, bitmap.width, bitmap.Rows());
}

// From the bitmap's pixels to the device's: the source box stretched onto the
// destination, mirrored along a side the destination gives negative.
QTransform stretchOnto(const QRect& source, const CRect& destination)
{
    const CRect box = normalized(destination);
    const qreal scaleX = static_cast<qreal>(destination.Width()) / source.width();
    const qreal scaleY = static_cast<qreal>(destination.Height()) / source.height();
    const qreal startX = destination.Width() < 0 ? box.right : box.left;
    const qreal startY = destination.Height() < 0 ? box.bottom : box.top;
    return QTransform(scaleX, 0.0, 0.0, scaleY, startX - source.x() * scaleX, startY - source.y() * scaleY);
}

bool isRasterOp(QPainter::CompositionMode mode)
{
    return mode >= QPainter::RasterOp_SourceOrDestination;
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

QList<qreal> CQtDC::DashPatternFor(unsigned style)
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

CQtDC::CQtDC(QPaintDevice* device)
    : m_ownPainter(std::make_unique<QPainter>(device)), m_painter(m_ownPainter.get())
{
    m_printing = device->devType() == QInternal::Printer;
    CFontMapper::InstallSubstitutions();
    noteBaseState();
}

CQtDC::CQtDC(QPainter* painter) : m_painter(painter)
{
    QPaintDevice* device = painter->device();
    m_printing = device && device->devType() == QInternal::Printer;
    CFontMapper::InstallSubstitutions();
    noteBaseState();
}

void CQtDC::noteBaseState()
{
    if (!isActive())
        return;
    m_base = {m_painter->worldTransform(),  m_painter->renderHints(), m_painter->backgroundMode(),
              m_painter->background(),      m_painter->pen(),         m_painter->brush(),
              m_painter->compositionMode(), m_painter->font()};
    m_baseAntialiasing = m_base.hints.testFlag(QPainter::Antialiasing);
    m_shortcuts.Setup(*m_painter);
}

// Setters rather than save and restore, so that a caller who ends the painter
// before this object goes leaves no saved state behind.
void CQtDC::restoreBaseState()
{
    m_painter->setWorldTransform(m_base.transform);
    m_painter->setRenderHints(~m_base.hints, false);
    m_painter->setRenderHints(m_base.hints, true);
    m_painter->setBackgroundMode(m_base.backgroundMode);
    m_painter->setBackground(m_base.background);
    m_painter->setPen(m_base.pen);
    m_painter->setBrush(m_base.brush);
    m_painter->setCompositionMode(m_base.composition);
    m_painter->setFont(m_base.font);
}

CQtDC::~CQtDC()
{
    if (m_ownPainter) {
        if (m_ownPainter->isActive())
            m_ownPainter->end();
    } else if (isActive()) {
        restoreBaseState();
    }
}

const QPen& CQtDC::figurePen(int rop)
{
    const LOGPEN& logPen = GetPen();
    if (m_pen && m_pen->record == logPen && m_pen->rop == rop)
        return m_pen->pen;
    QPen pen(Qt::NoPen);
    if (logPen.lopnStyle != PS_NULL) {
        int width = std::max(1, logPen.lopnWidth.x);
        pen = QPen(toQColor(logPen.lopnColor));
        // A printed width is part of the page: a preview that shows the page
        // smaller shows it thinner. On the screen a width stays in pixels.
        pen.setCosmetic(!m_printing);
        pen.setWidth(width);
        // One-pixel lines leave out their last pixel; wide ones end round.
        pen.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(width == 1 ? Qt::MiterJoin : Qt::RoundJoin);
        // Only one-pixel pens are styled; wider ones draw solid.
        if (width == 1 && logPen.lopnStyle >= PS_DASH && logPen.lopnStyle <= PS_DASHDOTDOT)
            pen.setDashPattern(DashPatternFor(logPen.lopnStyle));
        if (rop == R2_BLACK || rop == R2_WHITE)
            pen.setColor(rop == R2_BLACK ? Qt::black : Qt::white);
    }
    m_pen.emplace(PenEntry{logPen, rop, pen});
    return m_pen->pen;
}

const QBrush& CQtDC::figureBrush(const LOGBRUSH& logBrush, int rop)
{
    if (m_brush && m_brush->record == logBrush && m_brush->rop == rop)
        return m_brush->brush;
    QBrush brush(Qt::NoBrush);
    if (logBrush.lbStyle == BS_SOLID)
        brush = QBrush(toQColor(logBrush.lbColor));
    else if (logBrush.lbStyle == BS_HATCHED)
        brush = QBrush(toQColor(logBrush.lbColor), hatchPattern(logBrush.lbHatch));
    if (brush.style() != Qt::NoBrush && (rop == R2_BLACK || rop == R2_WHITE))
        brush.setColor(rop == R2_BLACK ? Qt::black : Qt::white);
    m_brush.emplace(BrushEntry{logBrush, rop, brush});
    return m_brush->brush;
}

const QPen& CQtDC::textPen()
{
    COLORREF colour = GetTextColor();
    if (!m_textPen || m_textPen->first != colour)
        m_textPen.emplace(colour, QPen(toQColor(colour)));
    return m_textPen->second;
}

void CQtDC::applyPen(const QPen& pen)
{
    if (m_painter->pen() != pen)
        m_painter->setPen(pen);
}

void CQtDC::applyBrush(const QBrush& brush)
{
    if (m_painter->brush() != brush)
        m_painter->setBrush(brush);
}

void CQtDC::applyComposition(QPainter::CompositionMode mode)
{
    if (m_painter->compositionMode() != mode)
        m_painter->setCompositionMode(mode);
}

// Raster operations draw as copy where the engine cannot mix with the device.
void CQtDC::applyMixingComposition(QPainter::CompositionMode mode)
{
    bool canMix =
        m_painter->paintEngine() && m_painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    applyComposition(isRasterOp(mode) && !canMix ? QPainter::CompositionMode_SourceOver : mode);
}

void CQtDC::applyBackground()
{
    Qt::BGMode mode = GetBkMode() == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode;
    if (m_painter->backgroundMode() != mode)
        m_painter->setBackgroundMode(mode);
    QColor colour = toQColor(GetBkColor());
    const QBrush& background = m_painter->background();
    if (background.style() != Qt::SolidPattern || background.color() != colour)
        m_painter->setBackground(QBrush(colour));
}

void CQtDC::applyHint(QPainter::RenderHint hint, bool on)
{
    if (m_painter->testRenderHint(hint) != on)
        m_painter->setRenderHint(hint, on);
}

bool CQtDC::isActive() const
{
    return m_painter && m_painter->isActive();
}

// Drawings alternate between a few fonts (room names, numbers); resolving a
// font for the device is costly, so the last few stay at hand.
const CQtDC::FontEntry& CQtDC::currentFont()
{
    const LOGFONT& record = GetFont();
    if (m_font && m_font->record == record)
        return *m_font;
    auto found = std::find_if(m_fonts.begin(), m_fonts.end(),
                              [&](const FontEntry& entry) { return entry.record == record; });
    if (found == m_fonts.end()) {
        constexpr size_t kKeptFonts = 8;
        if (m_fonts.size() == kKeptFonts) {
            if (m_appliedFont == &m_fonts.front())
                m_appliedFont = nullptr;
            m_fonts.pop_front();
        }
        CDeviceFont font = CFontMapper::ToDeviceFont(record);
        QFontMetricsF metrics(font.font, m_painter->device());
        // Asked every time, the metrics look the font engine up again.
        double ascent = metrics.ascent();
        double descent = metrics.descent();
        m_fonts.push_back(FontEntry{record, std::move(font), metrics, ascent, descent});
        found = std::prev(m_fonts.end());
    }
    m_font = &*found;
    return *m_font;
}

bool CQtDC::beginFigure(bool withBrush)
{
    int rop = GetROP2();
    if (rop == R2_NOP || !isActive())
        return false;
    static const QBrush noBrush(Qt::NoBrush);
    applyHint(QPainter::Antialiasing, false);
    applyMixingComposition(compositionFor(rop));
    applyPen(figurePen(rop));
    applyBrush(withBrush ? figureBrush(GetBrush(), rop) : noBrush);
    applyBackground();
    return true;
}

void CQtDC::LineTo(int x, int y)
{
    CPoint from = GetCurrentPosition();
    setCurrentPosition({x, y});
    if (!beginFigure(false))
        return;
    if (!m_shortcuts.DrawLine(*m_painter, QPoint(from.x, from.y), QPoint(x, y)))
        m_painter->drawLine(QPoint(from.x, from.y), QPoint(x, y));
}

void CQtDC::Polyline(std::span<const CPoint> points)
{
    if (points.size() < 2 || !beginFigure(false))
        return;
    m_painter->drawPolyline(toPolygon(points));
}

void CQtDC::Polygon(std::span<const CPoint> points)
{
    if (points.size() < 2 || !beginFigure(true))
        return;
    if (!m_shortcuts.DrawPolygon(*m_painter, points))
        m_painter->drawPolygon(toPolygon(points), Qt::OddEvenFill);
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
}

void CQtDC::Ellipse(const CRect& rect)
{
    CRect box = normalized(rect);
    if (box.Width() <= 0 || box.Height() <= 0 || !beginFigure(true))
        return;
    m_painter->drawEllipse(outlineRect(box));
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
}

void CQtDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    CRect box = normalized(rect);
    if (box.Width() <= 0 || box.Height() <= 0 || !isActive())
        return;
    applyComposition(QPainter::CompositionMode_SourceOver);
    applyHint(QPainter::Antialiasing, m_baseAntialiasing);
    m_painter->fillRect(QRect(box.left, box.top, box.Width(), box.Height()), toQColor(colour));
}

void CQtDC::FillRect(const CRect& rect, const LOGBRUSH& brush)
{
    CRect box = normalized(rect);
    if (box.Width() <= 0 || box.Height() <= 0 || brush.lbStyle == BS_HOLLOW || !isActive())
        return;
    static const QPen noPen(Qt::NoPen);
    applyHint(QPainter::Antialiasing, false);
    applyComposition(QPainter::CompositionMode_SourceOver);
    applyPen(noPen);
    applyBrush(figureBrush(brush, R2_COPYPEN));
    applyBackground();
    m_painter->drawRect(QRect(box.left, box.top, box.Width(), box.Height()));
}

CSize CQtDC::GetTextExtent(std::string_view text)
{
    const FontEntry& entry = currentFont();
    const CDeviceFont& font = entry.font;
    const QFontMetricsF& metrics = entry.metrics;
    QString string = shownText(text);
    double width = metrics.horizontalAdvance(string) * font.stretch;
    return {static_cast<int>(std::lround(width)),
            static_cast<int>(std::lround(entry.ascent + entry.descent))};
}

void CQtDC::TextOut(int x, int y, std::string_view text)
{
    if (!isActive())
        return;
    const FontEntry& entry = currentFont();
    const CDeviceFont& font = entry.font;
    const QFontMetricsF& metrics = entry.metrics;
    QString string = shownText(text);
    unsigned align = GetTextAlign();
    bool opaque = GetBkMode() == OPAQUE;
    // Measuring shapes the text once more: only a centred or right-aligned
    // text and an opaque cell need the width.
    double width =
        opaque || (align & (TA_CENTER | TA_RIGHT)) ? metrics.horizontalAdvance(string) * font.stretch : 0.0;
    double ascent = entry.ascent;
    double descent = entry.descent;

    double left = (align & TA_CENTER) == TA_CENTER ? -width / 2 : (align & TA_RIGHT) ? -width : 0.0;
    double baseline = (align & TA_BASELINE) == TA_BASELINE ? 0.0 : (align & TA_BOTTOM) ? -descent : ascent;

    applyComposition(QPainter::CompositionMode_SourceOver);
    applyHint(QPainter::TextAntialiasing, true);
    applyHint(QPainter::Antialiasing, m_baseAntialiasing);
    // Letters draw over the painter's own background setting; the device's is the cell's fill above.
    if (m_painter->backgroundMode() != m_base.backgroundMode)
        m_painter->setBackgroundMode(m_base.backgroundMode);
    if (m_painter->background() != m_base.background)
        m_painter->setBackground(m_base.background);
    m_painter->translate(x, y);
    // In double before the sign: a damaged record can hold INT_MIN tenths of a degree.
    m_painter->rotate(-static_cast<double>(GetFont().lfEscapement) / 10.0);
    if (opaque)
        m_painter->fillRect(QRectF(left, baseline - ascent, width, ascent + descent), toQColor(GetBkColor()));
    if (m_appliedFont != &entry) {
        m_painter->setFont(font.font);
        m_appliedFont = &entry;
    }
    applyPen(textPen());
    m_painter->scale(font.stretch, 1.0);
    double pen = left / font.stretch;
    if (font.vertical)
        drawUprightRun(*m_painter, string, QPointF(pen, baseline), metrics);
    else
        m_painter->drawText(QPointF(pen, baseline), string);
    m_painter->setWorldTransform(m_base.transform);
}

bool CQtDC::StretchDIBits(const CRect& destination, const CRect& source, const CDibView& bitmap, unsigned rop)
{
    if (!bitmap.IsValid() || destination.Width() == 0 || destination.Height() == 0 || !isActive())
        return false;
    const QRect sourceBox = clippedSource(source, bitmap);
    if (sourceBox.isEmpty())
        return false;
    const QTransform bitmapToLogical = stretchOnto(sourceBox, destination);
    const bool raster = m_painter->paintEngine()->type() == QPaintEngine::Raster;
    QPainter::CompositionMode mode = compositionForBitmap(rop);
    // A bitmap is opaque, so copying it draws the same as blending it, and the
    // raster engine stretches a plain copy several times faster.
    if (raster && mode == QPainter::CompositionMode_SourceOver)
        mode = QPainter::CompositionMode_Source;
    if (drawStretchedCopy(bitmapToLogical, sourceBox, bitmap, mode, raster))
        return true;
    // Only the pixels that land in the visible area are read (or converted):
    // a window on a large scan shows a small part of it.
    const QRect part = sourceBox & bitmapToLogical.inverted().mapRect(visibleArea()).toAlignedRect();
    if (part.isEmpty())
        return true;
    DibImage picture = DibImageOf(bitmap, part);
    if (!raster)
        picture.CopyPart();
    applyMixingComposition(mode);
    applyHint(QPainter::Antialiasing, m_baseAntialiasing);
    bool smooth = m_painter->testRenderHint(QPainter::SmoothPixmapTransform);
    applyHint(QPainter::SmoothPixmapTransform, GetStretchBltMode() == HALFTONE);
    // The stretch and any mirroring lie in the transform, so the image is
    // drawn from its own pixels without a scaled or mirrored copy.
    m_painter->setWorldTransform(picture.toBitmap * bitmapToLogical * m_base.transform);
    m_painter->drawImage(QRectF(picture.part), picture.image, QRectF(picture.part));
    m_painter->setWorldTransform(m_base.transform);
    applyHint(QPainter::SmoothPixmapTransform, smooth);
    return true;
}

bool CQtDC::drawStretchedCopy(const QTransform& bitmapToLogical, const QRect& sourceBox,
                              const CDibView& bitmap, QPainter::CompositionMode mode, bool raster)
{
    if (bitmap.bitsPerPixel != 24 || m_painter->viewTransformEnabled() ||
        m_painter->device()->devicePixelRatio() != 1.0)
        return false;
    // Without a view transform or a pixel ratio the world transform leads to device pixels.
    const QTransform toDevice = bitmapToLogical * m_base.transform;
    if (toDevice.type() > QTransform::TxScale)
        return false;
    // Shown smaller than its pixels, a picture is reduced here on every
    // device: the painter's own stretch would pass over its thin lines. Shown
    // larger, only a raster image keeps a copy; other devices stretch it themselves.
    const bool reduced = std::fabs(toDevice.m11()) < 1.0 || std::fabs(toDevice.m22()) < 1.0;
    const bool kept = raster && bitmap.stamp != 0 && GetStretchBltMode() != HALFTONE;
    if (!kept && !reduced)
        return false;
    // The box's edges land on whole device pixels as the painter rounds them.
    const QRectF shown = toDevice.mapRect(QRectF(sourceBox));
    const QRect onDevice(QPoint(qRound(shown.left()), qRound(shown.top())),
                         QPoint(qRound(shown.right()) - 1, qRound(shown.bottom()) - 1));
    // Only the part on the device and within the clip is stretched: shown
    // larger than its pixels, a scan covers many windows.
    const QRect room = m_base.transform.mapRect(visibleArea()).toAlignedRect();
    const QRect visible = onDevice & room;
    if (visible.isEmpty())
        return true;
    const DibStretch stretch{sourceBox, onDevice.size(), toDevice.m11() < 0.0, toDevice.m22() < 0.0,
                             visible.translated(-onDevice.topLeft())};
    DibImageCache::Stretched copy;
    if (kept) {
        copy = DibImageCache::Instance().Stretch(bitmap, stretch, room.size());
    } else {
        // The device may keep the image beyond this draw: it gets pixels of its own.
        copy = {QImage(stretch.part.size(), QImage::Format_RGB32), stretch.part.topLeft()};
        if (!copy.image.isNull() && !StretchDibInto(bitmap, stretch, copy.image))
            copy.image = QImage();
    }
    if (copy.image.isNull())
        return false;
    applyMixingComposition(mode);
    m_painter->resetTransform();
    const QRect part = stretch.part.translated(-copy.offset);
    if (!copiesOntoImage(visible.topLeft(), copy.image, part))
        m_painter->drawImage(visible.topLeft(), copy.image, part);
    m_painter->setWorldTransform(m_base.transform);
    return true;
}

// An opaque picture laid plainly over an image device, the view's surface,
// is copied onto it row by row on several threads: the painter's blit of a
// window-sized part takes one thread as long as the stretch takes all of them.
// The world transform must be reset, so that the clip is in device pixels.
bool CQtDC::copiesOntoImage(const QPoint& at, const QImage& stretched, const QRect& part)
{
    QPaintDevice* device = m_painter->device();
    const QPainter::CompositionMode mode = m_painter->compositionMode();
    if (!device || device->devType() != QInternal::Image || m_painter->opacity() != 1.0 ||
        (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source))
        return false;
    if (m_painter->hasClipping()) {
        const QRegion clip = m_painter->clipRegion();
        if (clip.rectCount() != 1 || !clip.boundingRect().contains(QRect(at, part.size())))
            return false;
    }
    return CopyStretchedOnto(stretched, part, *static_cast<QImage*>(device), at);
}

QRectF CQtDC::visibleArea() const
{
    const QPaintDevice* device = m_painter->device();
    // Some devices count their size in device-independent pixels: the larger
    // count may show more than is visible, never less.
    const qreal ratio = std::max<qreal>(device->devicePixelRatio(), 1.0);
    QRectF area = m_painter->deviceTransform().inverted().mapRect(
        QRectF(0.0, 0.0, device->width() * ratio, device->height() * ratio));
    if (m_painter->hasClipping())
        area &= m_painter->clipBoundingRect();
    return area;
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
