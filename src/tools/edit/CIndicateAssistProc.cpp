/*
 * Switches the plan's auxiliary lines between shown and hidden on the start message, redraws the
 * view and ends.
 */
#include "CIndicateAssistProc.h"

#include "CGuideData.h"
#include "CPlan.h"
#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CIndicateAssistProc, CActProc)

int CIndicateAssistProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    CPlan* plan = view ? view->GetPlan() : nullptr;
    if (plan) {
        CGuideData& guides = plan->m_GuideData;
        // The first flag decides for all, so a mixed state becomes uniform: first kind hidden
        // shows everything, first kind shown hides everything.
        guides.SetAllFlags(guides.Display[0] == CGuideData::kHidden ? CGuideData::kShown
                                                                    : CGuideData::kHidden);
        view->Invalidate();
    }
    return kEnd;
}
