/*
 * Makes the fittings and fixtures page command creatable by class name.
 */
#include "CHouseFixingSetupProc.h"

KV_IMPLEMENT_DYNCREATE(CHouseFixingSetupProc, CActProc)
