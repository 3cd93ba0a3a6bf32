#pragma once

#include "CActProc.h"

// Shows every kind of auxiliary line on every story when the first kind is
// hidden, else hides them all. Not an edit of the drawing: no undo step.
class CIndicateAssistProc : public CActProc {
    KV_DECLARE_DYNCREATE(CIndicateAssistProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
