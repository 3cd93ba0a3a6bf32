/*
 * Finds the straight run of walls under the selected fitting, then slides a target point along it
 * with the cursor until a click commits the move. The target fixes the position, and the side of
 * the run the cursor is on fixes the angle. FindWallRun must succeed before ClampToRun and
 * GetFittingAngle mean anything, as both read the run's ends; the start message sees to that or
 * ends the tool.
 */
#include "CMoveFittingProc.h"

#include "CArchiBaseAccessory.h"
#include "CHouseEditor.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "EditToolSupport.h"
#include "GeometryFunctions.h"
#include "ToolMessages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KV_IMPLEMENT_DYNCREATE(CMoveFittingProc, CAccessoryMoveProc)

namespace {
// How far from the fitting's anchor its wall may lie.
constexpr double kWallReach = 20.0;
} // namespace

int CMoveFittingProc::ProcessInput(IToolView* view, unsigned message, unsigned, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        if (!TakeReference(kTypeFitting))
            return kEnd;
        m_basePoint = *m_reference->GetFirstPoint();
        if (!FindWallRun(view, m_basePoint))
            return kEnd;
        // The target starts at the fitting's own anchor, so there is a valid position before the
        // first mouse move.
        m_targetPoint = m_cursor = m_basePoint;
        NextStep();
        return 0;
    case ToolEvent::MouseMove:
        m_cursor = point;
        m_targetPoint = ClampToRun(point);
        ShowBand(view);
        return 0;
    case ToolEvent::LeftDown:
        m_cursor = point;
        m_targetPoint = ClampToRun(point);
        HideBand(view);
        MoveFitting(view);
        return kEnd;
    default:
        return 0;
    }
}

bool CMoveFittingProc::FindWallRun(IToolView* view, const CVector2F& point)
{
    CStoryData* story = EditTools::ShownStory(view);
    CHouseEditor* history = History(view);
    if (!story || !history)
        return false;
    auto* wall =
        dynamic_cast<CWallEx*>(history->FindNear(point, kWallReach, kTypeWall, story->m_nNumber, nullptr));
    if (!wall)
        return false;
    // The run may be longer than the wall found: it covers the walls aligned with it, so the
    // fitting can slide past a joint.
    wall->CollectAligned(m_runStart, m_runEnd);
    return true;
}

CVector2F CMoveFittingProc::ClampToRun(const CVector2F& point) const
{
    CVector2F foot = FootOfPerpendicular(m_runStart, m_runEnd, point);
    CVector2F run = m_runEnd - m_runStart;
    // Position along the run, 0 at its start and 1 at its end. A run shorter than 0.1 counts as 0,
    // which avoids dividing by almost nothing.
    double along = run.Length() < 0.1 ? 0.0 : (foot - m_runStart).Dot(run) / run.Dot(run);
    if (along >= 0.0 && along <= 1.0)
        return foot;
    // For a run from (0,0) to (100,0), a foot at (150,0) gives 1.5; it lies 150 from the start and
    // 50 from the end, so the end is returned.
    return (foot - m_runStart).Length() <= (foot - m_runEnd).Length() ? m_runStart : m_runEnd;
}

double CMoveFittingProc::GetFittingAngle() const
{
    CVector2F normal(m_runStart.y - m_runEnd.y, m_runEnd.x - m_runStart.x);
    if (normal.Length() > 0.0)
        normal /= normal.Length();
    // Turns the normal to the cursor's side. With the cursor exactly on the run the product is 0
    // and the normal stays as built.
    if ((m_cursor - m_targetPoint).Dot(normal) < 0.0)
        normal = normal * -1.0;
    // The arc cosine alone cannot tell up from down, so the sign comes from y. For a run from
    // (0,0) to (100,0), a cursor above gives normal (0,1), 90 degrees and a result of 0; a cursor
    // below gives (0,-1), -90 and a result of -180. The clamps keep rounding from pushing the
    // arguments out of range.
    double phi = std::acos(std::clamp(normal.x, -1.0, 1.0));
    if (!(std::asin(std::clamp(normal.y, -1.0, 1.0)) > 0.0))
        phi = -phi;
    return (phi - std::numbers::pi / 2.0) * 180.0 / std::numbers::pi;
}

void CMoveFittingProc::MoveFitting(IToolView* view)
{
    CommitMove(view, "建具移動", GetFittingAngle(), true);
}
