#pragma once

#include "CActProc.h"

// Fits the view to everything drawn on the shown story.
class CViewAllProc : public CActProc {
    KV_DECLARE_DYNCREATE(CViewAllProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
