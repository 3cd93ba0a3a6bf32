#pragma once

#include "CActProc.h"

// The manual command ("ｵﾝﾗｲﾝﾏﾆｭｱﾙ"): opens the manual in its viewer and ends
// at once, so that the tool below carries on.
class CDispPdfProc : public CActProc {
    KV_DECLARE_DYNCREATE(CDispPdfProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
