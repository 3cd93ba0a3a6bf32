/*
 * Fills in the vertical case of the mirror copy: the axis ends, the named history step, the
 * reflection of one element and the on-axis test.
 */
#include "CVertMirrorProc.h"

#include "CArchiBase.h"
#include "CHouseEditor.h"
#include "SiteLines.h"

KV_IMPLEMENT_DYNCREATE(CVertMirrorProc, CMirrorProc)

void CVertMirrorProc::ComputeEnds(const CVector2F& point, const CVector2F& siteSize)
{
    SiteLines::Vertical(point, siteSize, m_first, m_second);
}

bool CVertMirrorProc::BeginMirrorStep(CHouseEditor& history)
{
    return history.BeginStep("垂直ミラー複写");
}

void CVertMirrorProc::MirrorElement(CArchiBase& element, const CVector2F& axisPoint) const
{
    element.MirrorVertical(axisPoint);
}

bool CVertMirrorProc::LiesOnAxis(const CVector2F& position, const CVector2F& axisPoint) const
{
    // Exact comparison that ignores y: for an axis at x = 100, (100, 5) lies on it and (100.5, 5)
    // does not.
    return position.x == axisPoint.x;
}
