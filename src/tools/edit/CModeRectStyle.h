#pragma once

#include "CActProc.h"

// Switches the room input back to rectangles: a polygon room tool that is
// current when this one ends gives way to the rectangle room tool of the
// palette's room button.
class CModeRectStyle : public CActProc {
    KV_DECLARE_DYNCREATE(CModeRectStyle)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    void OnEnd(IToolView* view, unsigned message, unsigned flags, const CVector2F& devicePoint) override;
};
