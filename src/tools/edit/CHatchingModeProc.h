#pragma once

#include "CActProc.h"

// "部屋フローリング付きON/OFF": turns flooring for new rooms on or off. The
// switch is the settings' own flooring display, kept in the registry, and the
// tool manager's flooring switch that the room tools read.
class CHatchingModeProc : public CActProc {
    KV_DECLARE_DYNCREATE(CHatchingModeProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
};
