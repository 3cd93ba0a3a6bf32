#pragma once

#include "CActProc.h"

// "カラー表示": switches the display between colour and monochrome. The
// choice is saved with the drawing's settings, so the drawing counts as modified.
class COLEColorSetProc : public CActProc {
    KV_DECLARE_DYNCREATE(COLEColorSetProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
