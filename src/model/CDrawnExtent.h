#pragma once

#include "CVector2F.h"

#include <cstdint>

// The model box an element's drawing covered when it was last measured, and
// what it was measured under (see CDrawnExtentCache).
struct CDrawnExtent {
    std::uint64_t cellStamp = 0;
    std::uint64_t houseGeneration = 0;
    int mode = 0;
    double scale = 0.0;
    // False for a drawing that touches nothing: it is never left out.
    bool measured = false;
    CVector2F minimum;
    CVector2F maximum;
};
