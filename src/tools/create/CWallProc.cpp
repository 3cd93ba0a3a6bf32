/*
 * Builds a straight wall from two accepted points and fits it into the house within one undo step.
 * The commit creates the wall, hands it to the house, places it on the story, derives its side
 * finishes from its rooms and records it. The clean-up then walks the step that is still open,
 * drops created walls that repeat another and refits the rest to the new one. Whether an end met
 * an existing wall is found while the wall is built and steers both the placing and the refitting.
 */
#include "CWallProc.h"

#include "CCellCompo.h"
#include "CCellPrim.h"
#include "CGeomCalc.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "FeedbackCells.h"
#include "HouseElementIndex.h"
#include "IToolView.h"
#include "StringTable.h"

#include <algorithm>

KV_IMPLEMENT_SERIAL(CWallProc, CActProc, 0xFFFF)

namespace {

constexpr int kHollowWallCommand = 33182;
constexpr int kHollowKind = 2;
constexpr unsigned kWallPrompt = 10124;
// Points closer than this (mm) count as one. The same bound is the shortest wall the tool accepts.
constexpr double kSamePoint = 0.1;
constexpr int kDefaultWallThickness = 100;

// Direction does not matter: a wall from (0,0) to (1000,0) matches one from (1000,0) to (0,0).
bool sameEnds(const CVector2F& a, const CVector2F& b, const CVector2F& c, const CVector2F& d)
{
    auto near = [](const CVector2F& p, const CVector2F& q) { return (p - q).Length() < kSamePoint; };
    return (near(a, c) && near(b, d)) || (near(a, d) && near(b, c));
}

// A missing room, or an element that is no CRoomEx, gives the story's exterior finish. For an
// open-air room the copied room finish is replaced by the exterior one.
void deriveSide(CRoomFinish& side, CArchiBase* room, const CStoryData& story)
{
    auto* typed = dynamic_cast<CRoomEx*>(room);
    if (!typed) {
        MakeExteriorSide(side, story);
        return;
    }
    side.Copy(typed->GetRoomData());
    if (IsOpenAirRoom(typed))
        MakeExteriorSide(side, story);
    else
        side.SetExterior(0);
}

bool endLiesOnWall(const CVector2F& point, const CVector2F& start, const CVector2F& end)
{
    if ((point - start).Length() < kSamePoint || (point - end).Length() < kSamePoint)
        return true;
    return CGeomCalc().IsPointOnSegment(start, end, point, kSamePoint);
}

} // namespace

// Reads the rooms the wall already refers to, so it is called after the wall has been placed on
// its story. One exterior side is enough for a true answer.
bool DeriveWallSides(CWallEx& wall, const CStoryData& story)
{
    deriveSide(*wall.GetFinish1(), wall.GetRoom1(), story);
    deriveSide(*wall.GetFinish2(), wall.GetRoom2(), story);
    return wall.GetFinish1()->IsExterior() || wall.GetFinish2()->IsExterior();
}

void CWallProc::MakeFeedback()
{
    ResetFeedback(*GetFeedback());
    GetFeedback()->AddChild(MakeXorLine(GetFirstPoint(), GetSecondPoint()));
}

std::unique_ptr<CArchiBase> CWallProc::CreatePrototype()
{
    return std::make_unique<CWallEx>();
}

std::string CWallProc::GetPrompt(int step)
{
    return step == 0 || step == 1 ? StringTable::Load(kWallPrompt) : std::string();
}

bool CWallProc::AcceptsSecondPoint()
{
    // A wall without length would be a dot that nothing can select or cut.
    return (GetSecondPoint() - GetFirstPoint()).Length() >= kSamePoint;
}

std::unique_ptr<CWallEx> CWallProc::CreateWall(IToolView* view, const CVector2F& start, const CVector2F& end,
                                               bool& snapped)
{
    // The prototype supplies the wall's other properties; its points are deleted so that the
    // outline holds just the two given ones. Without a usable prototype a plain wall is the start.
    auto* prototype = dynamic_cast<CWallEx*>(GetPrototype());
    auto wall = prototype ? std::make_unique<CWallEx>(*prototype) : std::make_unique<CWallEx>();
    wall->GetOutline()->DeleteAllPoints();
    wall->AddPoint(std::make_unique<CVector2F>(start));
    wall->AddPoint(std::make_unique<CVector2F>(end));

    CPlotApp* app = GetPlotApp();
    if (GetCommandId() == kHollowWallCommand)
        wall->SetWallKind(kHollowKind);
    else if (app)
        wall->SetColor(app->GetEnvData().WallColor);
    // The settings hold whole thicknesses and the wall takes halves, in integer division: 100
    // becomes 50 and 105 becomes 52.
    int right = app ? app->GetWallThicknessRight() : kDefaultWallThickness;
    int left = app ? app->GetWallThicknessLeft() : kDefaultWallThickness;
    wall->SetThicknesses(right / 2, left / 2);
    wall->m_nStartExtension = 0;
    wall->m_nEndExtension = 0;

    snapped = false;
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    // The search runs before the new wall is in the house, so it cannot find the wall being made.
    if (history && story) {
        auto* atStart = dynamic_cast<CWallEx*>(
            history->FindNear(start, kJoinDistance, kTypeWall, story->m_nNumber, nullptr));
        auto* atEnd = dynamic_cast<CWallEx*>(
            history->FindNear(end, kJoinDistance, kTypeWall, story->m_nNumber, nullptr));
        // Meeting a wall of another kind still counts as snapped, but the extension that reaches
        // into the neighbour is given between walls of equal kind. The wall's own kind must
        // therefore be set before this comparison.
        snapped = atStart || atEnd;
        if (atStart && atStart->GetWallKind() == wall->GetWallKind())
            wall->m_nStartExtension = atStart->GetThickness1();
        if (atEnd && atEnd->GetWallKind() == wall->GetWallKind())
            wall->m_nEndExtension = atEnd->GetThickness2();
    }
    // The shape is built last, once points, thicknesses and extensions are all set.
    wall->BuildShape();
    return wall;
}

void CWallProc::Commit(IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    // BeginStep is tested last, so a missing plan, history or story returns without leaving a step
    // open.
    if (!plan || !history || !story || !history->BeginStep(kStepCaption))
        return;

    bool snapped = false;
    std::unique_ptr<CWallEx> created = CreateWall(view, GetFirstPoint(), GetSecondPoint(), snapped);
    created->SetHeight(story->m_nHeight);
    // The house owns the wall from here on; the pointer kept is only a reference to it.
    auto* wall = static_cast<CWallEx*>(plan->GetHouse().AddChild(std::move(created)));
    history->PlaceOnStory(wall, story, snapped ? 1 : 0);
    bool exterior = DeriveWallSides(*wall, *story);
    wall->SetHeight(story->m_nHeight);
    wall->SetExterior(exterior);
    history->Record(wall, CObjectEntry::kCreated);
    view->Invalidate();

    // Must run before EndStep, because it reads the created walls from the open step.
    RemoveDuplicatesAndRefit(*history, *wall, *story, snapped);
    history->EndStep();
}

void CWallProc::RemoveDuplicatesAndRefit(CHouseEditor& history, CWallEx& newWall, const CStoryData& story,
                                         bool snapped)
{
    CEntryGroup* step = history.GetOpenStep();
    std::vector<CWallEx*> kept;
    for (auto position = step->GetHeadPosition(); position;) {
        // GetNext moves the position on before the entry can be removed below, so the walk never
        // continues from a removed entry.
        CObjectEntry* entry = step->GetNext(position);
        if (!entry || entry->GetKind() != CObjectEntry::kCreated)
            continue;
        auto* wall = dynamic_cast<CWallEx*>(entry->GetObject());
        if (!wall || !wall->IsAlive())
            continue;
        // The new wall is tested like the others and may itself be the one to go. The entry leaves
        // the step together with the wall, so the step no longer lists a creation for it.
        if (isDuplicate(*wall, kept, story)) {
            wall->SetErased(true);
            step->RemoveEntry(entry);
            continue;
        }
        kept.push_back(wall);
        if (wall != &newWall)
            refitNeighbour(*wall, newWall, story, snapped);
    }
}

// Compares with the walls already kept, then with the living walls of the story in the house. Of
// two created walls with equal ends the first visited therefore goes, as the second still stands
// in the house; when the second is tested, the first is erased and no longer matches.
bool CWallProc::isDuplicate(CWallEx& wall, const std::vector<CWallEx*>& kept, const CStoryData& story)
{
    CVector2F a, b;
    if (!wall.GetEndPoints(a, b))
        return false;
    auto matches = [&](CWallEx* other) {
        CVector2F c, d;
        return other != &wall && other->GetEndPoints(c, d) && sameEnds(a, b, c, d);
    };
    if (std::any_of(kept.begin(), kept.end(), matches))
        return true;
    auto* house = dynamic_cast<CArchiBaseEx*>(wall.GetParent());
    if (!house)
        return false;
    // A wall with the same ends lies where this one does.
    HouseElementIndex::Query query = HouseElementIndex::OnStoryNumber(story.m_nNumber, kTypeWall);
    // The story and type query borrows the box around this wall, which spares comparing it with
    // walls elsewhere on the story.
    const HouseElementIndex::Query near = HouseElementIndex::NearElement(&wall);
    query.hasBox = near.hasBox;
    query.minimum = near.minimum;
    query.maximum = near.maximum;
    for (CArchiBase* child : HouseElementIndex::AliveChildren(*house, query))
        if (auto* other = dynamic_cast<CWallEx*>(child); other && matches(other))
            return true;
    return false;
}

void CWallProc::refitNeighbour(CWallEx& wall, CWallEx& newWall, const CStoryData& story, bool snapped)
{
    CVector2F a, b, newStart, newEnd;
    if (!wall.GetEndPoints(a, b) || !newWall.GetEndPoints(newStart, newEnd))
        return;
    if (snapped) {
        bool changed = false;
        if (newStart == a || newStart == b) {
            wall.m_nStartExtension = 0;
            changed = true;
        }
        if (newEnd == a || newEnd == b) {
            wall.m_nEndExtension = 0;
            changed = true;
        }
        // The extensions are part of the shape, so it is rebuilt when one was reset.
        if (changed)
            wall.BuildShape();
    }
    // Both ends must lie on the new wall. With a new wall from (0,0) to (4000,0), a piece from
    // (1000,0) to (2000,0) takes its sides again, while a wall from (1000,0) to (1000,3000) does
    // not.
    if (endLiesOnWall(a, newStart, newEnd) && endLiesOnWall(b, newStart, newEnd)) {
        DeriveWallSides(wall, story);
        wall.SetHeight(story.m_nHeight);
    }
}
