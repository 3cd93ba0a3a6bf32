#pragma once

#include "CAssistProc.h"

// Draws an auxiliary line through two clicked points, across the whole site.
// Two points that coincide, or a line that misses the site, make nothing.
class CDiagonalAssistProc : public CAssistProc {
    KV_DECLARE_DYNCREATE(CDiagonalAssistProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // The site crossings of the line through the first point and this one;
    // false when there are not two distinct ones.
    bool ComputeLine(const CVector2F& point, const CVector2F& siteSize);
    std::string GetPrompt(int step) override;

private:
    int onLeftDown(IToolView* view, const CVector2F& point);

    CVector2F m_firstClick;
};
