/*
 * Makes the drawing menu's command creatable by class name; its behaviour is inherited.
 */
#include "CDrawSetInfo.h"

KV_IMPLEMENT_DYNCREATE(CDrawSetInfo, CInitialDataSetProc)
