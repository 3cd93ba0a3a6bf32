/*
 * Fills in the mirror base for a horizontal axis: the line's ends, the undo caption, the mirroring
 * of one element and the on-axis test.
 */
#include "CHorzMirrorProc.h"

#include "CArchiBase.h"
#include "CHouseEditor.h"
#include "SiteLines.h"

KV_IMPLEMENT_DYNCREATE(CHorzMirrorProc, CMirrorProc)

void CHorzMirrorProc::ComputeEnds(const CVector2F& point, const CVector2F& siteSize)
{
    SiteLines::Horizontal(point, siteSize, m_first, m_second);
}

bool CHorzMirrorProc::BeginMirrorStep(CHouseEditor& history)
{
    return history.BeginStep("水平ミラー複写");
}

void CHorzMirrorProc::MirrorElement(CArchiBase& element, const CVector2F& axisPoint) const
{
    element.MirrorHorizontal(axisPoint);
}

bool CHorzMirrorProc::LiesOnAxis(const CVector2F& position, const CVector2F& axisPoint) const
{
    // Compared exactly: with the axis at y 100, a position at 100.5 is off it.
    return position.y == axisPoint.y;
}
