/*
 * Turns a click near walls into one or more candidate segments, then answers which of them a later
 * point follows and where on it that point falls. A pick must come first: it refills the base
 * point and far points that the segment choice reads, and a failed pick leaves no candidates.
 * Callers then hold further points to the chosen segment with the clamp, which uses no picker
 * state.
 */
#include "CWallPicker.h"

#include "CHouseEditor.h"
#include "CPlan.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "GeometryFunctions.h"
#include "IToolView.h"

#include <algorithm>

bool CWallPicker::PickAlignedRun(IToolView* view, const CVector2F& point)
{
    return pick(view, point, true);
}

bool CWallPicker::PickOwnEnds(IToolView* view, const CVector2F& point)
{
    return pick(view, point, false);
}

bool CWallPicker::pick(IToolView* view, const CVector2F& point, bool alignedRun)
{
    m_farPoints.clear();
    m_found.clear();
    CPlan* plan = ToolPlan(view);
    CStoryData* story = ToolStory(view);
    if (!plan || !story)
        return false;
    if (plan->GetHistory().CollectNear(m_found, point, kPickDistance, kTypeWall, story->m_nNumber, -1, -1) ==
        0)
        return false;
    // The wall the user pointed at is the nearest one, wherever the house keeps it.
    std::ranges::stable_sort(m_found, {}, [&](CArchiBase* wall) { return wall->DistanceTo(point); });
    // Walls are visited nearest first. Those ending at the click share that joint as base point
    // and add one far point apiece.
    for (CArchiBase* element : m_found) {
        auto* wall = dynamic_cast<CWallEx*>(element);
        CVector2F start, end;
        if (!wall || !wall->GetEndPoints(start, end))
            continue;
        CVector2F runStart = start, runEnd = end;
        if (alignedRun)
            wall->CollectAligned(runStart, runEnd);
        if (point == start) {
            m_basePoint = start;
            m_farPoints.push_back(runEnd);
        } else if (point == end) {
            m_basePoint = end;
            m_farPoints.push_back(runStart);
        } else {
            // Along a wall rather than at a joint: that wall's run is the only segment.
            m_basePoint = runStart;
            m_farPoints.assign(1, runEnd);
            break;
        }
    }
    m_found.clear();
    return !m_farPoints.empty();
}

bool CWallPicker::ChooseSegment(const CVector2F& reference, CVector2F& a, CVector2F& b) const
{
    if (m_farPoints.empty())
        return false;
    // A direction needs two distinct points; the cursor on the joint itself points up.
    const CVector2F toward = reference == m_basePoint ? m_basePoint + CVector2F(0.0, 1.0) : reference;
    // The smallest angle at the base point wins; on a tie the earlier candidate stays, which is
    // the one from the nearer wall.
    size_t best = 0;
    double bestAngle = AngleBetweenLines(m_basePoint, m_farPoints[0], toward);
    for (size_t i = 1; i < m_farPoints.size(); ++i) {
        const double angle = AngleBetweenLines(m_basePoint, m_farPoints[i], toward);
        if (angle < bestAngle) {
            bestAngle = angle;
            best = i;
        }
    }
    a = m_basePoint;
    b = m_farPoints[best];
    return true;
}

CVector2F CWallPicker::ClampToSegment(const CVector2F& a, const CVector2F& b, const CVector2F& point)
{
    const CVector2F foot = FootOfPerpendicular(a, b, point);
    const double length = (b - a).Length();
    const double fromStart = (foot - a).Length();
    const double fromEnd = (foot - b).Length();
    // The foot lies between the ends when neither distance exceeds the length. For a (0,0), b
    // (1000,0) and point (1300,200) the foot is (1300,0): 1300 from a is too far, and b, 300 away,
    // is returned.
    if (fromStart <= length && fromEnd <= length)
        return foot;
    return fromStart < fromEnd ? a : b;
}
