/*
 * Runs a two-click move: step 1 waits for the base point, step 2 for the target, and the second
 * click calls the virtual Commit. In step 2 each mouse move or space bar press rebuilds a ghost
 * from the selection and draws it in XOR mode. Ghost and commit both work from m_basePoint,
 * m_targetPoint and m_turnAngle, so the result lands where the ghost stood. TransferSelection does
 * the real work for moving and copying, inside a single undo step.
 */
#include "CMoveProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CCellCompo.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "EditToolSupport.h"
#include "ElementPlacement.h"
#include "GeometryFunctions.h"
#include "IToolView.h"
#include "ToolMessages.h"

#include <cmath>
#include <numbers>
#include <vector>

KV_IMPLEMENT_DYNCREATE(CMoveProc, CActProc)

namespace {

constexpr unsigned kKeyBack = 8;
constexpr unsigned kKeyEscape = 27;
constexpr unsigned kKeySpace = 32;
constexpr int kStepBackCommand = 32811;
constexpr int kXorPen = 7;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double normalizedDegrees(double degrees)
{
    // The argument is a private copy, so m_turnAngle itself keeps counting up: a fifth press of
    // the space bar makes it 450, and only the value used for drawing is reduced.
    NormalizeDegree(degrees);
    return degrees;
}

bool isDrawnFigure(int type)
{
    return type == kTypeLine || type == kTypeArc || type == kTypePolygonStair || type == kTypeText;
}

} // namespace

int CMoveProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        NextStep();
        m_turnAngle = 0.0;
        return 0;
    case ToolEvent::Repaint:
        // The tool's own record says whether a ghost belongs on the screen, so nothing is drawn
        // before step 2 has shown one.
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        return onKey(view, flags);
    case ToolEvent::MouseMove:
        if (GetStep() == 2) {
            m_targetPoint = point;
            ShowFeedback(view);
        }
        return 0;
    case ToolEvent::LeftDown:
        return onLeftDown(view, point);
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_STEPBACK:
        return onStepBack(view);
    default:
        return 0;
    }
}

int CMoveProc::onKey(IToolView* view, unsigned key)
{
    if (key == kKeyBack) {
        // The key is passed on as a command and the tool keeps running; the step itself changes
        // only in onStepBack.
        if (view)
            view->SendCommand(kStepBackCommand);
    } else if (key == kKeyEscape) {
        if (view)
            view->Invalidate();
        return kEnd;
    } else if (key == kKeySpace && GetStep() == 2) {
        m_turnAngle += 90.0;
        ShowFeedback(view);
    }
    return 0;
}

int CMoveProc::onLeftDown(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 1) {
        m_basePoint = point;
        m_targetPoint = point;
        m_turnAngle = 0.0;
        CPlan* plan = view ? view->GetPlan() : nullptr;
        // Done before the step advances, so the ghost and the commit both start from the selection
        // this call leaves. Without a plan the selection stays as it was.
        if (CArchiSet* selection = Selection(); selection && plan)
            selection->SelectByDisplay(EditTools::ShownStory(view), plan->GetDisplaySwitches(), 0);
        NextStep();
        return 0;
    }
    if (GetStep() == 2) {
        m_targetPoint = point;
        // The ghost has to go while its band still matches what is on the screen; Commit changes
        // the elements and empties the selection.
        EraseFeedback(view);
        Commit(view);
        return kEnd;
    }
    return 0;
}

int CMoveProc::onStepBack(IToolView* view)
{
    EraseFeedback(view);
    // From step 2 the tool returns to picking a base point with the turn cleared; from step 1
    // there is nothing to go back to, so it ends.
    if (GetStep() <= 1)
        return kEnd;
    PrevStep();
    m_turnAngle = 0.0;
    if (view)
        view->Invalidate();
    return 0;
}

void CMoveProc::EraseFeedback(IToolView* view)
{
    // Drawing the same band a second time in XOR mode restores the pixels beneath it, so this may
    // happen only while the ghost is shown.
    if (IsFeedbackShown())
        DrawFeedback(view);
    SetFeedbackShown(false);
}

void CMoveProc::ShowFeedback(IToolView* view)
{
    // Must precede MakeFeedback, which empties the band; the old ghost could not be drawn over
    // again after that and would stay on the screen.
    EraseFeedback(view);
    MakeFeedback();
    DrawFeedback(view);
    SetFeedbackShown(true);
}

CArchiSet* CMoveProc::Selection() const
{
    return EditTools::Selection(*this);
}

CHouseEditor* CMoveProc::History(IToolView* view) const
{
    return EditTools::History(*this, view);
}

// Appends to the band without clearing it, so the caller empties it first. Elements without a
// display group are skipped.
void CMoveProc::AddSelectedDrawings(bool skipWalls, bool dragKinds)
{
    CArchiSet* selection = Selection();
    if (!selection)
        return;
    CCellCompo* band = GetFeedback();
    for (CArchiBase* element : EditTools::SelectedElements(selection)) {
        int type = element->GetType();
        if (skipWalls && type == kTypeWall)
            continue;
        CCellCompo* group = element->GetDisplayGroup();
        if (!group)
            continue;
        // The ghost colours and rotation go on a clone, which leaves the element's own drawing
        // untouched.
        std::unique_ptr<CCell> copy = group->Clone();
        copy->SetPenColor(kGhostPen, false);
        copy->SetBrushColor(kGhostBrush, false);
        if (dragKinds ? (type == kTypeLine || type == kTypeDimension || type == kTypeMark || type == kTypeArc)
                      : isDrawnFigure(type))
            AddToFeedback(element);
        copy->SetRotation(copy->GetRotation() + normalizedDegrees(m_turnAngle));
        band->AddChild(std::move(copy));
    }
}

void CMoveProc::MakeFeedback()
{
    CCellCompo* band = GetFeedback();
    band->RemoveAll();
    band->SetSizeXY(1.0, 1.0, 0);
    AddSelectedDrawings(true, false);
    // Every copy turned about the world origin with its rotation; moving the
    // whole band makes them turn about the selection's centre instead.
    CVector2F centre(0.0, 0.0);
    CVector2F minimum, maximum;
    if (CArchiSet* selection = Selection(); selection && selection->GetExtents(minimum, maximum))
        centre = (minimum + maximum) / 2.0;
    CVector2F turnedCentre =
        CVector2F(0.0, 0.0).RotatePointAbout(centre, radians(normalizedDegrees(m_turnAngle)));
    // At a half turn a centre of (10, 0) turns to (-10, 0), so the band shifts by a further (20,
    // 0) and the centre ends at (10, 0) plus the move. Without extents the centre stays (0, 0) and
    // no correction is added.
    band->SetOrigin(m_targetPoint - m_basePoint + centre - turnedCentre);
    band->SetRop(kXorPen);
}

bool CMoveProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    EditTools::TrackMenu(view, EditTools::MoveToolMenu(), clientPoint);
    return true;
}

std::string CMoveProc::GetPrompt(int step)
{
    if (step == 0 || step == 1)
        return "移動基準点を指示して下さい。";
    if (step == 2)
        return "移動先の点を指示して下さい。";
    return {};
}

void CMoveProc::OnEnd(IToolView*, unsigned, unsigned, const CVector2F&)
{
    if (GetManager())
        GetManager()->RefreshStatus();
}

void CMoveProc::MoveSelection(IToolView* view)
{
    TransferSelection(view, false);
}

void CMoveProc::TransferSelection(IToolView* view, bool copy)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CArchiSet* selection = Selection();
    CHouseEditor* history = History(view);
    if (!plan || !selection || !history)
        return;
    CStoryData* story = EditTools::ShownStory(view);
    // Elements, class code and extents are gathered before anything is erased or deselected, since
    // the later steps change the state they are read from.
    std::vector<CArchiBase*> elements = EditTools::SelectedElements(selection);
    int code = selection->Classify();
    CVector2F minimum, maximum;
    selection->GetExtents(minimum, maximum);
    // If no step can be opened nothing has been changed yet. Past this point there is no early
    // return, so EndStep always closes the step.
    if (!history->BeginStep(copy ? "複写" : "移動"))
        return;

    CVector2F delta = m_targetPoint - m_basePoint;
    // The turning centre already includes the move: extents (0, 0) to (4, 2) moved by (10, 0) give
    // (12, 1).
    CVector2F centre = (minimum + maximum) / 2.0 + delta;
    double turn = m_turnAngle;
    ElementPlacement placement(plan->GetHouse(), *history, story, [delta, centre, turn](CArchiBase& element) {
        ElementPlacement::MoveAndTurn(element, delta, centre, turn);
    });
    placement.SetReplacingOriginals(!copy);
    placement.HoldFittingsToWalls(elements, ElementPlacement::Held::ThoseOnWallsNow);
    if (!copy) {
        // Originals are only marked erased, so the pointers in elements still serve as sources for
        // the loops below. A copy skips this and leaves them in place.
        for (CArchiBase* element : elements)
            element->SetErased(true);
        placement.LeaveOuterWalls(elements, code);
    }
    // Rooms go first because moved walls take their sides from the rooms at the new place.
    // Everything else follows once the walls stand.
    for (CArchiBase* element : elements)
        if (element->GetType() == kTypeRoom)
            placement.PlaceRoom(*element, !copy);
    for (CArchiBase* element : elements)
        if (element->GetType() == kTypeWall)
            placement.PlaceWall(*element, ElementPlacement::WallRule::Moved, !copy);
    for (CArchiBase* element : elements)
        if (element->GetType() != kTypeRoom && element->GetType() != kTypeWall)
            placement.PlaceOther(*element);
    // Both closing passes need every room, wall and fitting in position, so they come after the
    // three loops.
    placement.RederiveCutWalls();
    placement.EraseFittingsLeftOffWalls();

    selection->DeselectAll();
    history->EndStep();
    view->Invalidate();
}
