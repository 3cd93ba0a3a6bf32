#pragma once

#include "CActProc.h"

class CArchiSet;
class CStairPolyEx;

// "階段省略": sets up to which step the first selected stair is drawn, so the
// upper part of a stair can be left out of a floor plan. The stair is
// replaced by an edited copy in the undo step "階段省略". One shot: the
// select tool follows after OK and after Cancel.
class CStairOmitProc : public CActProc {
    KV_DECLARE_DYNCREATE(CStairOmitProc)

public:
    static constexpr const char* kStepCaption = "階段省略";
    static constexpr const char* kNoStairMessage = "階段が選択されていません。";

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;

    // The first stair of the selection in its order; null when none.
    static CStairPolyEx* FirstSelectedStair(CArchiSet& selection);
    // Replaces the stair by a copy drawn up to the last step (-1 the whole stair).
    void ReplaceStair(IToolView* view, CStairPolyEx& stair, int lastStep);
};
