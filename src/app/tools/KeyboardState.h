#pragma once

#include <functional>
#include <optional>

// The state of the modifier keys for tools that change their behaviour while
// a key is held (no snapping while Shift is down, finer or mirrored nudges
// with Shift and Ctrl): as the input event being handled gives it, or else
// as the keyboard shows it.
namespace KeyboardState {

bool IsShiftHeld();
bool IsCtrlHeld();
// The window layer installs the reading of the real keyboard; without one no key is held.
void SetShiftSource(std::function<bool()> source);
void SetCtrlSource(std::function<bool()> source);
// Runs the handling of one input event with Shift and Ctrl as the event came
// with them. A busy program gets to a key after the keyboard has moved on: a
// Ctrl+Right is often handled when Ctrl is already let go.
void HandleWithEventModifiers(bool shift, bool ctrl, const std::function<void()>& handle);
// Tests fix the answer; nullopt reads the keyboard again.
void OverrideShiftHeld(std::optional<bool> held);
void OverrideCtrlHeld(std::optional<bool> held);

} // namespace KeyboardState
