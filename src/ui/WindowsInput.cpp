/*
 * Turns Qt key and mouse input into Windows key codes and mouse flag bits, and connects the tools'
 * Shift and Ctrl queries to Qt. A key goes through the keypad switch first, then through the
 * ranges whose codes can be computed, then through a table search, and ends as 0 when none of them
 * matches. Modifier state reaches KeyboardState in two ways: through sources that ask the running
 * application, and through the values of one event while it is handled.
 */
#include "WindowsInput.h"

#include "KeyboardState.h"
#include "ToolMessages.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace WindowsInput {

namespace {

struct KeyRow {
    int qtKey;
    unsigned virtualKey;
};

// Several Qt keys share one code, because Qt names the character and Windows the key: semicolon
// and colon both give 0xBA. Letters, digits and F1 to F24 are computed in VirtualKey before this
// table is searched.
constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},
    {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
};

// The keypad's keys with NumLock on; with it off they arrive as cursor keys.
unsigned KeypadKey(int qtKey)
{
    // Qt's digit keys are consecutive, so keypad 7 gives 96 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VK_NUMPAD0 + static_cast<unsigned>(qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    // 0 sends VirtualKey on to its general lookup, which is how the keypad's Enter still becomes
    // VK_RETURN.
    default:
        return 0;
    }
}

} // namespace

unsigned VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Must come before the digit range below, or keypad 5 would give 53, the code of the main
    // row's 5, instead of 101.
    if (modifiers & Qt::KeypadModifier)
        if (unsigned keypad = KeypadKey(qtKey))
            return keypad;
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<unsigned>(qtKey); // the same codes as the ASCII characters
    // The codes run on without a gap from F1 = 112, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + static_cast<unsigned>(qtKey - Qt::Key_F1);
    for (const KeyRow& row : kKeys)
        if (row.qtKey == qtKey)
            return row.virtualKey;
    return 0;
}

unsigned VirtualKey(const QKeyEvent& event)
{
    return VirtualKey(event.key(), event.modifiers());
}

unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    unsigned flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= ToolFlag::LeftButton;
    if (buttons & Qt::RightButton)
        flags |= ToolFlag::RightButton;
    if (buttons & Qt::MiddleButton)
        flags |= 0x0010;
    if (modifiers & Qt::ShiftModifier)
        flags |= ToolFlag::Shift;
    if (modifiers & Qt::ControlModifier)
        flags |= ToolFlag::Control;
    return flags;
}

void InstallKeyboardState()
{
    // Builds a source that asks Qt at each call, not once at installation. Without an application
    // object it answers false instead of querying.
    auto held = [](Qt::KeyboardModifier modifier) {
        return [modifier] {
            return QGuiApplication::instance() && (QGuiApplication::queryKeyboardModifiers() & modifier);
        };
    };
    KeyboardState::SetShiftSource(held(Qt::ShiftModifier));
    KeyboardState::SetCtrlSource(held(Qt::ControlModifier));
}

void HandleWithModifiersOf(const QInputEvent& event, const std::function<void()>& handle)
{
    // The event carries the modifiers of its own moment, which may differ from the keys held by
    // the time it is handled.
    KeyboardState::HandleWithEventModifiers(event.modifiers().testFlag(Qt::ShiftModifier),
                                            event.modifiers().testFlag(Qt::ControlModifier), handle);
}

} // namespace WindowsInput
