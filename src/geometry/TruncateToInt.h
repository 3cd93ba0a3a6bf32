#pragma once

#include <cmath>
#include <limits>

// Converts to int by truncation toward zero, holding values beyond the int range
// at its ends and NaN at 0, so device coordinates never overflow.
inline int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
