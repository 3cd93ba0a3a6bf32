#include "KeyboardState.h"

namespace KeyboardState {

namespace {

// One modifier: what a test fixed, else what the event being handled came
// with, else the keyboard's answer.
struct Modifier {
    std::optional<bool> override;
    std::optional<bool> ofEvent;
    std::function<bool()> source;

    bool IsHeld() const
    {
        if (override)
            return *override;
        if (ofEvent)
            return *ofEvent;
        return source && source();
    }
};

Modifier g_shift;
Modifier g_ctrl;

// Holds the modifiers of one event, and gives back those of the event around
// it (a dialog's own loop inside a key's handling) when the handling ends.
class EventModifiers {
public:
    EventModifiers(bool shift, bool ctrl) : m_shift(g_shift.ofEvent), m_ctrl(g_ctrl.ofEvent)
    {
        g_shift.ofEvent = shift;
        g_ctrl.ofEvent = ctrl;
    }
    ~EventModifiers()
    {
        g_shift.ofEvent = m_shift;
        g_ctrl.ofEvent = m_ctrl;
    }
    EventModifiers(const EventModifiers&) = delete;
    EventModifiers& operator=(const EventModifiers&) = delete;

private:
    std::optional<bool> m_shift;
    std::optional<bool> m_ctrl;
};

} // namespace

bool IsShiftHeld()
{
    return g_shift.IsHeld();
}

bool IsCtrlHeld()
{
    return g_ctrl.IsHeld();
}

void HandleWithEventModifiers(bool shift, bool ctrl, const std::function<void()>& handle)
{
    const EventModifiers held(shift, ctrl);
    handle();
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
