#include "CDispPdfProc.h"

#include "CPlotApp.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CDispPdfProc, CActProc)

int CDispPdfProc::Process(IToolView*, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    if (CPlotApp* app = GetPlotApp())
        app->Help().OpenManual();
    // Staying current would swallow every event until another command is chosen.
    return kEnd;
}
