/*
 * Fills a polygon with level lines by sweeping y upward through its bounding box and writing the
 * piece between two outline crossings at each step.
 */
#include "DxfFillLines.h"

#include "CDxfWriter.h"
#include "CPolylist2F.h"

#include <algorithm>
#include <cmath>

namespace {

// 4 km at the usual pitch: more than any plan, and a bound for damaged sizes.
constexpr double kMostFillLines = 1000000.0;

} // namespace

void WriteDxfFillLines(CDxfWriter& writer, std::span<const CVector2F> polygon, long layer, COLORREF colour)
{
    if (polygon.empty())
        return;
    CPolylist2F outline;
    CVector2F min = polygon.front();
    CVector2F max = polygon.front();
    for (const CVector2F& p : polygon) {
        outline.AddPoint(p.x, p.y);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    outline.closed = 1;
    // A height of 10 gives 3 lines, at 0, 4 and 8 above the lowest point; a height of 0 gives
    // none.
    double lineCount = std::ceil((max.y - min.y) / kDxfFillLinePitch);
    // Tested while still a double, as a huge or infinite count would not fit the int below.
    if (!std::isfinite(lineCount) || !std::isfinite(min.x) || !std::isfinite(max.x) ||
        lineCount > kMostFillLines)
        return;
    for (int i = 0; i < static_cast<int>(lineCount); ++i) {
        double y = min.y + i * kDxfFillLinePitch;
        if (y >= max.y)
            break;
        CVector2F first;
        CVector2F second;
        if (outline.FindSegmentCrossings({min.x, y}, {max.x, y}, first, second, 0.0) == 2)
            writer.WriteLine(first, second, layer, colour, 0);
    }
}
