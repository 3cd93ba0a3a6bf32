/*
 * Cuts an opening into a wall by holding both clicks to a picked wall and then removing what lies
 * between them. The first click stores the wall's ends, and later points are clamped to them
 * before the base class handles them. On commit, the elements on the stretch are collected before
 * the house changes. If whole walls are among them they are erased directly; otherwise a temporary
 * wall splits the wall and is erased with the piece between the points. Fittings are dealt with
 * last, against the walls that remain.
 */
#include "CWallProcCut.h"

#include "CArchiSet.h"
#include "CFittingEx.h"
#include "CGeomCalc.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "IToolView.h"
#include "KeyboardState.h"
#include "StringTable.h"
#include "ToolMessages.h"
#include "WallUnderFittings.h"

#include <algorithm>
#include <vector>

KV_IMPLEMENT_DYNCREATE(CWallProcCut, CWallProc)

namespace {

constexpr unsigned kFirstPrompt = 10139;
constexpr unsigned kSecondPrompt = 10140;
// How near the stretch a wall's end must lie for the wall to count as on it (mm).
constexpr double kOnStretch = 1.0;

// An end slightly past the stretch still counts: for a stretch from (0,0) to (900,0), the point
// (900.4,0) is within 1 mm of the second end.
bool pointOnStretch(const CVector2F& point, const CVector2F& first, const CVector2F& second)
{
    if ((point - first).Length() < kOnStretch || (point - second).Length() < kOnStretch)
        return true;
    return CGeomCalc().IsPointOnSegment(first, second, point, kOnStretch);
}

// Both ends are required, so a wall that merely crosses the stretch or starts from it is not
// taken.
bool liesOnStretch(CWallEx& wall, const CVector2F& first, const CVector2F& second)
{
    CVector2F start, end;
    return wall.GetEndPoints(start, end) && pointOnStretch(start, first, second) &&
           pointOnStretch(end, first, second);
}

} // namespace

unsigned CWallProcCut::GetExtraFlags()
{
    return KeyboardState::IsShiftHeld() ? ToolFlag::NoSnap : 0;
}

int CWallProcCut::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    // Key presses go on without the NoSnap bit, so the base class's key handling cannot depend on
    // it.
    if (message == ToolEvent::KeyDown)
        return CWallProc::Process(view, message, flags & ~ToolFlag::NoSnap, point);
    const bool pointEvent = message == ToolEvent::MouseMove || message == ToolEvent::LeftDown;
    // Several candidates exist only when the first click was on a joint. The first point is then
    // their shared base point, so it stays on the wall whichever segment is chosen.
    if (pointEvent && GetStep() == 1) {
        // The cut follows whichever wall of a picked joint the cursor moves along.
        m_picker.ChooseSegment(point, m_wallStart, m_wallEnd);
        return CWallProc::Process(view, message, flags, ClampToWall(point));
    }
    if (message == ToolEvent::LeftDown && GetStep() == 0) {
        // A click away from every wall is ignored.
        if (!PickWall(view, point))
            return 0;
        const int result = CWallProc::Process(view, message, flags, ClampToWall(point));
        // The rubber band is built right after the click instead of waiting for the next mouse
        // move.
        MakeFeedback();
        ShowBuiltFeedback(view);
        return result;
    }
    return CWallProc::Process(view, message, flags, point);
}

std::string CWallProcCut::GetPrompt(int step)
{
    if (step == 0)
        return StringTable::Load(kFirstPrompt);
    return step == 1 ? StringTable::Load(kSecondPrompt) : std::string();
}

// Uses the wall's own ends, not the aligned run, so a cut stays within one wall. The stored ends
// keep their old values when nothing is found.
bool CWallProcCut::PickWall(IToolView* view, const CVector2F& point)
{
    return m_picker.PickOwnEnds(view, point) && m_picker.ChooseSegment(point, m_wallStart, m_wallEnd);
}

CVector2F CWallProcCut::ClampToWall(const CVector2F& point) const
{
    return CWallPicker::ClampToSegment(m_wallStart, m_wallEnd, point);
}

bool CWallProcCut::AcceptsSecondPoint()
{
    // A cut of no length would leave the wall as it is.
    return GetSecondPoint() != GetFirstPoint();
}

// The result is 100 mm thick in all, 50 to either side of the line, and belongs to the caller
// until it is added to the house.
std::unique_ptr<CWallEx> CWallProcCut::MakeCutWall(const CVector2F& first, const CVector2F& second)
{
    auto* prototype = dynamic_cast<CWallEx*>(GetPrototype());
    auto wall = prototype ? std::make_unique<CWallEx>(*prototype) : std::make_unique<CWallEx>();
    wall->SetThicknesses(kCutHalf, kCutHalf);
    // The temporary wall covers the stretch exactly.
    wall->m_nStartExtension = 0;
    wall->m_nEndExtension = 0;
    wall->GetOutline()->DeleteAllPoints();
    wall->AddPoint(std::make_unique<CVector2F>(first));
    wall->AddPoint(std::make_unique<CVector2F>(second));
    wall->BuildShape();
    return wall;
}

// Run once the stretch is cut out: a door or window on it goes with it, unless
// walls still run under the whole of it, as one beside the cut wall a few
// millimetres off does.
void CWallProcCut::EraseFittings(CArchiSet& set, CHouseEditor& history)
{
    // The set was filled before the walls were cut, so each element is checked again for being
    // alive.
    for (CArchiBase* element : ElementsOf(set)) {
        auto* fitting = dynamic_cast<CFittingEx*>(element);
        if (!fitting || element->GetType() != kTypeFitting || !element->IsAlive())
            continue;
        // This looks at the house as it stands now, which is why the walls have to be erased
        // first. A set without a house skips the test and its fittings go.
        if (set.GetHouse() && WallUnderFittings::StandsWhollyOnWalls(*set.GetHouse(), *fitting))
            continue;
        element->SetHighlight(0);
        element->SetErased(true);
        history.Record(element, CObjectEntry::kErased);
    }
}

void CWallProcCut::Commit(IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    if (!plan || !history || !story)
        return;
    // Collected without a type filter, since the walls decide the branch below and the fittings
    // are needed after it.
    CArchiSet onStretch;
    onStretch.SetHouse(&plan->GetHouse());
    onStretch.SetPickLine(GetFirstPoint(), GetSecondPoint());
    onStretch.CollectInPickArea(story, CArchiSet::kOn, 0);
    if (!history->BeginStep(kStepCaption))
        return;
    std::vector<CArchiBase*> spanning;
    // A wall from 0 to 4000 cut from 1000 to 2000 is not itself on the stretch, so the list stays
    // empty and the cut leaves 0 to 1000 and 2000 to 4000.
    for (CArchiBase* element : ElementsOf(onStretch))
        if (element->GetType() == kTypeWall && element->IsAlive())
            spanning.push_back(element);
    if (!spanning.empty()) {
        // The stretch is a whole wall: it goes without pieces.
        for (CArchiBase* wall : spanning) {
            wall->SetHighlight(0);
            wall->SetErased(true);
            history->Record(wall, CObjectEntry::kErased);
        }
        view->Invalidate();
    } else {
        cutStretch(view, *history, *story);
        eraseWallsOnStretch(view, *history, *story);
    }
    EraseFittings(onStretch, *history);
    history->EndStep();
}

void CWallProcCut::cutStretch(IToolView* view, CHouseEditor& history, CStoryData& story)
{
    CPlan* plan = ToolPlan(view);
    std::unique_ptr<CWallEx> created = MakeCutWall(GetFirstPoint(), GetSecondPoint());
    created->SetHeight(story.m_nHeight);
    auto* cut = static_cast<CWallEx*>(plan->GetHouse().AddChild(std::move(created)));
    history.PlaceOnStory(cut, &story, 0);
    const bool exterior = DeriveWallSides(*cut, story);
    cut->SetHeight(story.m_nHeight);
    cut->SetExterior(exterior);
    history.Record(cut, CObjectEntry::kCreated);
    view->Invalidate();
    // Passing false for snapped leaves the neighbours' end extensions as they are.
    RemoveDuplicatesAndRefit(history, *cut, story, false);
}

void CWallProcCut::eraseWallsOnStretch(IToolView* view, CHouseEditor& history, CStoryData& story)
{
    const CVector2F first = GetFirstPoint();
    const CVector2F second = GetSecondPoint();
    const CVector2F margin(kEraseMargin, kEraseMargin);
    // The clicks may come in either order, so the corners are sorted. The margin gives a level
    // stretch a rectangle with height: (1000,0) to (2000,0) becomes (950,-50) to (2050,50).
    const CVector2F low(std::min(first.x, second.x), std::min(first.y, second.y));
    const CVector2F high(std::max(first.x, second.x), std::max(first.y, second.y));
    CArchiSet inside;
    inside.SetHouse(&ToolPlan(view)->GetHouse());
    inside.SetPickRect(low - margin, high + margin);
    inside.CollectInPickArea(&story, CArchiSet::kInside, kTypeWall);
    for (CArchiBase* element : ElementsOf(inside)) {
        auto* wall = dynamic_cast<CWallEx*>(element);
        // Only what lies on the stretch goes; a short wall merely near it stays.
        if (!wall || !wall->IsAlive() || !liesOnStretch(*wall, first, second))
            continue;
        wall->SetHighlight(0);
        wall->SetErased(true);
        history.Record(wall, CObjectEntry::kErased);
    }
}
