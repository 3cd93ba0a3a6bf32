#pragma once

#include <optional>

// The state of the modifier keys for tools that change their behaviour while
// a key is held (no snapping while Shift is down) outside of a key event.
namespace KeyboardState {

bool IsShiftHeld();
// Tests fix the answer; nullopt reads the keyboard again.
void OverrideShiftHeld(std::optional<bool> held);

} // namespace KeyboardState
