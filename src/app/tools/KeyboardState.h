#pragma once

#include <functional>
#include <optional>

// The state of the modifier keys for tools that change their behaviour while
// a key is held (no snapping while Shift is down, finer or mirrored nudges
// with Shift and Ctrl) outside of a key event.
namespace KeyboardState {

bool IsShiftHeld();
bool IsCtrlHeld();
// The window layer installs the reading of the real keyboard; without one no key is held.
void SetShiftSource(std::function<bool()> source);
void SetCtrlSource(std::function<bool()> source);
// Tests fix the answer; nullopt reads the keyboard again.
void OverrideShiftHeld(std::optional<bool> held);
void OverrideCtrlHeld(std::optional<bool> held);

} // namespace KeyboardState
