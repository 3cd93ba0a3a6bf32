/*
 * Makes the image export settings page command creatable by class name.
 */
#include "CImageSetupProc.h"

KV_IMPLEMENT_DYNCREATE(CImageSetupProc, CActProc)
