#pragma once

#include "CActProc.h"

// Discards the background picture after a question (command 33188). The
// command stays current, ignoring every later event, until another is chosen.
class CBmpDeleteProc : public CActProc {
    KV_DECLARE_DYNCREATE(CBmpDeleteProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
