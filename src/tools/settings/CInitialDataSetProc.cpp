/*
 * Opens the whole settings sheet once on the start message and ends. The sheet gets both settings
 * holders and the view; without an application or dialogs nothing is shown.
 */
#include "CInitialDataSetProc.h"

#include "CPlotApp.h"
#include "IToolDialogs.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CInitialDataSetProc, CActProc)

int CInitialDataSetProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return kEnd;
    ResetStep();
    CPlotApp* app = GetPlotApp();
    if (IToolDialogs* dialogs = GetToolDialogs(); app && dialogs)
        dialogs->RunInitialSettingsSheet(app->GetEnvData(), app->GetEnvBuffer(), view);
    return kEnd;
}

std::string CInitialDataSetProc::GetPrompt(int)
{
    return "必要な項目を設定してください。";
}
