/*
 * Runs a single settings page on the start message and ends; the derived command chooses the page
 * through Page, and its caption becomes the title.
 */
#include "CSettingsPageProc.h"

#include "CPlotApp.h"
#include "ToolMessages.h"

int CSettingsPageProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return kEnd;
    ResetStep();
    CPlotApp* app = GetPlotApp();
    if (IToolDialogs* dialogs = GetToolDialogs(); app && dialogs)
        dialogs->RunSettingsPage(Page(), GetCaption(), app->GetEnvData(), view);
    return kEnd;
}

std::string CSettingsPageProc::GetPrompt(int)
{
    return "必要な項目を設定してください。";
}
