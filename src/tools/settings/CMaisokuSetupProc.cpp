/*
 * Makes the wall settings page command creatable by class name.
 */
#include "CMaisokuSetupProc.h"

KV_IMPLEMENT_DYNCREATE(CMaisokuSetupProc, CActProc)
