#pragma once

#include "CActProc.h"

// "ﾌﾛｰﾘﾝｸﾞ設定": the flooring the settings keep for new rooms, in a dialog of
// its own. OK applies the pattern and stores it; Cancel changes nothing.
class CHatchingSetProc : public CActProc {
    KV_DECLARE_DYNCREATE(CHatchingSetProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
