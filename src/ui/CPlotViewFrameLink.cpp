/*
 * Passes the main frame's requests on to the attached view and, for saving, to the document. A
 * command or its update goes to the view first, and the two save commands reach the document only
 * when the view declines them. Apart from GetPaletteView, the methods use the view pointer without
 * a test, so AttachView has to come before them.
 */
#include "CPlotViewFrameLink.h"

#include "CPlan.h"
#include "CPlotDoc.h"
#include "CPlotView.h"
#include "FrameResources.h"
#include "IToolCommandUi.h"
#include "ToolMessages.h"

IPaletteView* CPlotViewFrameLink::GetPaletteView()
{
    return m_view;
}

bool CPlotViewFrameLink::OnFrameCommand(int commandId)
{
    if (m_view->OnCommand(commandId))
        return true;
    switch (commandId) {
    case FrameResources::Id::FileSave:
        m_document.OnFileSave();
        return true;
    case FrameResources::Id::FileSaveAs:
        m_document.OnFileSaveAs();
        return true;
    default:
        return false;
    }
}

bool CPlotViewFrameLink::OnUpdateFrameCommand(IToolCommandUi& command)
{
    if (m_view->OnUpdateCommandUi(command))
        return true;
    switch (command.GetId()) {
    // In linked mode the drawing is saved only under the link's names.
    case FrameResources::Id::FileSave:
    case FrameResources::Id::FileSaveAs:
        m_document.OnUpdateFileSave(command);
        return true;
    default:
        return false;
    }
}

StoryDisplayRecord CPlotViewFrameLink::GetStoryRecord() const
{
    return StoryDisplayRecord::From(*m_view->GetDisplay());
}

void CPlotViewFrameLink::SetStoryRecord(const StoryDisplayRecord& record)
{
    // The record travels as a plain integer address, so the receiver must read it back as a
    // StoryDisplayRecord.
    m_view->OnPlotMessage(WM_PLOT_SETSTORY, 0, reinterpret_cast<std::intptr_t>(&record));
    m_view->Invalidate();
}

void CPlotViewFrameLink::FocusView()
{
    m_view->setFocus();
}

bool CPlotViewFrameLink::AreAssistLinesShown()
{
    const CPlan* plan = m_view->GetPlan();
    // Kind 0 shown on every story.
    return plan && plan->m_GuideData.Display[0] == 1;
}
