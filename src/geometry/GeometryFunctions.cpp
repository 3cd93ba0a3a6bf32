/*
 * Answers geometric questions about the plan: directions and angles, winding and area of polygons,
 * distances, coverage, crossings and circles. Angles are in radians counter-clockwise from the x
 * axis unless a name says degrees; rawDirection yields them and positiveRemainder folds them into
 * one period. Comparing two points with == allows 0.1 mm per coordinate, so nearly equal ends
 * count as one. Functions with several results write them through references and return a code or
 * a count.
 */
#include "GeometryFunctions.h"

#include "CLine2F.h"
#include "CPointPtrArray.h"
#include "CRect2F.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Far below any length a drawing tells apart, far above the rounding of a
// point computed from others.
constexpr double kRounding = 1e-6;

// A remainder rather than repeated steps, so that huge, infinite or NaN
// angles cannot keep a loop going.
double positiveRemainder(double angle, double period)
{
    double r = std::fmod(angle, period);
    if (r < 0.0)
        r += period;
    if (r >= period) // a tiny negative remainder rounds up to the period
        r = 0.0;
    return r + 0.0; // no negative zero
}

// The direction before normalising: atan2 off the axes, exact on them.
double rawDirection(const CVector2F& a, const CVector2F& b)
{
    if (a.x != b.x && a.y != b.y)
        return std::atan2(b.y - a.y, b.x - a.x);
    if (a.x != b.x)
        return a.x > b.x ? kPi : 0.0;
    if (a.y != b.y)
        return a.y > b.y ? -kPi / 2.0 : kPi / 2.0;
    return 0.0;
}

// True within 45 degrees of the x axis, to either side. The direction must already lie in 0 to 2π,
// since a negative one would pass the first comparison.
bool isHorizontalSector(double direction)
{
    return direction < kPi / 4.0 || (3.0 * kPi / 4.0 <= direction && direction < 5.0 * kPi / 4.0) ||
           direction >= 7.0 * kPi / 4.0;
}

} // namespace

double& NormalizeRadian(double& angle)
{
    angle = positiveRemainder(angle, kTwoPi);
    return angle;
}

// Unlike NormalizeRadian this keeps a full turn: 2π stays 2π and 4π comes back as 2π, while 0
// stays 0.
double NormalizeRadianClosed(double angle)
{
    if (angle < 0.0)
        return positiveRemainder(angle, kTwoPi);
    if (angle > kTwoPi) {
        double r = positiveRemainder(angle, kTwoPi);
        return r == 0.0 ? kTwoPi : r; // stepping down from above stops at 2π
    }
    return angle;
}

double& NormalizeDegree(double& angle)
{
    angle = positiveRemainder(angle, 360.0);
    return angle;
}

int& NormalizeDegreeInt(int& angle)
{
    // The remainder takes the sign of the angle, so -90 stays -90 here and needs the added turn to
    // become 270.
    angle %= 360;
    if (angle < 0)
        angle += 360;
    return angle;
}

// Drops conversion noise within 1e-9 of a whole degree, so π/3 gives exactly 60. The turn is not
// normalised.
double TurnInDegrees(double radians)
{
    const double degrees = radians / std::numbers::pi * 180.0;
    const double whole = std::round(degrees);
    return std::fabs(degrees - whole) < 1e-9 ? whole : degrees;
}

double GetDirectionAngle(const CVector2F& a, const CVector2F& b)
{
    double angle = rawDirection(a, b);
    return NormalizeRadian(angle);
}

// A component under 0.1 counts as zero: dy 0.05 with dx -300 gives exactly π. When both are that
// small, the sign of dx alone picks 0 or π.
double GetAxisSnappedAngle(double dy, double dx)
{
    const double snap = 0.1;
    double angle = 0.0;
    if (std::fabs(dy) >= snap && std::fabs(dx) >= snap)
        angle = std::atan2(dy, dx);
    else if (std::fabs(dy) >= snap)
        angle = dy >= 0.0 ? kPi / 2.0 : -kPi / 2.0;
    else
        angle = dx >= 0.0 ? 0.0 : kPi;
    return NormalizeRadianClosed(angle);
}

double AngleBetweenLines(const CVector2F& apex, const CVector2F& p1, const CVector2F& p2)
{
    if (p1 == p2)
        return 0.0;
    // Raw directions run from -π to π, so the difference can exceed half a turn; directions of 170
    // and -170 degrees differ by 340, which folds back to 20.
    double delta = std::fabs(rawDirection(apex, p2) - rawDirection(apex, p1));
    return delta > kPi ? kTwoPi - delta : delta;
}

// Adds up the angles on the left of the path at every corner but the first, and compares them with
// a half turn each. A counter-clockwise square gives three times π/2, below 3π; run clockwise it
// gives three times 3π/2, above it. A count beyond the array is cut to its size.
bool IsCounterClockwisePoints(const CPointPtrArray& points, int n)
{
    std::vector<CVector2F> p = points.Values();
    if (n > static_cast<int>(p.size()))
        n = static_cast<int>(p.size());
    double sum = 0.0;
    for (int i = 0; i + 2 <= n; ++i) {
        const CVector2F& a = p[i];
        const CVector2F& b = p[i + 1];
        const CVector2F& c = i == n - 2 ? p[0] : p[i + 2];
        double alpha = GetDirectionAngle(b, a);
        double beta = GetDirectionAngle(b, c);
        sum += beta <= alpha ? alpha - beta : alpha + kTwoPi - beta;
    }
    return sum <= (n - 1) * kPi;
}

double GetPolygonArea(const CPointPtrArray& points)
{
    std::vector<CVector2F> p = points.Values();
    double sum = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const CVector2F& next = p[(i + 1) % p.size()];
        sum += p[i].y * next.x - p[i].x * next.y;
    }
    return std::fabs(sum / 2.0);
}

// Positive for counter-clockwise corners, negative for clockwise ones: a square of side 2 gives 8
// or -8. The last corner joins the first, and an empty list gives 0.
double TwiceSignedArea(const std::vector<CVector2F>& corners)
{
    double sum = 0.0;
    for (size_t i = 0; i < corners.size(); ++i)
        sum += corners[i].Cross(corners[(i + 1) % corners.size()]);
    return sum;
}

double DistanceToSegment(const CVector2F& point, const CVector2F& a, const CVector2F& b)
{
    const CVector2F along = b - a;
    const double squared = along.Dot(along);
    // The foot's position as a fraction of the segment, held to 0 to 1 so that beyond an end the
    // distance is taken to that end. A segment without length counts as the point a.
    const double t = squared > 0.0 ? std::clamp((point - a).Dot(along) / squared, 0.0, 1.0) : 0.0;
    return (point - (a + along * t)).Length();
}

// Projects each stretch onto the segment and sweeps them in order of their start. Only positions
// along the segment count, not sideways distance, so the stretches must already lie along it;
// first and second must differ, as the length is a divisor. For length 1000 and gap 50, stretches
// 0 to 400 and 430 to 980 cover it: the hole of 30 and the missing 20 are both within the gap.
bool SegmentsCoverSegment(const CVector2F& first, const CVector2F& second,
                          const std::vector<std::pair<CVector2F, CVector2F>>& along, double gap)
{
    const double length = (second - first).Length();
    const CVector2F direction = (second - first) / length;
    std::vector<std::pair<double, double>> stretches;
    for (const auto& [start, end] : along) {
        const double a = (start - first).Dot(direction);
        const double b = (end - first).Dot(direction);
        stretches.emplace_back(std::min(a, b), std::max(a, b));
    }
    // The sweep stops at the first hole that is too wide, which is right only when no later
    // stretch can start earlier.
    std::sort(stretches.begin(), stretches.end());
    // The gaps at the two ends together may make up a segment shorter than
    // twice `gap`: a segment runs under it only when one comes within `gap`.
    // A gap of `gap` itself stays within it whatever the rounding of the
    // points, as where a slanting room edge cuts a wall.
    const double slack = gap + kRounding;
    bool under = false;
    double reached = 0.0;
    for (const auto& [from, to] : stretches) {
        if (from > reached + slack)
            break;
        under = under || to >= -slack;
        reached = std::max(reached, to);
    }
    return under && reached >= length - slack;
}

int IntersectSegments(CVector2F& out, const CVector2F& p1, const CVector2F& p2, const CVector2F& p3,
                      const CVector2F& p4)
{
    out = CVector2F(0.0, 0.0);
    if ((p1 == p3 && p2 == p4) || (p1 == p4 && p2 == p3))
        return kSegmentsApart;
    // Shared ends are looked for before the parallel test, so two segments in one line that meet
    // at an end still report that point.
    if (p1 == p3 || p1 == p4) {
        out = p1;
        return kSegmentsShareEnd;
    }
    if (p2 == p3 || p2 == p4) {
        out = p2;
        return kSegmentsShareEnd;
    }
    if (p1 == p2 || p3 == p4)
        return kSegmentsApart;
    double det = (p3.y - p4.y) * (p2.x - p1.x) - (p3.x - p4.x) * (p2.y - p1.y);
    if (std::fabs(det) < 1e-7)
        return kSegmentsApart;
    // t and u are the crossing's positions along the first and second segment, 0 at the start and
    // 1 at the end. For (0, 0)-(10, 0) and (4, -2)-(4, 6) they are 0.4 and 0.25, so both hold the
    // point (4, 0). The point is written even when it lies outside them.
    double t = ((p3.y - p4.y) * (p3.x - p1.x) - (p3.x - p4.x) * (p3.y - p1.y)) / det;
    double u = ((p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x)) / det;
    out = p1 + (p2 - p1) * t;

    const double slack = 0.00001;
    auto inside = [slack](double v) { return -slack <= v && v <= 1.0 + slack; };
    if (inside(t))
        return inside(u) ? kSegmentsCross : kCrossingOutsideSecond;
    return inside(u) ? kCrossingOutsideFirst : kCrossingOutsideBoth;
}

int IntersectLineRect(const CVector2F& p1, const CVector2F& p2, const CRect2F& rect, CVector2F& out1,
                      CVector2F& out2)
{
    CLine2F line;
    line.SetThrough(p1, p2);
    const CVector2F corners[4] = {
        {rect.left, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}};
    std::vector<CVector2F> kept;
    for (int i = 0; i < 4; ++i) {
        CLine2F edge;
        edge.SetThrough(corners[i], corners[(i + 1) % 4]);
        CVector2F crossing;
        if (!edge.IntersectWithin(crossing, line, 0.1) || !rect.ContainsPoint(crossing))
            continue;
        // A line through a corner meets two edges there; the tolerant comparison counts that point
        // once.
        bool seen = false;
        for (const CVector2F& k : kept)
            seen = seen || k == crossing;
        if (!seen)
            kept.push_back(crossing);
    }
    // With a single crossing out2 keeps its old value, and with none both do.
    if (kept.size() == 1) {
        out1 = kept[0];
    } else if (kept.size() == 2) {
        out1 = kept[0];
        out2 = kept[1];
    }
    return static_cast<int>(kept.size());
}

// The foot lies on the endless line through p1 and p2, possibly beyond either point. A line within
// 0.1 of an axis is treated as parallel to it, which keeps one coordinate exact; otherwise s is
// the distance from p1 to the foot along the line.
CVector2F FootOfPerpendicular(const CVector2F& p1, const CVector2F& p2, const CVector2F& q)
{
    if (std::fabs(p1.y - p2.y) < 0.1)
        return {q.x, p1.y};
    if (std::fabs(p1.x - p2.x) < 0.1)
        return {p1.x, q.y};
    double theta = GetAxisSnappedAngle(p2.y - p1.y, p2.x - p1.x);
    double s = (q.x - p1.x) * std::cos(theta) + (q.y - p1.y) * std::sin(theta);
    return {p1.x + s * std::cos(theta), p1.y + s * std::sin(theta)};
}

// When p0 and p1 coincide, p2 is pulled onto the horizontal or vertical through p0, whichever its
// direction is nearer. Otherwise p1 moves across the main direction of p0 to p1 until level with
// p2: (0, 0), (100, 10) and (70, 50) give (100, 50).
int SnapToAxis(const CVector2F& p0, const CVector2F& p1, const CVector2F& p2, CVector2F& out)
{
    CVector2F result;
    if (p0 == p1) {
        result = p2;
        if (isHorizontalSector(GetDirectionAngle(p0, p2)))
            result.y = p0.y;
        else
            result.x = p0.x;
    } else {
        result = p1;
        if (isHorizontalSector(GetDirectionAngle(p0, p1)))
            result.y = p2.y;
        else
            result.x = p2.x;
    }
    out = result;
    return 1;
}

int CircleThroughPoints(double& radius, const CVector2F& p1, const CVector2F& p2, const CVector2F& p3,
                        CVector2F& centre)
{
    // Twice the triangle's signed area: near zero for points almost in line, which have no usable
    // circle, and otherwise its sign tells which way round the points run.
    double area2 = (p2 - p1).Cross(p3 - p1);
    if (std::fabs(area2) < 10.0)
        return kCircleNone;
    double s1 = p1.Dot(p1), s2 = p2.Dot(p2), s3 = p3.Dot(p3);
    centre.x = (s2 * (p3.y - p1.y) + s3 * (p1.y - p2.y) + s1 * (p2.y - p3.y)) / (2.0 * area2);
    centre.y = -(s2 * (p3.x - p1.x) + s3 * (p1.x - p2.x) + s1 * (p2.x - p3.x)) / (2.0 * area2);
    radius = (centre - p1).Length();
    // By now centre and radius have been written, so they change even when a huge circle is turned
    // down.
    if (radius >= 1e10)
        return kCircleNone;
    return area2 >= 0.0 ? kCircleCounterClockwise : kCircleClockwise;
}

void SwapVectors(CVector2F& a, CVector2F& b)
{
    CVector2F held = a;
    a = b;
    b = held;
}
