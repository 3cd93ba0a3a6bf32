#include "EditToolSupport.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "IToolView.h"

namespace EditTools {

CStoryData* ShownStory(IToolView* view)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    if (!plan)
        return nullptr;
    const CStoryData* shown = view->GetTransform().Story;
    CStoryEx* stories = plan->GetHouse().GetStoryList();
    if (!shown || !stories)
        return nullptr;
    // The transform keeps a read-only pointer; edits need the house's record.
    return stories->FindByNumber(shown->m_nNumber);
}

CHouseEditor* History(const CActProc& tool, IToolView* view)
{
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
