/*
 * Zooms a view either onto a model rectangle or by a factor about a point. Each path changes the
 * transform first, then lets the view fit its scroll extent, and scrolls last, because the scroll
 * target must be computed in the new scale. Places to be kept are held in model coordinates
 * meanwhile, since device positions change with the zoom.
 */
#include "ViewZoom.h"

#include "CPlan.h"
#include "CViewTransform.h"
#include "IToolView.h"

#include <algorithm>
#include <cmath>

namespace ViewZoom {

namespace {

CVector2F modelAtClient(CViewTransform& transform, double x, double y)
{
    // Client coordinates start at the window's corner, so the scroll position is added to get
    // device coordinates.
    CPoint scroll = transform.GetScrollPosition();
    CVector2F model;
    transform.DeviceToWorld(CVector2F(x + scroll.x, y + scroll.y), model);
    return model;
}

// The nearest whole device pixel: a truncated one would move the view by up
// to a pixel toward the top left at every zoom, and a zoom in and out would drift.
CPoint deviceOf(CViewTransform& transform, const CVector2F& model)
{
    CVector2F device;
    transform.WorldToDeviceVector(model, device);
    return {static_cast<int>(std::lround(device.x)), static_cast<int>(std::lround(device.y))};
}

bool isOffCanvas(IToolView* view, const CVector2F& point)
{
    CPlan* plan = view->GetPlan();
    // Without a plan there is no canvas to be outside of.
    if (!plan)
        return false;
    const CVector2F& canvas = plan->m_SiteSize;
    return point.x < 0 || point.y < 0 || point.x > canvas.x || point.y > canvas.y;
}

void zoomKeepingCentre(IToolView* view, double factor)
{
    CViewTransform& transform = view->GetTransform();
    CSize client = view->GetClientSize();
    // Read before the zoom; afterwards the same client point would show another place.
    CVector2F centre = modelAtClient(transform, client.cx / 2.0, client.cy / 2.0);
    transform.ZoomAbout(factor, CRect{0, 0, client.cx, client.cy});
    CVector2F middle;
    transform.DeviceToWorld(CVector2F(client.cx / 2.0, client.cy / 2.0), middle);
    view->FitExtent(middle);
    CPoint fitted = transform.GetScrollPosition();
    CVector2F now;
    transform.WorldToDeviceVector(centre, now);
    // Scrolling by this puts the remembered centre back in the middle of the window.
    CPoint scroll{static_cast<int>(std::lround(now.x - client.cx / 2.0)),
                  static_cast<int>(std::lround(now.y - client.cy / 2.0))};
    // Zooming out, the scroll may not pass the position FitExtent left: with 40 fitted, a wanted
    // 75 becomes 40, and a fitted 0 or less gives 0.
    if (factor < 1.0) {
        scroll.x = fitted.x <= 0 ? 0 : std::min(scroll.x, fitted.x);
        scroll.y = fitted.y <= 0 ? 0 : std::min(scroll.y, fitted.y);
    }
    view->ScrollTo(scroll);
}

} // namespace

void FitRectangle(IToolView* view, const CVector2F& first, const CVector2F& second)
{
    CViewTransform& transform = view->GetTransform();
    view->SetScrollExtent(view->GetClientSize());
    transform.FitRect(first, second);
    // Taken before FitExtent, which can shift the scroll position, and turned back into device
    // pixels after it.
    CVector2F topLeft = modelAtClient(transform, 0, 0);
    view->FitExtent((first + second) / 2.0);
    view->ScrollTo(deviceOf(transform, topLeft));
}

void ZoomAboutPoint(IToolView* view, const CVector2F& point, double factor)
{
    CViewTransform& transform = view->GetTransform();
    CSize client = view->GetClientSize();
    CSize extent = view->GetScrollExtent();
    // Also taken when the zoomed extent would no longer fill the window: a client width of 800
    // against an extent of 1000 at factor 0.5 leaves 500.
    if (isOffCanvas(view, point) || client.cx > factor * extent.cx || client.cy > factor * extent.cy) {
        zoomKeepingCentre(view, factor);
        return;
    }
    CVector2F bottomLeft = modelAtClient(transform, 0, client.cy);
    CVector2F topRight = modelAtClient(transform, client.cx, 0);
    // The visible area divided by the factor: at 2, a rectangle half as wide and high around the
    // point fills the window.
    CVector2F size = (topRight - bottomLeft) / factor;
    FitRectangle(view, point - size / 2.0, point + size / 2.0);
}

} // namespace ViewZoom
