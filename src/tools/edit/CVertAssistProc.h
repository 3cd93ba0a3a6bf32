#pragma once

#include "CAssistProc.h"

// Draws vertical auxiliary lines across the whole site, one per click.
class CVertAssistProc : public CAssistProc {
    KV_DECLARE_DYNCREATE(CVertAssistProc)

public:
    void ComputeEnds(const CVector2F& point, const CVector2F& siteSize) override;
    std::string GetPrompt(int step) override;
};
