/*
 * Tells whether Shift is down, preferring a fixed answer to the keyboard.
 */
#include "KeyboardState.h"

#include <QGuiApplication>

namespace KeyboardState {

namespace {
std::optional<bool> g_shiftOverride;
}

bool IsShiftHeld()
{
    if (g_shiftOverride)
        return *g_shiftOverride;
    // Without an application object the key counts as up.
    if (!QGuiApplication::instance())
        return false;
    return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

void OverrideShiftHeld(std::optional<bool> held)
{
    g_shiftOverride = held;
}

} // namespace KeyboardState
