/*
 * Runs the grid dialog on the plan and carries the accepted settings over into the house. The
 * dialog edits the plan itself; CarryPlanIntoHouse then copies the values to a new options holder
 * and to the auxiliary lines, and the view is redrawn.
 */
#include "CPlanOptionProc.h"

#include "CAssistFlock.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CSketch.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "ToolMessages.h"

#include <vector>

KV_IMPLEMENT_DYNCREATE(CPlanOptionProc, CActProc)

std::string CPlanOptionProc::GetPrompt(int)
{
    return "必要な項目を設定してください。";
}

int CPlanOptionProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    auto* sketch = plan ? dynamic_cast<CSketch*>(plan->GetHouse().FindSketch()) : nullptr;
    if (!sketch || message != ToolEvent::Start)
        return kNotHandled;
    ResetStep();
    CPlotApp* app = GetPlotApp();
    IToolDialogs* dialogs = GetToolDialogs();
    // A declined dialog ends the tool before the house, canvas colour or modified flag is touched.
    if (!app || !dialogs || !dialogs->RunGridSettingDialog(app->GetEnvData(), *plan))
        return kEnd;
    CarryPlanIntoHouse(*plan, *sketch);
    app->SetCanvasColour(plan->m_ColorData.ScreenColor);
    // No undo step records the change: only the modified flag keeps it from being lost.
    plan->SetModifiedFlag(true);
    view->Invalidate();
    return kEnd;
}

void CPlanOptionProc::CarryPlanIntoHouse(CPlan& plan, CSketch& sketch)
{
    CHouse& house = plan.GetHouse();
    auto copy = std::make_unique<CSketch>(sketch);
    copy->SetColorData(plan.m_ColorData);
    copy->SetDBSData1(plan.m_GridData);
    copy->SetDBSData2(plan.m_SnapData);
    copy->SetSiteSize(plan.m_SiteSize);
    copy->BuildShape();
    house.AddChild(std::move(copy));
    // The old holder is only marked erased, after its copy has joined the house, so the caller's
    // reference stays usable.
    sketch.SetErased(true);

    // Gathered first so that the child list is not being walked while ApplyPlanGuides runs; erased
    // ones are left out.
    std::vector<CAssistFlock*> flocks;
    for (auto position = house.GetHeadChildPosition(); position;)
        if (auto* flock = dynamic_cast<CAssistFlock*>(house.GetNextChild(position)); flock && flock->IsAlive())
            flocks.push_back(flock);
    for (CAssistFlock* flock : flocks)
        flock->ApplyPlanGuides(plan.m_SiteSize, plan.m_GuideData);
}
