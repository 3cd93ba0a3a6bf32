/*
 * Zooms the view out about a left click or double click and ends at once, so nothing is kept
 * between messages and no feedback is drawn. Escape and the resume message end the tool without
 * zooming.
 */
#include "CZoomOutProc.h"

#include "IToolView.h"
#include "ToolMessages.h"
#include "ViewZoom.h"

KV_IMPLEMENT_DYNCREATE(CZoomOutProc, CActProc)

namespace {
constexpr unsigned kKeyEscape = 27;
} // namespace

int CZoomOutProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        return 0;
    case ToolEvent::KeyDown:
        return flags == kKeyEscape ? kEnd : 0;
    case WM_PLOT_RESUME:
        return kEnd;
    case ToolEvent::LeftDown:
    case ToolEvent::LeftDoubleClick:
        // Without a view there is nothing to zoom, but the click still ends the tool.
        if (view) {
            ViewZoom::ZoomAboutPoint(view, point, ViewZoom::kZoomOut);
            view->Invalidate();
        }
        return kEnd;
    default:
        return 0;
    }
}

std::string CZoomOutProc::GetPrompt(int step)
{
    return step == 0 ? "中心点を指定して下さい。" : std::string();
}
