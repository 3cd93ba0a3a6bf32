#include "CAreaPrintProc.h"

#include "IToolView.h"
#include "ToolMessages.h"

#include <cmath>

KV_IMPLEMENT_DYNCREATE(CAreaPrintProc, CActProc)

namespace {

// Corners closer than this on both axes are the same point.
constexpr double kSamePoint = 0.1;

} // namespace

std::string CAreaPrintProc::GetPrompt(int step)
{
    switch (step) {
    case 0:
        return "矩形の一つ目の頂点を指定してください。";
    case 1:
        return "矩形の二つ目の頂点を指定してください。";
    default:
        return {};
    }
}

int CAreaPrintProc::AdvanceCorner()
{
    return AreaRubberBand::AdvanceCorner(*this);
}

void CAreaPrintProc::MakeFeedback()
{
    m_area.Shape(*this);
}

bool CAreaPrintProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    return AreaRubberBand::ShowMenu(view, clientPoint);
}

int CAreaPrintProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    if (message == ToolEvent::Start)
        return onStart(view);
    if (message == ToolEvent::LeftDown)
        return onLeftButton(view, point);
    int result = 0;
    m_area.HandleCommonEvent(*this, view, message, flags, point, kEnd, result);
    return result;
}

int CAreaPrintProc::onStart(IToolView* view)
{
    ResetStep();
    if (GetCommandId() == kAreaPrintCommand)
        return 0;
    const bool preview = GetCommandId() == kPreviewCommand;
    if (view && view->RunPrintDialog(preview))
        view->SendCommand(preview ? kPrintPreview : kPrintDirect);
    return kEnd;
}

int CAreaPrintProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0) {
        m_area.First() = point;
        AdvanceCorner();
        SetFeedbackShown(false);
        return 0;
    }
    if (GetStep() != 1)
        return 0;
    m_area.Second() = point;
    const CVector2F& first = m_area.First();
    if (std::fabs(point.x - first.x) < kSamePoint && std::fabs(point.y - first.y) < kSamePoint)
        return 0;
    if (view)
        view->SetPrintArea(first, point, true);
    m_area.Erase(*this, view);
    if (view && view->RunPrintDialog(false))
        view->SendCommand(kPrintDirect);
    return kEnd;
}
