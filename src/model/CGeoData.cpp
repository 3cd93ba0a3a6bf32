/*
 * Registers CGeoData as a serial class derived directly from CObject.
 */
#include "CGeoData.h"

KV_IMPLEMENT_SERIAL(CGeoData, CObject, 3)
