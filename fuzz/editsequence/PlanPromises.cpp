#include "PlanPromises.h"

#include "CArchiList.h"
#include "CFittingEx.h"
#include "CPolylist2F.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CWallEx.h"
#include "FittingsLeftOnNoWall.h"
#include "GeometryFunctions.h"
#include "WallEndIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <sstream>

namespace {

// Closer than this counts as the same place, as the tools' own tolerances.
constexpr double kSame = 0.5;

struct Axis {
    CVector2F start;
    CVector2F end;
    CVector2F along; // unit direction
    double length;
};

bool axisOf(CWallEx* wall, Axis& axis)
{
    if (!wall->GetEndPoints(axis.start, axis.end))
        return false;
    axis.length = (axis.end - axis.start).Length();
    if (axis.length < kSame)
        return false;
    axis.along = (axis.end - axis.start) / axis.length;
    return true;
}

double cross(CVector2F a, CVector2F b)
{
    return a.x * b.y - a.y * b.x;
}

// A wall with its axis and the box its body may reach, its ends' reach and
// its faces included.
struct WallAxis {
    CWallEx* wall;
    Axis axis;
    double lowX;
    double highX;
    double lowY;
    double highY;
};

// The axes of the walls that have one, in the walls' order, taken once for a
// whole check: a wall's ends are computed, not stored.
std::vector<WallAxis> axesOf(const std::vector<CWallEx*>& walls)
{
    std::vector<WallAxis> axes;
    axes.reserve(walls.size());
    for (CWallEx* wall : walls) {
        WallAxis entry{wall, {}, 0.0, 0.0, 0.0, 0.0};
        if (!axisOf(wall, entry.axis))
            continue;
        const double reach = std::max(std::abs(wall->m_nStartExtension), std::abs(wall->m_nEndExtension)) +
                             std::max(std::fabs(wall->GetThickness1()), std::fabs(wall->GetThickness2())) +
                             2.0 * kSame;
        entry.lowX = std::min(entry.axis.start.x, entry.axis.end.x) - reach;
        entry.highX = std::max(entry.axis.start.x, entry.axis.end.x) + reach;
        entry.lowY = std::min(entry.axis.start.y, entry.axis.end.y) - reach;
        entry.highY = std::max(entry.axis.start.y, entry.axis.end.y) + reach;
        axes.push_back(entry);
    }
    return axes;
}

bool boxHolds(const WallAxis& entry, CVector2F point)
{
    return point.x >= entry.lowX && point.x <= entry.highX && point.y >= entry.lowY && point.y <= entry.highY;
}

// The pairs of axes whose segments come within `slack` of each other along x,
// each pair once (the earlier in the walls' order first), by sorting the axes
// by their lowest x and sweeping.
template <typename Visit> void forPairsNearInX(const std::vector<WallAxis>& axes, double slack, Visit visit)
{
    struct Span {
        double low;
        double high;
        size_t index;
    };
    std::vector<Span> spans;
    spans.reserve(axes.size());
    for (size_t i = 0; i < axes.size(); ++i) {
        const Axis& axis = axes[i].axis;
        spans.push_back({std::min(axis.start.x, axis.end.x), std::max(axis.start.x, axis.end.x), i});
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.low < b.low; });
    for (size_t i = 0; i < spans.size(); ++i)
        for (size_t j = i + 1; j < spans.size() && spans[j].low <= spans[i].high + slack; ++j)
            visit(axes[std::min(spans[i].index, spans[j].index)],
                  axes[std::max(spans[i].index, spans[j].index)]);
}

std::string at(CVector2F point)
{
    std::ostringstream text;
    text << std::lround(point.x) << ", " << std::lround(point.y);
    return text.str();
}

// A stretch named by its two ends in one order, whichever way it was walked.
std::string stretchText(CVector2F from, CVector2F to)
{
    std::string ends[] = {at(from), at(to)};
    if (ends[1] < ends[0])
        std::swap(ends[0], ends[1]);
    return ends[0] + " - " + ends[1];
}

// Whether the point lies in the wall's body: along its axis, extensions
// included, and between its two faces.
bool bodyHolds(CWallEx* wall, const Axis& axis, CVector2F point)
{
    const CVector2F offset = point - axis.start;
    const double along = offset.Dot(axis.along);
    const double left = cross(axis.along, offset);
    return along > -wall->m_nStartExtension - kSame && along < axis.length + wall->m_nEndExtension + kSame &&
           left < wall->GetThickness1() + kSame && left > -wall->GetThickness2() - kSame;
}

double twiceSignedArea(const std::vector<CVector2F>& outline)
{
    double twice = 0.0;
    for (size_t i = 0; i < outline.size(); ++i)
        twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice;
}

int childrenOfType(CRoomEx* room, int type)
{
    int count = 0;
    if (CArchiList* children = room->GetChildList())
        for (auto& child : *children)
            count += child && child->IsAlive() && child->GetType() == type ? 1 : 0;
    return count;
}

// Along a wall or a room's edge, closer than this to the line is on it, as
// pasted and turned copies land a hair off their places.
constexpr double kOnLine = 1.0;
// How close to a wall the wall tool finds one to join an end to.
constexpr double kJoinReach = 10.0;
// A length or distance a rounding inside a limit is as long as one exactly
// at it: a turn of the plan rounds such a hair away.
constexpr double kRounding = 1e-6;
// Walls beside a room's edge close it when nearer than reading a drawing
// tells ends apart.
constexpr double kBesideAnEdge = WallEndIndex::kSameEnd - kRounding;
// Below this sine of the angle between them, two lines run in line.
constexpr double kInLineSine = 1e-9;
// A fitting lies on a wall within this of its centre line and of its ends, as
// the fitting's own test of lying on a wall.
constexpr double kFittingOnWall = 10.0;
// Two rooms sharing less area than this (a millimetre by a decimetre) only
// touch, as rounding leaves them.
constexpr double kSharedArea = 100.0;

using Outline = std::vector<CVector2F>;

// The y-intervals of the outline's inside along the vertical line at x, by
// the even-odd rule; x must be no corner's.
std::vector<std::pair<double, double>> crossSection(const Outline& outline, double x)
{
    std::vector<double> ys;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const CVector2F& a = outline[i];
        const CVector2F& b = outline[j];
        if ((a.x < x) != (b.x < x))
            ys.push_back(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    }
    std::sort(ys.begin(), ys.end());
    std::vector<std::pair<double, double>> intervals;
    for (size_t i = 0; i + 1 < ys.size(); i += 2)
        intervals.emplace_back(ys[i], ys[i + 1]);
    return intervals;
}

double sharedLength(const std::vector<std::pair<double, double>>& a,
                    const std::vector<std::pair<double, double>>& b)
{
    double shared = 0.0;
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        shared += std::max(0.0, std::min(a[i].second, b[j].second) - std::max(a[i].first, b[j].first));
        if (a[i].second < b[j].second)
            ++i;
        else
            ++j;
    }
    return shared;
}

// The x of the point where segments ab and cd cross inside both, if they do.
bool crossingX(const CVector2F& a, const CVector2F& b, const CVector2F& c, const CVector2F& d, double& x)
{
    const CVector2F r = b - a;
    const CVector2F q = d - c;
    const double denominator = cross(r, q);
    if (std::fabs(denominator) < 1e-12)
        return false;
    const double t = cross(c - a, q) / denominator;
    const double u = cross(c - a, r) / denominator;
    if (t <= 0.0 || t >= 1.0 || u <= 0.0 || u >= 1.0)
        return false;
    x = a.x + r.x * t;
    return true;
}

// The area the two outlines share, exactly: the plane is cut into vertical
// slabs at every corner and every crossing of their edges, inside which the
// shared length along x changes linearly, so its middle gives the slab's area.
// `thickest` takes the longest shared length across a slab's middle.
double sharedArea(const Outline& a, const Outline& b, double* thickest = nullptr)
{
    std::vector<double> cuts;
    for (const Outline* outline : {&a, &b})
        for (const CVector2F& p : *outline)
            cuts.push_back(p.x);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) {
            double x = 0.0;
            if (crossingX(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()], x))
                cuts.push_back(x);
        }
    std::sort(cuts.begin(), cuts.end());
    double area = 0.0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double width = cuts[i + 1] - cuts[i];
        if (width < 1e-9)
            continue;
        const double middle = (cuts[i] + cuts[i + 1]) / 2.0;
        const double shared = sharedLength(crossSection(a, middle), crossSection(b, middle));
        area += width * shared;
        if (thickest && shared > 0.0)
            *thickest = std::max(*thickest, shared);
    }
    return area;
}

Outline transposed(const Outline& outline)
{
    Outline swapped;
    for (const CVector2F& p : outline)
        swapped.emplace_back(p.y, p.x);
    return swapped;
}

// Whether what two outlines share is a strip along x or y no wider than the
// cut's tolerance: rooms that close are taken as touching, and no one sees
// the strip.
bool sharedStripIsThin(const Outline& a, const Outline& b)
{
    double acrossX = 0.0, acrossY = 0.0;
    sharedArea(a, b, &acrossY);
    sharedArea(transposed(a), transposed(b), &acrossX);
    return acrossY <= kOnLine || acrossX <= kOnLine;
}

bool boxesMeet(const std::pair<CVector2F, CVector2F>& a, const std::pair<CVector2F, CVector2F>& b)
{
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y &&
           b.first.y < a.second.y;
}

std::pair<CVector2F, CVector2F> boxOf(const Outline& outline)
{
    CVector2F low = outline.empty() ? CVector2F() : outline.front();
    CVector2F high = low;
    for (const CVector2F& p : outline) {
        low = CVector2F(std::min(low.x, p.x), std::min(low.y, p.y));
        high = CVector2F(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return {low, high};
}

// The parts of the intervals `a` that the intervals `b` cover.
std::vector<std::pair<double, double>> overlaps(const std::vector<std::pair<double, double>>& a,
                                                const std::vector<std::pair<double, double>>& b)
{
    std::vector<std::pair<double, double>> common;
    for (const auto& [fromA, toA] : a)
        for (const auto& [fromB, toB] : b)
            if (std::min(toA, toB) > std::max(fromA, fromB))
                common.emplace_back(std::max(fromA, fromB), std::min(toA, toB));
    return common;
}

// The stretches of [0, length] that none of the intervals covers, longer than
// the slack.
std::vector<std::pair<double, double>> gaps(std::vector<std::pair<double, double>> covered, double length,
                                            double slack)
{
    std::sort(covered.begin(), covered.end());
    std::vector<std::pair<double, double>> open;
    double reached = 0.0;
    for (const auto& [from, to] : covered) {
        if (from > reached + slack)
            open.emplace_back(reached, std::min(from, length));
        reached = std::max(reached, to);
        if (reached >= length)
            break;
    }
    if (reached < length - slack)
        open.emplace_back(reached, length);
    return open;
}

// Which part of a segment counts as running along another: the whole of it
// within the slack of that one's line, or the part within the slack of it
// there, as a long wall along a short room edge a fraction of a millimetre
// off its line, whose far end the edge's line misses by more.
enum class Along { WholeInLine, PartNear };

// The stretch along the line from `first` in `direction`, no longer than
// `length`, where the segment from `start` to `end` runs within `offLine` of
// it: its distance from the line changes evenly along it. False when none.
bool partNear(const CVector2F& first, const CVector2F& direction, double length, const CVector2F& start,
              const CVector2F& end, double offLine, std::pair<double, double>& part)
{
    const double a = (start - first).Dot(direction);
    const double b = (end - first).Dot(direction);
    const double offA = cross(direction, start - first);
    const double offB = cross(direction, end - first);
    if (std::fabs(b - a) <= 0.0 || std::fabs(offB - offA) <= 0.0)
        return false;
    const auto at = [&](double off) { return a + (b - a) * (off - offA) / (offB - offA); };
    part.first = std::max({0.0, std::min(a, b), std::min(at(-offLine), at(offLine))});
    part.second = std::min({length, std::max(a, b), std::max(at(-offLine), at(offLine))});
    return part.second > part.first;
}

// The stretches along the segment from `first` to `second` where segments in
// line with it run, within `offLine` of its line.
std::vector<std::pair<double, double>>
segmentsAlong(const CVector2F& first, const CVector2F& second,
              const std::vector<std::pair<CVector2F, CVector2F>>& segments, double offLine,
              Along along = Along::WholeInLine)
{
    const double length = (second - first).Length();
    const CVector2F direction = (second - first) / length;
    std::vector<std::pair<double, double>> stretches;
    for (const auto& [start, end] : segments) {
        if (std::fabs(cross(direction, start - first)) > offLine ||
            std::fabs(cross(direction, end - first)) > offLine) {
            std::pair<double, double> part;
            if (along == Along::PartNear && partNear(first, direction, length, start, end, offLine, part))
                stretches.push_back(part);
            continue;
        }
        const double a = (start - first).Dot(direction);
        const double b = (end - first).Dot(direction);
        if (std::max(a, b) > 0.0 && std::min(a, b) < length)
            stretches.emplace_back(std::max(0.0, std::min(a, b)), std::min(length, std::max(a, b)));
    }
    return stretches;
}

// The wall axes as segments, taken once for a whole check.
std::vector<std::pair<CVector2F, CVector2F>> segmentsOf(const std::vector<CWallEx*>& walls)
{
    std::vector<std::pair<CVector2F, CVector2F>> segments;
    segments.reserve(walls.size());
    for (const WallAxis& entry : axesOf(walls))
        segments.emplace_back(entry.axis.start, entry.axis.end);
    return segments;
}

// Whether a wall in line with the segment comes within the slack of it.
bool wallInLineNear(const CVector2F& first, const CVector2F& second,
                    const std::vector<std::pair<CVector2F, CVector2F>>& axes)
{
    const double length = (second - first).Length();
    const CVector2F direction = (second - first) / length;
    return std::any_of(axes.begin(), axes.end(), [&](const std::pair<CVector2F, CVector2F>& axis) {
        const auto& [start, end] = axis;
        if (std::fabs(cross(direction, start - first)) > kFittingOnWall ||
            std::fabs(cross(direction, end - first)) > kFittingOnWall)
            return false;
        const double a = (start - first).Dot(direction);
        const double b = (end - first).Dot(direction);
        return std::max(a, b) > -kFittingOnWall && std::min(a, b) < length + kFittingOnWall;
    });
}

PlanPromises::OnWalls onWalls(CFittingEx& fitting, const std::vector<std::pair<CVector2F, CVector2F>>& axes)
{
    CVector2F first, second;
    fitting.GetEndPoints(first, second);
    const double length = (second - first).Length();
    // Too short to stand partly on a wall: on one when a wall in line runs
    // near it, else on none. One no longer than the slack counts here too, as
    // within the slack of its ends the gaps along it would find none open.
    if (length <= kFittingOnWall)
        return length <= 0.0 || wallInLineNear(first, second, axes) ? PlanPromises::OnWalls::Wholly
                                                                    : PlanPromises::OnWalls::None;
    const auto along = segmentsAlong(first, second, axes, kFittingOnWall);
    const auto open = gaps(along, length, kFittingOnWall);
    if (open.empty())
        return PlanPromises::OnWalls::Wholly;
    double uncovered = 0.0;
    for (const auto& [from, to] : open)
        uncovered += to - from;
    return uncovered > length - kFittingOnWall ? PlanPromises::OnWalls::None : PlanPromises::OnWalls::Partly;
}

// Whether a wall in line runs under some part of the fitting. One no longer
// than the slack counts as on a wall that only ends near it, but a step that
// cut out the wall under it, leaving wall ends a few millimetres off its own,
// took no wall still under it. A wall the slack itself off its line, to a
// rounding, is not under it: the fitting's own test takes none that far off,
// as where a room placed with its edge that far beside the fitting's wall
// took that wall and the fitting with it.
bool wallRunsUnder(CFittingEx& fitting, const std::vector<std::pair<CVector2F, CVector2F>>& axes)
{
    CVector2F first, second;
    fitting.GetEndPoints(first, second);
    return (second - first).Length() <= 0.0 ||
           !segmentsAlong(first, second, axes, kFittingOnWall - kRounding).empty();
}

// Where the edges of the other outline run along the segment.
std::vector<std::pair<double, double>> edgesAlong(const CVector2F& first, const CVector2F& second,
                                                  const Outline& outline)
{
    std::vector<std::pair<CVector2F, CVector2F>> edges;
    for (size_t i = 0; i < outline.size(); ++i)
        edges.emplace_back(outline[i], outline[(i + 1) % outline.size()]);
    return segmentsAlong(first, second, edges, kOnLine);
}

// Whether the point lies nearer one of the wall axes than the shortest wall
// a drawing keeps.
bool besideAWall(const CVector2F& point, const std::vector<std::pair<CVector2F, CVector2F>>& axes)
{
    return std::any_of(axes.begin(), axes.end(), [&](const std::pair<CVector2F, CVector2F>& axis) {
        return DistanceToSegment(point, axis.first, axis.second) < CWallEx::kShortestWall;
    });
}

// Whether a wall has the two ends of the stretch as its own, as near as
// reading a drawing tells ends apart: a second wall on the stretch would be
// taken for the same wall, and reading drops both.
bool wallWithEndsOf(const PlanPromises::Stretch& stretch,
                    const std::vector<std::pair<CVector2F, CVector2F>>& axes)
{
    const auto near = [](const CVector2F& a, const CVector2F& b) { return (a - b).Length() < kBesideAnEdge; };
    return std::any_of(axes.begin(), axes.end(), [&](const std::pair<CVector2F, CVector2F>& axis) {
        return (near(stretch.from, axis.first) && near(stretch.to, axis.second)) ||
               (near(stretch.from, axis.second) && near(stretch.to, axis.first));
    });
}

// Whether the intervals cover [from, to] but for stretches shorter than the
// slack.
bool covers(const std::vector<std::pair<double, double>>& intervals, double from, double to)
{
    std::vector<std::pair<double, double>> shifted;
    for (const auto& [a, b] : intervals)
        shifted.emplace_back(a - from, b - from);
    return gaps(shifted, to - from, kOnLine).empty();
}

// Whether walls in line a few millimetres beside the stretch, joined end to
// end, run its whole length and no further than reading tells ends apart:
// cut where a room's corner met it, the wall with the stretch's ends is still
// the edge's. A wall slanting across the line at that corner cuts the walls
// beside a little further on: they may run on as far as another wall runs
// at a slant within a few millimetres of the line, which closes the stretch
// there too. No wall a drawing keeps is shorter than the gaps between them
// they may leave, as where a neighbour's corner poking into a sliver room cut
// a few millimetres out of its wall.
bool wallsInLineWithEndsOf(const PlanPromises::Stretch& stretch,
                           const std::vector<std::pair<CVector2F, CVector2F>>& axes)
{
    const double length = (stretch.to - stretch.from).Length();
    const CVector2F direction = (stretch.to - stretch.from) / length;
    // Along the line, the stretch from 0 to `length` and as far again on
    // either side, where a wall cut by a slanting one may run on.
    const CVector2F lineFrom = stretch.from - direction * length;
    struct Near {
        // Where the wall runs along the line, when it lies beside it from end to end.
        std::optional<std::pair<double, double>> inLine;
        // Where it runs within a few millimetres of the line, when it slants.
        std::optional<std::pair<double, double>> slanting;
    };
    std::vector<Near> near;
    for (const auto& [start, end] : axes) {
        const double offStart = cross(direction, start - stretch.from);
        const double offEnd = cross(direction, end - stretch.from);
        Near wall;
        if (std::fabs(offStart) < kBesideAnEdge && std::fabs(offEnd) < kBesideAnEdge) {
            const double a = (start - stretch.from).Dot(direction);
            const double b = (end - stretch.from).Dot(direction);
            wall.inLine = std::pair{std::min(a, b), std::max(a, b)};
        }
        std::pair<double, double> part;
        if (std::fabs(offEnd - offStart) >= kOnLine &&
            partNear(lineFrom, direction, 3.0 * length, start, end, WallEndIndex::kSameEnd, part))
            wall.slanting = std::pair{part.first - length, part.second - length};
        if (wall.inLine || wall.slanting)
            near.push_back(wall);
    }
    std::vector<std::pair<double, double>> beside;
    for (const Near& wall : near) {
        if (!wall.inLine)
            continue;
        std::vector<std::pair<double, double>> others;
        for (const Near& other : near)
            if (&other != &wall && other.slanting)
                others.push_back(*other.slanting);
        const auto [low, high] = *wall.inLine;
        if ((low > -WallEndIndex::kSameEnd || covers(others, low, 0.0)) &&
            (high < length + WallEndIndex::kSameEnd || covers(others, length, high)))
            beside.emplace_back(std::max(0.0, low), std::min(length, high));
    }
    if (beside.empty())
        return false;
    for (const Near& wall : near)
        if (wall.slanting && !wall.inLine)
            beside.push_back(*wall.slanting);
    return gaps(beside, length, CWallEx::kShortestWall).empty();
}

// The stretches of the outline's edges in line with edge i, joined end to
// end, that hold edge i: a neighbour's corner, or a wall meeting the edge,
// splits it without turning it, and a wall beside may have the ends of the
// whole run or of a part of it.
std::vector<PlanPromises::Stretch> runsThrough(const std::vector<CVector2F>& outline, size_t i)
{
    const size_t count = outline.size();
    const auto at = [&](size_t k) { return outline[k % count]; };
    const CVector2F direction = (at(i + 1) - at(i)) / (at(i + 1) - at(i)).Length();
    const auto inLine = [&](const CVector2F& point) {
        return std::fabs(cross(direction, point - at(i))) < kOnLine;
    };
    size_t first = i + count;
    for (size_t steps = 0;
         steps + 2 < count && inLine(at(first - 1)) && (at(first) - at(first - 1)).Dot(direction) > 0.0;
         ++steps)
        --first;
    size_t last = i + count + 1;
    for (size_t steps = 0;
         steps + 2 < count && inLine(at(last + 1)) && (at(last + 1) - at(last)).Dot(direction) > 0.0; ++steps)
        ++last;
    std::vector<PlanPromises::Stretch> runs;
    for (size_t from = first; from <= i + count; ++from)
        for (size_t to = i + count + 1; to <= last; ++to)
            runs.push_back({at(from), at(to)});
    return runs;
}

// The room types the room tool leaves without walls between them.
bool openToEachOther(const std::string& a, const std::string& b)
{
    static const std::set<std::pair<std::string, std::string>> pairs = {
        {"玄関", "廊下"}, {"廊下", "廊下"}, {"廊下", "階段"}};
    static const std::set<std::string> bayWindowNeighbours = {"洋室",     "和室", "台所",   "玄関",   "収納",
                                                              "浴室",     "ＵＢ", "洗面所", "トイレ", "階段",
                                                              "ベランダ", "廊下", "その他"};
    return pairs.count({a, b}) || pairs.count({b, a}) || (a == "出窓" && bayWindowNeighbours.count(b)) ||
           (b == "出窓" && bayWindowNeighbours.count(a));
}

double distanceToOutline(const Outline& outline, const CVector2F& p)
{
    double nearest = std::numeric_limits<double>::max();
    for (size_t i = 0; i < outline.size(); ++i) {
        const CVector2F& a = outline[i];
        const CVector2F& b = outline[(i + 1) % outline.size()];
        const CVector2F ab = b - a;
        const double squared = ab.Dot(ab);
        const double t = squared > 0.0 ? std::clamp((p - a).Dot(ab) / squared, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, (p - (a + ab * t)).Length());
    }
    return nearest;
}

// Whether the point lies inside the outline, or on its edges within the
// cut's tolerance.
bool insideOrOn(const Outline& outline, const CVector2F& p)
{
    if (distanceToOutline(outline, p) <= kOnLine)
        return true;
    for (const auto& [low, high] : crossSection(outline, p.x))
        if (p.y > low && p.y < high)
            return true;
    return false;
}

// Whether one outline lies within the other but for strips no wider than the
// cut's tolerance: each of its corners inside the other or on its edges, and
// none of the other's inside it farther than that from its edges. A room a
// larger one holds, both cut by a room placed over them, may lose a corner a
// hair off the other's that the larger keeps.
bool liesWithin(const Outline& inner, const Outline& outer)
{
    return std::all_of(inner.begin(), inner.end(), [&](const CVector2F& p) { return insideOrOn(outer, p); }) &&
           std::none_of(outer.begin(), outer.end(), [&](const CVector2F& q) {
               return insideOrOn(inner, q) && distanceToOutline(inner, q) > kOnLine;
           });
}

// Whether the two outlines bound the same area: the same size, each corner of
// one on the other's edges.
bool sameOutline(const Outline& a, const Outline& b)
{
    if (a.size() < 3 || b.size() < 3 ||
        std::fabs(std::fabs(twiceSignedArea(a)) - std::fabs(twiceSignedArea(b))) > 2.0 * kOnLine * kOnLine)
        return false;
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (const CVector2F& p : *from)
            if (distanceToOutline(*to, p) > kOnLine)
                return false;
    return true;
}

std::string roomText(CRoomEx* room)
{
    const std::vector<CVector2F> outline = room->GetOutline()->Values();
    return "the room " + room->GetRoomData().Name + " at " +
           (outline.empty() ? std::string("nowhere") : at(outline.front()));
}

} // namespace

std::vector<std::string> PlanPromises::OverlappingWalls(const std::vector<CWallEx*>& walls)
{
    std::vector<std::string> faults;
    // Walls along one line over a stretch come within the line's tolerance of each other along x.
    forPairsNearInX(axesOf(walls), 2.0 * kSame, [&](const WallAxis& one, const WallAxis& other) {
        const Axis& first = one.axis;
        const Axis& second = other.axis;
        if (std::fabs(cross(first.along, second.along)) > 1e-6 ||
            std::fabs(cross(first.along, second.start - first.start)) > kSame)
            return;
        const double a = (second.start - first.start).Dot(first.along);
        const double b = (second.end - first.start).Dot(first.along);
        const double from = std::max(0.0, std::min(a, b));
        const double to = std::min(first.length, std::max(a, b));
        if (to - from <= kSame)
            return;
        // Named by the stretch, not the walls, which may be replaced by copies.
        faults.push_back("two walls lie along " +
                         stretchText(first.start + first.along * from, first.start + first.along * to));
    });
    return faults;
}

std::vector<std::string> PlanPromises::EndsReachingIntoNothing(const std::vector<CWallEx*>& walls)
{
    std::vector<std::string> faults;
    const std::vector<WallAxis> axes = axesOf(walls);
    for (const WallAxis& entry : axes) {
        CWallEx* wall = entry.wall;
        const Axis& axis = entry.axis;
        const struct {
            CVector2F end;
            CVector2F outwards;
            int reach;
        } ends[] = {{axis.start, axis.along * -1.0, wall->m_nStartExtension},
                    {axis.end, axis.along, wall->m_nEndExtension}};
        for (const auto& end : ends) {
            if (end.reach <= 1)
                continue;
            const CVector2F tip = end.end + end.outwards * (end.reach - 1);
            const bool held = std::any_of(axes.begin(), axes.end(), [&](const WallAxis& other) {
                return other.wall != wall && boxHolds(other, tip) && bodyHolds(other.wall, other.axis, tip);
            });
            if (!held)
                faults.push_back("a wall end at " + at(end.end) + " reaches " + std::to_string(end.reach) +
                                 " mm towards " + at(tip) + " into no wall");
        }
    }
    return faults;
}

std::vector<std::string> PlanPromises::WallsReadingDrops(const std::vector<CWallEx*>& walls)
{
    std::vector<std::string> faults;
    // Reading looks a wall's ends up in an index of the walls read; so does
    // this, instead of comparing every wall with every other.
    WallEndIndex::ReadingScope endIndex;
    for (CWallEx* wall : walls) {
        CVector2F start, end;
        if (!wall->IsValid() && wall->GetEndPoints(start, end))
            faults.push_back("reading drops the wall " + at(start) + " - " + at(end));
    }
    return faults;
}

std::vector<CFittingEx*> PlanPromises::LooseFittings(const std::vector<CArchiBase*>& fittings,
                                                     const std::vector<CWallEx*>& walls)
{
    std::vector<CFittingEx*> loose;
    for (CArchiBase* element : fittings) {
        auto* fitting = static_cast<CFittingEx*>(element);
        // A room's corner may split the wall under a fitting: walls joined
        // end to end under the whole of it hold it as one would.
        if (!FittingsLeftOnNoWall::StandsOnWalls(*fitting, walls))
            loose.push_back(fitting);
    }
    return loose;
}

std::vector<std::string> PlanPromises::RoomsWithoutArea(const std::vector<CRoomEx*>& rooms)
{
    std::vector<std::string> faults;
    for (CRoomEx* room : rooms) {
        const std::vector<CVector2F> outline = room->GetOutline()->Values();
        if (outline.size() < 3 || std::fabs(twiceSignedArea(outline)) < 2.0)
            faults.push_back(roomText(room) + " has no area");
    }
    return faults;
}

std::vector<std::string> PlanPromises::RoomsWithoutFloorOrCeiling(const std::vector<CRoomEx*>& rooms)
{
    std::vector<std::string> faults;
    for (CRoomEx* room : rooms)
        if (childrenOfType(room, kTypeFloor) != 1 || childrenOfType(room, kTypeCeiling) != 1)
            faults.push_back(roomText(room) + " lacks its floor or ceiling");
    return faults;
}

std::vector<std::string> PlanPromises::OverlappingRooms(const std::vector<CRoomEx*>& rooms)
{
    std::vector<Outline> outlines;
    std::vector<std::pair<CVector2F, CVector2F>> boxes;
    for (CRoomEx* room : rooms) {
        outlines.push_back(room->GetOutline()->Values());
        boxes.push_back(boxOf(outlines.back()));
    }
    std::vector<std::string> faults;
    for (size_t i = 0; i < rooms.size(); ++i)
        for (size_t j = i + 1; j < rooms.size(); ++j) {
            if (outlines[i].size() < 3 || outlines[j].size() < 3 || !boxesMeet(boxes[i], boxes[j]))
                continue;
            const double shared = sharedArea(outlines[i], outlines[j]);
            const double smaller =
                std::min(std::fabs(twiceSignedArea(outlines[i])), std::fabs(twiceSignedArea(outlines[j]))) /
                2.0;
            // A room wholly inside another is left by the story placement.
            if (shared > kSharedArea && shared < smaller - kSharedArea &&
                !sharedStripIsThin(outlines[i], outlines[j]) && !liesWithin(outlines[i], outlines[j]) &&
                !liesWithin(outlines[j], outlines[i])) {
                std::string names[] = {roomText(rooms[i]), roomText(rooms[j])};
                if (names[1] < names[0])
                    std::swap(names[0], names[1]);
                faults.push_back(names[0] + " and " + names[1] + " overlap");
            }
        }
    return faults;
}

namespace {

// A wall beside an edge closes the whole of it, or the whole run of edges in
// line that it lies along, though a part lies within a millimetre of it: a
// step that takes the room and not that wall leaves all of it open.
PlanPromises::Stretch wholeStretchClosed(const PlanPromises::Stretch& edge,
                                         const std::vector<PlanPromises::Stretch>& runs,
                                         const std::function<bool(const PlanPromises::Stretch&)>& walledBeside)
{
    if (walledBeside(edge))
        return edge;
    const auto run = std::find_if(runs.begin(), runs.end(), walledBeside);
    return run != runs.end() ? *run : edge;
}

} // namespace

std::vector<PlanPromises::Stretch> PlanPromises::UncoveredRoomEdges(const std::vector<CRoomEx*>& rooms,
                                                                    const std::vector<CWallEx*>& walls,
                                                                    std::vector<Stretch>* openToNeighbours,
                                                                    std::vector<Stretch>* closedBeside)
{
    std::vector<Stretch> open;
    const std::vector<std::pair<CVector2F, CVector2F>> axes = segmentsOf(walls);
    for (CRoomEx* room : rooms) {
        const std::string& type = room->GetRoomData().Name;
        if (type == "ポーチ" || type == "土地")
            continue;
        const Outline outline = room->GetOutline()->Values();
        for (size_t i = 0; i < outline.size(); ++i) {
            const CVector2F& a = outline[i];
            const CVector2F& b = outline[(i + 1) % outline.size()];
            const double length = (b - a).Length();
            if (length < kOnLine)
                continue;
            std::vector<std::pair<double, double>> covered =
                segmentsAlong(a, b, axes, kOnLine, Along::PartNear);
            const std::vector<std::pair<double, double>> byWalls = covered;
            std::vector<std::pair<double, double>> sharedOpen;
            for (CRoomEx* other : rooms)
                if (other != room && openToEachOther(type, other->GetRoomData().Name)) {
                    const auto shared = edgesAlong(a, b, other->GetOutline()->Values());
                    sharedOpen.insert(sharedOpen.end(), shared.begin(), shared.end());
                }
            covered.insert(covered.end(), sharedOpen.begin(), sharedOpen.end());
            const CVector2F along = (b - a) / length;
            if (openToNeighbours && !sharedOpen.empty())
                for (const auto& [from, to] : overlaps(gaps(byWalls, length, kOnLine), sharedOpen))
                    openToNeighbours->push_back({a + along * from, a + along * to});
            for (const auto& [from, to] : gaps(covered, length, kOnLine)) {
                const Stretch gap{a + along * from, a + along * to};
                // No wall a drawing keeps is that short: where a room's corner
                // lies a few millimetres off a neighbour's, the walls beside
                // both ends of the stretch close it.
                const bool shortBetweenWalls = to - from < CWallEx::kShortestWall - kRounding &&
                                               besideAWall(gap.from, axes) && besideAWall(gap.to, axes);
                // Where a room's edge runs a few millimetres beside a wall
                // from end to end, that wall is the edge's, though a
                // neighbour's corner split the edge.
                const auto walledBeside = [&axes](const Stretch& stretch) {
                    return wallWithEndsOf(stretch, axes) || wallsInLineWithEndsOf(stretch, axes);
                };
                // So is a wall with the ends of the whole edge that leaves
                // its line at a slant, as the room tool takes for the edge's.
                const std::vector<Stretch> runs = runsThrough(outline, i);
                const bool wallBeside = walledBeside(gap) || walledBeside({a, b}) ||
                                        std::any_of(runs.begin(), runs.end(), walledBeside);
                if (!shortBetweenWalls && !wallBeside)
                    open.push_back(gap);
                else if (closedBeside)
                    closedBeside->push_back(shortBetweenWalls || walledBeside(gap)
                                                ? gap
                                                : wholeStretchClosed({a, b}, runs, walledBeside));
            }
        }
    }
    return open;
}

bool PlanPromises::RoomsOnBothSides(CWallEx& wall, const std::vector<CRoomEx*>& rooms)
{
    CVector2F start, end;
    if (!wall.GetEndPoints(start, end) || (end - start).Length() < kOnLine)
        return false;
    const CVector2F middle = (start + end) / 2.0;
    const CVector2F along = (end - start) / (end - start).Length();
    // Side 1 of a wall is on its left.
    const CVector2F left(-along.y, along.x);
    // A strip narrower than the usual probe is looked for closer to the
    // wall, as the move does: a strip under 2 mm wide lies between the wall
    // and that probe.
    const auto stripOn = [&](double side) {
        return std::any_of(rooms.begin(), rooms.end(), [&](CRoomEx* room) {
            return distanceToOutline(room->GetOutline()->Values(), middle) < kOnLine &&
                   (room->GetOutline()->IsPointInside(middle + left * (side * 2.0 * kOnLine), 0.1) ||
                    room->GetOutline()->IsPointInside(middle + left * (side * kOnLine / 2.0), 0.1));
        });
    };
    return (wall.GetRoom1() || stripOn(1.0)) && (wall.GetRoom2() || stripOn(-1.0));
}

std::vector<PlanPromises::Stretch> PlanPromises::WallPlaces(const std::vector<CWallEx*>& walls)
{
    std::vector<Stretch> places;
    for (const auto& [start, end] : segmentsOf(walls))
        places.push_back({start, end});
    return places;
}

std::vector<PlanPromises::Stretch>
PlanPromises::ClosedBesideThePlaces(const std::vector<Stretch>& closedBeside,
                                    const std::vector<Stretch>& places)
{
    std::vector<std::pair<CVector2F, CVector2F>> axes;
    for (const Stretch& place : places)
        axes.emplace_back(place.from, place.to);
    std::vector<Stretch> opened;
    for (const Stretch& stretch : closedBeside)
        if (besideAWall(stretch.from, axes) || besideAWall(stretch.to, axes))
            opened.push_back(stretch);
    return opened;
}

std::vector<PlanPromises::Stretch> PlanPromises::ShortStretchesClosed(const std::vector<Stretch>& closedBeside)
{
    std::vector<Stretch> shortOnes;
    std::copy_if(closedBeside.begin(), closedBeside.end(), std::back_inserter(shortOnes),
                 [](const Stretch& stretch) { return (stretch.to - stretch.from).Length() < CWallEx::kShortestWall; });
    return shortOnes;
}

std::vector<PlanPromises::Stretch>
PlanPromises::Carried(const std::vector<Stretch>& stretches,
                      const std::function<CVector2F(const CVector2F&)>& place)
{
    std::vector<Stretch> carried;
    for (const Stretch& stretch : stretches)
        carried.push_back({place(stretch.from), place(stretch.to)});
    return carried;
}

namespace {

// The sides of the line through the point along `across`, a unit vector,
// that the stretches through the point run off to: bit 1 the left, bit 2 the
// right.
int sidesRunOffTo(const CVector2F& point, const CVector2F& across,
                  const std::vector<PlanPromises::Stretch>& stretches)
{
    int sides = 0;
    for (const PlanPromises::Stretch& stretch : stretches) {
        if (DistanceToSegment(point, stretch.from, stretch.to) >= kOnLine)
            continue;
        for (const CVector2F& end : {stretch.from, stretch.to}) {
            const double side = across.Cross(end - point);
            if (side > kOnLine)
                sides |= 1;
            else if (side < -kOnLine)
                sides |= 2;
        }
    }
    return sides;
}

// Whether the gap from `from` to `to` is the short end of a strip between two
// stretches running off from its ends to the same side.
bool endsAStrip(const CVector2F& from, const CVector2F& to,
                const std::vector<PlanPromises::Stretch>& stretches)
{
    const CVector2F across = (to - from) / (to - from).Length();
    return (sidesRunOffTo(from, across, stretches) & sidesRunOffTo(to, across, stretches)) != 0;
}

// Whether a stretch through an end of the gap from `from` to `to` runs in
// line with it.
bool carriesOnAStretch(const CVector2F& from, const CVector2F& to,
                       const std::vector<PlanPromises::Stretch>& stretches)
{
    const CVector2F along = (to - from) / (to - from).Length();
    return std::any_of(stretches.begin(), stretches.end(), [&](const PlanPromises::Stretch& stretch) {
        return (stretch.to - stretch.from).Length() >= kOnLine &&
               (DistanceToSegment(from, stretch.from, stretch.to) < kOnLine ||
                DistanceToSegment(to, stretch.from, stretch.to) < kOnLine) &&
               std::fabs(along.Cross(stretch.from - from)) <= kOnLine &&
               std::fabs(along.Cross(stretch.to - from)) <= kOnLine;
    });
}

} // namespace

std::vector<std::string> PlanPromises::StretchesNotIn(const std::vector<Stretch>& stretches,
                                                      const std::vector<Stretch>& before)
{
    std::vector<std::string> faults;
    for (const Stretch& stretch : stretches) {
        const double length = (stretch.to - stretch.from).Length();
        if (length < kOnLine)
            continue;
        // A stretch within a millimetre of one open before is that one's
        // fault, though the step bent it by a hair: a wall moved across the
        // room may land a fraction of a millimetre off the edge's line, and
        // the room tool cutting a room bends its open edge onto the new
        // room's corner a hair inside it.
        std::vector<std::pair<double, double>> known;
        for (const Stretch& old : before) {
            const auto along =
                segmentsAlong(stretch.from, stretch.to, {{old.from, old.to}}, kOnLine, Along::PartNear);
            known.insert(known.end(), along.begin(), along.end());
        }
        const CVector2F direction = (stretch.to - stretch.from) / length;
        for (const auto& [from, to] : gaps(known, length, kOnLine)) {
            const CVector2F gapFrom = stretch.from + direction * from;
            const CVector2F gapTo = stretch.from + direction * to;
            // No wall a drawing keeps is that short: the end of a strip
            // between two edges open before the step, or a stretch carrying
            // on such an edge in line, as where a room's corner cuts a wall a
            // few millimetres short of its end, is part of their fault. A jog
            // that short between stretches running off to either side is
            // closed by the walls along them.
            if (to - from < CWallEx::kShortestWall &&
                (endsAStrip(gapFrom, gapTo, before) || carriesOnAStretch(gapFrom, gapTo, before)))
                continue;
            faults.push_back("no wall along the room edge " + stretchText(gapFrom, gapTo));
        }
    }
    return faults;
}

std::vector<std::string> PlanPromises::FloorsOrCeilingsOffTheirRoom(const std::vector<CRoomEx*>& rooms)
{
    std::vector<std::string> faults;
    for (CRoomEx* room : rooms) {
        const Outline outline = room->GetOutline()->Values();
        if (CArchiList* children = room->GetChildList())
            for (auto& child : *children) {
                if (!child || !child->IsAlive() ||
                    (child->GetType() != kTypeFloor && child->GetType() != kTypeCeiling))
                    continue;
                if (!sameOutline(outline, child->GetOutline()->Values()))
                    faults.push_back(roomText(room) +
                                     (child->GetType() == kTypeFloor ? " has a floor" : " has a ceiling") +
                                     " of another outline");
            }
    }
    return faults;
}

namespace {

// A room's edge cuts a wall crossing it, so walls crossing there meet at a
// junction; elsewhere walls placed across each other stay whole.
bool onARoomEdge(const CVector2F& point, const std::vector<Outline>& outlines)
{
    for (const Outline& outline : outlines)
        for (size_t i = 0; i < outline.size(); ++i)
            if (DistanceToSegment(point, outline[i], outline[(i + 1) % outline.size()]) < kOnLine)
                return true;
    return false;
}

} // namespace

std::vector<std::string> PlanPromises::CrossingWalls(const std::vector<CWallEx*>& walls,
                                                     const std::vector<CRoomEx*>& rooms)
{
    std::vector<std::string> faults;
    std::vector<Outline> outlines;
    for (CRoomEx* room : rooms)
        outlines.push_back(room->GetOutline()->Values());
    // Centre lines that cross overlap along x.
    forPairsNearInX(axesOf(walls), kSame, [&](const WallAxis& one, const WallAxis& other) {
        const Axis& first = one.axis;
        const Axis& second = other.axis;
        // Walls in line to the last digits, as the pieces of one slanting
        // edge meeting end to end, do not cross: rounding alone would put
        // their crossing anywhere along the line. Lying over each other is
        // the overlap check's.
        if (std::fabs(cross(first.along, second.along)) < kInLineSine)
            return;
        double x = 0.0;
        if (!crossingX(first.start, first.end, second.start, second.end, x))
            return;
        const double t = cross(second.start - first.start, second.along) / cross(first.along, second.along);
        const CVector2F crossing = first.start + first.along * t;
        const CVector2F ends[] = {first.start, first.end, second.start, second.end};
        // The wall tool joins an end to a wall it finds this close, and
        // placing a wall cuts no piece this short off it, however the
        // distance rounds where the crossing lies just the join distance off.
        const bool atAnEnd = std::any_of(std::begin(ends), std::end(ends), [&](const CVector2F& end) {
            return (end - crossing).Length() < kJoinReach + kSame;
        });
        // An end as close to the other's centre line is joined to it too,
        // though at a shallow angle the lines cross further along.
        const auto endOn = [](const Axis& axis, const Axis& wall) {
            return DistanceToSegment(wall.start, axis.start, axis.end) < kJoinReach + kSame ||
                   DistanceToSegment(wall.end, axis.start, axis.end) < kJoinReach + kSame;
        };
        if (!atAnEnd && !endOn(first, second) && !endOn(second, first) && onARoomEdge(crossing, outlines))
            faults.push_back("two walls cross at " + at(crossing));
    });
    return faults;
}

PlanPromises::OnWalls PlanPromises::FittingOnWalls(CFittingEx& fitting, const std::vector<CWallEx*>& walls)
{
    return onWalls(fitting, segmentsOf(walls));
}

namespace {

// The fittings standing on the walls as asked: wholly, partly or on none.
std::vector<CFittingEx*> fittingsStanding(const std::vector<CArchiBase*>& fittings,
                                          const std::vector<CWallEx*>& walls, PlanPromises::OnWalls how)
{
    const auto axes = segmentsOf(walls);
    std::vector<CFittingEx*> found;
    for (CArchiBase* element : fittings) {
        auto* fitting = static_cast<CFittingEx*>(element);
        if (onWalls(*fitting, axes) == how)
            found.push_back(fitting);
    }
    return found;
}

} // namespace

std::vector<CFittingEx*> PlanPromises::FittingsWhollyOnWalls(const std::vector<CArchiBase*>& fittings,
                                                             const std::vector<CWallEx*>& walls)
{
    return fittingsStanding(fittings, walls, OnWalls::Wholly);
}

std::vector<std::string> PlanPromises::FittingsPartlyOnWalls(const std::vector<CArchiBase*>& fittings,
                                                             const std::vector<CWallEx*>& walls)
{
    std::vector<std::string> faults;
    for (CFittingEx* fitting : fittingsStanding(fittings, walls, OnWalls::Partly))
        faults.push_back(PartlyOnNoWallText(FittingText(*fitting)));
    return faults;
}

std::string PlanPromises::PartlyOnNoWallText(const std::string& fittingText)
{
    return fittingText + " lies partly on no wall";
}

std::vector<std::string> PlanPromises::FittingsOnNoWall(const std::vector<CArchiBase*>& fittings,
                                                        const std::vector<CWallEx*>& walls)
{
    std::vector<std::string> loose;
    for (CFittingEx* fitting : fittingsStanding(fittings, walls, OnWalls::None))
        loose.push_back(FittingText(*fitting));
    return loose;
}

std::map<std::string, double>
PlanPromises::FittingsReachingPastWalls(const std::vector<CArchiBase*>& fittings,
                                        const std::vector<CWallEx*>& walls)
{
    const auto axes = segmentsOf(walls);
    std::map<std::string, double> reaching;
    for (CArchiBase* element : fittings) {
        auto* fitting = static_cast<CFittingEx*>(element);
        CVector2F first, second;
        fitting->GetEndPoints(first, second);
        const double length = (second - first).Length();
        if (length < kOnLine)
            continue;
        const auto along = segmentsAlong(first, second, axes, kFittingOnWall);
        double uncovered = 0.0;
        for (const auto& [from, to] : gaps(along, length, kOnLine))
            uncovered += to - from;
        if (!along.empty() && uncovered > 0.0)
            reaching[FittingText(*fitting)] = uncovered;
    }
    return reaching;
}

bool PlanPromises::FittingStandsAt(CFittingEx& fitting, const std::vector<CArchiBase*>& fittings)
{
    CVector2F first, second;
    fitting.GetEndPoints(first, second);
    return std::any_of(fittings.begin(), fittings.end(), [&](CArchiBase* element) {
        CVector2F a, b;
        static_cast<CFittingEx*>(element)->GetEndPoints(a, b);
        return ((a - first).Length() < kOnLine && (b - second).Length() < kOnLine) ||
               ((a - second).Length() < kOnLine && (b - first).Length() < kOnLine);
    });
}

std::vector<std::string> PlanPromises::FittingsLost(const std::vector<CFittingEx*>& before,
                                                    const std::vector<CArchiBase*>& fittings,
                                                    const std::vector<CWallEx*>& walls)
{
    std::vector<std::string> lost;
    const auto axes = segmentsOf(walls);
    for (CFittingEx* fitting : before)
        if (!fitting->IsAlive() && onWalls(*fitting, axes) == OnWalls::Wholly && wallRunsUnder(*fitting, axes) &&
            !FittingStandsAt(*fitting, fittings))
            lost.push_back(FittingText(*fitting) + " is gone though walls still run under it");
    return lost;
}

std::string PlanPromises::FittingText(CFittingEx& fitting)
{
    CVector2F first, second;
    fitting.GetEndPoints(first, second);
    return "the fitting " + at(first) + " - " + at(second);
}
