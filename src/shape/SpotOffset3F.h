#pragma once

#include "CVector3F.h"

class Spot3F;

// One entry of an offset request: the spot to offset, by how much, and the
// spot made for it.
struct SpotOffset3F {
    Spot3F* spot = nullptr;
    CVector3F offset;
    Spot3F* made = nullptr;
};
