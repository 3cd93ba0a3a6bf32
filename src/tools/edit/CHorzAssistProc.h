#pragma once

#include "CAssistProc.h"

// Draws horizontal auxiliary lines across the whole site, one per click.
class CHorzAssistProc : public CAssistProc {
    KV_DECLARE_DYNCREATE(CHorzAssistProc)

public:
    void ComputeEnds(const CVector2F& point, const CVector2F& siteSize) override;
    std::string GetPrompt(int step) override;
};
