#include "CAreaPrintProc.h"

#include "IToolView.h"
#include "MessageBox.h"
#include "ToolMessages.h"

#include <cmath>

KV_IMPLEMENT_DYNCREATE(CAreaPrintProc, CActProc)

namespace {

// Corners closer than this on both axes are the same point.
constexpr double kSamePoint = 0.1;
// The print dialog counts the area in whole millimetres: a side below one
// would be a side of 0 to fit to the paper.
constexpr double kNarrowestSide = 1.0;

} // namespace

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

std::string CAreaPrintProc::GetPrompt(int step)
{
    if (GetCommandId() != kAreaPrintCommand)
        return {};
    return AreaCornerTool<CActProc>::GetPrompt(step);
}

int CAreaPrintProc::onStart(IToolView* view)
{
    ResetStep();
    if (GetCommandId() == kAreaPrintCommand)
        return 0;
    const bool preview = GetCommandId() == kPreviewCommand;
    // Print and preview show the whole plan, whatever rectangle an area print left.
    if (view)
        view->SetPrintArea(CVector2F(), CVector2F(), false);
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
    const double width = std::fabs(point.x - first.x);
    const double height = std::fabs(point.y - first.y);
    if (width < kSamePoint && height < kSamePoint)
        return 0;
    if (width < kNarrowestSide || height < kNarrowestSide) {
        KvMessageBox(kFlatAreaMessage, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (view)
        view->SetPrintArea(first, point, true);
    m_area.Erase(*this, view);
    if (view && view->RunPrintDialog(false))
        view->SendCommand(kPrintDirect);
    return kEnd;
}
