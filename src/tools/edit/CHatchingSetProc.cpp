/*
 * On the start message, lets the user edit a copy of the stored flooring pattern, then applies the
 * result to the settings and the tool manager.
 */
#include "CHatchingSetProc.h"

#include "CActProcManager.h"
#include "CEnvData.h"
#include "CPlotApp.h"
#include "IToolDialogs.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CHatchingSetProc, CActProc)

int CHatchingSetProc::Process(IToolView*, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    CPlotApp* app = GetPlotApp();
    IToolDialogs* dialogs = GetToolDialogs();
    if (!app || !dialogs)
        return kEnd;
    CEnvData& settings = app->GetEnvData();
    // The dialog edits this copy, so leaving it with Cancel needs nothing restored.
    CHatchPattern pattern = settings.Flooring;
    if (!dialogs->RunFlooringDialog(pattern))
        return kEnd;
    settings.ApplyFlooring(*app, pattern);
    // The display switch in the dialog is the switch for new rooms too.
    if (CActProcManager* manager = GetManager())
        manager->SetFlooring(pattern.Shown);
    return kEnd;
}
