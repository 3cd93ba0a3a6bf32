#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// The places of the drawing windows when they are shown overlapping: each a
// title bar's step below and right of the one before, all of one size that
// leaves the drawing a working window (never less than two thirds of the
// area), starting over at the top-left corner when the next one would leave
// the area.
namespace CascadeLayout {

std::vector<QRect> Layout(int count, QSize area, int step);

} // namespace CascadeLayout
