#pragma once

#include "CPoint.h"

#include <algorithm>
#include <span>

// Device points farther out than any screen, page or image reaches come only
// from damaged or absurd drawings; cells leave such figures undrawn, so the
// integer arithmetic of frames and insets (a few reaches at most) cannot overflow.
namespace DeviceReach {

constexpr long long kReach = 1LL << 28;

inline bool Contains(long long value)
{
    return -kReach <= value && value <= kReach;
}

// The value held within the reach: for figures such as the sheet, which
// covers the window however far its corners lie.
inline int Clamp(long long value)
{
    return static_cast<int>(std::clamp(value, -kReach, kReach));
}

inline bool ContainsAll(std::span<const CPoint> points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const CPoint& p) { return Contains(p.x) && Contains(p.y); });
}

} // namespace DeviceReach
