/*
 * Handles the start message in one pass and ends: it fits the drawing's extents to the view, then
 * scrolls to a chosen top-left corner. Without a view or extents it ends with the view unchanged.
 */
#include "CViewAllProc.h"

#include "CViewTransform.h"
#include "DrawingExtents.h"
#include "IToolView.h"
#include "ToolMessages.h"

#include <algorithm>

KV_IMPLEMENT_DYNCREATE(CViewAllProc, CActProc)

int CViewAllProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    CVector2F minimum, maximum;
    if (!view || !GetDrawingExtents(view, minimum, maximum, false))
        return kEnd;
    CViewTransform& transform = view->GetTransform();
    view->SetScrollExtent(view->GetClientSize());
    transform.FitRect(minimum, maximum);
    auto modelAtTopLeft = [&transform] {
        CPoint scroll = transform.GetScrollPosition();
        CVector2F model;
        transform.DeviceToWorld(CVector2F(scroll.x, scroll.y), model);
        return model;
    };
    // Read before FitExtent, so the final scroll can still aim at the corner that FitRect gave.
    CVector2F topLeft = modelAtTopLeft();
    view->FitExtent((minimum + maximum) / 2.0);
    if (CVector2F now = modelAtTopLeft(); now.y < 0.0)
        topLeft = now;
    CPoint device;
    transform.WorldToDevice(topLeft, device);
    // Negative scroll positions are clamped per axis: a device point of (-12, 40) scrolls to (0,
    // 40).
    view->ScrollTo({std::max(device.x, 0), std::max(device.y, 0)});
    view->RecomputeLayout();
    view->Invalidate();
    return kEnd;
}
