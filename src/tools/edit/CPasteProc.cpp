/*
 * Pastes the copied elements with a single click, using the base tool's ghost. At the start
 * takeCopyGroup lends the application's copy group to the selection and refills the clipboard from
 * it; the ghost is drawn from the selection, while PasteClipboard places copies from the
 * clipboard. Until releaseCopyGroup runs, the copies carry the view's story, so each way out of
 * the tool has to reach that call.
 */
#include "CPasteProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "EditToolSupport.h"
#include "ElementPlacement.h"
#include "IToolView.h"
#include "ToolMessages.h"

#include <algorithm>
#include <vector>

KV_IMPLEMENT_DYNCREATE(CPasteProc, CMoveProc)

namespace {

constexpr unsigned kKeyBack = 8;
constexpr unsigned kKeyEscape = 27;
constexpr unsigned kKeySpace = 32;
constexpr int kStepBackCommand = 32811;

std::vector<CArchiBase*> childrenOf(CArchiBaseEx& group)
{
    // The children are gathered into a list first, so callers can change their story or selection
    // without a list position being open.
    std::vector<CArchiBase*> children;
    for (auto position = group.GetHeadChildPosition(); position;)
        if (CArchiBase* child = group.GetNextChild(position))
            children.push_back(child);
    return children;
}

} // namespace

CPasteProc::~CPasteProc()
{
    // Replaced by another command the tool gets no end call; the next tool
    // must not find the copy group in the selection.
    releaseCopyGroup();
}

int CPasteProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        // Ends before any step or ghost exists when there is nothing to paste.
        if (!takeCopyGroup(view))
            return kEnd;
        m_targetPoint = point;
        m_turnAngle = 0.0;
        ResetStep();
        NextStep();
        ShowFeedback(view);
        return 0;
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::MouseMove:
        if (GetStep() == 1) {
            m_targetPoint = point;
            ShowFeedback(view);
        }
        return 0;
    case ToolEvent::KeyDown:
        return onKey(view, flags);
    case ToolEvent::LeftDown:
        m_targetPoint = point;
        EraseFeedback(view);
        PasteClipboard(view);
        // Released only after pasting, because PasteClipboard takes the turning centre from the
        // extents of the selection that holds the copy group.
        releaseCopyGroup();
        return kEnd;
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_STEPBACK:
        // There is just one step, so stepping back means leaving the tool.
        EraseFeedback(view);
        if (view)
            view->Invalidate();
        return kEnd;
    default:
        return 0;
    }
}

int CPasteProc::onKey(IToolView* view, unsigned key)
{
    if (key == kKeyBack) {
        if (view)
            view->SendCommand(kStepBackCommand);
    } else if (key == kKeyEscape) {
        if (view)
            view->Invalidate();
        return kEnd;
    } else if (key == kKeySpace) {
        // No step check is needed, since a started tool is already dragging its ghost.
        m_turnAngle += 90.0;
        ShowFeedback(view);
    }
    return 0;
}

bool CPasteProc::takeCopyGroup(IToolView* view)
{
    CArchiSet* selection = Selection();
    CPlotApp* app = GetPlotApp();
    if (!selection || !app || !view)
        return false;
    selection->DeselectAll();
    view->Invalidate();
    CStoryData* story = EditTools::ShownStory(view);
    for (CArchiBase* copy : childrenOf(app->GetCopyGroup())) {
        // The story is set on the whole tree before the shape is built and the element selected,
        // so drawing and extents come from copies on the shown story.
        ElementPlacement::SetStoryOfTree(*copy, story);
        copy->BuildShape();
        selection->Add(copy, 0);
    }
    // Returning here leaves the clipboard untouched, as it is cleared only below.
    if (selection->IsEmpty())
        return false;
    CClipBuffer& clipboard = app->GetClipBuffer();
    clipboard.DeleteAll();
    CVector2F minimum, maximum;
    selection->GetExtents(minimum, maximum);
    // The lower corner of the extents, snapped when a manager is present, becomes the grip point.
    // m_basePoint takes the same value below, so ghost and paste measure the move alike.
    clipboard.m_ptBase = GetManager() ? GetManager()->SnapPoint(view, minimum, 0) : minimum;
    clipboard.AddFrom(*selection->GetGroup());
    m_basePoint = clipboard.m_ptBase;
    return true;
}

void CPasteProc::releaseCopyGroup()
{
    CPlotApp* app = GetPlotApp();
    if (!app)
        return;
    std::vector<CArchiBase*> copies = childrenOf(app->GetCopyGroup());
    // While the tool ran the selection held the copy group and nothing else.
    CArchiSet* selection = Selection();
    // This can run several times, on the click, in OnEnd and in the destructor. The test leaves
    // alone a selection that no longer holds any of the copies, such as one made since by another
    // tool.
    if (selection && std::any_of(copies.begin(), copies.end(),
                                 [selection](CArchiBase* copy) { return selection->ContainsElement(copy); }))
        selection->DeselectAll();
    for (CArchiBase* copy : copies)
        ElementPlacement::SetStoryOfTree(*copy, nullptr);
}

void CPasteProc::PasteClipboard(IToolView* view)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CArchiSet* selection = Selection();
    CHouseEditor* history = History(view);
    CPlotApp* app = GetPlotApp();
    if (!plan || !selection || !history || !app)
        return;
    CClipBuffer& clipboard = app->GetClipBuffer();
    std::vector<CArchiBase*> sources;
    for (auto position = clipboard.GetHeadPosition(); position;)
        if (CArchiBase* element = clipboard.GetNextObject(position); element && element->IsAlive())
            sources.push_back(element);
    // Read from the selection, not the clipboard, so the copy group must still be selected here.
    CVector2F minimum, maximum;
    selection->GetExtents(minimum, maximum);
    if (!history->BeginStep("貼り付け"))
        return;

    // With a base of (100, 200) and a click at (400, 250) the move is (300, 50), which brings the
    // base point to the click.
    CVector2F delta = m_targetPoint - clipboard.m_ptBase;
    CVector2F centre = (minimum + maximum) / 2.0 + delta;
    double turn = m_turnAngle;
    ElementPlacement placement(plan->GetHouse(), *history, EditTools::ShownStory(view),
                               [delta, centre, turn](CArchiBase& element) {
                                   ElementPlacement::MoveAndTurn(element, delta, centre, turn);
                               });
    // A door or window lands in walls, or is not pasted at all.
    placement.HoldFittingsToWalls(sources, ElementPlacement::Held::Every);
    // Rooms, then walls, then the rest, as in the base tool's transfer. The false arguments keep
    // the sources from being replaced, so they can be pasted again.
    for (CArchiBase* element : sources)
        if (element->GetType() == kTypeRoom)
            placement.PlaceRoom(*element, false);
    for (CArchiBase* element : sources)
        if (element->GetType() == kTypeWall)
            placement.PlaceWall(*element, ElementPlacement::WallRule::Copied, false);
    for (CArchiBase* element : sources)
        if (element->GetType() != kTypeRoom && element->GetType() != kTypeWall)
            placement.PlaceOther(*element);
    placement.RederiveCutWalls();
    placement.EraseFittingsLeftOffWalls();
    history->EndStep();
    view->Invalidate();
}

std::string CPasteProc::GetPrompt(int step)
{
    return step == 0 || step == 1 ? "移動先の点を指示して下さい。" : std::string();
}

void CPasteProc::OnEnd(IToolView* view, unsigned message, unsigned flags, const CVector2F& devicePoint)
{
    releaseCopyGroup();
    CMoveProc::OnEnd(view, message, flags, devicePoint);
}
