/*
 * Draws auxiliary lines one click at a time and stays active so that more can follow. Mouse moves
 * and clicks both work out the line's two ends from the cursor and the site, the former for the
 * preview and the latter for the commit. Commit stores the line inside the shown story's group,
 * creating that group first when the story has none, and closes both changes as one undo step.
 */
#include "CAssistProc.h"

#include "CAssist.h"
#include "CAssistFlock.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "EditToolSupport.h"
#include "IToolView.h"
#include "SiteLines.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CAssistProc, CActProc)

namespace {
// New lines are of the first kind; nothing chooses another yet.
constexpr int kNewLineKind = 0;
} // namespace

int CAssistProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        return 0;
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::MouseMove:
        ComputeEnds(point, SiteLines::SiteOf(view));
        SiteLines::ShowLine(*this, view, m_first, m_second);
        return 0;
    case ToolEvent::LeftDown:
        if (GetStep() != 0)
            return 0;
        // The ends are computed again from the click, since it may come without a mouse move to
        // the same point.
        ComputeEnds(point, SiteLines::SiteOf(view));
        // While the step is 1 the test above ignores further clicks; ResetStep reopens the tool
        // once the commit is done.
        NextStep();
        SiteLines::HideBand(*this, view);
        Commit(view);
        ResetStep();
        return 0;
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_STEPBACK:
        SiteLines::HideBand(*this, view);
        ResetStep();
        return 0;
    default:
        return 0;
    }
}

bool CAssistProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    EditTools::TrackMenu(view, ToolMenuItems::StepBackSelectView(), clientPoint);
    return true;
}

std::unique_ptr<CArchiBase> CAssistProc::CreatePrototype()
{
    return std::make_unique<CAssist>();
}

std::unique_ptr<CAssist> CAssistProc::CreateAssist(CPlan& plan)
{
    auto* prototype = dynamic_cast<CAssist*>(GetPrototype());
    // A prototype of the right class hands its properties on to the new line; otherwise the line
    // starts from the class defaults.
    auto line = prototype ? std::make_unique<CAssist>(*prototype) : std::make_unique<CAssist>();
    line->SetKind(kNewLineKind);
    // The kind is also the index into the plan's guide colours, so kind and colour have to come
    // from the same constant.
    line->SetColor(static_cast<COLORREF>(plan.m_GuideData.Color[kNewLineKind]));
    // The array holds pointers to the tool's own end points, so ComputeEnds must have filled them
    // before this call.
    std::vector<CVector2F*> ends = {&m_first, &m_second};
    line->SetPointArray(&ends);
    line->BuildShape();
    return line;
}

std::unique_ptr<CAssistFlock> CAssistProc::CreateGroup(CStoryData* story)
{
    auto group = std::make_unique<CAssistFlock>();
    group->SetStory(story);
    group->BuildShape();
    return group;
}

bool CAssistProc::Commit(IToolView* view)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CHouseEditor* history = EditTools::History(*this, view);
    // BeginStep comes last in the test, so a failed check leaves no step open.
    if (!plan || !history || !history->BeginStep("補助線の作成"))
        return false;
    CHouse& house = plan->GetHouse();
    CStoryData* story = EditTools::ShownStory(view);
    CArchiBase* group = house.FindAuxGroup(story);
    if (!group) {
        // The first line on a story records two creations, group then line; later lines find the
        // group and record only themselves.
        group = house.AddChild(CreateGroup(story));
        history->PlaceOnStory(group, story, 0);
        history->Record(group, CObjectEntry::kCreated);
    }
    if (CArchiBase* line = group->AddChild(CreateAssist(*plan))) {
        line->SetStory(story);
        history->Record(line, CObjectEntry::kCreated);
        view->Invalidate();
    }
    // This is reached even when the line could not be added, so the step opened above is closed on
    // every path.
    return history->EndStep();
}
