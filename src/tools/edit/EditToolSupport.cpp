#include "EditToolSupport.h"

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

CVector2F GridPitch(CPlan& plan)
{
    return plan.m_GridData.GetSecondPoint();
}

void TrackMenu(IToolView* view, const ToolMenu& menu, const CVector2F& clientPoint)
{
    if (view)
        view->TrackPopupMenu(menu, clientPoint);
}

} // namespace EditTools
