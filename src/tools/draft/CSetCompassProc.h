#pragma once

#include "CActProc.h"

// "方角設定": the compass dialog alone, for the plan's north direction (and
// the design and colours of new compasses); every compass of the plan turns
// to the direction confirmed. Cancel changes nothing.
class CSetCompassProc : public CActProc {
    KV_DECLARE_DYNCREATE(CSetCompassProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
};
