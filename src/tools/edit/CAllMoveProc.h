#pragma once

#include "CActProc.h"
#include "CVector2F.h"

// Moves everything the plan holds, on every story and the site, by the
// difference of two clicked points, in one undo step "全体移動". Auxiliary
// lines are moved and stretched across the site again.
class CAllMoveProc : public CActProc {
    KV_DECLARE_DYNCREATE(CAllMoveProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // The line from the base point to the cursor.
    void MakeFeedback() override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::string GetPrompt(int step) override;
    void OnEnd(IToolView*, unsigned, unsigned, const CVector2F&) override {}
    void Commit(IToolView* view);

private:
    int onKey(IToolView* view, unsigned key);
    void hideBand(IToolView* view);

    CVector2F m_basePoint;
    CVector2F m_targetPoint;
};
