/*
 * Drags fixtures by a reference fixture, fitting its angle and position to nearby walls while the
 * mouse moves. ProcessInput sends both mouse moves and the final click through SnapToWalls, which
 * resets m_turnAngle to m_chosenAngle, lets alignTo change it and then lets pushOutOf shift the
 * point. m_chosenAngle thus keeps the angle the user settled on, while m_turnAngle is the one
 * shown and committed. Both wall steps measure a probe's footprint at the current angle against
 * the wall's centre line.
 */
#include "CMoveFixtureProc.h"

#include "CArchiBaseAccessory.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CPolylist2F.h"
#include "CRect2F.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "EditToolSupport.h"
#include "GeometryFunctions.h"
#include "IToolView.h"
#include "ToolMessages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

KV_IMPLEMENT_DYNCREATE(CMoveFixtureProc, CAccessoryMoveProc)

namespace {

constexpr unsigned kKeySpace = 32;
// Walls farther than this are not the second wall.
constexpr double kSecondWallReach = 16777216.0;

// Without a plan or a shown story the list is empty, and SnapToWalls then returns the point as it
// came.
std::vector<CWallEx*> wallsOfStory(IToolView* view)
{
    std::vector<CWallEx*> walls;
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CStoryData* story = EditTools::ShownStory(view);
    if (!plan || !story)
        return walls;
    for (auto& child : *plan->GetHouse().GetChildList())
        if (child && child->IsAlive() && child->GetType() == kTypeWall && child->GetStory() == story)
            if (auto* wall = dynamic_cast<CWallEx*>(child.get()))
                walls.push_back(wall);
    return walls;
}

// The wall with the smallest face distance from the point not below `floor`.
CWallEx* nearestWall(const std::vector<CWallEx*>& walls, const CVector2F& point, CWallEx* other, double floor,
                     double limit)
{
    CWallEx* nearest = nullptr;
    double best = limit;
    for (CWallEx* wall : walls) {
        if (wall == other)
            continue;
        double distance = wall->GetFaceDistance(point);
        // The lower bound is inclusive and the upper one strict: a second wall exactly as far away
        // as the first still qualifies, and of two equally near walls the earlier in the list
        // wins.
        if (distance >= floor && distance < best) {
            best = distance;
            nearest = wall;
        }
    }
    return nearest;
}

CRect2F boxOf(CPolylist2F& footprint)
{
    // Starting from opposite extremes lets the first corner set both values; a footprint without
    // points leaves low above high.
    CVector2F low(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    CVector2F high = low * -1.0;
    for (int i = 0; i < footprint.GetCount(); ++i) {
        const CVector2F& p = *footprint.GetAt(i);
        low = CVector2F(std::min(low.x, p.x), std::min(low.y, p.y));
        high = CVector2F(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return CRect2F(low, high);
}

bool between(double value, double a, double b)
{
    return value >= std::min(a, b) && value <= std::max(a, b);
}

// Where the wall's centre line crosses the footprint's box.
struct Crossing {
    bool found = false;
    CVector2F g, h;
    bool spans(const CVector2F& p) const
    {
        // One axis is enough, because a level or upright line has no extent on the other: with g
        // (0, 0) and h (100, 0), the point (50, 30) counts through x alone.
        return found && (between(p.x, g.x, h.x) || between(p.y, g.y, h.y));
    }
};

Crossing crossingOf(CWallEx& wall, CPolylist2F& footprint)
{
    Crossing crossing;
    CVector2F start, end;
    if (wall.GetEnds(&start, &end))
        crossing.found = IntersectLineRect(start, end, boxOf(footprint), crossing.g, crossing.h) == 2;
    return crossing;
}

} // namespace

int CMoveFixtureProc::ProcessInput(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        if (!TakeReference(kTypeFixture))
            return kEnd;
        m_basePoint = m_targetPoint = *m_reference->GetFirstPoint();
        m_chosenAngle = m_turnAngle = m_reference->m_dAngle;
        ResetStep();
        NextStep();
        return 0;
    case ToolEvent::MouseMove:
        if (GetStep() >= 1) {
            m_targetPoint = SnapToWalls(view, point, flags);
            ShowBand(view);
        }
        return 0;
    case ToolEvent::KeyDown:
        if (flags == kKeySpace && GetStep() == 1)
            turnBy90(view);
        return 0;
    case ToolEvent::LeftDown:
        if (GetStep() < 1)
            return 0;
        // Snapped again from the click itself, so the commit does not rest on an earlier mouse
        // move.
        m_targetPoint = SnapToWalls(view, point, flags);
        HideBand(view);
        MoveFixtures(view);
        return kEnd;
    default:
        return 0;
    }
}

void CMoveFixtureProc::turnBy90(IToolView* view)
{
    HideBand(view);
    // Builds on the shown angle, so a wall alignment becomes part of the chosen one; 120 gives
    // 210, which wraps to -150.
    m_chosenAngle = m_turnAngle + 90.0;
    if (m_chosenAngle >= 180.0)
        m_chosenAngle -= 360.0;
    m_turnAngle = m_chosenAngle;
    ShowBand(view);
}

CVector2F CMoveFixtureProc::SnapToWalls(IToolView* view, const CVector2F& point, unsigned flags)
{
    // Drops the previous alignment first, or turns would carry over from one mouse move to the
    // next.
    m_turnAngle = m_chosenAngle;
    if (!m_reference || (flags & ToolFlag::Shift))
        return point;
    std::vector<CWallEx*> walls = wallsOfStory(view);
    CWallEx* first = nearestWall(walls, point, nullptr, -std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::max());
    if (!first)
        return point;
    CWallEx* second = nearestWall(walls, point, first, first->GetFaceDistance(point), kSecondWallReach);
    if (!(flags & ToolFlag::Control))
        alignTo(*first, point);
    // Pushing comes after aligning because the depth depends on the footprint at the new angle.
    // The second push starts from the point the first one produced.
    CVector2F pushed = pushOutOf(*first, point);
    return second ? pushOutOf(*second, pushed) : pushed;
}

// Turns the reference parallel or square to the wall, whichever is nearer
// to its present angle.
void CMoveFixtureProc::alignTo(CWallEx& wall, const CVector2F& point)
{
    CPolylist2F footprint;
    if (!PlaceProbe(point, m_turnAngle).GetFootprint(footprint) || !crossingOf(wall, footprint).spans(point))
        return;
    CVector2F start, end;
    wall.GetEnds(&start, &end);
    // Only the offset from a quarter turn matters, since parallel and square differ by 90 degrees.
    // With an offset of 30 and a turn of 100 the candidates are 30, 120 and 210, and 120 wins with
    // a gap of 20.
    int wallAngle = static_cast<int>(GetDirectionAngle(start, end) * 180.0 / std::numbers::pi) % 90;
    int turn = static_cast<int>(m_turnAngle);
    int quarter = turn / 90;
    double best = m_turnAngle;
    double bestGap = std::numeric_limits<double>::max();
    for (int step = -1; step <= 1; ++step) {
        double candidate = 90.0 * (quarter + step) + wallAngle;
        if (std::fabs(candidate - turn) < bestGap) {
            bestGap = std::fabs(candidate - turn);
            best = candidate;
        }
    }
    m_turnAngle = best;
}

CVector2F CMoveFixtureProc::pushOutOf(CWallEx& wall, const CVector2F& point)
{
    CPolylist2F footprint;
    if (!PlaceProbe(point, m_turnAngle).GetFootprint(footprint))
        return point;
    Crossing crossing = crossingOf(wall, footprint);
    if (!crossing.spans(point))
        return point;
    CVector2F away;
    wall.GetNormalAwayFrom(&away, point);
    double depth = 0.0;
    for (int i = 0; i < footprint.GetCount(); ++i) {
        const CVector2F& corner = *footprint.GetAt(i);
        CVector2F cornerAway;
        wall.GetNormalAwayFrom(&cornerAway, corner);
        // An opposed normal means the corner lies across the wall from the point. The deepest such
        // corner decides: thickness 120 and face distance 30 give a depth of 150.
        if (cornerAway.Dot(away) < 0.0 && crossing.spans(corner))
            depth = std::max(depth, wall.GetThickness() + wall.GetFaceDistance(corner));
    }
    return point - away * depth;
}

void CMoveFixtureProc::MoveFixtures(IToolView* view)
{
    CommitMove(view, "移動", m_turnAngle, false);
}
