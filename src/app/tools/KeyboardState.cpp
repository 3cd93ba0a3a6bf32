#include "KeyboardState.h"

namespace KeyboardState {

namespace {

// One modifier: the keyboard's answer unless a test fixed it.
struct Modifier {
    std::optional<bool> override;
    std::function<bool()> source;

    bool IsHeld() const
    {
        if (override)
            return *override;
        return source && source();
    }
};

Modifier g_shift;
Modifier g_ctrl;

} // namespace

bool IsShiftHeld()
{
    return g_shift.IsHeld();
}

bool IsCtrlHeld()
{
    return g_ctrl.IsHeld();
}

void SetShiftSource(std::function<bool()> source)
{
    g_shift.source = std::move(source);
}

void SetCtrlSource(std::function<bool()> source)
{
    g_ctrl.source = std::move(source);
}

void OverrideShiftHeld(std::optional<bool> held)
{
    g_shift.override = held;
}

void OverrideCtrlHeld(std::optional<bool> held)
{
    g_ctrl.override = held;
}

} // namespace KeyboardState
