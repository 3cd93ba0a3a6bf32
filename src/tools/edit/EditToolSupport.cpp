/*
 * Small lookups that spare the editing tools their own null checks on the way from a view or a
 * tool manager to the story, history, selection and menus.
 */
#include "EditToolSupport.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CreateToolSupport.h"
#include "IToolView.h"

namespace EditTools {

CStoryData* ShownStory(IToolView* view)
{
    return ToolStory(view);
}

CHouseEditor* History(const CActProc& tool, IToolView* view)
{
    // A manager without a house editor falls through to the plan's history, just as a missing
    // manager does.
    if (CActProcManager* manager = tool.GetManager(); manager && manager->GetHouseEditor())
        return manager->GetHouseEditor();
    CPlan* plan = view ? view->GetPlan() : nullptr;
    return plan ? &plan->GetHistory() : nullptr;
}

CArchiSet* Selection(const CActProc& tool)
{
    return tool.GetManager() ? tool.GetManager()->GetSelection() : nullptr;
}

std::vector<CArchiBase*> SelectedElements(CArchiSet* selection)
{
    // Null entries are skipped, so the result can be shorter than the set. It is a separate list
    // of pointers, and the elements are not owned by it.
    std::vector<CArchiBase*> elements;
    if (selection)
        for (auto position = selection->GetHeadPosition(); position;)
            if (CArchiBase* element = selection->GetNext(position))
                elements.push_back(element);
    return elements;
}

CVector2F GridPitch(CPlan& plan)
{
    return plan.m_GridData.GetSecondPoint();
}

ToolMenu MoveToolMenu()
{
    return {ToolMenuItems::StepBack(), ToolMenuSeparator(), ToolMenuItems::ViewSubMenu()};
}

void TrackMenu(IToolView* view, const ToolMenu& menu, const CVector2F& clientPoint)
{
    if (view)
        view->TrackPopupMenu(menu, clientPoint);
}

} // namespace EditTools
