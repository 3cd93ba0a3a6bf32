/*
 * Turns the whole plan without any clicks: the start message opens the angle dialog, an accepted
 * answer is committed, and the tool ends either way. The centre is worked out before any element
 * is replaced, so the copies all turn about the same point.
 */
#include "CAllRotateProc.h"

#include "CActProcManager.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "DrawingExtents.h"
#include "EditToolSupport.h"
#include "ElementPlacement.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "ToolMessages.h"
#include "WholePlanEdit.h"

KV_IMPLEMENT_DYNCREATE(CAllRotateProc, CActProc)

int CAllRotateProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    int sign = 1;
    int degrees = 0;
    if (IToolDialogs* dialogs = GetToolDialogs(); dialogs && dialogs->RunRotateDialog(sign, degrees))
        Commit(view, sign, degrees);
    return kEnd;
}

void CAllRotateProc::Commit(IToolView* view, int sign, int degrees)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CHouseEditor* history = EditTools::History(*this, view);
    if (!plan || !history)
        return;
    CVector2F minimum, maximum;
    GetDrawingExtents(view, minimum, maximum, false);
    CVector2F centre = (minimum + maximum) / 2.0;
    // The middle of extents (0, 0) to (3000, 2000) is (1500, 1000), but snapping may shift it;
    // without a manager the exact middle is used.
    if (GetManager())
        centre = GetManager()->SnapPoint(view, centre, 0);
    // A sign of -1 with 90 degrees gives -90, a clockwise quarter turn.
    double turn = sign * degrees;
    WholePlanEdit::ReplaceAll(
        plan->GetHouse(), *history, "全体回転",
        [](CArchiBase& element) { return element.GetType() == kTypeAssistFlock; },
        [centre, turn](CArchiBase& copy) {
            ElementPlacement::MoveAndTurn(copy, CVector2F(0.0, 0.0), centre, turn);
        });
    view->Invalidate();
}

std::string CAllRotateProc::GetPrompt(int step)
{
    if (step == 0)
        return "移動基準点を指示して下さい。";
    if (step == 1)
        return "移動先の点を指示して下さい。";
    return {};
}
