#include "CMoveProc.h"

#include "CActProcManager.h"
#include "CArchiBaseAccessory.h"
#include "CArchiSet.h"
#include "CCellCompo.h"
#include "CDrawArc.h"
#include "CDrawLine.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPointPtrArray.h"
#include "CRoomFinish.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "EditToolSupport.h"
#include "GeometryFunctions.h"
#include "IToolView.h"
#include "ToolMessages.h"
#include "WallSideRules.h"

#include <cmath>
#include <numbers>
#include <set>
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
    NormalizeDegree(degrees);
    return degrees;
}

bool isDrawnFigure(int type)
{
    return type == kTypeLine || type == kTypeArc || type == kTypePolygonStair || type == kTypeText;
}

std::vector<CArchiBase*> selectedElements(CArchiSet& selection)
{
    std::vector<CArchiBase*> elements;
    for (auto position = selection.GetHeadPosition(); position;)
        if (CArchiBase* element = selection.GetNext(position))
            elements.push_back(element);
    return elements;
}

bool classifiesAsWallsWithoutRooms(int code)
{
    return code == CArchiSet::kOneWall || code == CArchiSet::kWalls ||
           code == CArchiSet::kWallsWithFittings || code == CArchiSet::kWallsWithText;
}

// A fresh, alive copy of an element, placed on the story.
std::unique_ptr<CArchiBase> aliveClone(CArchiBase& element, CStoryData* story)
{
    std::unique_ptr<CArchiBase> copy = element.Clone();
    if (copy) {
        copy->SetErasedRaw(false);
        copy->SetStory(story);
    }
    return copy;
}

// Everything the move of one selection works with.
struct Transfer {
    CHouse& house;
    CHouseEditor& history;
    CStoryData* story;
    CVector2F delta;
    CVector2F centre; // where the copies turn about
    double turn;      // degrees
    bool copy;
    std::set<CArchiBase*> movedWalls;

    void placeMoved(CArchiBase& element)
    {
        element.Move(delta);
        if (std::fmod(turn, 360.0) != 0.0)
            element.Rotate(centre, radians(turn));
    }
    CArchiBase* add(std::unique_ptr<CArchiBase> element)
    {
        CArchiBase* raw = element.get();
        house.AddChild(std::move(element));
        return raw;
    }
    void eraseOriginal(CArchiBase& element)
    {
        if (!copy)
            history.Record(&element, CObjectEntry::kErased);
    }
};

// A wall of the selection that has a room on one side only stays behind as
// the outer wall of that room.
void leaveOuterWall(Transfer& t, CWallEx& wall)
{
    CArchiBase* room1 = wall.GetRoom1();
    CArchiBase* room2 = wall.GetRoom2();
    if ((room1 != nullptr) == (room2 != nullptr))
        return;
    std::unique_ptr<CArchiBase> copy = aliveClone(wall, t.story);
    auto* outer = dynamic_cast<CWallEx*>(copy.get());
    if (!outer)
        return;
    outer->GetFinish1()->SetExterior(room1 ? 0 : 1);
    outer->GetFinish2()->SetExterior(room2 ? 0 : 1);
    t.history.PlaceOnStory(outer, t.story, 0);
    t.add(std::move(copy));
    outer->UpdateKindFromRooms();
    outer->BuildShape();
    outer->AfterUpdate();
    t.history.Record(outer, CObjectEntry::kCreated);
}

void moveRoom(Transfer& t, CArchiBase& room)
{
    std::unique_ptr<CArchiBase> copy = aliveClone(room, t.story);
    if (!copy)
        return;
    if (!t.copy) {
        std::vector<CVector2F*> points;
        copy->GetPointArray(points);
        CPointPtrArray corners;
        for (CVector2F* point : points)
            corners.Add(*point);
        corners.RemoveCollinear();
        std::vector<CVector2F*> kept;
        for (int i = 0; i < corners.GetSize(); ++i)
            kept.push_back(corners.GetAt(i));
        copy->SetPointArray(&kept);
    }
    t.placeMoved(*copy);
    t.eraseOriginal(room);
    CArchiBase* moved = copy.get();
    t.history.PlaceOnStory(moved, t.story, 0);
    t.add(std::move(copy));
    moved->PropagateToChildren();
    moved->BuildShape();
    moved->AfterUpdate();
    t.history.Record(moved, CObjectEntry::kCreated);
}

void moveWall(Transfer& t, CArchiBase& wall)
{
    std::unique_ptr<CArchiBase> copy = aliveClone(wall, t.story);
    auto* moved = dynamic_cast<CWallEx*>(copy.get());
    if (!moved)
        return;
    t.eraseOriginal(wall);
    WallSideRules::RoomsBefore before = WallSideRules::RoomsBeside(*moved);
    t.placeMoved(*moved);
    t.history.PlaceOnStory(moved, t.story, 0);
    t.movedWalls.insert(moved);
    t.add(std::move(copy));
    if (t.story)
        WallSideRules::DeriveFromRooms(*moved, *t.story, &before);
    if (!t.copy)
        moved->UpdateKindFromRooms();
    moved->BuildShape();
    moved->AfterUpdate();
    t.history.Record(moved, CObjectEntry::kCreated);
}

void moveOther(Transfer& t, CArchiBase& element)
{
    std::unique_ptr<CArchiBase> copy = aliveClone(element, t.story);
    if (!copy)
        return;
    t.placeMoved(*copy);
    double turn = normalizedDegrees(t.turn);
    if (turn != 0.0) {
        if (auto* accessory = dynamic_cast<CArchiBaseAccessory*>(copy.get()))
            accessory->RotateBy(turn);
        else if (auto* line = dynamic_cast<CDrawLine*>(copy.get()))
            line->RotateMarks(turn);
        else if (auto* arc = dynamic_cast<CDrawArc*>(copy.get())) {
            arc->startAngle = normalizedDegrees(arc->startAngle + turn);
            arc->endAngle = normalizedDegrees(arc->endAngle + turn);
        }
    }
    CArchiBase* moved = copy.get();
    moved->BuildShape();
    moved->AfterUpdate();
    t.add(std::move(copy));
    t.history.Record(moved, CObjectEntry::kCreated);
    t.eraseOriginal(element);
}

// The pieces the placements cut out of the story's walls take their sides
// from the rooms they now stand between.
void rederiveCutWalls(Transfer& t)
{
    if (!t.story)
        return;
    for (auto position = t.history.GetOpenStepHead(); position;) {
        CObjectEntry* entry = t.history.GetOpenStepNext(position);
        if (!entry || entry->GetKind() != CObjectEntry::kCreated)
            continue;
        auto* wall = dynamic_cast<CWallEx*>(entry->GetObject());
        if (!wall || !wall->IsAlive() || t.movedWalls.count(wall))
            continue;
        WallSideRules::DeriveFromRooms(*wall, *t.story, nullptr);
        wall->BuildShape();
        wall->AfterUpdate();
    }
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
        if (CArchiSet* selection = Selection(); selection && plan)
            selection->SelectByDisplay(EditTools::ShownStory(view), plan->GetDisplaySwitches(), 0);
        NextStep();
        return 0;
    }
    if (GetStep() == 2) {
        m_targetPoint = point;
        EraseFeedback(view);
        Commit(view);
        return kEnd;
    }
    return 0;
}

int CMoveProc::onStepBack(IToolView* view)
{
    EraseFeedback(view);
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
    if (IsFeedbackShown())
        DrawFeedback(view);
    SetFeedbackShown(false);
}

void CMoveProc::ShowFeedback(IToolView* view)
{
    EraseFeedback(view);
    MakeFeedback();
    DrawFeedback(view);
    SetFeedbackShown(true);
}

CArchiSet* CMoveProc::Selection() const
{
    return GetManager() ? GetManager()->GetSelection() : nullptr;
}

CHouseEditor* CMoveProc::History(IToolView* view) const
{
    if (GetManager() && GetManager()->GetHouseEditor())
        return GetManager()->GetHouseEditor();
    CPlan* plan = view ? view->GetPlan() : nullptr;
    return plan ? &plan->GetHistory() : nullptr;
}

void CMoveProc::AddSelectedDrawings(bool skipWalls, bool dragKinds)
{
    CArchiSet* selection = Selection();
    if (!selection)
        return;
    CCellCompo* band = GetFeedback();
    for (CArchiBase* element : selectedElements(*selection)) {
        int type = element->GetType();
        if (skipWalls && type == kTypeWall)
            continue;
        CCellCompo* group = element->GetDisplayGroup();
        if (!group)
            continue;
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
    band->SetOrigin(m_targetPoint - m_basePoint + centre - turnedCentre);
    band->SetRop(kXorPen);
}

bool CMoveProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    ToolMenu menu = {ToolMenuItems::StepBack(), ToolMenuSeparator(), ToolMenuItems::ViewSubMenu()};
    EditTools::TrackMenu(view, menu, clientPoint);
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
    std::vector<CArchiBase*> elements = selectedElements(*selection);
    int code = selection->Classify();
    CVector2F minimum, maximum;
    selection->GetExtents(minimum, maximum);
    if (!history->BeginStep(copy ? "複写" : "移動"))
        return;

    Transfer t{plan->GetHouse(), *history, story, m_targetPoint - m_basePoint, {}, m_turnAngle, copy, {}};
    t.centre = (minimum + maximum) / 2.0 + t.delta;
    if (!copy) {
        for (CArchiBase* element : elements)
            element->SetErased(true);
        if (!classifiesAsWallsWithoutRooms(code))
            for (CArchiBase* element : elements)
                if (auto* wall = dynamic_cast<CWallEx*>(element))
                    leaveOuterWall(t, *wall);
    }
    for (CArchiBase* element : elements)
        if (element->GetType() == kTypeRoom)
            moveRoom(t, *element);
    for (CArchiBase* element : elements)
        if (element->GetType() == kTypeWall)
            moveWall(t, *element);
    for (CArchiBase* element : elements)
        if (element->GetType() != kTypeRoom && element->GetType() != kTypeWall)
            moveOther(t, *element);
    rederiveCutWalls(t);

    selection->DeselectAll();
    history->EndStep();
    view->Invalidate();
}
