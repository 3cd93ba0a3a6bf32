/*
 * Shrinks both sides to fit the whole cascade, at most down to two thirds, then shifts the windows
 * diagonally within the room left over.
 */
#include "CascadeLayout.h"

#include <algorithm>

namespace CascadeLayout {

std::vector<QRect> Layout(int count, QSize area, int step)
{
    std::vector<QRect> places;
    if (count <= 0 || area.isEmpty())
        return places;
    // A step of 0 would make the division below fail.
    step = std::max(step, 1);
    const auto side = [count, step](int length) {
        return std::clamp(length - (count - 1) * step, length * 2 / 3, length);
    };
    const QSize size(side(area.width()), side(area.height()));
    const int room = std::min(area.width() - size.width(), area.height() - size.height());
    // 20 windows with step 30 in 900 by 600 get size 600 by 400 and room 200, so 7 positions; the
    // eighth window starts over.
    const int positions = room / step + 1;
    for (int i = 0; i < count; ++i) {
        const int offset = (i % positions) * step;
        places.emplace_back(QPoint(offset, offset), size);
    }
    return places;
}

} // namespace CascadeLayout
