/*
 * Flips the colour switch once at the start and ends at once, without waiting for input.
 */
#include "COLEColorSetProc.h"

#include "CPlan.h"
#include "CPlotApp.h"
#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(COLEColorSetProc, CActProc)

int COLEColorSetProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return kEnd;
    CPlotApp* app = GetPlotApp();
    if (!app || !view)
        return kEnd;
    // Toggles the lowest bit only, 0 to 1 and back; application and view receive the same value so
    // they stay in step.
    const int option = app->GetViewOption() ^ 1;
    app->SetViewOption(option);
    view->GetTransform().ColourSwitch = option;
    // Closing the drawing must ask before the switch is lost.
    if (CPlan* plan = view->GetPlan())
        plan->SetModifiedFlag(true);
    view->Invalidate();
    return kEnd;
}
