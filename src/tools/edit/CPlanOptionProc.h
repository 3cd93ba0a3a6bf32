#pragma once

#include "CActProc.h"

class CHouse;
class CPlan;
class CSketch;

// "グリッド設定": the plan's grid, snap and colours through the grid dialog.
// The plan options holder is replaced by an updated copy; the change is not
// an undo step, so the drawing is marked modified instead.
class CPlanOptionProc : public CActProc {
    KV_DECLARE_DYNCREATE(CPlanOptionProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;

    // Replaces the house's options holder by a copy carrying the plan's
    // grid, snap, colours and site size, and refits the auxiliary lines.
    static void CarryPlanIntoHouse(CPlan& plan, CSketch& sketch);
};
