#pragma once

#include <QPoint>
#include <QSize>

#include <vector>

// The places of the minimised drawing windows: side by side from the
// bottom-left corner of the work area, a new row above the last when the
// next one would reach past the right edge.
namespace MinimizedLayout {

// The top-left corner of each window, in the order of the sizes given.
std::vector<QPoint> Layout(const std::vector<QSize>& sizes, QSize area);

} // namespace MinimizedLayout
