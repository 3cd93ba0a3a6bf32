#include "EditToolSupport.h"

#include "CPlan.h"
#include "CreateToolSupport.h"
#include "IToolView.h"

namespace EditTools {

CStoryData* ShownStory(IToolView* view)
{
    return ToolStory(view);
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
