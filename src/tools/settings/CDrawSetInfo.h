#pragma once

#include "CInitialDataSetProc.h"

// "作図設定" of the drawing menu: the same sheet as the settings menu's.
class CDrawSetInfo : public CInitialDataSetProc {
    KV_DECLARE_DYNCREATE(CDrawSetInfo)
};
