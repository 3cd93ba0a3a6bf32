/*
 * Works out, for each axis on its own, the offset and scale that carry a selection from its old
 * box to its dragged one. SnapFrame first builds the plain drag mapping, sends the frame's corners
 * through it and the snap function, and then solves for the mapping that puts the frame on those
 * snapped bounds. The result keeps the old box minimum as its base point, so Apply works the same
 * for either mapping.
 */
#include "ReshapeMapping.h"

#include <cmath>

namespace {

// Bounds closer than this have not moved.
constexpr double kSameBound = 0.1;

bool moved(double before, double after)
{
    return std::fabs(after - before) >= kSameBound;
}

// One axis of the mapping: the frame's bounds f0 < f1 go to g0 and g1.
struct AxisMap {
    double oldMinimum, newMinimum, scale;
};

AxisMap boxAxis(double oldLow, double oldHigh, double newLow, double newHigh)
{
    const double size = oldHigh - oldLow;
    // A box flat on this axis has no size to divide by; scale 0 sends all its points to newLow.
    return {oldLow, newLow, size >= kSameBound ? (newHigh - newLow) / size : 0.0};
}

bool frameAxis(const AxisMap& box, double f0, double f1, double g0, double g1, AxisMap& axis)
{
    // A flat frame cannot define a scale, so the axis follows the box unsnapped.
    if (f1 - f0 < kSameBound) {
        axis = box;
        return true;
    }
    // This also refuses a frame turned inside out, where g1 lies below g0.
    if (g1 - g0 < kSameBound)
        return false;
    const double scale = (g1 - g0) / (f1 - f0);
    // The offset is chosen so that f0 lands on g0. With the old minimum 0, a frame 100 to 1100
    // going to 100 to 2100 has scale 2 and new minimum -100: 100 maps to 100 and 1100 to 2100.
    axis = {box.oldMinimum, g0 - (f0 - box.oldMinimum) * scale, scale};
    return true;
}

} // namespace

CVector2F ReshapeMapping::Apply(const CVector2F& point) const
{
    return CVector2F(newMinimum.x + (point.x - oldMinimum.x) * scale.x,
                     newMinimum.y + (point.y - oldMinimum.y) * scale.y);
}

bool ReshapeMapping::SnapFrame(const Box& oldBox, const Box& newBox, const Box& frame,
                               const std::function<CVector2F(const CVector2F&)>& snap,
                               ReshapeMapping& mapping)
{
    const AxisMap boxX = boxAxis(oldBox.minimum.x, oldBox.maximum.x, newBox.minimum.x, newBox.maximum.x);
    const AxisMap boxY = boxAxis(oldBox.minimum.y, oldBox.maximum.y, newBox.minimum.y, newBox.maximum.y);
    const ReshapeMapping dragged{
        {boxX.oldMinimum, boxY.oldMinimum}, {boxX.newMinimum, boxY.newMinimum}, {boxX.scale, boxY.scale}};
    const CVector2F low = snap(dragged.Apply(frame.minimum));
    const CVector2F high = snap(dragged.Apply(frame.maximum));
    // Only what the drag moved snaps: a side drag leaves the other axis alone.
    auto bound = [](bool hasMoved, double snapped, double kept) { return hasMoved ? snapped : kept; };
    // Whether a side moved is judged on the box, while the value snapped or kept is the frame's.
    const double x0 = bound(moved(oldBox.minimum.x, newBox.minimum.x), low.x, frame.minimum.x);
    const double x1 = bound(moved(oldBox.maximum.x, newBox.maximum.x), high.x, frame.maximum.x);
    const double y0 = bound(moved(oldBox.minimum.y, newBox.minimum.y), low.y, frame.minimum.y);
    const double y1 = bound(moved(oldBox.maximum.y, newBox.maximum.y), high.y, frame.maximum.y);
    AxisMap x, y;
    if (!frameAxis(boxX, frame.minimum.x, frame.maximum.x, x0, x1, x) ||
        !frameAxis(boxY, frame.minimum.y, frame.maximum.y, y0, y1, y))
        return false;
    mapping = {{x.oldMinimum, y.oldMinimum}, {x.newMinimum, y.newMinimum}, {x.scale, y.scale}};
    return true;
}
