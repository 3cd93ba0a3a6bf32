/*
 * Shows the stair settings dialog once on Start, filled from the application's defaults, and hands
 * control back to the select tool whatever the outcome.
 */
#include "CStairSetupProc.h"

#include "CPlotApp.h"
#include "IStairSetupDlg.h"
#include "IToolDialogs.h"
#include "MessageBox.h"
#include "ModelServices.h"
#include "StairDialogTransfer.h"
#include "StairPolyDefaults.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CStairSetupProc, CActProc)

int CStairSetupProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    runDialog(view);
    return kEndToSelect;
}

void CStairSetupProc::runDialog(IToolView* view)
{
    CPlotApp* app = GetPlotApp();
    IToolDialogs* dialogs = GetToolDialogs();
    if (!app || !dialogs)
        return;
    std::unique_ptr<IStairSetupDlg> dialog = ModelServices::Get().CreateStairSetupDlg();
    if (!dialog)
        return;
    LoadStairDialog(*dialog, app->GetStairDefaults());
    // The dialog works on its own values, and the defaults are written only after OK, so
    // cancelling leaves them as they were.
    if (dialogs->RunPropertyDialog(*dialog, view, this) == IDOK)
        ReadStairDialog(*dialog, app->StairDefaults());
}
