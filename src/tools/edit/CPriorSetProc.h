#pragma once

#include "CActProc.h"

// "ｸﾞﾘｯﾄﾞ表示順位": draws the grid points above the plan or below it. The
// plan saves the choice, so the drawing counts as modified.
class CPriorSetProc : public CActProc {
    KV_DECLARE_DYNCREATE(CPriorSetProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
