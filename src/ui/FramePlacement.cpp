/*
 * Decides whether a stored window rectangle can be used again and what is written back at closing.
 * RestoredRect and StoreOnClose share the on-screen test and the five-number record, whose last
 * slot is the maximised flag.
 */
#include "FramePlacement.h"

namespace FramePlacement {

// Tests each edge by itself and not their order, so RestoredRect has to reject inverted rectangles
// on its own.
bool LiesOnScreen(const Rect& rect, int screenWidth, int screenHeight)
{
    return rect.left >= 0 && rect.left < screenWidth && rect.top >= 0 && rect.top < screenHeight &&
           rect.right > 0 && rect.right <= screenWidth && rect.bottom > 0 && rect.bottom <= screenHeight;
}

std::optional<Rect> RestoredRect(const std::array<int, 5>& record, int screenWidth, int screenHeight)
{
    const Rect rect{record[0], record[1], record[2], record[3]};
    if (rect.left == 0 || rect.top == 0 || rect.right == 0 || rect.bottom == 0)
        return std::nullopt;
    // A rectangle turned inside out would give a negative size.
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return std::nullopt;
    if (!LiesOnScreen(rect, screenWidth, screenHeight))
        return std::nullopt;
    return rect;
}

void StoreOnClose(std::array<int, 5>& record, WindowState state, const Rect& rect, int screenWidth,
                  int screenHeight)
{
    // In any other case the four earlier coordinates stay, so closing while maximised keeps the
    // last stored normal place.
    if (state == WindowState::Normal && LiesOnScreen(rect, screenWidth, screenHeight)) {
        record[0] = rect.left;
        record[1] = rect.top;
        record[2] = rect.right;
        record[3] = rect.bottom;
    }
    // A minimised window stores 0 here, just as a normal one does.
    record[4] = state == WindowState::Maximised ? 1 : 0;
}

} // namespace FramePlacement
