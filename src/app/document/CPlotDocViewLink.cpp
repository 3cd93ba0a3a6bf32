/*
 * Passes a view's calls on to the CPlotDoc behind the link, handing arguments and results through
 * unchanged. No state is kept here, so each answer reflects the document at the moment of the
 * call. The file title is the exception to plain forwarding: it is worked out here from the
 * document's path name.
 */
#include "CPlotDocViewLink.h"

#include "CPlotDoc.h"

#include <filesystem>

// The document keeps ownership through its unique_ptr, so callers must not delete the plan.
CPlan* CPlotDocViewLink::GetPlan() const
{
    return m_document.GetPlan();
}

CActProcManager* CPlotDocViewLink::GetToolManager() const
{
    return m_document.GetToolManager();
}

CPoint CPlotDocViewLink::GetPlanExtent() const
{
    return m_document.GetPlanExtent();
}

bool CPlotDocViewLink::SelectTool(IToolView* view, int commandId)
{
    return m_document.SelectTool(view, commandId);
}

bool CPlotDocViewLink::CanMoveWall() const
{
    return m_document.CanMoveWall();
}

bool CPlotDocViewLink::SelectRoomTool(IToolView* view, int commandId)
{
    return m_document.SelectRoomTool(view, commandId);
}

void CPlotDocViewLink::SelectTatamiPreset(IToolView* view, int commandId)
{
    m_document.SelectTatamiPreset(view, commandId);
}

CStoryData* CPlotDocViewLink::SetCurrentStory(IToolView* view, const std::string& storyName)
{
    return m_document.SetCurrentStory(view, storyName);
}

void CPlotDocViewLink::OnUpdateUndo(IToolCommandUi& command)
{
    m_document.OnUpdateUndo(command);
}

void CPlotDocViewLink::OnUpdateRedo(IToolCommandUi& command)
{
    m_document.OnUpdateRedo(command);
}

bool CPlotDocViewLink::IsLinkValid() const
{
    return m_document.IsLinkValid();
}

std::string CPlotDocViewLink::GetFileTitle() const
{
    const std::string& path = m_document.GetPathName();
    // A drawing without a path has no file name to cut, so its document title stands in.
    if (path.empty())
        return m_document.GetTitle();
    // Drops the folder and only the last extension: "plans/house.v2.ZCH" gives "house.v2".
    return std::filesystem::path(path).stem().string();
}

void CPlotDocViewLink::AddView(IToolView* view)
{
    m_document.AddView(view);
}

void CPlotDocViewLink::RemoveView(IToolView* view)
{
    m_document.RemoveView(view);
}
