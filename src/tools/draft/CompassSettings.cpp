#include "CompassSettings.h"

#include "CArchiCompass.h"
#include "CEnvData.h"
#include "CPlotApp.h"
#include "ICompassDlg.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "ModelServices.h"

bool RunCompassSettings(IToolView* view, CActProc& proc, CArchiCompass& compass)
{
    CPlotApp* app = GetPlotApp();
    std::unique_ptr<ICompassDlg> dialog = ModelServices::Get().CreateCompassDlg();
    IToolDialogs* dialogs = GetToolDialogs();
    if (!dialog || !dialogs)
        return false;
    if (app) {
        const CEnvData& settings = app->GetEnvData();
        compass.SetDesign(settings.CompassType);
        compass.SetLineColor(static_cast<COLORREF>(settings.CompassColor1));
        compass.SetFillColor(static_cast<COLORREF>(settings.CompassColor2));
    }
    dialog->LoadFromCompass(&compass);
    // Run for the view, the dialog shows the plan's north and, on OK, turns
    // the plan, the settings and every compass of the plan to its direction.
    if (dialogs->RunPropertyDialog(*dialog, view, &proc) != IDOK)
        return false;
    dialog->ApplyToCompass(&compass);
    if (app) {
        CEnvData& settings = app->GetEnvData();
        settings.CompassColor1 = static_cast<int>(compass.GetLineColor());
        settings.CompassColor2 = static_cast<int>(compass.GetFillColor());
        settings.CompassType = compass.GetDesign();
    }
    if (view)
        view->Invalidate();
    return true;
}
