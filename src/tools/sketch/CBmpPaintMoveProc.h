/*
 * Declares the two-click move as a CSketchPickProc whose overrides share the points from which
 * both the feedback box and the final shift are computed.
 */
#pragma once

#include "CSketchPickProc.h"

#include <memory>

// Moves the background picture by two points (command 32883).
class CBmpPaintMoveProc : public CSketchPickProc {
    KV_DECLARE_DYNCREATE(CBmpPaintMoveProc)

public:
    CBmpPaintMoveProc();
    ~CBmpPaintMoveProc() override;

    void MakeFeedback() override;
    std::string GetPrompt(int step) override;

protected:
    int OnClick(IToolView* view, const CVector2F& point) override;
    void FollowCursor(const CVector2F& point) override { *m_pTarget = point; }

private:
    std::unique_ptr<CVector2F> m_pBase;
    std::unique_ptr<CVector2F> m_pTarget;
    // Corners as the first click found them; the shift is added to these.
    std::unique_ptr<CVector2F> m_pCorner1;
    std::unique_ptr<CVector2F> m_pCorner2;
};
