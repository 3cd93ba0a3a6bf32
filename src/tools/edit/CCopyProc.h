#pragma once

#include "CActProc.h"

// Puts copies of the selection into the application's copy group and part
// clipboard, where the paste tool of any open drawing finds them. Ends at
// once; the drawing and the selection stay as they are.
class CCopyProc : public CActProc {
    KV_DECLARE_DYNCREATE(CCopyProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
    void OnEnd(IToolView* view, unsigned message, unsigned flags, const CVector2F& devicePoint) override;
};
