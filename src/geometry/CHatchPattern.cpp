/*
 * Turns flooring settings and a room outline into pattern lines, each held as a run of crossing
 * points. Generation steps lines across the outline's bounding box, cuts each with the outline's
 * edges and sorts the hits along the line; for tiling, one direction then also gains its meeting
 * points with the other. The result is normalised to the box and stored. Points of one line must
 * stay adjacent and in order, since the splitting step recognises a line only by neighbouring
 * points that share a coordinate.
 */
#include "CHatchPattern.h"

#include "CPointArray2F.h"
#include "CPolylist2F.h"
#include "GeometryFunctions.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Coordinates along an axis: 0 is x, 1 is y.
double along(const CVector2F& p, int axis)
{
    return axis == 0 ? p.x : p.y;
}

CVector2F pointAt(int axis, double position, double across)
{
    return axis == 0 ? CVector2F(position, across) : CVector2F(across, position);
}

// Crossings that count: inside both segments, on the first segment beyond the
// ends of the second, or at a shared end point.
bool isUsableCrossing(int result)
{
    // The result depends on argument order: callers pass the outline edge or the other direction's
    // pair as first segment and the pattern line as second, so a crossing beyond the pattern
    // line's ends still counts.
    return result == kSegmentsCross || result == kCrossingOutsideSecond || result == kSegmentsShareEnd;
}

// Insertion sort by swapping: the point in hand takes the place of the first larger one, which is
// then carried on to the end. With 1 and 4 placed, 2 swaps with 4, and 4 is appended, giving 1, 2,
// 4. Null entries are dropped.
int sortAlong(CPointPtrArray& points, int axis)
{
    std::vector<std::unique_ptr<CVector2F>> sorted;
    for (auto& point : points.ReleaseAll()) {
        if (!point)
            continue;
        std::unique_ptr<CVector2F> inHand = std::move(point);
        for (auto& placed : sorted) {
            if (along(*placed, axis) == along(*inHand, axis)) {
                inHand.reset(); // an exact repeat of a point already placed
                break;
            }
            if (along(*placed, axis) > along(*inHand, axis))
                std::swap(placed, inHand);
        }
        if (inHand)
            sorted.push_back(std::move(inHand));
    }
    for (auto& point : sorted)
        points.Add(std::move(point));
    return points.GetSize();
}

void moveAll(CPointPtrArray& from, CPointPtrArray& to)
{
    for (auto& point : from.ReleaseAll())
        to.Add(std::move(point));
}

// Walks the lines of one direction (each line's points share the coordinate
// across `axis`) and gives every line the points where it meets the pairs of
// the other direction's lines, sorted along the line.
void splitLines(CPointPtrArray& lines, const CPointPtrArray& other, int axis)
{
    const int across = 1 - axis;
    CPointPtrArray result;
    CPointPtrArray work;
    // Closes a line with its last point. Sorting per line keeps lines apart in the result and
    // removes a crossing that coincides exactly with an end point.
    auto finishLine = [&](const CVector2F& last) {
        work.Add(last);
        sortAlong(work, axis);
        moveAll(work, result);
    };
    const std::vector<CVector2F> points = lines.Values();
    for (size_t i = 1; i < points.size(); ++i) {
        const CVector2F& r = points[i - 1];
        const CVector2F& q = points[i];
        // Neighbours that agree within 0.1 across the axis belong to one line. For horizontal
        // points (0, 250), (1000, 250), (0, 500), the first pair is split, while the second
        // differs by 250 and closes the line at (1000, 250).
        if (std::fabs(along(r, across) - along(q, across)) < 0.1) {
            CHatchPattern::CrossSegments(r, q, other, work);
            work.Add(r);
        } else {
            finishLine(r);
        }
    }
    if (!points.empty())
        finishLine(points.back());
    lines.DeleteAll();
    moveAll(result, lines);
}

} // namespace

CHatchPattern::CHatchPattern() = default;

CHatchPattern::CHatchPattern(const CHatchPattern& other) : CHatchPattern()
{
    *this = other;
}

CHatchPattern::~CHatchPattern() = default;

CHatchPattern& CHatchPattern::operator=(const CHatchPattern& other)
{
    // Without this, self-assignment would empty the outline and lines before copying them.
    if (this == &other)
        return *this;
    // Fields are assigned directly because the setters would discard the generated lines and clear
    // the flag.
    Generated = other.Generated;
    Vertical = other.Vertical;
    Kind = other.Kind;
    LineWidth = other.LineWidth;
    LineType = other.LineType;
    LineColor = other.LineColor;
    PitchY = other.PitchY;
    PitchX = other.PitchX;
    Shown = other.Shown;
    DrawArea = other.DrawArea;
    DrawWidth = other.DrawWidth;
    DrawBorder = other.DrawBorder;

    Outline.DeleteAllPoints();
    for (const CVector2F& p : other.Outline.Values())
        Outline.AddPoint(p.x, p.y);
    WorkPoints.DeleteAll();
    VerticalLines.DeleteAll();
    other.VerticalLines.CopyTo(VerticalLines);
    HorizontalLines.DeleteAll();
    other.HorizontalLines.CopyTo(HorizontalLines);
    return *this;
}

void CHatchPattern::Generate()
{
    if (Shown == 0)
        return;
    // Lines of an earlier outline or earlier settings would be drawn with the
    // new ones, so a new generation replaces them.
    DiscardLines();
    const CVector2F max = Outline.maxCorner;
    const CVector2F min = Outline.minCorner;
    CPointPtrArray horizontal;
    CPointPtrArray vertical;
    switch (Kind) {
    case 0:
        if (Vertical == 0)
            MakeHorizontalLines(max, min, horizontal);
        else
            MakeVerticalLines(max, min, vertical);
        break;
    case 1:
        MakeHorizontalLines(max, min, horizontal);
        MakeVerticalLines(max, min, vertical);
        break;
    case 2:
        MakeHorizontalLines(max, min, horizontal);
        MakeVerticalLines(max, min, vertical);
        // Only the direction whose pitch is halved is split, so this choice must match
        // horizontalPitch and verticalPitch.
        if (Vertical == 0)
            SplitVerticalLines(horizontal, vertical);
        else
            SplitHorizontalLines(horizontal, vertical);
        break;
    default:
        break;
    }
    appendNormalised(horizontal, HorizontalLines);
    appendNormalised(vertical, VerticalLines);
    // Set even when a rejected pitch or another kind has produced no lines.
    Generated = 1;
}

// The setters come through here; writing a public setting directly leaves the old lines and flag
// in place.
void CHatchPattern::DiscardLines()
{
    HorizontalLines.DeleteAll();
    VerticalLines.DeleteAll();
    Generated = 0;
}

// Maps the box to -0.5..0.5 on each axis: in a box from 0 to 4000, x = 1000 becomes (1000 - 2000)
// / 4000 = -0.25. A zero extent is not divided by. Points are appended, so the target must be
// emptied beforehand.
void CHatchPattern::appendNormalised(const CPointPtrArray& points, CPointPtrArray& lines) const
{
    const CVector2F max = Outline.maxCorner;
    const CVector2F min = Outline.minCorner;
    const CVector2F size = max - min;
    const CVector2F centre = (max + min) / 2.0;
    for (CVector2F p : points.Values()) {
        p -= centre;
        if (size.x != 0.0)
            p.x /= size.x;
        if (size.y != 0.0)
            p.y /= size.y;
        lines.Add(p);
    }
}

// For a grid, a nonzero Vertical exchanges the two pitches. For tiling it makes horizontal the
// split direction, spaced at half of PitchX: 900 gives a line every 450.
double CHatchPattern::horizontalPitch() const
{
    if (Kind == 2 && Vertical != 0)
        return PitchX / 2.0;
    if (Kind == 1 && Vertical != 0)
        return PitchX;
    return PitchY;
}

double CHatchPattern::verticalPitch() const
{
    if (Kind == 2 && Vertical == 0)
        return PitchX / 2.0;
    if (Kind == 1 && Vertical == 0)
        return PitchX;
    return PitchY; // kind 0 spaces vertical lines by PitchY as well
}

int CHatchPattern::CrossOutline(CPointPtrArray& out, const CVector2F& a, const CVector2F& b) const
{
    const std::vector<CVector2F> corners = Outline.Values();
    int appended = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const CVector2F& start = corners[i];
        // The modulo joins the last corner to the first. A line through a corner may be reported
        // by both edges; the count includes such repeats, which the later sort removes.
        const CVector2F& end = corners[(i + 1) % corners.size()];
        CVector2F crossing;
        if (isUsableCrossing(IntersectSegments(crossing, start, end, a, b))) {
            out.Add(crossing);
            ++appended;
        }
    }
    return appended;
}

int CHatchPattern::SortByX(CPointPtrArray& points)
{
    return sortAlong(points, 0);
}

int CHatchPattern::SortByY(CPointPtrArray& points)
{
    return sortAlong(points, 1);
}

void CHatchPattern::MakeHorizontalLines(const CVector2F& max, const CVector2F& min, CPointPtrArray& out) const
{
    makeLines(max, min, out, 1, horizontalPitch());
}

void CHatchPattern::MakeVerticalLines(const CVector2F& max, const CVector2F& min, CPointPtrArray& out) const
{
    makeLines(max, min, out, 0, verticalPitch());
}

// Here axis is the one the position steps along; the lines run along the other. Output is emptied
// first, so a rejected pitch leaves it empty.
void CHatchPattern::makeLines(const CVector2F& max, const CVector2F& min, CPointPtrArray& out, int axis,
                              double pitch) const
{
    out.DeleteAll();
    const int across = 1 - axis;
    // The pitch steps the lines across the box, so it must be positive and
    // leave a line count that ends; NaN fails every test below as well.
    if (!(pitch > 0.0) || !std::isfinite(pitch))
        return;
    const double lineCount = (along(max, axis) - along(min, axis)) / pitch;
    if (!(lineCount <= kMaxLinesPerDirection))
        return;
    CPointPtrArray work;
    // Starts one pitch inside the box: from 0 to 1000 at 250, lines fall at 250, 500 and 750. The
    // first position is tried even if the pitch exceeds the box.
    double position = along(min, axis) + pitch;
    do {
        const CVector2F a = pointAt(axis, position, along(min, across));
        const CVector2F b = pointAt(axis, position, along(max, across));
        if (CrossOutline(work, a, b) > 0) {
            sortAlong(work, across);
            moveAll(work, out);
        }
        work.DeleteAll();
        const double next = position + pitch;
        if (next <= position)
            break; // far from 0 the pitch may vanish in rounding
        position = next;
    } while (position < along(max, axis));
}

void CHatchPattern::SplitVerticalLines(const CPointPtrArray& horizontal, CPointPtrArray& vertical)
{
    splitLines(vertical, horizontal, 1);
}

void CHatchPattern::SplitHorizontalLines(CPointPtrArray& horizontal, const CPointPtrArray& vertical)
{
    splitLines(horizontal, vertical, 0);
}

int CHatchPattern::CrossSegments(const CVector2F& a, const CVector2F& b, const CPointPtrArray& points,
                                 CPointPtrArray& out)
{
    const std::vector<CVector2F> values = points.Values();
    int appended = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        const CVector2F& p = values[i - 1];
        const CVector2F& q = values[i];
        // Skips the jump from one line's end to the next line's start, such as (1000, 250) to (0,
        // 500), where both coordinates differ by 0.1 or more.
        if (std::fabs(p.x - q.x) >= 0.1 && std::fabs(p.y - q.y) >= 0.1)
            continue;
        CVector2F crossing;
        if (isUsableCrossing(IntersectSegments(crossing, p, q, a, b))) {
            out.Add(crossing);
            ++appended;
        }
    }
    return appended;
}
