#include "KeyboardState.h"

namespace KeyboardState {

namespace {
std::optional<bool> g_shiftOverride;
std::function<bool()> g_shiftSource;
} // namespace

bool IsShiftHeld()
{
    if (g_shiftOverride)
        return *g_shiftOverride;
    return g_shiftSource && g_shiftSource();
}

void SetShiftSource(std::function<bool()> source)
{
    g_shiftSource = std::move(source);
}

void OverrideShiftHeld(std::optional<bool> held)
{
    g_shiftOverride = held;
}

} // namespace KeyboardState
