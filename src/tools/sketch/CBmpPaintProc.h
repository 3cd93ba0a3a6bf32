#pragma once

#include "CActProc.h"

#include <memory>

// Loads a background picture (command 32880): the open dialog, then two
// clicks that lay the picture into a rectangle of its own proportions, whose
// width follows the second click.
class CBmpPaintProc : public CActProc {
    KV_DECLARE_DYNCREATE(CBmpPaintProc)

public:
    CBmpPaintProc();
    ~CBmpPaintProc() override;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    int AdvanceStep(IToolView* view, unsigned message) override;
    void MakeFeedback() override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::string GetPrompt(int step) override;

    // The second corner for the cursor: its x, and the height the picture's
    // proportions give, above or below the first corner as the cursor is.
    static CVector2F ProportionalCorner(const CVector2F& first, const CVector2F& cursor, double aspect);

private:
    int onStart(IToolView* view);
    int onLeftButton(IToolView* view, const CVector2F& point);
    int onKey(IToolView* view, unsigned key);
    void followCursor(IToolView* view, const CVector2F& point);
    void backToFirstCorner(IToolView* view);

    std::unique_ptr<CVector2F> m_pFirst;
    std::unique_ptr<CVector2F> m_pSecond;
    // Whether the picture was shown before the first click hid it.
    bool m_wasShown = false;
};
