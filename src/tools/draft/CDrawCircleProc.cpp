/*
 * Makes a full circle with the first point as centre and its distance to the second as radius,
 * using the same arc for the preview and the commit.
 */
#include "CDrawCircleProc.h"

#include "CDrawArc.h"

KV_IMPLEMENT_SERIAL(CDrawCircleProc, CDraftPointsProc, 0xFFFF)

std::unique_ptr<CArchiBase> CDrawCircleProc::CreatePrototype()
{
    return std::make_unique<CDrawArc>();
}

DraftArc CDrawCircleProc::circle() const
{
    return {Point(0), (Point(1) - Point(0)).Length(), 0.0, 360.0};
}

void CDrawCircleProc::MakeFeedback()
{
    MakeArcFeedback(WidthVariants(circle()));
}

void CDrawCircleProc::Commit(IToolView* view)
{
    CommitArcs(view, WidthVariants(circle()), kName, "作画－円", "作画－幅付き円");
}
