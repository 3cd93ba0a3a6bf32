/*
 * Takes two clicks as the opposite corners of a rectangle and hands them to the inherited
 * ExportPlanImage, with the settings page switched on. The step counter tells which corner a click
 * gives, so Start resets it before the first one; other events go to the shared corner handling in
 * m_area.
 */
#include "CFilePlaneAreaSaveProc.h"

#include "DrawingExtents.h"
#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CFilePlaneAreaSaveProc, CFilePlaneSaveProc)

int CFilePlaneAreaSaveProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    if (message == ToolEvent::Start) {
        // An empty story has nothing to export: the tool ends before any corner is taken.
        CVector2F low, high;
        if (!view || !GetDrawingExtents(view, low, high, false))
            return kEndToSelect;
        ResetStep();
        return 0;
    }
    if (message == ToolEvent::LeftDown)
        return onLeftButton(view, point);
    int result = 0;
    m_area.HandleCommonEvent(*this, view, message, flags, point, kEndToSelect, result);
    return result;
}

int CFilePlaneAreaSaveProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0) {
        SetFeedbackShown(false);
        m_area.First() = point;
        AdvanceCorner();
        return 0;
    }
    // A click outside steps 0 and 1 is swallowed without changing a corner.
    if (GetStep() != 1)
        return 0;
    m_area.Second() = point;
    m_area.Erase(*this, view);
    AdvanceCorner();
    ExportPlanImage(view, m_area.Second(), m_area.First(), true);
    return kEndToSelect;
}
