#pragma once

#include "CActProc.h"

// Zooms out about a clicked point. Pushed over the current tool.
class CZoomOutProc : public CActProc {
    KV_DECLARE_DYNCREATE(CZoomOutProc)

public:
    int GetCursorId() override { return 502; }
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
};
