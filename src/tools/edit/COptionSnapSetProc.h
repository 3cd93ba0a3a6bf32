#pragma once

#include "CActProc.h"

// "ｽﾅｯﾌﾟ": switches snapping to the grid on or off. The grid is shown
// either way, and the selection is cleared.
class COptionSnapSetProc : public CActProc {
    KV_DECLARE_DYNCREATE(COptionSnapSetProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
