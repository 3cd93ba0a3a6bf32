/*
 * Picks elements by click or rubber band and lets the user move or stretch them. Step 0 has no
 * box, step 1 shows the box with its handles, step 2 is passed through while a handle is grabbed,
 * and step 3 is a stretch in progress. A move lasts from press to release and is marked by
 * m_dragging, not by a step; a stretch runs from one click to the next and is committed on copies.
 * HitTest decides which of them a press starts, using the handle positions that MakeBoxFeedback
 * stores.
 */
#include "CSelectProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellPolySelect.h"
#include "CEnvData.h"
#include "CGeomCalc.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPolylist2F.h"
#include "CViewTransform.h"
#include "CWallEx.h"
#include "EditToolSupport.h"
#include "GeometryFunctions.h"
#include "HouseElementIndex.h"
#include "IToolDocument.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "ReshapeMapping.h"
#include "SelectionMenu.h"
#include "StringTable.h"
#include "ToolMessages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KV_IMPLEMENT_DYNCREATE(CSelectProc, CMoveProc)

namespace {

// These are plan distances, except kBandPixels, which is measured on the screen, and
// kAxisTolerance, which is an angle in radians.
constexpr double kHandleReach = 200.0;
constexpr double kClickHalf = 10.0;
constexpr int kBandPixels = 4;
constexpr double kLineReach = 100.0;
constexpr double kDegenerateWidth = 50.0;
constexpr double kAxisTolerance = 0.1;
constexpr double kSamePoint = 0.1;
// A COLORREF holds blue, green and red from the high byte down, so the box pen is red and the
// handles are cyan before the XOR drawing mixes them with the background.
constexpr COLORREF kBoxPen = 0x0000FF;
constexpr COLORREF kHandleColour = 0xFFFF00;
constexpr int kXorPen = 7;

// Indexes into m_companions, which onStart takes from the SelectionPairing setting. The order has
// to stay that of the setting's flags, or a flag would switch on another pair.
enum Companion {
    kRoomAndWall,
    kRoomAndFixture,
    kRoomAndFitting,
    kRoomAndPost,
    kWallAndFitting,
    kWallAndPost
};

// Corner table of a corner drag: moved corner, opposite corner, run first, run last.
constexpr int kCornerTable[4][4] = {{0, 2, 3, 1}, {1, 3, 2, 0}, {2, 0, 1, 3}, {3, 1, 0, 2}};

// How far a room's wall may lie off the room's corners: turning the plan or
// a paste leaves walls a hair off the grid, and a room drawn over such a
// wall takes it for its edge.
constexpr double kOffTheGrid = 1.0;

// Whether both ends of the wall lie within a hair of one edge of the outline:
// walls meeting a hair off a room's edge, or a neighbour's wall along a
// stretch of it, close that edge though their ends are no corners of it.
bool liesAlongOneEdge(CWallEx& wall, CPolylist2F* outline)
{
    CVector2F start, end;
    if (!outline || !wall.GetEndPoints(start, end))
        return false;
    const std::vector<CVector2F> points = outline->Values();
    for (size_t i = 0; i < points.size(); ++i) {
        const CVector2F& a = points[i];
        // The index wraps, so the edge from the last corner back to the first is tested too.
        const CVector2F& b = points[(i + 1) % points.size()];
        if (DistanceToSegment(start, a, b) < kOffTheGrid && DistanceToSegment(end, a, b) < kOffTheGrid)
            return true;
    }
    return false;
}

// The walls that run along the room's edges a hair off them, which the exact
// test of the related elements misses: without them the room is copied or
// moved open.
void addWallsAHairOffEdges(CArchiSet& related, CStoryData* story, CArchiBase& room)
{
    // The set must have been given its house beforehand, as addCompanions does; without one
    // nothing is added.
    CArchiBaseEx* house = related.GetHouse();
    if (!house)
        return;
    HouseElementIndex::Query query = HouseElementIndex::NearElement(&room);
    query.story = story;
    query.type = [](int type) { return type == kTypeWall; };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(*house, query))
        if (auto* wall = dynamic_cast<CWallEx*>(element);
            wall && wall->GetStory() == story &&
            (wall->RunsAlongAnEdgeOf(room.GetOutline(), kOffTheGrid) ||
             liesAlongOneEdge(*wall, room.GetOutline())))
            related.Add(wall, CObjectEntry::kRelated);
}

// Copies the set into a plain list and leaves out null entries. Callers can then add to the set or
// empty it while they walk through the list.
std::vector<CArchiBase*> elementsOf(CArchiSet& set)
{
    std::vector<CArchiBase*> elements;
    for (auto position = set.GetHeadPosition(); position;)
        if (CArchiBase* element = set.GetNext(position))
            elements.push_back(element);
    return elements;
}

// A wall along a room's edge may run on past the room's corner by less than
// the shortest wall, as where a neighbour's edge runs on: no cut leaves so
// short a piece, and the wall is that edge's all the same. A band holding the
// room takes it too, or a move or paste carried the room open along that
// edge.
void addWallsRunningJustPastBandRooms(CArchiSet& selection, CStoryData* story)
{
    CArchiBaseEx* house = selection.GetHouse();
    if (!house)
        return;
    for (CArchiBase* room : elementsOf(selection)) {
        CPolylist2F* outline = room->GetType() == kTypeRoom ? room->GetOutline() : nullptr;
        if (!outline)
            continue;
        HouseElementIndex::Query query = HouseElementIndex::NearElement(room);
        query.story = story;
        query.type = [](int type) { return type == kTypeWall; };
        for (CArchiBase* element : HouseElementIndex::AliveChildren(*house, query)) {
            auto* wall = dynamic_cast<CWallEx*>(element);
            if (!wall || wall->GetStory() != story)
                continue;
            CVector2F middle;
            wall->GetMidPoint(&middle);
            // The long tolerance of RunsAlongAnEdgeOf is paired with a tight one for the wall's
            // middle, which must lie within 1.0 of the outline or of a corner. A wall that has its
            // middle away from the room is not taken.
            if ((outline->IsPointOnOutline(middle, kOffTheGrid) ||
                 outline->HasVertexNear(middle, kOffTheGrid)) &&
                wall->RunsAlongAnEdgeOf(outline, CWallEx::kShortestWall))
                selection.Add(wall, CArchiSet::kInside);
        }
    }
}

int countOf(CArchiSet& set)
{
    return static_cast<int>(elementsOf(set).size());
}

// Points on the border itself do not count. With widen 0, a horizontal line whose extents have no
// height could therefore not be hit; widened by 100, a line at y = 0 from x = 0 to 1000 is hit at
// (500, 60).
bool strictlyInside(const CVector2F& point, const CVector2F& minimum, const CVector2F& maximum, double widen)
{
    return point.x > minimum.x - widen && point.x < maximum.x + widen && point.y > minimum.y - widen &&
           point.y < maximum.y + widen;
}

// Counts how many edges a ray from the point towards larger x crosses; an odd number means inside.
// In a square from (0, 0) to (10, 10), the point (5, 5) crosses the edge at x = 10 but not the one
// at x = 0, so it is inside. Horizontal edges fail the first comparison, which also keeps the
// division from having a zero divisor. An empty outline skips the loop and gives false.
bool insideOutline(CArchiBase& element, const CVector2F& point)
{
    std::vector<CVector2F*> points;
    element.GetPointArray(points);
    bool inside = false;
    size_t count = points.size();
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const CVector2F& a = *points[i];
        const CVector2F& b = *points[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// The reach is the full thickness on either side of the wall's line: a wall 120 thick is hit up to
// 120 away from it.
bool nearWall(CWallEx& wall, const CVector2F& point)
{
    std::vector<CVector2F*> points;
    wall.GetPointArray(points);
    CGeomCalc calc;
    for (size_t i = 1; i < points.size(); ++i)
        if (calc.DistancePointSegment(*points[i - 1], *points[i], point) <= wall.GetThickness())
            return true;
    return false;
}

double nearAxis(double angle, double axis)
{
    return std::fabs(angle - axis) <= kAxisTolerance;
}

// The list must not be empty, as front() is read first. commitReshape checks this before it asks
// for the boxes.
CVector2F boxMinimum(const std::vector<CVector2F>& corners)
{
    CVector2F minimum = corners.front();
    for (const CVector2F& corner : corners)
        minimum = CVector2F(std::min(minimum.x, corner.x), std::min(minimum.y, corner.y));
    return minimum;
}

CVector2F boxMaximum(const std::vector<CVector2F>& corners)
{
    CVector2F maximum = corners.front();
    for (const CVector2F& corner : corners)
        maximum = CVector2F(std::max(maximum.x, corner.x), std::max(maximum.y, corner.y));
    return maximum;
}

bool differs(double a, double b)
{
    return std::fabs(a - b) >= kSamePoint;
}

} // namespace

int CSelectProc::GetCursorId()
{
    CArchiSet* selection = Selection();
    if (!selection || selection->IsEmpty())
        return 262;
    if (GetStep() == 3 || m_dragging)
        return 1924;
    // Opposite handles share a cursor because they stretch in the same direction: 0 and 4 are the
    // middles of the edges at the largest and smallest y, 2 and 6 those at the largest and
    // smallest x, and odd numbers are corners.
    switch (HitTest(GetCurrentPoint())) {
    case 0:
    case 4:
        return 1920;
    case 1:
    case 5:
        return 1922;
    case 2:
    case 6:
        return 1921;
    case 3:
    case 7:
        return 1923;
    case -2:
        return 265;
    default:
        return 262;
    }
}

int CSelectProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    // The flags are kept because pickElements, called further down, reads the Shift state from
    // m_flags.
    m_flags = flags;
    switch (message) {
    case ToolEvent::Start:
        onStart();
        return GetStep();
    case ToolEvent::Repaint:
        if (IsFeedbackShown() && Selection() && !Selection()->IsEmpty() && GetStep() != 0)
            DrawFeedback(view);
        return GetStep();
    case ToolEvent::MouseMove:
        onMouseMove(view, flags, point);
        return GetStep();
    case ToolEvent::LeftDown:
        return onLeftDown(view, point);
    case ToolEvent::LeftUp:
        return onLeftUp(view);
    case ToolEvent::RightDown:
        ContextMenuAt(view, GetCurrentPoint());
        return GetStep();
    case WM_PLOT_STEPBACK:
        return onStepBack(view);
    case WM_PLOT_FINISHINPUT:
        return kEnd;
    default:
        return GetStep();
    }
}

void CSelectProc::onStart()
{
    m_plainCaption = GetCaption();
    captionNarrowing();
    ResetStep();
    if (CActProcManager* manager = GetManager()) {
        manager->SetRoomInputStyle(0);
        if (IToolDocument* document = manager->GetDocument())
            document->ResetPalette();
    }
    if (CPlotApp* app = GetPlotApp()) {
        app->SetContinuousPlacement(false);
        // The pairing flags are read at the start of the tool, so a changed setting takes effect
        // when the tool is started again.
        m_companions = app->GetEnvData().SelectionPairing;
    }
}

// A press on a picked element starts a move. Otherwise, at step 0 or 1, it grabs a handle or, away
// from the handles, makes a new pick. At step 3 it is the second click of a stretch and commits
// it; a refused stretch shows a message and ends the tool.
int CSelectProc::onLeftDown(IToolView* view, const CVector2F& point)
{
    if (HitTest(point) == -2) {
        m_dragStart = point;
        m_dragPoint = point;
        m_turnAngle = 0.0;
        // The box with its handles must be erased before m_dragging is set, since MakeBoxFeedback
        // then rebuilds the band without handles and shifted by the drag.
        EraseFeedback(view);
        m_dragging = true;
        MakeBoxFeedback();
        DrawFeedback(view);
        SetFeedbackShown(true);
        return GetStep();
    }
    int step = GetStep();
    if (step == 0 || step == 1) {
        int handle = HitTest(GetCurrentPoint());
        if (handle < 0) {
            pickElements(view, point);
        } else if (Selection() && Selection()->CheckWallSelection() != -1) {
            SetStep(2);
            grabHandle(view, point);
        }
        return GetStep();
    }
    if (step == 3 && commitReshape(view) == kRefused) {
        KvMessageBox(kRefusedMessage, MB_OK);
        return kEnd;
    }
    return GetStep();
}

int CSelectProc::onLeftUp(IToolView* view)
{
    if (!m_dragging)
        return GetStep();
    m_dragging = false;
    EraseFeedback(view);
    // A shift below 0.1 in both directions counts as a plain click. As m_dragging is already
    // false, the rebuilt box has its handles again and the selection stays as it was.
    if (!differs(m_dragStart.x, m_dragPoint.x) && !differs(m_dragStart.y, m_dragPoint.y)) {
        MakeBoxFeedback();
        DrawFeedback(view);
        SetFeedbackShown(true);
        return GetStep();
    }
    // The inherited move works from a base and a target point, so the two ends of the drag are
    // handed over as these.
    m_basePoint = m_dragStart;
    m_targetPoint = m_dragPoint;
    MoveSelection(view);
    ResetStep();
    return GetStep();
}

void CSelectProc::onMouseMove(IToolView* view, unsigned flags, const CVector2F& point)
{
    if (m_dragging && (flags & ToolFlag::LeftButton)) {
        m_dragPoint = point;
        EraseFeedback(view);
        MakeBoxFeedback();
        DrawFeedback(view);
        SetFeedbackShown(true);
        return;
    }
    if (GetStep() != 3)
        return;
    // If the selection was emptied in the middle of a stretch, there is nothing left to drag, so
    // the tool falls back to step 0.
    if (!Selection() || Selection()->IsEmpty()) {
        ResetStep();
        return;
    }
    dragHandle(point);
    EraseFeedback(view);
    MakeBoxFeedback();
    DrawFeedback(view);
    SetFeedbackShown(true);
}

int CSelectProc::onStepBack(IToolView* view)
{
    // Only a resize drag has something to step back from.
    if (GetStep() < 2)
        return GetStep();
    // Two steps back lead from 3 to 1, passing over step 2, which does not wait for input.
    // PrepareHandles then takes the box from the unchanged elements again, which discards the
    // dragged corners.
    EraseFeedback(view);
    PrevStep();
    PrevStep();
    if (PrepareHandles()) {
        MakeBoxFeedback();
        DrawFeedback(view);
        SetFeedbackShown(true);
    }
    if (view)
        view->Invalidate();
    return GetStep();
}

void CSelectProc::ShowStatus()
{
    captionNarrowing();
    CMoveProc::ShowStatus();
}

int CSelectProc::narrowedType() const
{
    CActProcManager* manager = GetManager();
    return manager ? manager->GetNarrowedType() : 0;
}

void CSelectProc::captionNarrowing()
{
    if (m_plainCaption.empty())
        m_plainCaption = GetCaption();
    // The caption is rebuilt from the plain one each time, so calling this repeatedly does not
    // pile up suffixes.
    std::string caption = m_plainCaption;
    for (unsigned id : {33111u, 33112u, 33113u, 33114u, 33115u}) {
        std::string narrowing;
        if (narrowedType() != 0 && CActProcManager::NarrowedTypeOf(id) == narrowedType() &&
            LoadStringPair(id, &narrowing, nullptr))
            caption += " [" + narrowing + "]";
    }
    SetCaption(caption);
}

// --- picking --------------------------------------------------------------------

void CSelectProc::pickElements(IToolView* view, const CVector2F& point)
{
    CArchiSet* selection = Selection();
    CPlan* plan = view ? view->GetPlan() : nullptr;
    if (!selection || !plan)
        return;
    CStoryData* story = EditTools::ShownStory(view);
    const CDispData& display = plan->GetDisplaySwitches();
    CViewTransform& transform = view->GetTransform();
    bool shift = (m_flags & ToolFlag::Shift) != 0;

    // Both copies must be taken before the selection is emptied. previous is filled only for a
    // Shift pick and is given back by the retry, while saved holds the old selection in either
    // case.
    CArchiSet previous, saved;
    int multi = 0;
    if (shift) {
        previous.AddAll(*selection);
        multi = selection->IsEmpty() ? 0 : selection->GetMultiPick();
    }
    saved.AddAll(*selection);

    // The highlight has to go while the set still lists its elements; after DeselectAll they could
    // not be reached through it.
    SetSelectionHighlight(false);
    selection->DeselectAll();
    selection->SetHouse(&plan->GetHouse());
    m_dragStart = point;
    m_dragPoint = point;

    CPoint scroll = transform.GetScrollPosition();
    // The band starts under the cursor, not at the grid point the click snapped to.
    CVector2F clientStart = view->ClientPointOf(GetCurrentPoint());
    CRect band;
    bool tracked =
        view->TrackRubberBand(CPoint{static_cast<int>(clientStart.x), static_cast<int>(clientStart.y)}, band);
    // Up to 4 pixels in both directions still count as a click, so a slightly unsteady hand does
    // not draw a band. A drag of 5 pixels in one direction is enough for a band.
    bool isBand = tracked && (std::abs(band.Width()) > kBandPixels || std::abs(band.Height()) > kBandPixels);

    CVector2F a, b;
    int mask;
    int filterMode;
    if (isBand) {
        selection->SetClickPick(0);
        multi = 1;
        // The band comes in window coordinates, so the scroll position is added before the
        // conversion to plan coordinates.
        transform.DeviceToWorld(CVector2F(band.left + scroll.x, band.top + scroll.y), a);
        transform.DeviceToWorld(CVector2F(band.right + scroll.x, band.bottom + scroll.y), b);
        mask = CArchiSet::kInside;
        filterMode = 1;
    } else {
        selection->SetClickPick(1);
        // A click searches a small square: at (1000, 500) it runs from (990, 490) to (1010, 510).
        // Elements that cross or contain it are taken, whereas a band takes what lies inside.
        a = point - CVector2F(kClickHalf, kClickHalf);
        b = point + CVector2F(kClickHalf, kClickHalf);
        mask = CArchiSet::kCrosses | CArchiSet::kContains;
        filterMode = 0;
    }
    int viewMode = transform.IsModeZero() ? 0 : 1;
    selection->SetPickRect(a, b);
    selection->CollectInPickArea(story, mask, narrowedType());
    // The extra walls are added before the filters below, so they have to pass them like the
    // others.
    if (isBand)
        addWallsRunningJustPastBandRooms(*selection, story);
    selection->FilterByViewMode(viewMode);
    if (!isBand)
        selection->RemoveListedFixtures();
    selection->FilterByTypeTable(filterMode);
    if (!isBand)
        addCompanions(story, display);
    if (shift) {
        selection->ToggleWith(saved);
        selection->AddAll(saved);
    }
    int before = countOf(*selection);
    selection->RemoveDuplicates();
    int after = countOf(*selection);
    // Dropped duplicates mark the selection as a multiple pick unless the count is back to that of
    // the earlier Shift selection. Without Shift, previous is empty, so anything that remains
    // passes the second test.
    if (after != before && after != countOf(previous))
        multi = 1;
    selection->SetMultiPick(multi);

    // A band has set multi to 1, so an empty band is not retried; this is for clicks, and only
    // with SnapSwitch on.
    if (multi == 0 && selection->IsEmpty() && transform.SnapSwitch)
        retryEmptyClick(view, point, previous);
    // Companions and a Shift pick may bring in other kinds.
    if (narrowedType() != 0)
        selection->FilterByType(narrowedType());
    selection->FilterByDisplay(story, display);

    EraseFeedback(view);
    // The step goes to 0 first and showBox raises it to 1 if the selection has extents. An empty
    // pick thus stays at step 0, where the prompt asks for a selection.
    ResetStep();
    showBox(view);
    view->Invalidate();
    if (GetManager())
        GetManager()->ShowSelectedArea(view);
    view->Invalidate();
}

// A click just beside an element still finds it: the pick square grows to
// the grid pitch.
void CSelectProc::retryEmptyClick(IToolView* view, const CVector2F& point, CArchiSet& previous)
{
    CArchiSet* selection = Selection();
    CPlan* plan = view->GetPlan();
    CStoryData* story = EditTools::ShownStory(view);
    // The square reaches half a pitch to each side, so a pitch of 910 searches 455 around the
    // point. An earlier Shift selection is added back afterwards, so a miss does not lose it.
    CVector2F half = EditTools::GridPitch(*plan) / 2.0;
    selection->SetPickRect(point - half, point + half);
    selection->CollectInPickArea(story, CArchiSet::kCrosses | CArchiSet::kContains, narrowedType());
    selection->FilterByViewMode(view->GetTransform().IsModeZero() ? 0 : 1);
    selection->FilterByTypeTable(0);
    addCompanions(story, plan->GetDisplaySwitches());
    selection->AddAll(previous);
    selection->RemoveDuplicates();
}

void CSelectProc::addCompanions(CStoryData* story, const CDispData& display)
{
    CArchiSet* selection = Selection();
    // Companions are sought for the elements picked at this moment. A wall brought in by a room is
    // not in this list, so it does not bring its own fittings or posts in turn.
    std::vector<CArchiBase*> selected = elementsOf(*selection);
    auto anyOf = [&selected](int type) {
        return std::any_of(selected.begin(), selected.end(),
                           [type](CArchiBase* e) { return e->GetType() == type; });
    };
    // A shown fitting under the click wins over all else, then a shown post: the selection is cut
    // down to that type and gets no companions. This lets a door be picked out of the wall and
    // room around it.
    if (anyOf(kTypeFitting) && display.IsTypeShown(kTypeFitting)) {
        selection->FilterByType(kTypeFitting);
        return;
    }
    if (anyOf(kTypePost) && display.IsTypeShown(kTypePost)) {
        selection->FilterByType(kTypePost);
        return;
    }
    bool roomsShown = display.IsTypeShown(kTypeRoom);
    bool wallsShown = display.IsTypeShown(kTypeWall);
    std::vector<CArchiBase*> joining;
    for (CArchiBase* element : selected) {
        int type = element->GetType();
        if (type != kTypeRoom && type != kTypeWall)
            continue;
        CArchiSet related;
        related.SetHouse(selection->GetHouse());
        related.SetReference(element);
        bool room = type == kTypeRoom;
        related.CollectRelated(story, room ? 0x101011 : 0x11, false);
        if (room)
            addWallsAHairOffEdges(related, story, *element);
        for (CArchiBase* found : elementsOf(related)) {
            int foundType = found->GetType();
            // Rooms and walls follow different flags, and a room brings nothing in while rooms are
            // hidden, nor a wall while walls are hidden.
            bool joins = room ? roomsShown && ((foundType == kTypeWall && m_companions[kRoomAndWall]) ||
                                               (foundType == kTypeFixture && m_companions[kRoomAndFixture]) ||
                                               (foundType == kTypeFitting && m_companions[kRoomAndFitting]) ||
                                               (foundType == kTypePost && m_companions[kRoomAndPost]))
                              : wallsShown && ((foundType == kTypeFitting && m_companions[kWallAndFitting]) ||
                                               (foundType == kTypePost && m_companions[kWallAndPost]));
            if (joins)
                joining.push_back(found);
        }
    }
    for (CArchiBase* element : joining)
        selection->Add(element, 0);
    selection->RemoveDuplicates();
}

void CSelectProc::showBox(IToolView* view)
{
    if (!PrepareHandles())
        return;
    // The step must be 1 before the band is built, because MakeBoxFeedback computes the handles
    // only at step 1 or 2. Otherwise they would stay at the origin, where PrepareHandles put them,
    // and HitTest would look for them there.
    SetStep(1);
    MakeBoxFeedback();
    DrawFeedback(view);
    SetFeedbackShown(true);
}

void CSelectProc::SetSelectionHighlight(bool on)
{
    if (CArchiSet* selection = Selection())
        for (CArchiBase* element : elementsOf(*selection))
            element->SetHighlight(on ? 1 : 0);
}

bool CSelectProc::HasSelectedType(int type)
{
    CArchiSet* selection = Selection();
    return selection && selection->ContainsType(type);
}

// --- hit tests --------------------------------------------------------------------

int CSelectProc::HitTest(const CVector2F& point)
{
    int step = GetStep();
    CArchiSet* selection = Selection();
    if (step == 0 || step == 3 || !selection)
        return -1;
    // The first handle within 200 in both x and y decides the result, so where reaches overlap,
    // the lower number wins. If that handle is barred for a straight element, the answer is -1,
    // and neither the later handles nor the elements are tried.
    if (selection->Classify() != CArchiSet::kOneFitting) {
        for (int i = 0; i < 8; ++i) {
            if (std::fabs(point.x - m_handles[i].x) > kHandleReach ||
                std::fabs(point.y - m_handles[i].y) > kHandleReach)
                continue;
            if (m_degenerate && i % 2 == 1)
                return -1;
            // A selection without width keeps handles 2 and 6 on its long sides, one without
            // height handles 0 and 4. The ends and corners would stretch a line that has no second
            // dimension.
            if (m_lineMode == -1 && i != 2 && i != 6)
                return -1;
            if (m_lineMode == -2 && i != 0 && i != 4)
                return -1;
            return i;
        }
    }
    // Pressing on an element to move it is possible only at step 1; at step 2 just the handles
    // answer.
    if (step != 1)
        return -1;
    for (CArchiBase* element : elementsOf(*selection))
        if (!element->IsErased() && element->GetType() != kTypeSketch && isOnElement(element, point))
            return -2;
    return -1;
}

bool CSelectProc::isOnElement(CArchiBase* element, const CVector2F& point)
{
    CVector2F minimum, maximum;
    switch (element->GetType()) {
    case kTypeRoom:
    case kTypePolygonStair:
    case kTypeStairPart:
        return insideOutline(*element, point);
    case kTypeWall:
        if (auto* wall = dynamic_cast<CWallEx*>(element))
            return nearWall(*wall, point);
        return false;
    case kTypeFitting:
    case kTypeFixture:
    case kTypeCompass:
    case kTypeText:
    case kTypeDimension:
    case kTypeMark:
    case kTypeArc:
        element->GetExtents(minimum, maximum);
        return strictlyInside(point, minimum, maximum, 0.0);
    case kTypeLine:
        element->GetExtents(minimum, maximum);
        return strictlyInside(point, minimum, maximum, kLineReach);
    default:
        return false;
    }
}

// --- the box ----------------------------------------------------------------------

bool CSelectProc::PrepareHandles()
{
    m_degenerate = false;
    m_handles.fill(CVector2F(0.0, 0.0));
    m_initialCorners.clear();
    m_editedCorners.clear();
    CVector2F minimum, maximum;
    CArchiSet* selection = Selection();
    if (!selection || !selection->GetExtents(minimum, maximum))
        return false;
    // A mode of -1 means a selection without width and -2 one without height. Such a box is
    // widened by 50 so that it has an area to draw and two separate long sides: a wall from (1000,
    // 0) to (1000, 3000) gets a box from x = 1000 to 1050.
    m_lineMode = 0;
    if (maximum.x - minimum.x < 0.1)
        m_lineMode = -1;
    else if (maximum.y - minimum.y < 0.1)
        m_lineMode = -2;
    if (m_lineMode == -1) {
        maximum.x += kDegenerateWidth;
        m_degenerate = true;
    } else if (m_lineMode == -2) {
        maximum.y += kDegenerateWidth;
        m_degenerate = true;
    }
    // The corner order is fixed: smallest x with largest y, then both largest, then largest x with
    // smallest y, then both smallest. The handle numbers, kCornerTable and the size tests in
    // CheckReshape rely on it.
    m_initialCorners = {CVector2F(minimum.x, maximum.y), CVector2F(maximum.x, maximum.y),
                        CVector2F(maximum.x, minimum.y), CVector2F(minimum.x, minimum.y)};
    m_editedCorners = m_initialCorners;
    return true;
}

void CSelectProc::MakeBoxFeedback()
{
    CCellCompo* band = GetFeedback();
    band->RemoveAll();
    band->SetSizeXY(1.0, 1.0, 0);
    if (m_editedCorners.size() == 4) {
        auto box = std::make_unique<CCellPoly>();
        for (const CVector2F& corner : m_editedCorners)
            box->Points.Add(corner);
        box->SetPenColor(kBoxPen, false);
        band->AddChild(std::move(box));
        int step = GetStep();
        if ((step == 1 || step == 2) && !m_dragging) {
            auto handles = std::make_unique<CCellPolySelect>();
            for (int i = 0; i < 4; ++i) {
                // Even handles are edge middles and odd ones corners. For corners 0 and 1 at (0,
                // 2000) and (4000, 2000), handle 0 is at (2000, 2000) and handle 1 at (0, 2000).
                // HitTest reads these positions, so they are stored as well as drawn.
                m_handles[2 * i] = (m_editedCorners[i] + m_editedCorners[(i + 1) % 4]) / 2.0;
                m_handles[2 * i + 1] = m_editedCorners[i];
                handles->Points.Add(m_handles[2 * i]);
                handles->Points.Add(m_handles[2 * i + 1]);
            }
            handles->HandleColor = kHandleColour;
            handles->SetPenColor(kHandleColour, false);
            handles->ShowSelection(true);
            band->AddChild(std::move(handles));
        }
    }
    AddSelectedDrawings(false, true);
    band->SetRop(kXorPen);
    if (m_dragging)
        band->SetOrigin(m_dragPoint - m_dragStart);
}

// Builds the moving drawings of the selected elements without the box and handles, shifted by the
// current drag.
void CSelectProc::MakeFeedback()
{
    CCellCompo* band = GetFeedback();
    band->RemoveAll();
    band->SetSizeXY(1.0, 1.0, 0);
    AddSelectedDrawings(false, true);
    band->SetRop(kXorPen);
    band->SetOrigin(m_dragPoint - m_dragStart);
}

// --- handle drag and reshape ---------------------------------------------------------

void CSelectProc::grabHandle(IToolView* view, const CVector2F& point)
{
    if (m_editedCorners.size() != 4) {
        SetStep(1);
        return;
    }
    m_boxWidth = static_cast<int>(m_editedCorners[1].x - m_editedCorners[0].x);
    // Corner 0 has the larger y, so this height is negative; dragHandle counts on that sign. Both
    // sizes are cut to whole numbers, and a width that becomes 0 rules out the proportional
    // stretch there.
    m_boxHeight = static_cast<int>(m_editedCorners[3].y - m_editedCorners[0].y);
    m_resizePoint = point;
    if (OutlineHandles::PickOutlineEdge(m_editedCorners, point, m_edge)) {
        // Both ends are read before either is overwritten, because each of the two searches needs
        // the original edge. The run then covers all corners in line with the grabbed edge.
        int first = m_edge.runFirst;
        int last = m_edge.runLast;
        m_edge.runLast = OutlineHandles::FindCollinearRun(m_editedCorners, first, last);
        m_edge.runFirst = OutlineHandles::FindCollinearRunBack(m_editedCorners, last, first);
        SetStep(3);
        // A straight element moves instead: for a wall between rooms that is the wall move.
        if (m_degenerate && view)
            view->SendCommand(CommandId::Move);
        return;
    }
    int corner = OutlineHandles::PickOutlineCorner(m_editedCorners, point, m_edge);
    if (corner < 0) {
        SetStep(1);
        return;
    }
    // The table gives, for each corner, the one across and its two neighbours. For corner 1, the
    // opposite is 3, runFirst is 2, which shares its x, and runLast is 0, which shares its y.
    m_movedCorner = kCornerTable[corner][0];
    m_oppositeCorner = kCornerTable[corner][1];
    m_edge.runFirst = kCornerTable[corner][2];
    m_edge.runLast = kCornerTable[corner][3];
    SetStep(3);
}

void CSelectProc::dragHandle(const CVector2F& point)
{
    m_resizePoint = point;
    double angle = GetDirectionAngle(m_edge.start, m_edge.end);
    constexpr double pi = std::numbers::pi;
    int count = static_cast<int>(m_editedCorners.size());
    // Walks the corners from runFirst to runLast inclusive and wraps at the end: with 3 and 0 it
    // changes corners 3 and 0, the edge at the smallest x. The count stops the walk after one
    // round should runLast not be met.
    auto forRun = [&](auto change) {
        for (int i = m_edge.runFirst, walked = 0; walked < count; i = (i + 1) % count, ++walked) {
            change(m_editedCorners[i]);
            if (i == m_edge.runLast)
                break;
        }
    };
    // A vertical edge takes only the cursor's x and a horizontal one only its y, so the edge stays
    // parallel to itself. Angles near 0 and near 2 pi both mean horizontal.
    if (nearAxis(angle, pi / 2) || nearAxis(angle, 3 * pi / 2)) {
        forRun([&](CVector2F& corner) { corner.x = point.x; });
    } else if (nearAxis(angle, 0) || nearAxis(angle, pi) || nearAxis(angle, 2 * pi)) {
        forRun([&](CVector2F& corner) { corner.y = point.y; });
    } else if (m_boxWidth != 0) {
        // A corner drag keeps the proportions: x follows the cursor, y is worked out and the
        // cursor's y is ignored. With a box 4000 by 2000 and the opposite corner at (0, 0),
        // dragging corner 1 to x = 6000 gives d = -6000 and y = -6000 / 4000 * -2000 = 3000. The
        // two neighbours take over the new x and y so that the box stays a rectangle.
        const CVector2F& opposite = m_editedCorners[m_oppositeCorner];
        m_editedCorners[m_edge.runFirst].x = point.x;
        m_editedCorners[m_movedCorner].x = point.x;
        double d = m_movedCorner % 2 == 1 ? opposite.x - point.x : point.x - opposite.x;
        double y = d / m_boxWidth * m_boxHeight + opposite.y;
        m_editedCorners[m_edge.runLast].y = y;
        m_editedCorners[m_movedCorner].y = y;
    }
}

int CSelectProc::CheckReshape(CPlan& plan)
{
    if (m_editedCorners.size() != 4 || OutlineHandles::CheckOutline(m_editedCorners) ||
        OutlineHandles::HasMatchingEdge(m_editedCorners, m_edge.runFirst, m_edge.runLast))
        return kRefused;
    CVector2F pitch = EditTools::GridPitch(plan);
    // The differences are signed, so a side dragged across the opposite one gives a negative size
    // and is refused below. With a pitch of 910, a width of 900 is refused too.
    double width = m_editedCorners[1].x - m_editedCorners[0].x;
    double height = m_editedCorners[0].y - m_editedCorners[3].y;
    // A box without width or height would squash the copies to nothing,
    // whatever the grid says.
    if (width < pitch.x || height < pitch.y || width < 0.1 || height < 0.1)
        return kRefused;
    return 0;
}

int CSelectProc::commitReshape(IToolView* view)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    if (!plan || CheckReshape(*plan) == kRefused)
        return kRefused;
    if (m_initialCorners.empty() || m_editedCorners.empty())
        return 0;
    const ReshapeMapping::Box oldBox{boxMinimum(m_initialCorners), boxMaximum(m_initialCorners)};
    const ReshapeMapping::Box newBox{boxMinimum(m_editedCorners), boxMaximum(m_editedCorners)};
    // The frame given to SnapFrame is the box of the selected rooms. Without a living room in the
    // selection, selectedRoomsBox leaves it as set here, the old box of the whole selection.
    ReshapeMapping::Box frame = oldBox;
    selectedRoomsBox(frame);
    CActProcManager* manager = GetManager();
    auto snap = [manager, view](const CVector2F& point) {
        return manager ? manager->SnapPoint(view, point, 0) : point;
    };
    ReshapeMapping mapping;
    // The initial box is never thinner than the widened straight box, so a
    // zero factor means the drag squashed the selection.
    if (!ReshapeMapping::SnapFrame(oldBox, newBox, frame, snap, mapping) || mapping.scale.x < 1e-6 ||
        mapping.scale.y < 1e-6)
        return kRefused;
    reshape(view, mapping.oldMinimum, mapping.newMinimum, mapping.scale);
    ResetStep();
    SetFeedbackShown(false);
    return 0;
}

bool CSelectProc::selectedRoomsBox(ReshapeMapping::Box& box)
{
    CArchiSet* selection = Selection();
    bool found = false;
    for (CArchiBase* element : selection ? elementsOf(*selection) : std::vector<CArchiBase*>()) {
        CVector2F low, high;
        if (element->GetType() != kTypeRoom || !element->IsAlive())
            continue;
        element->GetExtents(low, high);
        // The first room replaces whatever the caller passed in and the later ones extend it, so
        // the incoming box does not enlarge the result.
        box.minimum = found ? CVector2F(std::min(box.minimum.x, low.x), std::min(box.minimum.y, low.y)) : low;
        box.maximum =
            found ? CVector2F(std::max(box.maximum.x, high.x), std::max(box.maximum.y, high.y)) : high;
        found = true;
    }
    return found;
}

void CSelectProc::reshape(IToolView* view, const CVector2F& oldMinimum, const CVector2F& newMinimum,
                          const CVector2F& scale)
{
    CPlan* plan = view->GetPlan();
    CHouseEditor* history = History(view);
    CArchiSet* selection = Selection();
    // If the step cannot be opened, the method returns before any element has been copied or
    // erased.
    if (!history || !selection || !history->BeginStep("変形"))
        return;
    CStoryData* story = EditTools::ShownStory(view);
    CArchiSet created;
    std::vector<CArchiBase*> newRooms;
    for (CArchiBase* element : elementsOf(*selection)) {
        std::unique_ptr<CArchiBase> copy = element->Clone();
        if (!copy)
            continue;
        copy->SetErasedRaw(false);
        copy->Transform(oldMinimum, newMinimum, scale);
        copy->SetStory(story);
        copy->BuildShape();
        copy->AfterUpdate();
        // The plain pointer is taken before the move, because the unique_ptr is empty once the
        // house owns the copy.
        CArchiBase* added = copy.get();
        plan->GetHouse().AddChild(std::move(copy));
        created.Add(added, CObjectEntry::kRelated);
        if (added->GetType() == kTypeRoom)
            newRooms.push_back(added);
        history->Record(added, CObjectEntry::kCreated);
        element->SetHighlight(0);
        element->SetErased(true);
        history->Record(element, CObjectEntry::kErased);
    }
    selection->DeselectAll();
    // The rooms wait until all copies exist, because PlaceOnStoryExcept is given the complete set
    // of new elements. Inside the first loop, copies still to come would be absent from that set.
    for (CArchiBase* room : newRooms) {
        history->PlaceOnStoryExcept(room, story, &created);
        room->PropagateToChildren();
        room->AfterUpdate();
    }
    history->EndStep();
    view->Invalidate();
    // The rooms changed size: the story's total and the (now empty) selection's area.
    if (CActProcManager* manager = GetManager()) {
        manager->ShowTotalArea(view);
        manager->ShowSelectedArea(view);
    }
}

// --- menu and prompts -----------------------------------------------------------------

bool CSelectProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    CArchiSet* selection = Selection();
    // Without a selection, the menu is built for code 0. The last argument tells it whether a
    // stretch is in progress.
    int code = selection ? selection->Classify() : 0;
    EditTools::TrackMenu(view, SelectionMenu::Build(code, HasSelectedType(kTypeWall), GetStep() == 3),
                         clientPoint);
    return true;
}

std::string CSelectProc::GetPrompt(int step)
{
    return step == 0 ? "部材を選択して下さい。" : std::string();
}
