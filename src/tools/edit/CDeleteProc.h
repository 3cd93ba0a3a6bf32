#pragma once

#include "CActProc.h"

// Erases the selection in one undo step. A deleted room's walls that border
// a room that stays are kept as copies whose side towards the deleted room is
// exterior.
class CDeleteProc : public CActProc {
    KV_DECLARE_DYNCREATE(CDeleteProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;

private:
    void deleteSelection(IToolView* view);
};
