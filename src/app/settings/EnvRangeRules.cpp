/*
 * Replaces or adjusts single numbers that fall outside a range; each function depends on its
 * arguments alone and keeps no state.
 */
#include "EnvRangeRules.h"

#include <cmath>

namespace EnvRangeRules {

double PositiveWholeSize(double value, double fallback)
{
    // The sign is dropped before rounding down, so -12.7 gives 12, while 0.4 becomes 0 and gives
    // the fallback.
    double whole = std::floor(std::fabs(value));
    return whole <= 0.0 ? fallback : whole;
}

double Degrees360(double degrees)
{
    // fmod keeps the sign of its first argument: -450 gives -90, which becomes 270 below.
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0.0)
        angle += 360.0;
    // fmod of a tiny negative angle can give 360 after the addition.
    return angle >= 360.0 ? 0.0 : angle;
}

double ViewAngle(double degrees)
{
    return (degrees < 1.0 || degrees > 179.0) ? 60.0 : degrees;
}

double TextureFactor(double factor)
{
    double magnitude = std::fabs(factor);
    return magnitude > 1.0 ? 1.0 : magnitude;
}

double GridStep(double step)
{
    return (step < 900.0 || step > 1000.0) ? 910.0 : step;
}

double SnapStep(double step, double gridStep)
{
    // With a grid step of 910, a step of 50 gives 455; there is no upper limit.
    return step < 75.0 ? gridStep / 2.0 : step;
}

double NonNegative(double value)
{
    return value < 0.0 ? 0.0 : value;
}

double RoofLength(double value)
{
    return (value <= 0.0 || value >= 1000.0) ? 0.0 : value;
}

double GableLength(double value)
{
    return (value <= 0.0 || value >= 10000.0) ? 1800.0 : value;
}

int PositiveOr(int value, int fallback)
{
    return value <= 0 ? fallback : value;
}

int NonZeroOr(int value, int current)
{
    return value == 0 ? current : value;
}

} // namespace EnvRangeRules
