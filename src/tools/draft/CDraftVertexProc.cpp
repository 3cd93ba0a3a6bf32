/*
 * Routes events for tools that collect any number of vertices, and leaves the vertices themselves
 * to the derived class. Step 1 waits for the first click; step 2 repeats until the derived class
 * ends it.
 */
#include "CDraftVertexProc.h"

#include "CDrawLine.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNAMIC(CDraftVertexProc, CDraftProc)

std::unique_ptr<CArchiBase> CDraftVertexProc::CreatePrototype()
{
    return std::make_unique<CDrawLine>();
}

int CDraftVertexProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        LoadDrawSettings();
        NextStep();
        OnInputStart();
        return 0;
    case ToolEvent::Repaint:
        if (GetStep() == 2 && IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::MouseMove:
        if (GetStep() == 2) {
            // The rubber point moves first, because the refresh rebuilds the band after this call.
            FollowCursor(point);
            RefreshFeedback(view);
        }
        return 0;
    case ToolEvent::LeftDown:
        return onLeftButton(view, point);
    case ToolEvent::LeftDoubleClick:
        // The step is not checked here, so OnFinishInput must also cope with step 1, before a
        // vertex exists.
        return OnFinishInput(view, point);
    case WM_PLOT_FINISHINPUT:
        return OnFinishInput(view, LastFixedVertex());
    case ToolEvent::RightDown:
        return OnRightButton(view, point);
    case WM_PLOT_STEPBACK:
        return OnStepBack(view);
    default:
        return 0;
    }
}

int CDraftVertexProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 1) {
        // The first vertex is stored before the step advances, so FollowCursor runs only after
        // StartVertices.
        StartVertices(point);
        AdvanceStep(view, ToolEvent::LeftDown);
        return 0;
    }
    return GetStep() == 2 ? OnVertexClick(view, point) : 0;
}
