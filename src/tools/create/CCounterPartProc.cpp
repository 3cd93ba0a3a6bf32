/*
 * Runs a placement in four steps: 0 picks a counter, 1 and 2 span the part's box, and 3 moves,
 * turns and places the part. Redraws follow one order: erase the band, change the state, rebuild
 * the band from it, show it. The derived tool makes the part through TakeBox, CreatePart and
 * PutOn, and commit swaps the counter for a copy that holds it. The picked counter is a plain
 * pointer kept between clicks, so commit checks it again.
 */
#include "CCounterPartProc.h"

#include "AccessoryPlacement.h"
#include "CArchiSet.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CreateToolSupport.h"
#include "FeedbackCells.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "PaletteSelection.h"
#include "StringTable.h"
#include "ToolMessages.h"

#include <algorithm>

using namespace AccessoryPlacement;

namespace {

// Indexed by step; the two corner clicks share one prompt.
constexpr unsigned kPrompts[] = {10161, 10148, 10148, 10162};
// Half the side of the square a click picks a counter with (mm).
constexpr double kPickHalf = 10.0;
constexpr int kCatalogueCounter = 40009;
constexpr int kCatalogueCounters[] = {40000, 39961, 40001};

bool IsCounterCode(int code, bool catalogueCounters)
{
    if (code == kCatalogueCounter || code == CFixtureEx::kFreePolygonCode)
        return true;
    return catalogueCounters && std::ranges::find(kCatalogueCounters, code) != std::end(kCatalogueCounters);
}

} // namespace

CFixtureEx* FindCounterAt(IToolView* view, const CVector2F& point, bool catalogueCounters)
{
    CPlan* plan = ToolPlan(view);
    CStoryData* story = ToolStory(view);
    if (!plan || !story)
        return nullptr;
    CArchiSet picked;
    picked.SetHouse(&plan->GetHouse());
    // A click at (100, 200) searches from (90, 190) to (110, 210).
    picked.SetPickRect(point - CVector2F(kPickHalf, kPickHalf), point + CVector2F(kPickHalf, kPickHalf));
    picked.CollectInPickArea(story, CArchiSet::kCrosses | CArchiSet::kContains, 0);
    picked.FilterByTypeTable(0);
    // The first fixture with an accepted code wins, in the order the set hands them out.
    for (auto position = picked.GetHeadPosition(); position;) {
        auto* fixture = dynamic_cast<CFixtureEx*>(picked.GetNext(position));
        if (fixture && IsCounterCode(fixture->m_nPartCode, catalogueCounters))
            return fixture;
    }
    return nullptr;
}

std::span<const unsigned> CCounterPartProc::PromptIds() const
{
    return kPrompts;
}

CFixtureEx* CCounterPartProc::prototype() const
{
    return dynamic_cast<CFixtureEx*>(GetPrototype());
}

int CCounterPartProc::OnKey(IToolView* view, unsigned key)
{
    if (key != ToolKey::Space)
        return CAccessoryProc::OnKey(view, key);
    // Space at an earlier step is swallowed here and does not reach the base class.
    if (GetStep() != 3)
        return 0;
    EraseFeedback(view);
    Turn();
    buildFeedback();
    ShowBuiltFeedback(view);
    return 0;
}

void CCounterPartProc::Turn()
{
    m_angle += 90.0;
    // Four turns from 0 give 90, -180, -90 and 0 again; 180 itself is folded to -180.
    if (m_angle >= 180.0)
        m_angle -= 360.0;
    OnTurned();
}

int CCounterPartProc::OnMouseMove(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0)
        return 0;
    EraseFeedback(view);
    if (GetStep() == 3)
        m_placement = ClampToCounter(point);
    else
        m_second = point;
    buildFeedback();
    ShowBuiltFeedback(view);
    return 0;
}

int CCounterPartProc::OnLeftButton(IToolView* view, const CVector2F& point)
{
    switch (GetStep()) {
    case 0:
        return onCounterClick(view, point);
    case 1:
        EraseFeedback(view);
        // Each new box starts unturned, whatever angle an earlier placement was left at.
        m_angle = 0.0;
        m_first = point;
        NextStep();
        return 0;
    case 2:
        return onSecondCorner(view, point);
    default:
        return onPlacement(view, point);
    }
}

int CCounterPartProc::onCounterClick(IToolView* view, const CVector2F& point)
{
    CFixtureEx* counter = FindCounterAt(view, point, AcceptsCatalogueCounters());
    if (!counter)
        return 0;
    // The question is asked only when the counter already holds such a part. Declining keeps step
    // 0 and leaves m_pCounter untouched.
    if (PartOn(*counter) && KvMessageBox(ReplaceQuestion(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    m_pCounter = counter;
    NextStep();
    return 0;
}

int CCounterPartProc::onSecondCorner(IToolView* view, const CVector2F& point)
{
    // A refused corner leaves the step and the band as they are, so the user can simply click
    // another one.
    if (point == m_first || !TakeBox(point))
        return 0;
    EraseFeedback(view);
    // Must precede the clamp, because ClampToCounter returns the point unchanged before step 3.
    NextStep();
    m_placement = ClampToCounter(point);
    buildFeedback();
    ShowBuiltFeedback(view);
    return 0;
}

int CCounterPartProc::onPlacement(IToolView* view, const CVector2F& point)
{
    // The click itself places the part, wherever the last move left the band.
    m_placement = ClampToCounter(point);
    EraseFeedback(view);
    // The tool ends after this even when commit gives up without changing the plan.
    commit(view);
    ResetStep();
    return kEndToSelect;
}

CVector2F CCounterPartProc::ClampToCounter(const CVector2F& point)
{
    if (GetStep() < 3 || !m_pCounter)
        return point;
    CVector2F low, high;
    m_pCounter->GetExtents(low, high);
    // With extents from (0, 0) to (1800, 600), a point at (2000, 300) becomes (1800, 300). This
    // holds the placement point, not the part's whole outline.
    return CVector2F(std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y));
}

void CCounterPartProc::FinishPart(CFixtureEx& part)
{
    // Place and angle go in first, because FinishFixture builds the drawing.
    part.SetSinglePoint(&m_placement);
    part.SetAngle(m_angle);
    FinishFixture(part);
}

void CCounterPartProc::commit(IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    // The counter may have gone meanwhile (an undo while the tool waited).
    if (!plan || !history || !m_pCounter || !m_pCounter->IsAlive())
        return;
    // The change is made on a clone, so the original counter stays intact for undo.
    std::unique_ptr<CFixtureEx> copy = CloneAs(*m_pCounter);
    CFixtureEx* part = copy ? PutOn(*copy, CreatePart()) : nullptr;
    // BeginStep is tried last, so a failed part leaves no undo step open. From here to EndStep
    // there must be no early return.
    if (!part || !history->BeginStep(kStepCaption))
        return;
    copy->SetStory(m_pCounter->GetStory());
    copy->BuildShape();
    m_pCounter->SetErased(true);
    // Moving the pointer hands over ownership without moving the counter itself, so `part`, which
    // PutOn returned, still points to the same object when it is recorded below.
    CArchiBase* placed = plan->GetHouse().AddChild(std::move(copy));
    history->Record(m_pCounter, CObjectEntry::kErased);
    history->Record(placed, CObjectEntry::kCreated);
    history->Record(part, CObjectEntry::kCreated);
    history->EndStep();
    view->Invalidate();
}

void CCounterPartProc::buildFeedback()
{
    CCellCompo& band = *GetFeedback();
    ResetFeedback(band);
    if (GetStep() == 2) {
        band.AddChild(MakeXorBox(m_first, m_second));
    } else if (GetStep() == 3) {
        // Made afresh for each redraw and freed at the end of this block; CreatePart may give
        // null, which is passed on as no display group.
        std::unique_ptr<CFixtureEx> part = CreatePart();
        AddXorCopy(band, part ? part->GetDisplayGroup() : nullptr);
    }
}
