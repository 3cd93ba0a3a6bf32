#pragma once

#include <cstdint>

// The sizes of one part as the user keeps them, in millimetres.
struct CUserSizeRecord {
    std::int32_t index = 0;
    double width = 0.0;
    double depth = 0.0;
    double height = 0.0;
    double placementHeight = 0.0;
};
