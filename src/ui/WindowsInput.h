#pragma once

#include <Qt>

#include <functional>

class QInputEvent;
class QKeyEvent;

// Qt input turned into the numbers the tools were written for: Windows
// virtual-key codes and the mouse flags of a window message.
namespace WindowsInput {

constexpr unsigned VK_BACK = 8;
constexpr unsigned VK_TAB = 9;
constexpr unsigned VK_RETURN = 13;
constexpr unsigned VK_SHIFT = 16;
constexpr unsigned VK_CONTROL = 17;
constexpr unsigned VK_ESCAPE = 27;
constexpr unsigned VK_SPACE = 32;
constexpr unsigned VK_LEFT = 37;
constexpr unsigned VK_UP = 38;
constexpr unsigned VK_RIGHT = 39;
constexpr unsigned VK_DOWN = 40;
constexpr unsigned VK_DELETE = 46;
constexpr unsigned VK_NUMPAD0 = 96;
// The key an input method is busy with.
constexpr unsigned VK_PROCESSKEY = 229;

// The virtual-key code of a key; 0 for a key without one.
unsigned VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);
unsigned VirtualKey(const QKeyEvent& event);
// MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL and MK_MBUTTON of a mouse message.
unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// Lets the tools read the held modifier keys from the running application.
void InstallKeyboardState();
// Runs the handling of the event with the tools reading Shift and Ctrl from it.
void HandleWithModifiersOf(const QInputEvent& event, const std::function<void()>& handle);

} // namespace WindowsInput
