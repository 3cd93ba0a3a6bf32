/*
 * Draws a grid in two stages: a layout worked out afresh for each drawing, then the strokes or
 * dots made from it. Draw asks computeSteps for the half-pitch steps, their counts and the phase,
 * and leaves the device alone if that fails. The layout then goes either to drawLines, which gets
 * its positions and dotted flags from linePositions, or to drawDots, which walks the two counts
 * directly. Since no layout is kept, a new pitch, size or origin takes effect at the next Draw.
 */
#include "CCellMarker.h"

#include "CDC.h"
#include "CSavedDeviceState.h"
#include "CViewTransform.h"
#include "TruncateToInt.h"

#include <algorithm>
#include <cmath>

namespace {

double along(const CVector2F& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

// A step count that the loops can run through: finite and not absurdly large.
bool countSteps(double extent, double step, int& count)
{
    // Rounding up keeps a last partial step: an extent of 10 with a step of 4 gives 3 steps, at 0,
    // 4 and 8.
    const double steps = std::ceil(extent / step);
    // Must come before the cast, because converting an infinite, NaN or huge double to int is
    // undefined.
    if (!std::isfinite(steps) || steps > CCellMarker::kMaxSteps)
        return false;
    count = std::max(0, static_cast<int>(steps));
    return true;
}

} // namespace

std::unique_ptr<CCell> CCellMarker::Clone() const
{
    return std::make_unique<CCellMarker>(*this);
}

// Returns false when no grid can be laid out, and steps may then be partly filled. The pitch tests
// are written as negations so that NaN fails them too, along with negative values and the default
// pitch of zero.
bool CCellMarker::computeSteps(Steps& steps) const
{
    steps.step = Pitch / 2.0;
    // Lines are stepped by the half pitch, which must move on.
    if (!(steps.step.x > 0.0) || !(steps.step.y > 0.0))
        return false;
    if (!countSteps(GetSize().x, steps.step.x, steps.countX) ||
        !countSteps(GetSize().y, steps.step.y, steps.countY))
        return false;
    // The origin only shifts the grid; smaller values, negative ones included, stay.
    steps.phase = GetOrigin();
    if (steps.phase.x > steps.step.x)
        steps.phase.x = std::fmod(steps.phase.x, steps.step.x);
    if (steps.phase.y > steps.step.y)
        steps.phase.y = std::fmod(steps.phase.y, steps.step.y);
    return true;
}

void CCellMarker::Draw(CDC& dc, const CViewTransform& view, const CVector2F&, int)
{
    Steps steps;
    if (!computeSteps(steps))
        return;
    const bool monochrome = view.ColourSwitch != 0;
    const COLORREF colour = monochrome ? 0x000000 : Brush.lbColor;
    const LOGPEN solid = MakePen(PS_SOLID, 1, colour);
    const LOGPEN dotted = MakePen(PS_DOT, 1, colour);
    const LOGBRUSH brush = monochrome ? MakeSolidBrush(0x000000) : Brush;
    CSavedDeviceState saved(dc);
    if (Mode == 1)
        drawLines(dc, view, steps, solid, dotted);
    else
        drawDots(dc, view, steps, brush);
}

// Even steps give the solid lines, one per pitch. The odd step between them depends on relation: 0
// leaves it out, 2 puts two dotted lines at the thirds of the pitch, and other values put one
// dotted line in the middle. With pitch 9, phase 0 and relation 2 the positions run 0, 3, 6, 9,
// 12, 15.
std::vector<std::pair<double, bool>> CCellMarker::linePositions(const Steps& steps, int axis,
                                                                int relation) const
{
    const int count = axis == 0 ? steps.countX : steps.countY;
    const double step = along(steps.step, axis);
    const double pitch = along(Pitch, axis);
    const double phase = along(steps.phase, axis);
    std::vector<std::pair<double, bool>> positions;
    int thirds = 0; // odd lines drawn so far as thirds of the pitch
    for (int i = 0; i < count; ++i) {
        const bool odd = i % 2 != 0;
        if (!odd) {
            positions.emplace_back(i * step + phase, false);
        } else if (relation == 2) {
            positions.emplace_back(thirds * pitch + pitch / 3.0 + phase, true);
            positions.emplace_back(thirds * pitch + 2.0 * pitch / 3.0 + phase, true);
            ++thirds;
        } else if (relation != 0) {
            positions.emplace_back(i * step + phase, true);
        }
    }
    return positions;
}

void CCellMarker::drawLines(CDC& dc, const CViewTransform& view, const Steps& steps, const LOGPEN& solid,
                            const LOGPEN& dotted) const
{
    dc.SelectPen(solid);
    dc.SetBkMode(TRANSPARENT);
    const CVector2F& size = GetSize();
    const CVector2F& o = steps.phase;
    // Selects the pen for each line, since solid and dotted ones alternate in the list. The
    // caller's dx and dy say which way the far end is extended.
    auto line = [&](const CVector2F& from, const CVector2F& to, bool isDotted, int dx, int dy) {
        CVector2F a;
        CVector2F b;
        view.WorldToDeviceVector(from, a);
        view.WorldToDeviceVector(to, b);
        dc.SelectPen(isDotted ? dotted : solid);
        dc.MoveTo(TruncateToInt(a.x), TruncateToInt(a.y));
        // The far end one pixel on, so that the line's last pixel is drawn.
        dc.LineTo(TruncateToInt(b.x + dx), TruncateToInt(b.y + dy));
    };

    // The upper bound is raised to zero because std::clamp needs its bounds in order, even when a
    // negative size has left no lines to draw. With size 10, step 4, count 3 and phase 1 the lines
    // run from 1 to 10, not to 13.
    const double x0 = std::clamp(o.x, 0.0, std::max(0.0, size.x));
    const double x1 = std::clamp(steps.countX * steps.step.x + o.x, 0.0, std::max(0.0, size.x));
    for (const auto& [y, isDotted] : linePositions(steps, 1, view.GridRelation))
        line({x0, y}, {x1, y}, isDotted, 1, 0);

    const double y0 = std::clamp(o.y, 0.0, std::max(0.0, size.y));
    const double y1 = std::clamp(steps.countY * steps.step.y + o.y, 0.0, std::max(0.0, size.y));
    for (const auto& [x, isDotted] : linePositions(steps, 0, view.GridRelation))
        line({x, y0}, {x, y1}, isDotted, 0, -1);
}

void CCellMarker::drawDots(CDC& dc, const CViewTransform& view, const Steps& steps,
                           const LOGBRUSH& brush) const
{
    for (int i = 0; i < steps.countY; ++i) {
        for (int j = 0; j < steps.countX; ++j) {
            CVector2F d;
            view.WorldToDeviceVector({j * steps.step.x + steps.phase.x, i * steps.step.y + steps.phase.y}, d);
            // Where both indices are odd the dot is 3 x 3 pixels, elsewhere 2 x 2.
            const int s = i % 2 != 0 && j % 2 != 0 ? 1 : 0;
            // FillRect leaves out the right and bottom edges: at d.x = 10 the small dot spans 9 to
            // 11 and covers pixels 9 and 10, while the large one spans 9 to 12 and covers 9, 10
            // and 11.
            dc.FillRect({TruncateToInt(d.x - 1), TruncateToInt(d.y - 1), TruncateToInt(d.x + s + 1),
                         TruncateToInt(d.y + s + 1)},
                        brush);
        }
    }
}
