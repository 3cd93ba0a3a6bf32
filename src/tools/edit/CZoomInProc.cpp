/*
 * Turns one press, drag and release of the left button into a zoom of the view. The press fixes
 * m_first in step 0, moves in step 1 stretch a rubber band to m_second, and the release fits that
 * rectangle or zooms about a point, then ends the tool. The band is drawn in XOR, so a second draw
 * of the same cells wipes it, and the shown flag must match the screen.
 */
#include "CZoomInProc.h"

#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CViewTransform.h"
#include "IToolView.h"
#include "ToolMessages.h"
#include "ViewZoom.h"

#include <algorithm>
#include <cmath>

KV_IMPLEMENT_DYNCREATE(CZoomInProc, CActProc)

namespace {
constexpr unsigned kKeyEscape = 27;
constexpr int kXorPen = 7;
} // namespace

int CZoomInProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        return 0;
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        return flags == kKeyEscape ? kEnd : 0;
    case WM_PLOT_RESUME:
        return kEnd;
    case ToolEvent::LeftDown:
        if (GetStep() == 0) {
            // No band is on the screen yet, so the first move must not try to wipe one.
            SetFeedbackShown(false);
            m_first = point;
            m_second = point;
            AdvanceStep(view, message);
        }
        return 0;
    case ToolEvent::MouseMove:
        if (GetStep() == 1) {
            // The old band is wiped while its cells still stand, since MakeFeedback replaces them
            // below.
            if (IsFeedbackShown())
                DrawFeedback(view);
            SetFeedbackShown(true);
            m_second = keepAspect(view, point);
            MakeFeedback();
            DrawFeedback(view);
        }
        return 0;
    case ToolEvent::LeftUp:
        return GetStep() == 1 ? onLeftUp(view, point) : 0;
    default:
        return 0;
    }
}

int CZoomInProc::onLeftUp(IToolView* view, const CVector2F& point)
{
    if (IsFeedbackShown())
        DrawFeedback(view);
    SetFeedbackShown(false);
    if (!view)
        return kEnd;
    // Measured on the raw pointer, before the height is derived from the width: a drag of 600 by
    // 300 fails on its height and zooms about the release point.
    if (std::fabs(point.x - m_first.x) > kMinimumDrag && std::fabs(point.y - m_first.y) > kMinimumDrag) {
        m_second = keepAspect(view, point);
        ViewZoom::FitRectangle(view, m_first, m_second);
    } else {
        ViewZoom::ZoomAboutPoint(view, point, ViewZoom::kZoomIn);
    }
    view->Invalidate();
    return kEnd;
}

CVector2F CZoomInProc::keepAspect(IToolView* view, const CVector2F& point) const
{
    CVector2F client;
    view->GetTransform().GetClientExtent(client);
    if (!(client.x > 0.0) || !(client.y > 0.0))
        return point;
    // The width rules and the pointer's y only picks the side: in a client area of 1600 by 800, a
    // drag 1000 wide gets the height 1000 / 2 = 500.
    double d = std::fabs(point.x - m_first.x) / (client.x / client.y);
    return CVector2F(point.x, point.y - m_first.y >= 0 ? m_first.y + d : m_first.y - d);
}

void CZoomInProc::MakeFeedback()
{
    CCellCompo* band = GetFeedback();
    band->RemoveAll();
    band->SetSizeXY(1.0, 1.0, 0);
    // Sorted corners give the same point order whichever way the drag went.
    CVector2F low(std::min(m_first.x, m_second.x), std::min(m_first.y, m_second.y));
    CVector2F high(std::max(m_first.x, m_second.x), std::max(m_first.y, m_second.y));
    auto rectangle = std::make_unique<CCellPoly>();
    rectangle->Points.Add(low);
    rectangle->Points.Add(CVector2F(high.x, low.y));
    rectangle->Points.Add(high);
    rectangle->Points.Add(CVector2F(low.x, high.y));
    rectangle->SetRop(kXorPen);
    band->AddChild(std::move(rectangle));
}

std::string CZoomInProc::GetPrompt(int step)
{
    if (step == 0)
        return "中心点を指定して下さい。";
    if (step == 1)
        return "矩形の二つ目の頂点を指定してください。";
    return {};
}
