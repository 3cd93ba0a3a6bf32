#pragma once

#include "CActProc.h"

// The standard-size view: an 18 m × 14 m window onto the canvas.
class CViewHoleProc : public CActProc {
    KV_DECLARE_DYNCREATE(CViewHoleProc)

public:
    static constexpr double kStandardWidth = 18000.0;
    static constexpr double kStandardHeight = 14000.0;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
