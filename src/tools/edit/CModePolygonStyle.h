#pragma once

#include "CActProc.h"

// Switches the room input to polygons: a room tool that is current when this
// one ends starts again as the polygon room tool.
class CModePolygonStyle : public CActProc {
    KV_DECLARE_DYNCREATE(CModePolygonStyle)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    void OnEnd(IToolView* view, unsigned message, unsigned flags, const CVector2F& devicePoint) override;
};
