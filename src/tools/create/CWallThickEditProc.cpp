#include "CWallThickEditProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "ToolMessages.h"
#include "WallEndsLeftReaching.h"
#include "WallThickness.h"

#include <algorithm>
#include <utility>

KV_IMPLEMENT_DYNCREATE(CWallThickEditProc, CActProc)

int CWallThickEditProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return GetStep();
    ResetStep();
    const std::vector<CWallEx*> walls = selectedWalls();
    IToolDialogs* dialogs = GetToolDialogs();
    // Without a wall there is nothing to change, and no empty step to leave behind.
    if (walls.empty() || !dialogs)
        return kEnd;
    int inner = walls.front()->GetThickness1();
    int outer = walls.front()->GetThickness2();
    bool allEqual = true;
    for (CWallEx* wall : walls)
        allEqual = allEqual && wall->GetThickness1() == inner && wall->GetThickness2() == outer;
    int mode = 0;
    if (dialogs->RunWallThickDialog(kStepCaption, inner, outer, allEqual, static_cast<int>(walls.size()),
                                    mode))
        changeWalls(view, walls, inner, outer);
    return kEnd;
}

std::vector<CWallEx*> CWallThickEditProc::selectedWalls()
{
    std::vector<CWallEx*> walls;
    CArchiSet* selection = GetManager() ? GetManager()->GetSelection() : nullptr;
    if (!selection)
        return walls;
    for (CWallEx* wall : ElementsOfClass<CWallEx>(*selection))
        if (wall->IsAlive() && wall->GetType() == kTypeWall)
            walls.push_back(wall);
    return walls;
}

void CWallThickEditProc::changeWalls(IToolView* view, const std::vector<CWallEx*>& walls, int inner,
                                     int outer)
{
    CPlan* plan = ToolPlan(view);
    if (!plan || !plan->GetHistory().BeginStep(kStepCaption))
        return;
    CHouseEditor& history = plan->GetHistory();
    CArchiSet workSet;
    workSet.SetHouse(&plan->GetHouse());
    // Each copy with the larger half thickness of the wall it replaces.
    std::vector<std::pair<CWallEx*, int>> copies;
    for (CWallEx* wall : walls) {
        std::unique_ptr<CWallEx> copy = CloneAs(*wall);
        if (!copy)
            continue;
        wall->SetHighlight(0);
        wall->SetErased(true);
        history.Record(wall, CObjectEntry::kErased);
        copy->SetHighlight(0);
        copy->SetThicknesses(inner, outer);
        auto* added = static_cast<CWallEx*>(plan->GetHouse().AddChild(std::move(copy)));
        workSet.Add(added, 0);
        history.Record(added, CObjectEntry::kCreated);
        copies.emplace_back(added, std::max(wall->GetThickness1(), wall->GetThickness2()));
    }
    // Every copy is in the house before any end is joined, so copies meeting each other adjust in place.
    std::vector<CStoryData*> stories;
    for (const auto& [copy, oldThickest] : copies) {
        ReJoinWall(workSet, *plan, *copy, inner, outer, false, oldThickest);
        if (std::find(stories.begin(), stories.end(), copy->GetStory()) == stories.end())
            stories.push_back(copy->GetStory());
    }
    // Ends may hold each other in a chain: one held only by an end the join
    // drew back would be left reaching into no wall.
    for (CStoryData* story : stories)
        if (story)
            WallEndsLeftReaching::DrawThemBack(plan->GetHouse(), history, *story);
    workSet.GetGroup()->DeleteEntries();
    history.EndStep();
    if (CArchiSet* selection = GetManager() ? GetManager()->GetSelection() : nullptr)
        selection->DeselectAll();
    view->Invalidate();
}
