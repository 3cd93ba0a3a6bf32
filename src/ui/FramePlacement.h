#pragma once

#include <array>
#include <optional>

// The placement rules of the main window. A stored rectangle is used only when it
// lies on the primary screen; one from another screen size or a fresh
// installation (zeros) leaves the default placement.
namespace FramePlacement {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Whether 0 <= left < width, 0 <= top < height, 0 < right <= width and
// 0 < bottom <= height.
bool LiesOnScreen(const Rect& rect, int screenWidth, int screenHeight);

// The rectangle to restore from the stored record (left, top, right, bottom,
// maximised); nothing when any coordinate is 0 or it does not lie on the screen.
std::optional<Rect> RestoredRect(const std::array<int, 5>& record, int screenWidth, int screenHeight);

enum class WindowState { Normal, Minimised, Maximised };

// Writes the window's state into the record at closing: the rectangle only while
// the window is neither minimised nor maximised and lies on the screen, the
// maximised flag always.
void StoreOnClose(std::array<int, 5>& record, WindowState state, const Rect& rect, int screenWidth,
                  int screenHeight);

} // namespace FramePlacement
