#pragma once

#include "CActProc.h"

// Shows or hides the background picture (command 32881) and ends.
class CBmpPaintDrawProc : public CActProc {
    KV_DECLARE_DYNCREATE(CBmpPaintDrawProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
