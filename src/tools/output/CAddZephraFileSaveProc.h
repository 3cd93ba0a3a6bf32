#pragma once

#include "CActProc.h"

// The hand-over to the property system (command 33197, "＠ゼフラにデータを
// 保存"): writes the plan image and the drawing under the link's names, then
// closes the program, which asks first when the drawing is still modified.
class CAddZephraFileSaveProc : public CActProc {
    KV_DECLARE_DYNCREATE(CAddZephraFileSaveProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
