#include "CPlanPrinter.h"

#include "CPlan.h"
#include "CQtDC.h"
#include "CSketchBitmap.h"
#include "CViewTransform.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kInchesPerMillimetre = 0.03937007874015748;
// Every assist-line kind in this state is left out of the drawing.
constexpr int kAssistLinesHidden = 2;

// The plan's display settings as printing changes them, put back afterwards.
class PrintedPlanSettings {
public:
    PrintedPlanSettings(CPlan& plan, bool printPicture)
        : m_plan(plan), m_guides(plan.m_GuideData), m_lowFloor(plan.m_DispData.DisplayLowFloor),
          m_lowRoof(plan.m_DispData.DisplayLowRoof), m_noPicture(plan.m_bNoPicture)
    {
        plan.m_GuideData.SetAllFlags(kAssistLinesHidden);
        plan.m_DispData.DisplayLowFloor = 0;
        plan.m_DispData.DisplayLowRoof = 0;
        plan.m_bNoPicture = printPicture ? 0 : 1;
    }
    ~PrintedPlanSettings()
    {
        m_plan.m_GuideData = m_guides;
        m_plan.m_DispData.DisplayLowFloor = m_lowFloor;
        m_plan.m_DispData.DisplayLowRoof = m_lowRoof;
        m_plan.m_bNoPicture = m_noPicture;
    }
    PrintedPlanSettings(const PrintedPlanSettings&) = delete;
    PrintedPlanSettings& operator=(const PrintedPlanSettings&) = delete;

private:
    CPlan& m_plan;
    CGuideData m_guides;
    int m_lowFloor;
    int m_lowRoof;
    int m_noPicture;
};

} // namespace

int CPlanPrinter::MillimetresToPixels(double millimetres, double dotsPerInch)
{
    return static_cast<int>(millimetres * dotsPerInch * kInchesPerMillimetre + 0.9);
}

void CPlanPrinter::SetPrintArea(const CVector2F& first, const CVector2F& second)
{
    corner1 = first;
    corner2 = second;
}

bool CPlanPrinter::HasArea() const
{
    const CVector2F size = AreaSize();
    return size.x > 0.0 && size.y > 0.0;
}

CVector2F CPlanPrinter::AreaSize() const
{
    return CVector2F(std::fabs(corner2.x - corner1.x), std::fabs(corner2.y - corner1.y));
}

bool CPlanPrinter::PrintPage(QPrinter& printer, CPlan& plan, const CViewTransform& viewTransform,
                             int screenDpi)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Nothing is printed beyond the printable area, where the painter's
    // origin lies: the plan is fitted into it, the picture under the plan may
    // reach far beyond it.
    painter.setClipRect(QRect(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).toAlignedRect().size()));

    const QRectF page = printer.pageRect(QPrinter::Millimeter);
    const double widthMm = paperWidth > 0 ? paperWidth : page.width();
    const double heightMm = paperHeight > 0 ? paperHeight : page.height();

    // The view's own transform stays as it is: the page is drawn through a copy.
    CViewTransform transform(viewTransform);
    transform.Printing = 1;
    transform.OutputFlag = grid ? 1 : 0;
    transform.ColourSwitch = monochrome;
    // The background picture draws on a printing device only when asked for.
    transform.PrintOption = backgroundPicture != 0 ? 1 : 0;
    transform.PictureShown = plan.GetSketchBitmap().IsVisible() ? 1 : 0;
    transform.GridRelation = plan.GetScaleRelation();
    // Pens are given in screen pixels; the printer's pixels are finer.
    transform.PenFactor = screenDpi > 0 ? std::max(1, printer.logicalDpiY() / screenDpi) : 1;
    const CVector2F pagePixels(MillimetresToPixels(widthMm, printer.logicalDpiX()),
                               MillimetresToPixels(heightMm, printer.logicalDpiY()));
    MapToPage(transform, plan.m_SiteSize, pagePixels, CVector2F(widthMm, heightMm));
    transform.SetScrollPosition({0, 0});

    PrintedPlanSettings settings(plan, backgroundPicture != 0);
    CQtDC dc(&painter);
    dc.SetBkColor(0xFFFFFF);
    plan.Draw(&dc, &transform);
    return painter.end();
}

void CPlanPrinter::MapToPage(CViewTransform& transform, const CVector2F& canvas, const CVector2F& pagePixels,
                             const CVector2F& pageMillimetres) const
{
    const CVector2F origin(0.0, 0.0);
    if (areaGiven && HasArea()) {
        transform.SetExtent(pagePixels);
        transform.FitRect(corner1, corner2);
    } else if (atScale && scale > 0 && pageMillimetres.x > 0.0 && pageMillimetres.y > 0.0) {
        // 1 : scale measured along the paper's shorter side, the canvas centred
        // on the page whichever of its sides is the longer.
        const bool landscape = pageMillimetres.x >= pageMillimetres.y;
        const double pixelsPerPaperMm =
            landscape ? pagePixels.y / pageMillimetres.y : pagePixels.x / pageMillimetres.x;
        const double pixelsPerModelMm = pixelsPerPaperMm / scale;
        transform.SetExtent(pagePixels);
        if (!(pixelsPerModelMm > 0.0) || !std::isfinite(pixelsPerModelMm))
            return;
        transform.Scale = pixelsPerModelMm;
        // The drawing's box when there is one, else the canvas, in the middle of the page.
        const CVector2F centre = HasArea() ? (corner1 + corner2) / 2.0 : canvas / 2.0;
        transform.SetOrigin(CVector2F(centre.x - pagePixels.x / (2.0 * pixelsPerModelMm),
                                      centre.y + pagePixels.y / (2.0 * pixelsPerModelMm)));
    } else {
        transform.SetExtent(pagePixels);
        transform.FitRect(origin, canvas);
    }
}
