/*
 * Runs the compass dialog on a temporary compass as soon as the tool starts, then ends the tool
 * whether the dialog was confirmed or cancelled.
 */
#include "CSetCompassProc.h"

#include "CArchiCompass.h"
#include "CompassSettings.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CSetCompassProc, CActProc)

int CSetCompassProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return kEnd;
    ResetStep();
    CArchiCompass compass;
    RunCompassSettings(view, *this, compass);
    return kEnd;
}

std::string CSetCompassProc::GetPrompt(int)
{
    return "方位計のデザインを選択してください。";
}
