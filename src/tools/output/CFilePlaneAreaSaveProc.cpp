#include "CFilePlaneAreaSaveProc.h"

#include "DrawingExtents.h"
#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CFilePlaneAreaSaveProc, CFilePlaneSaveProc)

std::string CFilePlaneAreaSaveProc::GetPrompt(int step)
{
    switch (step) {
    case 0:
        return "矩形の一つ目の頂点を指定してください。";
    case 1:
        return "矩形の二つ目の頂点を指定してください。";
    default:
        return CFilePlaneSaveProc::GetPrompt(step - 2);
    }
}

int CFilePlaneAreaSaveProc::AdvanceCorner()
{
    if (GetStep() == 0 || GetStep() == 1)
        NextStep();
    return GetStep();
}

void CFilePlaneAreaSaveProc::MakeFeedback()
{
    m_area.Shape(*this);
}

bool CFilePlaneAreaSaveProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    if (view)
        view->TrackPopupMenu(AreaRubberBand::Menu(), clientPoint);
    return true;
}

int CFilePlaneAreaSaveProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start: {
        // An empty story has nothing to export: the tool ends before any corner is taken.
        CVector2F low, high;
        if (!view || !GetDrawingExtents(view, low, high, false))
            return kEndToSelect;
        ResetStep();
        return 0;
    }
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        return onKey(view, flags);
    case ToolEvent::MouseMove:
        if (GetStep() == 1)
            m_area.Follow(*this, view, point);
        return 0;
    case ToolEvent::LeftDown:
        return onLeftButton(view, point);
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_STEPBACK:
        if (GetStep() == 1)
            m_area.Erase(*this, view);
        ResetStep();
        return 0;
    default:
        return 0;
    }
}

int CFilePlaneAreaSaveProc::onKey(IToolView* view, unsigned key)
{
    if (key == AreaRubberBand::kBackspace) {
        if (view)
            view->SendCommand(AreaRubberBand::kStepBackCommand);
        return 0;
    }
    if (key == AreaRubberBand::kEscape) {
        if (GetStep() == 1)
            m_area.Erase(*this, view);
        return kEndToSelect;
    }
    return 0;
}

int CFilePlaneAreaSaveProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0) {
        SetFeedbackShown(false);
        m_area.First() = point;
        AdvanceCorner();
        return 0;
    }
    if (GetStep() != 1)
        return 0;
    m_area.Second() = point;
    m_area.Erase(*this, view);
    AdvanceCorner();
    ExportPlanImage(view, m_area.Second(), m_area.First(), true);
    return kEndToSelect;
}
