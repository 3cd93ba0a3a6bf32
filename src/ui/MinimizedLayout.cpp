#include "MinimizedLayout.h"

#include <algorithm>

namespace MinimizedLayout {

std::vector<QPoint> Layout(const std::vector<QSize>& sizes, QSize area)
{
    std::vector<QPoint> places;
    int x = 0;
    int rowBottom = area.height();
    int rowHeight = 0;
    for (const QSize& size : sizes) {
        // A row holds at least one window, however narrow the area.
        if (x > 0 && x + size.width() > area.width()) {
            rowBottom -= rowHeight;
            x = 0;
            rowHeight = 0;
        }
        places.emplace_back(x, rowBottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    return places;
}

} // namespace MinimizedLayout
