/*
 * Shows the axis under the cursor and, on a click, mirrors the selection about it and ends.
 * Derived tools supply the axis, the undo step and the mirroring of an element; Mirror runs them
 * in a fixed order around an ElementPlacement that makes and places the copies. Originals are
 * hidden before placing and recorded after it, then the walls and fittings affected are put right
 * before the undo step closes.
 */
#include "CMirrorProc.h"

#include "CActProcManager.h"
#include "CArchiBaseAccessory.h"
#include "CArchiSet.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CWallEx.h"
#include "EditToolSupport.h"
#include "ElementPlacement.h"
#include "IToolView.h"
#include "PaletteCatalogue.h"
#include "SiteLines.h"
#include "ToolMessages.h"

#include <vector>

KV_IMPLEMENT_DYNCREATE(CMirrorProc, CActProc)

namespace {

bool isAccessory(int type)
{
    return type == kTypeFitting || type == kTypeFixture;
}

} // namespace

int CMirrorProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F& point)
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
        return onLeftDown(view, point);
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

int CMirrorProc::onLeftDown(IToolView* view, const CVector2F& point)
{
    if (GetStep() != 0)
        return 0;
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CArchiSet* selection = EditTools::Selection(*this);
    // Narrows the selection to what the shown story and the display switches let through before it
    // is mirrored.
    if (selection && plan)
        selection->SelectByDisplay(EditTools::ShownStory(view), plan->GetDisplaySwitches(), 0);
    // Computed again from the click itself, since the last mouse move may have been elsewhere or
    // never have come.
    ComputeEnds(point, SiteLines::SiteOf(view));
    NextStep();
    SiteLines::HideBand(*this, view);
    Mirror(view, point);
    ResetStep();
    return kEnd;
}

bool CMirrorProc::skipsOnAxis(CArchiBase& element, const CVector2F& axisPoint) const
{
    // A move gives on-axis parts their mirror image as well; skipping them would lose them, since
    // their originals are erased.
    if (ReplacesOriginals())
        return false;
    auto* accessory = dynamic_cast<CArchiBaseAccessory*>(&element);
    return accessory && LiesOnAxis(*accessory->GetFirstPoint(), axisPoint);
}

void CMirrorProc::Mirror(IToolView* view, const CVector2F& axisPoint)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CArchiSet* selection = EditTools::Selection(*this);
    CHouseEditor* history = EditTools::History(*this, view);
    // BeginMirrorStep stands last in the condition, so an undo step is opened only when the plan,
    // selection and history are all there, and no early return leaves one open.
    if (!plan || !selection || !history || !BeginMirrorStep(*history))
        return;
    // The list and the classification are taken before HideOriginals touches the selection;
    // everything below works from them.
    std::vector<CArchiBase*> elements = EditTools::SelectedElements(selection);
    const int classification = selection->Classify();

    // This callback turns a copy into its mirror image: doors, windows and fixtures first change
    // to the paired part code, then the geometry is mirrored about the axis point.
    ElementPlacement placement(
        plan->GetHouse(), *history, EditTools::ShownStory(view), [this, axisPoint](CArchiBase& element) {
            if (auto* accessory = dynamic_cast<CArchiBaseAccessory*>(&element))
                accessory->m_nPartCode = static_cast<int>(FindPairedCode(accessory->m_nPartCode));
            MirrorElement(element, axisPoint);
        });
    // As a move or a paste does, a door or window standing on walls lands
    // wholly on walls, as over a joint both of whose walls go with it.
    placement.HoldFittingsToWalls(elements, ElementPlacement::Held::ThoseOnWallsNow);
    // Hidden before anything is placed, or in a move the copies' searches would find the walls and
    // rooms that are about to go.
    HideOriginals(*selection);
    // As the move does, a wall moved away from a room that stays leaves a copy
    // behind as that room's outer wall, or the room would be left open.
    if (ReplacesOriginals())
        placement.LeaveOuterWalls(elements, classification);
    int copies = 0;
    // Rooms go first, because copied walls take their sides from the rooms they end up between.
    for (CArchiBase* element : elements)
        if (element->GetType() == kTypeRoom && placement.PlaceRoom(*element, false))
            ++copies;
    // The walls first: a fitting lands on them.
    for (CArchiBase* element : elements)
        if (element->GetType() == kTypeWall &&
            placement.PlaceWall(*element, ElementPlacement::WallRule::Copied, false))
            ++copies;
    for (CArchiBase* element : elements) {
        int type = element->GetType();
        // Rooms and walls are placed already. A fitting or fixture on the axis is left out when
        // the originals stay, as its copy would land on itself.
        if (type == kTypeRoom || type == kTypeWall || (isAccessory(type) && skipsOnAxis(*element, axisPoint)))
            continue;
        if (placement.PlaceOther(*element))
            ++copies;
    }
    OnMirrored(*selection, *history);
    // These two wait until all copies are placed and the originals are recorded, so they see the
    // final walls; they come before EndStep so that one undo takes back their changes too.
    placement.RederiveCutWalls();
    placement.EraseFittingsLeftOffWalls();
    history->EndStep();
    if (copies > 0)
        view->Invalidate();
    selection->DeselectAll();
}

bool CMirrorProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    EditTools::TrackMenu(view, ToolMenuItems::StepBackSelectView(), clientPoint);
    return true;
}

std::string CMirrorProc::GetPrompt(int)
{
    return "基準点を指定してください。";
}
