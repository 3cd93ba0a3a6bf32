/*
 * Takes two clicks as opposite corners of a rectangle and erases the guide lines it touches. Step
 * 0 waits for the first corner and step 1 for the second; in between, each mouse move replaces the
 * XOR box. The second click passes both corners to RemoveInRect, which goes through the assist
 * groups of the house and keeps the lines that pass isRemovable and touchesRect. Lines are flagged
 * as erased and recorded, not deleted, so the history can refer to them. The tool then returns to
 * step 0 for another rectangle.
 */
#include "CRemoveAssistProc.h"

#include "CArchiBaseEx.h"
#include "CAssist.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CGuideData.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CRect2F.h"
#include "CStoryData.h"
#include "EditToolSupport.h"
#include "FeedbackCells.h"
#include "GeometryFunctions.h"
#include "IToolView.h"
#include "SiteLines.h"
#include "ToolMessages.h"

#include <algorithm>
#include <vector>

KV_IMPLEMENT_DYNCREATE(CRemoveAssistProc, CActProc)

namespace {

constexpr unsigned kKeyBack = 8;
constexpr unsigned kKeyEscape = 27;
constexpr int kStepBackCommand = 32811;
constexpr int kShownOnOwnStory = 0;

// Whether the guide settings let the line count on the story.
bool isRemovable(CAssist& line, const CGuideData& guides, const CStoryData* story)
{
    // The kind serves as an index into the Display table below, so a value outside 0 to kKindCount
    // - 1 has to be turned away first.
    int kind = line.GetKind();
    if (!line.IsAlive() || kind < 0 || kind >= CGuideData::kKindCount)
        return false;
    int display = guides.Display[static_cast<size_t>(kind)];
    if (display == CGuideData::kShown)
        return true;
    // Stories are compared by number, and a line or a view without a story fails. A display value
    // other than kShown and kShownOnOwnStory leaves the line alone.
    return display == kShownOnOwnStory && story && line.GetStory() &&
           line.GetStory()->m_nNumber == story->m_nNumber;
}

bool touchesRect(CAssist& line, const CRect2F& rect)
{
    std::vector<CVector2F*> ends;
    line.GetPointArray(ends);
    if (ends.size() < 2)
        return false;
    if (rect.ContainsPoint(*ends[0]) || rect.ContainsPoint(*ends[1]))
        return true;
    // Neither end is inside at this point, yet the line may pass through: ends (-5, 5) and (15, 5)
    // lie outside a rectangle from (0, 0) to (10, 10) but the line crosses it. The crossing points
    // a and b are not needed, just their number.
    CVector2F a, b;
    return IntersectLineRect(*ends[0], *ends[1], rect, a, b) >= 1;
}

std::vector<CAssist*> linesOf(CArchiBaseEx& group)
{
    std::vector<CAssist*> lines;
    for (auto position = group.GetHeadChildPosition(); position;)
        if (auto* line = dynamic_cast<CAssist*>(group.GetNextChild(position)))
            lines.push_back(line);
    return lines;
}

} // namespace

int CRemoveAssistProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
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
        if (GetStep() == 1) {
            // The box on the screen must be drawn away before its cells are replaced by those for
            // the new corner.
            hideBand(view);
            m_second = point;
            ResetFeedback(*GetFeedback());
            GetFeedback()->AddChild(MakeXorBox(m_first, m_second));
            DrawFeedback(view);
            SetFeedbackShown(true);
        }
        return 0;
    case ToolEvent::LeftDown:
        if (GetStep() == 0) {
            m_first = point;
            NextStep();
            return 0;
        }
        m_second = point;
        hideBand(view);
        RemoveInRect(view, m_first, m_second);
        if (view)
            view->Invalidate();
        ResetStep();
        return 0;
    case ToolEvent::KeyDown:
        if (flags == kKeyBack && view)
            view->SendCommand(kStepBackCommand);
        if (flags == kKeyEscape) {
            hideBand(view);
            return kEnd;
        }
        return 0;
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_STEPBACK:
        // Stepping back gives up the first corner and keeps the tool running at step 0.
        hideBand(view);
        ResetStep();
        return 0;
    default:
        return 0;
    }
}

void CRemoveAssistProc::hideBand(IToolView* view)
{
    SiteLines::HideBand(*this, view);
}

int CRemoveAssistProc::RemoveInRect(IToolView* view, const CVector2F& first, const CVector2F& second)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CHouseEditor* history = EditTools::History(*this, view);
    if (!plan || !history)
        return 0;
    // The clicks may come in any order, so the corners are sorted: (300, 100) and (100, 400) give
    // the rectangle from (100, 100) to (300, 400).
    CRect2F rect(CVector2F(std::min(first.x, second.x), std::min(first.y, second.y)),
                 CVector2F(std::max(first.x, second.x), std::max(first.y, second.y)));
    const CStoryData* story = view->GetTransform().Story;
    int removed = 0;
    for (auto& child : *plan->GetHouse().GetChildList()) {
        auto* group = dynamic_cast<CArchiBaseEx*>(child.get());
        if (!group || !group->IsAlive() || group->GetType() != kTypeAssistFlock)
            continue;
        for (CAssist* line : linesOf(*group)) {
            if (!isRemovable(*line, plan->m_GuideData, story) || !touchesRect(*line, rect))
                continue;
            // The undo step is opened at the first matching line, so a rectangle that touches
            // nothing leaves no empty step. If the step cannot be opened, no line has been changed
            // yet and 0 is correct.
            if (removed++ == 0 && !history->BeginStep("補助線の削除"))
                return 0;
            line->SetErased(true);
            history->Record(line, CObjectEntry::kErased);
        }
    }
    if (removed > 0)
        history->EndStep();
    return removed;
}

bool CRemoveAssistProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    EditTools::TrackMenu(view, ToolMenuItems::StepBackSelectView(), clientPoint);
    return true;
}

std::string CRemoveAssistProc::GetPrompt(int step)
{
    if (step == 0)
        return "矩形の一つ目の頂点を指定してください。";
    if (step == 1)
        return "矩形の二つ目の頂点を指定してください。";
    return {};
}
