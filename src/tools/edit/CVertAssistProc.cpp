/*
 * Supplies the vertical line's two ends in m_first and m_second, and one prompt whatever the step.
 */
#include "CVertAssistProc.h"

#include "SiteLines.h"

KV_IMPLEMENT_DYNCREATE(CVertAssistProc, CAssistProc)

void CVertAssistProc::ComputeEnds(const CVector2F& point, const CVector2F& siteSize)
{
    SiteLines::Vertical(point, siteSize, m_first, m_second);
}

std::string CVertAssistProc::GetPrompt(int)
{
    return "基準点を指定してください。";
}
