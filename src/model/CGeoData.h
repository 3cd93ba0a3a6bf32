#pragma once

#include "CObject.h"

// The plan's geographic record. The drawing file carries the north angle in the
// chimney record's rotation, so this record itself is never stored.
class CGeoData : public CObject {
    KV_DECLARE_DYNCREATE(CGeoData)

public:
    CGeoData() = default;
    CGeoData(const CGeoData&) = default;
    CGeoData& operator=(const CGeoData&) = default;

    double NorthAngle = 0.0; // radians in [0, 2π): the direction of the compass
};
