/*
 * On the start message, fits the whole canvas from a zero scroll position, then zooms by how many
 * standard windows the canvas spans, and ends. A missing view or plan ends it at once.
 */
#include "CViewHoleProc.h"

#include "CPlan.h"
#include "CViewTransform.h"
#include "IToolView.h"
#include "ToolMessages.h"

#include <cmath>

KV_IMPLEMENT_DYNCREATE(CViewHoleProc, CActProc)

int CViewHoleProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    CPlan* plan = view ? view->GetPlan() : nullptr;
    if (!plan)
        return kEnd;
    CViewTransform& transform = view->GetTransform();
    const CVector2F canvas = plan->m_SiteSize;
    view->SetScrollExtent(view->GetClientSize());
    transform.FitRect(CVector2F(0.0, 0.0), canvas);
    transform.SetScrollPosition({0, 0});
    // The longer side picks the divisor, a square going by width: 36000 × 20000 gives 36000 /
    // 18000 = 2.
    double factor = canvas.x / canvas.y >= 1.0 ? canvas.x / kStandardWidth : canvas.y / kStandardHeight;
    // An empty canvas gives no factor to zoom by.
    if (std::isfinite(factor) && factor > 0.0)
        view->ZoomAt(CVector2F(0.0, canvas.y), CVector2F(kStandardWidth, canvas.y + kStandardHeight), factor);
    view->Invalidate();
    return kEnd;
}
