/*
 * Supplies the base tool with the ends of a horizontal line through the point, and with its
 * prompt.
 */
#include "CHorzAssistProc.h"

#include "SiteLines.h"

KV_IMPLEMENT_DYNCREATE(CHorzAssistProc, CAssistProc)

void CHorzAssistProc::ComputeEnds(const CVector2F& point, const CVector2F& siteSize)
{
    SiteLines::Horizontal(point, siteSize, m_first, m_second);
}

std::string CHorzAssistProc::GetPrompt(int)
{
    return "基準点を指定してください。";
}
