/*
 * Fits a circle through three points and turns it into start and end angles, which the preview,
 * the click check and the commit each compute afresh from the entered points.
 */
#include "CDrawArcProc3.h"

#include "CCellCompo.h"
#include "CCellPrim.h"
#include "CDrawArc.h"
#include "CDrawArcProc.h"
#include "FeedbackCells.h"
#include "GeometryFunctions.h"

KV_IMPLEMENT_SERIAL(CDrawArcProc3, CDraftPointsProc, 0xFFFF)

std::unique_ptr<CArchiBase> CDrawArcProc3::CreatePrototype()
{
    return std::make_unique<CDrawArc>();
}

std::optional<DraftArc> CDrawArcProc3::ArcThrough(const CVector2F& p1, const CVector2F& p2,
                                                  const CVector2F& p3)
{
    DraftArc arc;
    const int turn = CircleThroughPoints(arc.radius, p1, p2, p3, arc.centre);
    if (turn == kCircleNone)
        return std::nullopt;
    const double toStart = DirectionDegrees(arc.centre, p1);
    const double toEnd = DirectionDegrees(arc.centre, p2);
    // Counter-clockwise from start to end, the arc passes through p3.
    arc.start = turn == kCircleClockwise ? toStart : toEnd;
    // The angles swap roles with the turn. With p1 at 0 degrees, p2 at 180 and p3 at 90, the order
    // p1, p2, p3 turns clockwise, so the arc runs from 0 to 180 and contains 90.
    arc.end = turn == kCircleClockwise ? toEnd : toStart;
    return arc;
}

bool CDrawArcProc3::AcceptsPoint(int step)
{
    if (step == 3)
        return ArcThrough(Point(0), Point(1), Point(2)).has_value();
    return CDraftPointsProc::AcceptsPoint(step);
}

void CDrawArcProc3::MakeFeedback()
{
    // Two points do not fix a circle yet, so this step previews the straight line between them.
    if (GetStep() == 2) {
        ResetFeedback(*GetFeedback());
        GetFeedback()->AddChild(MakeXorLine(Point(0), Point(1)));
        return;
    }
    std::optional<DraftArc> arc = ArcThrough(Point(0), Point(1), Point(2));
    MakeArcFeedback(arc ? WidthVariants(*arc) : std::vector<DraftArc>{});
}

void CDrawArcProc3::Commit(IToolView* view)
{
    if (std::optional<DraftArc> arc = ArcThrough(Point(0), Point(1), Point(2)))
        CommitArcs(view, WidthVariants(*arc), kName, "作画－円弧", "作画－幅付き円弧");
}
