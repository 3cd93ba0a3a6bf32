#pragma once

#include "CActProc.h"

// "階段設定": edits the application's stair settings, which every stair made
// afterwards takes; stairs already drawn keep their own. One shot: the
// select tool follows after OK and after Cancel.
class CStairSetupProc : public CActProc {
    KV_DECLARE_DYNCREATE(CStairSetupProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;

private:
    void runDialog(IToolView* view);
};
