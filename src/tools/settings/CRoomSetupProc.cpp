/*
 * Makes the room types page command creatable by class name.
 */
#include "CRoomSetupProc.h"

KV_IMPLEMENT_DYNCREATE(CRoomSetupProc, CActProc)
