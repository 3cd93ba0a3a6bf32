/*
 * Makes the text font page command creatable by class name.
 */
#include "CTextSetupProc.h"

KV_IMPLEMENT_DYNCREATE(CTextSetupProc, CActProc)
