/*
 * Flips the tool manager's flooring switch on the start message and writes the same state into the
 * settings, so that the two agree; without a manager nothing changes.
 */
#include "CHatchingModeProc.h"

#include "CActProcManager.h"
#include "CEnvData.h"
#include "CPlotApp.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CHatchingModeProc, CActProc)

int CHatchingModeProc::Process(IToolView*, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    CActProcManager* manager = GetManager();
    if (!manager)
        return kEnd;
    const int flooring = manager->GetFlooring() != 0 ? 0 : 1;
    manager->SetFlooring(flooring);
    if (CPlotApp* app = GetPlotApp()) {
        CEnvData& settings = app->GetEnvData();
        // Works on a copy of the stored pattern, so its other values go back unchanged.
        CHatchPattern pattern = settings.Flooring;
        pattern.SetShown(flooring);
        settings.ApplyFlooring(*app, pattern);
    }
    return kEnd;
}
