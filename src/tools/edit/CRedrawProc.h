/*
 * Declares a command that does its work on the start event and ends.
 */
#pragma once

#include "CActProc.h"

// Repaints the whole view.
class CRedrawProc : public CActProc {
    KV_DECLARE_DYNCREATE(CRedrawProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
