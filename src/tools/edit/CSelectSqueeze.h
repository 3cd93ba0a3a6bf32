#pragma once

#include "CActProc.h"

// Narrows the select tool to one kind of element, by its command: rooms,
// walls, posts, fittings or fixtures. Choosing the narrowing in force again
// lifts it. The select tool's caption says what is narrowed.
class CSelectSqueeze : public CActProc {
    KV_DECLARE_DYNCREATE(CSelectSqueeze)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
