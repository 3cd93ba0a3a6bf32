/*
 * Builds the arc from clicked points: the first is the centre, the second gives the radius, the
 * later ones give directions only, and preview and commit share the same calculation.
 */
#include "CDrawArcProc.h"

#include "CDrawArc.h"
#include "GeometryFunctions.h"

#include <numbers>

KV_IMPLEMENT_SERIAL(CDrawArcProc, CDraftPointsProc, 0xFFFF)

double DirectionDegrees(const CVector2F& a, const CVector2F& b)
{
    return GetDirectionAngle(a, b) / std::numbers::pi * 180.0;
}

std::unique_ptr<CArchiBase> CDrawArcProc::CreatePrototype()
{
    return std::make_unique<CDrawArc>();
}

DraftArc CDrawArcProc::arcOfStep(int step) const
{
    DraftArc arc{Point(0), (Point(1) - Point(0)).Length(), 0.0, 360.0};
    // Start and end stay equal until the fourth point counts, so with the third point at 90
    // degrees the arc is 90 to 90.
    if (step >= 3)
        arc.start = arc.end = DirectionDegrees(Point(0), Point(2));
    if (step >= 4)
        arc.end = DirectionDegrees(Point(0), Point(3));
    return arc;
}

void CDrawArcProc::MakeFeedback()
{
    MakeArcFeedback(WidthVariants(arcOfStep(GetStep())));
}

void CDrawArcProc::Commit(IToolView* view)
{
    CommitArcs(view, WidthVariants(arcOfStep(4)), kName, "作画－円弧", "作画－幅付き円弧");
}
