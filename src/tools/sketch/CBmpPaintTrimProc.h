#pragma once

#include "CActProc.h"

#include <memory>

// Nudges the background picture with the arrow keys (command 33108): each key
// moves it by the plan's snap pitch, a twentieth of it with Shift; with Ctrl
// the two opposite edges move apart or together. A left click or Backspace ends.
class CBmpPaintTrimProc : public CActProc {
    KV_DECLARE_DYNCREATE(CBmpPaintTrimProc)

public:
    CBmpPaintTrimProc();
    ~CBmpPaintTrimProc() override;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
    // One arrow key; true when the picture moved.
    virtual bool Nudge(IToolView* view, unsigned key);

private:
    std::unique_ptr<CVector2F> m_pStep;
    std::unique_ptr<CVector2F> m_pCorner1;
    std::unique_ptr<CVector2F> m_pCorner2;
};
