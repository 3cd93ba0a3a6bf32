#pragma once

#include "CActProc.h"
#include "CVector2F.h"

// Removes the auxiliary lines that a rectangle of two clicks touches: a line
// goes when an end lies in it or the line, taken without end, crosses it.
// Only lines shown on the view's story count. One undo step "補助線の削除"
// per rectangle that took a line; the tool stays until Escape.
class CRemoveAssistProc : public CActProc {
    KV_DECLARE_DYNCREATE(CRemoveAssistProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::string GetPrompt(int step) override;
    // Answers how many lines were removed.
    int RemoveInRect(IToolView* view, const CVector2F& first, const CVector2F& second);

private:
    void hideBand(IToolView* view);

    CVector2F m_first;
    CVector2F m_second;
};
