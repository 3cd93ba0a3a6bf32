#include "CWallMoveTransformProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPointPtrArray.h"
#include "CRoomEx.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "EditToolSupport.h"
#include "FeedbackCells.h"
#include "FittingsLeftOnNoWall.h"
#include "GeometryFunctions.h"
#include "HouseElementIndex.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "MovedWallNeighbours.h"
#include "OpenStepWalls.h"
#include "OutlineHandles.h"
#include "PolygonInput.h"
#include "RoomRebuild.h"
#include "StringTable.h"
#include "ToolMessages.h"
#include "ToolPopupMenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KV_IMPLEMENT_DYNCREATE(CWallMoveTransformProc, CActProc)

namespace {

constexpr unsigned kBasePrompt = 10114;
constexpr unsigned kTargetPrompt = 10115;
// The only working step: the moved wall follows the cursor.
constexpr int kMoveStep = 2;
// How far off an axis a wall may run and still count as on it (radians).
constexpr double kAxisSlack = 0.1;
// Outline points closer than this are the same (mm).
constexpr double kSamePoint = 0.1;

bool nearAngle(double angle, double target)
{
    return std::fabs(angle - target) < kAxisSlack;
}

void eraseRecorded(CHouseEditor& history, CArchiBase& element)
{
    element.SetHighlight(0);
    element.SetErased(true);
    history.Record(&element, CObjectEntry::kErased);
}

// An edge holds a point only between its ends: a point of the outline, as
// where a neighbour's corner meets the room, is asked for on its own.
bool containsPoint(CRoomEx& room, const CVector2F& point)
{
    CPolylist2F* outline = room.GetOutline();
    return outline->IsPointInside(point, kSamePoint) || outline->IsPointOnOutline(point, kSamePoint) ||
           outline->HasVertexNear(point, kSamePoint);
}

// Whether a corner of the outline lies on another corner or on an edge that
// does not end at it: the moved edge landing on corners of the room's far
// side leaves parts of the room meeting only there, an outline that is no
// one room's and that no later cut could take apart.
bool touchesItself(const std::vector<CVector2F>& outline)
{
    const size_t count = outline.size();
    for (size_t corner = 0; corner < count; ++corner)
        for (size_t edge = 0; edge < count; ++edge) {
            const size_t edgeEnd = (edge + 1) % count;
            if (edge != corner && edgeEnd != corner &&
                DistanceToSegment(outline[corner], outline[edge], outline[edgeEnd]) < kSamePoint)
                return true;
        }
    return false;
}

// Whether the reshaped outline still makes a room: it neither crosses nor
// touches itself, nor lost its area or turned over, as when the wall is moved
// onto or past the room's opposite side.
bool isSoundReshape(const std::vector<CVector2F>& before, const std::vector<CVector2F>& after)
{
    if (after.size() < 3 || OutlineCorners(after).size() < 3 || OutlineHandles::CheckOutline(after) ||
        touchesItself(after))
        return false;
    // Twice a square millimetre: less is a line, not a room.
    constexpr double kLeastTwiceArea = 2.0;
    const double was = TwiceSignedArea(before);
    const double is = TwiceSignedArea(after);
    return std::fabs(is) >= kLeastTwiceArea && (was < 0) == (is < 0);
}

// Whether the segment from p to q runs into the box between the corners low
// and high deeper than the outline tolerance.
bool entersBox(const CVector2F& p, const CVector2F& q, const CVector2F& low, const CVector2F& high)
{
    const double from[2] = {p.x, p.y};
    const double way[2] = {q.x - p.x, q.y - p.y};
    const double lows[2] = {low.x + kSamePoint, low.y + kSamePoint};
    const double highs[2] = {high.x - kSamePoint, high.y - kSamePoint};
    double first = 0.0;
    double last = 1.0;
    for (int axis = 0; axis < 2; ++axis) {
        if (lows[axis] >= highs[axis])
            return false;
        if (way[axis] == 0.0) {
            if (from[axis] <= lows[axis] || from[axis] >= highs[axis])
                return false;
            continue;
        }
        const double enters = (lows[axis] - from[axis]) / way[axis];
        const double leaves = (highs[axis] - from[axis]) / way[axis];
        first = std::max(first, std::min(enters, leaves));
        last = std::min(last, std::max(enters, leaves));
    }
    return first < last;
}

// Whether the room's own outline runs through the stretch the wall sweeps
// over, not only along its sides: the moved edge would pass that edge of the
// room and turn the part beyond it over onto what lies there, a room beside or
// the room itself, which the reshaped outline cannot show even where it does
// not cross itself.
bool sweepsOverOutline(const std::vector<CVector2F>& outline, const std::vector<CVector2F>& swept)
{
    CVector2F low = swept.front();
    CVector2F high = swept.front();
    for (const CVector2F& point : swept) {
        low = CVector2F(std::min(low.x, point.x), std::min(low.y, point.y));
        high = CVector2F(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    for (size_t i = 0; i < outline.size(); ++i)
        if (entersBox(outline[i], outline[(i + 1) % outline.size()], low, high))
            return true;
    return false;
}

// The outline without the points where it turns straight back on itself: a
// part of the room that the moved wall closes to no width, as when it lands on
// the opposite side of a narrow arm, leaves such a fold, and the room loses
// that part. The points that then meet become one.
std::vector<CVector2F> withoutFolds(std::vector<CVector2F> points)
{
    bool removed = true;
    while (removed && points.size() > 2) {
        removed = false;
        const size_t count = points.size();
        for (size_t i = 0; i < count && !removed; ++i) {
            const CVector2F back = points[(i + count - 1) % count] - points[i];
            const CVector2F on = points[(i + 1) % count] - points[i];
            const bool folds = std::fabs(back.Cross(on)) < kSamePoint * back.Length() && back.Dot(on) > 0.0;
            if (on.Length() < kSamePoint || folds) {
                points.erase(points.begin() + static_cast<long>(i));
                removed = true;
            }
        }
    }
    return points;
}

} // namespace

int CWallMoveTransformProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        return onStart(view);
    case ToolEvent::Repaint:
        if (IsFeedbackShown() && GetStep() != 0)
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        SendStepKeyCommand(*this, view, flags);
        return 0;
    case ToolEvent::MouseMove:
        return onMouseMove(view, point);
    case ToolEvent::LeftDown:
        return onLeftDown(view);
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_STEPBACK:
        if (GetStep() != kMoveStep)
            return 0;
        EraseFeedback(view);
        view->Invalidate();
        return kEnd;
    default:
        return 0;
    }
}

int CWallMoveTransformProc::onStart(IToolView* view)
{
    ResetStep();
    CArchiSet* selection = GetManager() ? GetManager()->GetSelection() : nullptr;
    if (!selection || !PrepareWall(*selection))
        return kEnd;
    CollectRooms(view);
    NextStep();
    NextStep();
    MakeFeedback();
    ShowBuiltFeedback(view);
    return 0;
}

int CWallMoveTransformProc::onMouseMove(IToolView* view, const CVector2F& point)
{
    if (GetStep() != kMoveStep)
        return 0;
    switch (GetWallAxis()) {
    case kVertical:
        m_movedStart.x = m_movedEnd.x = point.x;
        break;
    case kHorizontal:
        m_movedStart.y = m_movedEnd.y = point.y;
        break;
    default:
        return abandonOblique(view);
    }
    landOnNearLine(view);
    m_feedbackPoints[1] = m_movedStart;
    m_feedbackPoints[2] = m_movedEnd;
    EraseFeedback(view);
    MakeFeedback();
    ShowBuiltFeedback(view);
    return 0;
}

// A wall left closer than the shortest wall a drawing keeps to a wall running
// beside it would lie along that wall: it lands on that wall's line, where it
// takes the wall's place. Left as close to a corner's line, it would make a
// sliver of wall there, which reading the drawing drops, and leave the moved
// wall lying beside the wall on that line: it lands on that line.
void CWallMoveTransformProc::landOnNearLine(IToolView* view)
{
    const bool vertical = GetWallAxis() == kVertical;
    auto across = [vertical](const CVector2F& p) { return vertical ? p.x : p.y; };
    auto along = [vertical](const CVector2F& p) { return vertical ? p.y : p.x; };
    const double from = std::min(along(m_movedStart), along(m_movedEnd));
    const double to = std::max(along(m_movedStart), along(m_movedEnd));
    const double low = from - CWallEx::kShortestWall;
    const double high = to + CWallEx::kShortestWall;
    const double at = across(m_movedStart);
    struct Nearest {
        double line;
        double gap;
    };
    Nearest beside{at, CWallEx::kShortestWall};
    Nearest corner{at, CWallEx::kShortestWall};
    auto consider = [at](Nearest& nearest, double line) {
        if (std::fabs(line - at) < nearest.gap)
            nearest = {line, std::fabs(line - at)};
    };
    auto considerCorner = [&](const CVector2F& point) {
        if (along(point) >= low && along(point) <= high)
            consider(corner, across(point));
    };
    for (CRoomEx* room : m_rooms)
        for (const CVector2F& point : room->GetOutline()->Values())
            considerCorner(point);
    // Only the walls within the band around the moved wall count.
    const CVector2F first =
        vertical ? CVector2F(at - CWallEx::kShortestWall, low) : CVector2F(low, at - CWallEx::kShortestWall);
    const CVector2F second = vertical ? CVector2F(at + CWallEx::kShortestWall, high)
                                      : CVector2F(high, at + CWallEx::kShortestWall);
    for (CArchiBase* child : aliveNear(view, kTypeWall, first, second)) {
        auto* wall = dynamic_cast<CWallEx*>(child);
        CVector2F start, end;
        if (!wall || wall == m_pWall || !wall->GetEndPoints(start, end))
            continue;
        considerCorner(start);
        considerCorner(end);
        const double overlap = std::min(to, std::max(along(start), along(end))) -
                               std::max(from, std::min(along(start), along(end)));
        if (std::fabs(across(start) - across(end)) < kSamePoint && overlap > kSamePoint)
            consider(beside, across(start));
    }
    const double nearest = beside.gap < CWallEx::kShortestWall ? beside.line : corner.line;
    if (vertical)
        m_movedStart.x = m_movedEnd.x = nearest;
    else
        m_movedStart.y = m_movedEnd.y = nearest;
}

int CWallMoveTransformProc::onLeftDown(IToolView* view)
{
    if (GetStep() != kMoveStep)
        return 0;
    // A click before the wall moved would rebuild the room unchanged; an oblique
    // wall cannot be moved at all, however the click came.
    if (GetWallAxis() == kOblique)
        return abandonOblique(view);
    if (m_movedStart == m_oldStart && m_movedEnd == m_oldEnd)
        return 0;
    NextStep();
    EraseFeedback(view);
    if (CommitMove(view))
        return kEnd;
    PrevStep();
    MakeFeedback();
    ShowBuiltFeedback(view);
    return 0;
}

int CWallMoveTransformProc::abandonOblique(IToolView* view)
{
    EraseFeedback(view);
    ResetStep();
    KvMessageBox(kAxisMessage, MB_OK);
    m_feedbackPoints.clear();
    view->Invalidate();
    return kEnd;
}

void CWallMoveTransformProc::MakeFeedback()
{
    ResetFeedback(*GetFeedback());
    if (m_feedbackPoints.size() == 4)
        GetFeedback()->AddChild(MakeXorPolyline(m_feedbackPoints, false));
}

std::string CWallMoveTransformProc::GetPrompt(int step)
{
    if (step == 0 || step == 1)
        return StringTable::Load(kBasePrompt);
    return step == kMoveStep ? StringTable::Load(kTargetPrompt) : std::string();
}

bool CWallMoveTransformProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    ToolMenu menu = {ToolMenuItems::StepBack(), ToolMenuSeparator(), ToolMenuItems::ViewSubMenu()};
    EditTools::TrackMenu(view, menu, clientPoint);
    return true;
}

bool CWallMoveTransformProc::PrepareWall(CArchiSet& selection)
{
    m_pWall = nullptr;
    for (CWallEx* wall : ElementsOfClass<CWallEx>(selection))
        if (!m_pWall && wall->IsAlive() && wall->GetType() == kTypeWall)
            m_pWall = wall;
    if (!m_pWall || !m_pWall->GetEndPoints(m_oldStart, m_oldEnd))
        return false;
    m_movedStart = m_oldStart;
    m_movedEnd = m_oldEnd;
    m_feedbackPoints = {m_oldStart, m_oldStart, m_oldEnd, m_oldEnd};
    return true;
}

CWallMoveTransformProc::Axis CWallMoveTransformProc::GetWallAxis() const
{
    double angle = GetDirectionAngle(m_movedStart, m_movedEnd);
    NormalizeRadian(angle);
    constexpr double pi = std::numbers::pi;
    if (nearAngle(angle, pi / 2) || nearAngle(angle, 3 * pi / 2))
        return kVertical;
    if (nearAngle(angle, 0.0) || nearAngle(angle, pi) || nearAngle(angle, 2 * pi))
        return kHorizontal;
    return kOblique;
}

void CWallMoveTransformProc::CollectRooms(IToolView* view)
{
    m_rooms.clear();
    CPlan* plan = ToolPlan(view);
    CStoryData* story = ToolStory(view);
    if (!plan || !story || !m_pWall)
        return;
    CVector2F low, high;
    HouseElementIndex::BoxOf(*m_pWall, low, high);
    for (CArchiBase* child : aliveNear(view, kTypeRoom, low, high)) {
        auto* room = dynamic_cast<CRoomEx*>(child);
        if (room && room->IsBoundedByWall(m_pWall))
            m_rooms.push_back(room);
    }
}

CRoomEx* CWallMoveTransformProc::roomToRebuild()
{
    const CVector2F middle = (m_movedStart + m_movedEnd) / 2.0;
    CRoomEx* found = nullptr;
    int alive = 0;
    bool allContain = true;
    for (CRoomEx* room : m_rooms) {
        if (room->IsErased())
            continue;
        ++alive;
        found = room;
        if (!containsPoint(*room, middle)) {
            allContain = false;
            break;
        }
    }
    if (alive == 0)
        return nullptr;
    // With rooms on both sides, one of them must be left behind by the wall.
    if (m_rooms.size() != 1 && allContain)
        return nullptr;
    return found;
}

bool CWallMoveTransformProc::CommitMove(IToolView* view)
{
    CRoomEx* room = roomToRebuild();
    if (!room)
        return false;
    // A wall inside the room, as one drawn by hand across the mouth of a
    // notch, is no edge of it: moving it cannot reshape the room.
    const bool onOutline = room->GetOutline()->IsPointOnOutline((m_oldStart + m_oldEnd) / 2.0, kSamePoint);
    const std::vector<CVector2F> was = room->GetOutline()->Values();
    std::vector<CVector2F> outline = reshapedOutline(*room);
    if (!onOutline || sweepsOverOutline(was, {m_oldStart, m_oldEnd, m_movedStart, m_movedEnd}) ||
        !isSoundReshape(was, outline)) {
        KvMessageBox(kShapeMessage, MB_OK);
        return false;
    }
    RebuildRooms(view, outline, *room);
    return true;
}

std::vector<CVector2F> CWallMoveTransformProc::reshapedOutline(CRoomEx& room)
{
    CPointPtrArray corners;
    for (const CVector2F& point : startingAtWall(withWallEnds(room.GetOutline()->Values())))
        corners.Add(point);
    corners.RemoveCollinearKeeping(m_oldStart, m_oldEnd);
    const std::vector<CVector2F> points = corners.Values();
    const size_t count = points.size();
    std::vector<bool> marked(count, false);
    std::vector<CVector2F> outline;
    if (count < 3)
        return outline;
    // When the closing edge is the wall, its moved points stand in for the
    // first point unless that point keeps a corner along the wall.
    const bool closingIsWall = (points[count - 1] == m_oldStart && points[0] == m_oldEnd) ||
                               (points[count - 1] == m_oldEnd && points[0] == m_oldStart);
    const CVector2F firstEdge = points[1] - points[0];
    const double firstAlong = GetWallAxis() == kVertical ? firstEdge.y : firstEdge.x;
    if (closingIsWall && std::fabs(firstAlong) < kSamePoint)
        marked[0] = true;
    bool edgeMoved = false;
    for (size_t i = 0; i < count; ++i) {
        const CVector2F& f = points[i];
        const CVector2F& h = points[(i + 1) % count];
        const bool forward = f == m_oldStart && h == m_oldEnd;
        if (forward || (f == m_oldEnd && h == m_oldStart)) {
            insertMovedEdge(outline, marked, points, i, forward);
            edgeMoved = true;
        } else if (!marked[i]) {
            outline.push_back(f);
            marked[i] = true;
        }
    }
    // A wall no edge of the room runs along from end to end, as one running a
    // few millimetres past the room's corner, cannot reshape it: the wall
    // would move off the room and leave it as it was.
    if (!edgeMoved)
        return {};
    CPointPtrArray reshaped;
    for (const CVector2F& point : withoutFolds(outline))
        reshaped.Add(point);
    reshaped.RemoveCollinear();
    return reshaped.Values();
}

// A wall that is only a part of a longer edge of the room, as one an earlier
// move left between the rooms on its two sides, has an end in the middle of
// that edge: the edge is split there, so that the part the wall covers moves.
std::vector<CVector2F> CWallMoveTransformProc::withWallEnds(std::vector<CVector2F> points) const
{
    for (const CVector2F& end : {m_oldStart, m_oldEnd}) {
        if (std::find(points.begin(), points.end(), end) != points.end())
            continue;
        for (size_t i = 0; i < points.size(); ++i)
            if (DistanceToSegment(end, points[i], points[(i + 1) % points.size()]) < kSamePoint) {
                points.insert(points.begin() + static_cast<long>(i) + 1, end);
                break;
            }
    }
    return points;
}

std::vector<CVector2F> CWallMoveTransformProc::startingAtWall(std::vector<CVector2F> points) const
{
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const CVector2F& f = points[i];
        const CVector2F& h = points[(i + 1) % count];
        if ((f == m_oldStart && h == m_oldEnd) || (f == m_oldEnd && h == m_oldStart)) {
            std::rotate(points.begin(), points.begin() + static_cast<long>(i), points.end());
            break;
        }
    }
    return points;
}

void CWallMoveTransformProc::insertMovedEdge(std::vector<CVector2F>& outline, std::vector<bool>& marked,
                                             const std::vector<CVector2F>& points, size_t index, bool forward)
{
    const size_t count = points.size();
    const size_t next = (index + 1) % count;
    const CVector2F& f = points[index];
    const CVector2F& h = points[next];
    const CVector2F& previous = points[(index + count - 1) % count];
    const CVector2F& afterNext = points[(index + 2) % count];
    const bool vertical = GetWallAxis() == kVertical;
    const double arriving = vertical ? f.y - previous.y : f.x - previous.x;
    const double leaving = vertical ? h.y - afterNext.y : h.x - afterNext.x;
    CVector2F movedFirst = forward ? m_movedStart : m_movedEnd;
    CVector2F movedSecond = forward ? m_movedEnd : m_movedStart;
    const bool reachesPrevious = reachesCornerAHairOn(f, h, previous, movedFirst);
    const bool reachesAfterNext = reachesCornerAHairOn(h, f, afterNext, movedSecond);
    // An edge running along the wall into its old corner keeps that corner.
    if (std::fabs(arriving) >= kSamePoint && !reachesPrevious)
        outline.push_back(f);
    marked[index] = true;
    outline.push_back(movedFirst);
    outline.push_back(movedSecond);
    if (std::fabs(leaving) >= kSamePoint && !reachesAfterNext)
        outline.push_back(h);
    marked[next] = true;
}

// A room corner a hair along the wall's line past the wall's end, as rounding
// leaves between a wall and the corner of the edge it closes, moves with the
// wall: the moved end then reaches along to it. Kept where it stood, it would
// leave a slit of that width along the edge turning there, which the room
// beside could not give up.
bool CWallMoveTransformProc::reachesCornerAHairOn(const CVector2F& wallEnd, const CVector2F& otherEnd,
                                                  const CVector2F& corner, CVector2F& movedEnd) const
{
    // Along the wall closer than this is the wall's end, left apart by rounding.
    constexpr double kHairAlongWall = 1.0;
    const bool vertical = GetWallAxis() == kVertical;
    const double along = vertical ? corner.y - wallEnd.y : corner.x - wallEnd.x;
    const double across = vertical ? corner.x - wallEnd.x : corner.y - wallEnd.y;
    const double wallAlong = vertical ? otherEnd.y - wallEnd.y : otherEnd.x - wallEnd.x;
    if ((along < 0.0) == (wallAlong < 0.0) || std::fabs(along) < kSamePoint || std::fabs(along) >= kHairAlongWall || std::fabs(across) >= kSamePoint)
        return false;
    (vertical ? movedEnd.y : movedEnd.x) = vertical ? corner.y : corner.x;
    return true;
}

void CWallMoveTransformProc::RebuildRooms(IToolView* view, const std::vector<CVector2F>& outline,
                                          CRoomEx& room)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = room.GetStory();
    if (!plan || !story || !history || !history->BeginStep(kStepCaption))
        return;
    CArchiSet onWall;
    onWall.SetHouse(&plan->GetHouse());
    onWall.SetReference(m_pWall);
    onWall.CollectRelated(story, CArchiSet::kOn, true);

    // Only the moved wall and the walls meeting it change: the room's other
    // walls keep their thickness, kind and fittings, and the new room refits them.
    eraseRecorded(*history, room);
    MovedWallNeighbours neighbours(plan->GetHouse(), *history, *story);
    CWallEx* moved = neighbours.MoveWall(*m_pWall, m_movedStart - m_oldStart);
    if (moved) {
        neighbours.FitArms(room, *moved, m_oldStart, m_movedStart);
        neighbours.FitArms(room, *moved, m_oldEnd, m_movedEnd);
        neighbours.FitJoints(*moved, m_oldStart, m_oldEnd);
        neighbours.SettleInLine(*moved);
    }
    RebuildRoomOnOutline(view, GetManager(), *history, room, outline, true);
    neighbours.KeepEdgesClosedBeside();
    neighbours.FitEndsLeftReachingIntoNoWall();
    std::vector<CFittingEx*> changed = MoveWallFittings(view, onWall);
    changed.insert(changed.end(), neighbours.FittingsOfChangedWalls().begin(),
                   neighbours.FittingsOfChangedWalls().end());
    // The fittings on a wall before the step; those it leaves on none go.
    const std::vector<CFittingEx*> onWalls = fittingsOnErasedWalls(view, *history);
    changed.insert(changed.end(), onWalls.begin(), onWalls.end());
    EraseLooseFittings(view, changed);
    history->EndStep();
    if (CArchiSet* selection = GetManager() ? GetManager()->GetSelection() : nullptr)
        selection->DeselectAll();
    view->Invalidate();
}

std::vector<CFittingEx*> CWallMoveTransformProc::MoveWallFittings(IToolView* view, CArchiSet& onWall)
{
    std::vector<CFittingEx*> moved;
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    if (!plan || !history)
        return moved;
    const CVector2F offset = m_movedStart - m_oldStart;
    m_movedFittings.clear();
    // The rebuilt room may have taken a fitting inside it out already; its copy comes back all the same.
    for (CFittingEx* fitting : ElementsOfClass<CFittingEx>(onWall)) {
        if (fitting->GetType() != kTypeFitting || staysOnWallsBeside(*plan, *fitting))
            continue;
        std::unique_ptr<CFittingEx> copy = CloneAs(*fitting);
        if (!copy)
            continue;
        copy->SetErasedRaw(false);
        copy->SetStory(ToolStory(view));
        copy->Move(offset);
        copy->BuildShape();
        copy->AfterUpdate();
        auto* added = static_cast<CFittingEx*>(plan->GetHouse().AddChild(std::move(copy)));
        history->Record(added, CObjectEntry::kCreated);
        if (fitting->IsAlive())
            eraseRecorded(*history, *fitting);
        else
            fitting->SetHighlight(0);
        moved.push_back(added);
        m_movedFittings.push_back(added);
    }
    return moved;
}

// A fitting the wall shares with walls that stay, as one reaching from it onto
// a wall in line (ending on the wall's end or set over the joint) or one over
// a wall running a few millimetres beside it, does not move with it while the
// walls there still run under the whole of it.
bool CWallMoveTransformProc::staysOnWallsBeside(CPlan& plan, CFittingEx& fitting)
{
    return fitting.IsAlive() && fitting.GetStory() &&
           FittingsLeftOnNoWall::StandsWhollyOnWalls(plan.GetHouse(), *fitting.GetStory(), fitting);
}

void CWallMoveTransformProc::EraseLooseFittings(IToolView* view, const std::vector<CFittingEx*>& candidates)
{
    CHouseEditor* history = ToolHistory(*this, view);
    if (!history)
        return;
    const OpenStepWalls step(*history);
    std::vector<CFittingEx*> loose;
    for (CFittingEx* fitting : candidates)
        if (fitting->IsAlive() && std::find(loose.begin(), loose.end(), fitting) == loose.end() &&
            (!IsOnAnyWall(view, *fitting) || isLeftPartlyOnNoWall(view, step, *fitting)))
            loose.push_back(fitting);
    for (CFittingEx* fitting : loose)
        eraseRecorded(*history, *fitting);
}

std::vector<CArchiBase*> CWallMoveTransformProc::aliveNear(IToolView* view, int type, const CVector2F& low,
                                                           const CVector2F& high)
{
    CPlan* plan = ToolPlan(view);
    CStoryData* story = ToolStory(view);
    if (!plan || !story)
        return {};
    HouseElementIndex::Query query;
    query.hasBox = true;
    query.minimum = low;
    query.maximum = high;
    query.story = story;
    query.type = [type](int candidate) { return candidate == type; };
    return HouseElementIndex::AliveChildren(plan->GetHouse(), query);
}

// A fitting left on no wall stood on one the step erased: only those near
// such walls are looked at, and the walls they stood on are those of the
// house at the step's start.
std::vector<CFittingEx*> CWallMoveTransformProc::fittingsOnErasedWalls(IToolView* view, CHouseEditor& history)
{
    std::vector<CFittingEx*> fittings;
    CPlan* plan = ToolPlan(view);
    CStoryData* story = ToolStory(view);
    const OpenStepWalls step(history);
    HouseElementIndex::Query query;
    if (!plan || !story || !OpenStepWalls::NearWalls(step.Erased(), query))
        return fittings;
    query.story = story;
    query.type = [](int type) { return type == kTypeFitting; };
    for (CArchiBase* child : HouseElementIndex::AliveChildren(plan->GetHouse(), query))
        if (auto* fitting = dynamic_cast<CFittingEx*>(child); fitting && !step.Made(fitting))
            if (FittingsLeftOnNoWall::StandsOnWalls(*fitting,
                                                    step.WallsAtStartNear(plan->GetHouse(), story, *fitting)))
                fittings.push_back(fitting);
    return fittings;
}

// A fitting the step leaves standing partly on no wall, which it moved with
// the wall, or whose walls ran under the whole of it when the step began: the
// step cut or moved a wall from under a part of it, or set it down where no
// wall runs under a part of it, and it goes as one left on no wall does. One
// left where it stood partly on no wall before stays as it was.
bool CWallMoveTransformProc::isLeftPartlyOnNoWall(IToolView* view, const OpenStepWalls& step,
                                                  CFittingEx& fitting)
{
    CPlan* plan = ToolPlan(view);
    CStoryData* story = fitting.GetStory();
    if (!plan || !story || FittingsLeftOnNoWall::StandsWhollyOnWalls(plan->GetHouse(), *story, fitting))
        return false;
    const bool moved =
        std::find(m_movedFittings.begin(), m_movedFittings.end(), &fitting) != m_movedFittings.end();
    return moved || FittingsLeftOnNoWall::StandsWhollyOn(
                        fitting, step.WallsAtStartNear(plan->GetHouse(), story, fitting));
}

// On one wall, or on walls joined end to end under the whole of it, as a
// fitting over a wall split at a junction stands.
bool CWallMoveTransformProc::IsOnAnyWall(IToolView* view, CFittingEx& fitting)
{
    CPlan* plan = ToolPlan(view);
    if (!plan || !fitting.GetStory())
        return false;
    return FittingsLeftOnNoWall::StandsOnWalls(
        fitting, FittingsLeftOnNoWall::AliveWallsNear(plan->GetHouse(), *fitting.GetStory(), fitting));
}
