/*
 * Passes each call of the view interface straight to the drawing document, whose rules for
 * arguments and results therefore apply. It holds only a reference, so the document must outlive
 * it.
 */
#include "CPlotDocViewAdapter.h"

#include "CPlotDoc.h"

CPlan* CPlotDocViewAdapter::GetPlan() const
{
    return m_document.GetPlan();
}

CActProcManager* CPlotDocViewAdapter::GetToolManager() const
{
    return m_document.GetToolManager();
}

CPoint CPlotDocViewAdapter::GetPlanExtent() const
{
    return m_document.GetPlanExtent();
}

// The document may turn a move command into a wall or fitting move to suit the selection.
bool CPlotDocViewAdapter::SelectTool(IToolView* view, int commandId)
{
    return m_document.SelectTool(view, commandId);
}

bool CPlotDocViewAdapter::SelectRoomTool(IToolView* view, int commandId)
{
    return m_document.SelectRoomTool(view, commandId);
}

void CPlotDocViewAdapter::SelectTatamiPreset(IToolView* view, int commandId)
{
    m_document.SelectTatamiPreset(view, commandId);
}

// Null when no story has that name; the view's transform then stays unchanged.
CStoryData* CPlotDocViewAdapter::SetCurrentStory(IToolView* view, const std::string& storyName)
{
    return m_document.SetCurrentStory(view, storyName);
}

void CPlotDocViewAdapter::OnUpdateUndo(IToolCommandUi& command)
{
    m_document.OnUpdateUndo(command);
}

void CPlotDocViewAdapter::OnUpdateRedo(IToolCommandUi& command)
{
    m_document.OnUpdateRedo(command);
}

bool CPlotDocViewAdapter::IsLinkValid() const
{
    return m_document.IsLinkValid();
}

void CPlotDocViewAdapter::AddView(IToolView* view)
{
    m_document.AddView(view);
}

void CPlotDocViewAdapter::RemoveView(IToolView* view)
{
    m_document.RemoveView(view);
}
