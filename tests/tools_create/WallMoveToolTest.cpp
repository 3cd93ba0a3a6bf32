#include "CRoomEx.h"
#include "CRoomPolyProc.h"
#include "CRoomWallBuilder.h"
#include "CWallEx.h"
#include "CWallMoveTransformProc.h"
#include "EditToolRegistry.h"
#include "WallEditTestBed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <tuple>

namespace {

constexpr int kWallMove = 33145;
constexpr int kThickness = 33167;
// The thickness the test settings give a new wall.
constexpr int kNewWallThickness = 100;

// An axis-parallel rectangle by its lower left and upper right corners.
struct Box {
    double x0, y0, x1, y1;
};

// A room's outline to the millimetre: its corners counter-clockwise from the
// lowest of the leftmost, without points in the middle of an edge. Written as
// a rectangle's two corners, x0, y0, x1, y1, or corner by corner.
struct Shape {
    using Corner = std::pair<long, long>;
    std::vector<Corner> corners;

    Shape(double x0, double y0, double x1, double y1)
        : Shape(std::vector<CVector2F>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
    {
    }
    Shape(std::initializer_list<CVector2F> points) : Shape(std::vector<CVector2F>(points)) {}
    explicit Shape(const std::vector<CVector2F>& points)
    {
        for (const CVector2F& p : points)
            corners.emplace_back(std::lround(p.x), std::lround(p.y));
        dropMiddlePoints();
        long twiceArea = 0;
        for (size_t i = 0; i < corners.size(); ++i)
            twiceArea += corners[i].first * next(i).second - next(i).first * corners[i].second;
        if (twiceArea < 0)
            std::reverse(corners.begin(), corners.end());
        if (!corners.empty())
            std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
    }
    auto operator<=>(const Shape&) const = default;

    std::vector<std::pair<CVector2F, CVector2F>> Edges() const
    {
        std::vector<std::pair<CVector2F, CVector2F>> edges;
        for (size_t i = 0; i < corners.size(); ++i)
            edges.emplace_back(At(corners[i]), At(next(i)));
        return edges;
    }

    // Inside, and more than a millimetre from every edge.
    bool HoldsStrictly(CVector2F p) const
    {
        bool inside = false;
        for (const auto& [a, b] : Edges()) {
            const CVector2F along = b - a;
            const double t = std::clamp((p - a).Dot(along) / along.Dot(along), 0.0, 1.0);
            if ((p - (a + along * t)).Length() <= 1.0)
                return false;
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * along.x / along.y)
                inside = !inside;
        }
        return inside;
    }

private:
    static CVector2F At(const Corner& c) { return CVector2F(double(c.first), double(c.second)); }
    const Corner& next(size_t i) const { return corners[(i + 1) % corners.size()]; }
    void dropMiddlePoints()
    {
        for (size_t i = 0; corners.size() > 2 && i < corners.size();) {
            const Corner& previous = corners[(i + corners.size() - 1) % corners.size()];
            const Corner& here = corners[i];
            const Corner& following = next(i);
            const long cross = (here.first - previous.first) * (following.second - here.second) -
                               (here.second - previous.second) * (following.first - here.first);
            if (here == following || cross == 0)
                corners.erase(corners.begin() + static_cast<long>(i));
            else
                ++i;
        }
    }
};

std::ostream& operator<<(std::ostream& out, const Shape& shape)
{
    for (const auto& [x, y] : shape.corners)
        out << " (" << x << ", " << y << ")";
    return out;
}

// A line of the plan: horizontal (y = at) or vertical (x = at), and the
// stretches of it that walls cover.
struct Line {
    bool vertical;
    long at;
    auto operator<=>(const Line&) const = default;
};
using Stretch = std::pair<long, long>;
using Lines = std::map<Line, std::vector<Stretch>>;

// The stretches of each line, touching ones merged; whether two overlap.
Lines Merged(std::vector<std::pair<Line, Stretch>> pieces, std::vector<std::string>* overlaps)
{
    std::sort(pieces.begin(), pieces.end());
    Lines lines;
    for (const auto& [line, stretch] : pieces) {
        std::vector<Stretch>& stretches = lines[line];
        if (!stretches.empty() && stretch.first <= stretches.back().second) {
            if (overlaps && stretch.first < stretches.back().second)
                overlaps->push_back((line.vertical ? "x = " : "y = ") + std::to_string(line.at) + " at " +
                                    std::to_string(stretch.first));
            stretches.back().second = std::max(stretches.back().second, stretch.second);
        } else {
            stretches.push_back(stretch);
        }
    }
    return lines;
}

std::pair<Line, Stretch> PieceOf(CVector2F a, CVector2F b)
{
    const bool vertical = std::lround(a.x) == std::lround(b.x);
    const long from = std::lround(vertical ? a.y : a.x);
    const long to = std::lround(vertical ? b.y : b.x);
    return {{vertical, std::lround(vertical ? a.x : a.y)}, {std::min(from, to), std::max(from, to)}};
}

// Every room stands in walls, but for the edges between rooms that open onto
// each other: the lines the walls cover.
Lines EdgesOf(const std::vector<Shape>& rooms, const std::vector<std::pair<CVector2F, CVector2F>>& open,
              const std::vector<std::pair<CVector2F, CVector2F>>& alsoWalled = {})
{
    std::vector<std::pair<Line, Stretch>> pieces;
    for (const Shape& room : rooms)
        for (const auto& [a, b] : room.Edges())
            pieces.push_back(PieceOf(a, b));
    for (const auto& [a, b] : alsoWalled)
        pieces.push_back(PieceOf(a, b));
    Lines lines = Merged(pieces, nullptr);
    for (auto [a, b] : open) {
        const auto [line, gap] = PieceOf(a, b);
        std::vector<Stretch> kept;
        for (const Stretch& s : lines[line]) {
            if (s.first < gap.first)
                kept.push_back({s.first, std::min(s.second, gap.first)});
            if (s.second > gap.second)
                kept.push_back({std::max(s.first, gap.second), s.second});
        }
        lines[line] = kept;
    }
    return lines;
}

std::string Describe(const Lines& lines)
{
    std::ostringstream text;
    for (const auto& [line, stretches] : lines) {
        text << (line.vertical ? "x=" : "y=") << line.at << ":";
        for (const Stretch& s : stretches)
            text << " " << s.first << ".." << s.second;
        text << "\n";
    }
    return text.str();
}

// How far a wall reaches past its end at the given point.
int& ReachAt(CWallEx* wall, CVector2F end)
{
    CVector2F a, b;
    wall->GetEndPoints(a, b);
    return a == end ? wall->m_nStartExtension : wall->m_nEndExtension;
}

// A room drawn with the room tool, and a door or window put into a wall.
struct DrawnRoom {
    const char* type;
    Box box;
};
struct Opening {
    CVector2F at;
    double angle;
    double width;
};

using Segment = std::pair<CVector2F, CVector2F>;

struct MoveCase {
    const char* name;
    std::vector<DrawnRoom> rooms;
    std::vector<Opening> openings;
    // The wall moved and where it goes.
    Segment wall;
    CVector2F target;
    std::vector<Shape> roomsAfter;
    // The ends of every door and window afterwards, each as x, y of one end then of the other.
    std::vector<std::array<long, 4>> openingsAfter;
    // Walls given another thickness before the move.
    std::vector<std::pair<Segment, int>> thickWalls = {};
    // Edges between rooms that open onto each other, without a wall afterwards.
    std::vector<Segment> openEdges = {};
    // Walls drawn on their own, before the move.
    std::vector<Segment> freeWalls = {};
    // Rooms drawn once the walls are thickened, before the move.
    std::vector<DrawnRoom> laterRooms = {};
    // Walls left inside a room under a door or window it does not take.
    std::vector<Segment> wallsUnderFittings = {};
};

const DrawnRoom kLone = {"洋室", {0, 0, 3640, 2730}};
const std::vector<DrawnRoom> kPair = {{"洋室", {0, 0, 3640, 2730}}, {"洋室", {3640, 0, 7280, 2730}}};
// Two rooms above a hall and two below it, the partitions of both pairs in line.
const std::vector<DrawnRoom> kAcrossTheHall = {{"洋室", {0, 0, 3640, 3640}},
                                               {"洋室", {3640, 0, 7280, 3640}},
                                               {"廊下", {0, 3640, 7280, 4550}},
                                               {"洋室", {0, 4550, 3640, 7280}},
                                               {"洋室", {3640, 4550, 7280, 7280}}};
// The partition between the two rooms below the hall, and the rooms once it
// has moved one grid to the right.
const Segment kLowerPartition = {{3640, 4550}, {3640, 7280}};
const std::vector<Shape> kLowerPartitionMoved = {{0, 0, 3640, 3640},
                                                 {3640, 0, 7280, 3640},
                                                 {0, 3640, 7280, 4550},
                                                 {0, 4550, 4550, 7280},
                                                 {4550, 4550, 7280, 7280}};
// Four rooms meeting at one point, the two partitions in line.
const std::vector<DrawnRoom> kCross = {{"洋室", {0, 0, 3640, 2730}},
                                       {"洋室", {3640, 0, 7280, 2730}},
                                       {"洋室", {0, 2730, 3640, 5460}},
                                       {"洋室", {3640, 2730, 7280, 5460}}};
const Segment kRight = {{3640, 0}, {3640, 2730}};
const Segment kLeft = {{0, 0}, {0, 2730}};
const Segment kTop = {{0, 2730}, {3640, 2730}};
const Segment kBottom = {{0, 0}, {3640, 0}};

const std::vector<MoveCase>& MoveCases()
{
    static const std::vector<MoveCase> cases = {
        {"right side out", {kLone}, {}, kRight, {4550, 1000}, {{0, 0, 4550, 2730}}, {}},
        {"right side in", {kLone}, {}, kRight, {2730, 1000}, {{0, 0, 2730, 2730}}, {}},
        {"left side out", {kLone}, {}, kLeft, {-910, 1000}, {{-910, 0, 3640, 2730}}, {}},
        {"left side in", {kLone}, {}, kLeft, {910, 1000}, {{910, 0, 3640, 2730}}, {}},
        {"top side out", {kLone}, {}, kTop, {1000, 3640}, {{0, 0, 3640, 3640}}, {}},
        {"top side in", {kLone}, {}, kTop, {1000, 1820}, {{0, 0, 3640, 1820}}, {}},
        {"bottom side out", {kLone}, {}, kBottom, {1000, -910}, {{0, -910, 3640, 2730}}, {}},
        {"bottom side in", {kLone}, {}, kBottom, {1000, 910}, {{0, 910, 3640, 2730}}, {}},
        // The wall it stands on stays whole: the room below still needs it.
        {"right side in, over a wider room",
         {{"洋室", {0, -2730, 7280, 0}}, kLone},
         {},
         kRight,
         {2730, 1000},
         {{0, -2730, 7280, 0}, {0, 0, 2730, 2730}},
         {}},
        {"partition to the right",
         kPair,
         {},
         kRight,
         {4550, 1000},
         {{0, 0, 4550, 2730}, {4550, 0, 7280, 2730}},
         {}},
        {"partition to the left",
         kPair,
         {},
         kRight,
         {2730, 1000},
         {{0, 0, 2730, 2730}, {2730, 0, 7280, 2730}},
         {}},
        {"partition in line with one across the hall",
         kAcrossTheHall,
         {},
         kLowerPartition,
         {4550, 6000},
         kLowerPartitionMoved,
         {}},
        {"the partition across the hall moved the other way",
         kAcrossTheHall,
         {},
         {{3640, 0}, {3640, 3640}},
         {2730, 2000},
         {{0, 0, 2730, 3640},
          {2730, 0, 7280, 3640},
          {0, 3640, 7280, 4550},
          {0, 4550, 3640, 7280},
          {3640, 4550, 7280, 7280}},
         {}},
        // The walls it meets and one it does not are thicker too.
        {"a 300 mm partition",
         kPair,
         {},
         kRight,
         {4550, 1000},
         {{0, 0, 4550, 2730}, {4550, 0, 7280, 2730}},
         {},
         {{kRight, 300}, {kBottom, 200}, {{{3640, 2730}, {7280, 2730}}, 150}, {kLeft, 200}}},
        {"a partition with a door",
         kPair,
         {{{3640, 1365}, 90, 780}, {{5460, 2730}, 0, 780}},
         kRight,
         {2730, 1000},
         {{0, 0, 2730, 2730}, {2730, 0, 7280, 2730}},
         {{2730, 975, 2730, 1755}, {5070, 2730, 5850, 2730}}},
        // The hall stays open to the entrance hall: the room's wall along the
        // hall is continued by a piece from the corner the hall keeps.
        {"a partition beside an entrance hall open to the hall",
         {{"洋室", {0, 0, 7280, 3640}},
          {"廊下", {0, 3640, 7280, 4550}},
          {"洋室", {0, 4550, 3640, 7280}},
          {"玄関", {3640, 4550, 7280, 7280}}},
         {},
         {{3640, 4550}, {3640, 7280}},
         {4550, 6000},
         {{0, 0, 7280, 3640}, {0, 3640, 7280, 4550}, {0, 4550, 4550, 7280}, {4550, 4550, 7280, 7280}},
         {},
         {},
         {{{4550, 4550}, {7280, 4550}}}},
        // Two grids, past the corner of a partition on the other side: the
        // walls along the way are in pieces, and none is laid over them.
        {"a partition moved past a junction on the other side",
         {{"洋室", {0, 0, 2730, 2730}},
          {"洋室", {2730, 0, 7280, 2730}},
          {"洋室", {0, 2730, 3640, 5460}},
          {"洋室", {3640, 2730, 7280, 5460}}},
         {},
         {{2730, 0}, {2730, 2730}},
         {4550, 1000},
         {{0, 0, 4550, 2730}, {4550, 0, 7280, 2730}, {0, 2730, 3640, 5460}, {3640, 2730, 7280, 5460}},
         {}},
        {"the same partition moved back past the junction",
         {{"洋室", {0, 0, 4550, 2730}},
          {"洋室", {4550, 0, 7280, 2730}},
          {"洋室", {0, 2730, 3640, 5460}},
          {"洋室", {3640, 2730, 7280, 5460}}},
         {},
         {{4550, 0}, {4550, 2730}},
         {2730, 1000},
         {{0, 0, 2730, 2730}, {2730, 0, 7280, 2730}, {0, 2730, 3640, 5460}, {3640, 2730, 7280, 5460}},
         {}},
        // The partition's end met the one in line with it across the wall
        // between: that one reached into the thick partition and must not
        // stand out of the thin wall when the partition has gone.
        {"a 220 mm partition in line with one across the wall at its end",
         kCross,
         {},
         kRight,
         {4550, 1000},
         {{0, 0, 4550, 2730}, {4550, 0, 7280, 2730}, {0, 2730, 3640, 5460}, {3640, 2730, 7280, 5460}},
         {},
         {{kRight, 220}}},
        {"the partition in line with a 220 mm one moved",
         kCross,
         {},
         {{3640, 2730}, {3640, 5460}},
         {4550, 4000},
         {{0, 0, 3640, 2730}, {3640, 0, 7280, 2730}, {0, 2730, 4550, 5460}, {4550, 2730, 7280, 5460}},
         {},
         {{kRight, 220}}},
        // The wall along the room is lengthened only as far as the free wall
        // in line with it; the room takes that wall in as it is.
        {"right side out to the end of a free wall in line with the bottom",
         {kLone},
         {},
         kRight,
         {7280, 1000},
         {{0, 0, 7280, 2730}},
         {},
         {{{{5460, 0}, {7280, 0}}, 200}},
         {},
         {{{5460, 0}, {7280, 0}}}},
        // The room grows past a free wall in line with its bottom: the walls
        // along the edge stay as they are, a new one fills the bare stretch.
        {"right side out past a free wall in line with the bottom",
         {kLone},
         {},
         kRight,
         {7280, 1000},
         {{0, 0, 7280, 2730}},
         {},
         {},
         {},
         {{{4550, 0}, {5460, 0}}}},
        {"an outer wall with a window",
         {kLone},
         {{{3640, 1365}, 90, 1690}, {{1820, 0}, 0, 1690}},
         kRight,
         {4550, 1000},
         {{0, 0, 4550, 2730}},
         {{4550, 520, 4550, 2210}, {975, 0, 2665, 0}}},
        // A fitting whose end only meets the new junction still lies on a wall.
        {"a window ending at the new junction, to its right",
         kPair,
         {{{5460, 2730}, 0, 1820}},
         kRight,
         {4550, 1000},
         {{0, 0, 4550, 2730}, {4550, 0, 7280, 2730}},
         {{4550, 2730, 6370, 2730}}},
        {"a window ending at the new junction, to its left",
         kPair,
         {{{4095, 0}, 0, 910}},
         kRight,
         {4550, 1000},
         {{0, 0, 4550, 2730}, {4550, 0, 7280, 2730}},
         {{3640, 0, 4550, 0}}},
        {"a window ending at the new junction, the partition moved left",
         kPair,
         {{{1820, 2730}, 0, 1820}, {{3185, 0}, 0, 910}},
         kRight,
         {2730, 1000},
         {{0, 0, 2730, 2730}, {2730, 0, 7280, 2730}},
         {{910, 2730, 2730, 2730}, {2730, 0, 3640, 0}}},
        // The door across the hall stands on the partition's line, but beyond its end.
        {"a door into the hall beside the moved partition",
         kAcrossTheHall,
         {{{4940, 4550}, 0, 780}, {{4550, 3640}, 0, 780}},
         kLowerPartition,
         {4550, 6000},
         kLowerPartitionMoved,
         {{4550, 4550, 5330, 4550}, {4160, 3640, 4940, 3640}}},
        {"a door into the hall beside the moved 300 mm partition",
         kAcrossTheHall,
         {{{4940, 4550}, 0, 780}},
         kLowerPartition,
         {4550, 6000},
         kLowerPartitionMoved,
         {{4550, 4550, 5330, 4550}},
         {{kLowerPartition, 300}}},
        // The outer walls split where the partition meets them; the windows
        // stand on the two pieces joined under them.
        {"a window the partition now meets in its middle",
         kPair,
         {{{4550, 2730}, 0, 1820}, {{4550, 0}, 0, 780}},
         kRight,
         {4550, 1000},
         {{0, 0, 4550, 2730}, {4550, 0, 7280, 2730}},
         {{3640, 2730, 5460, 2730}, {4160, 0, 4940, 0}}},
        // The wall moved covers only part of the hall's edge: the hall keeps
        // the old corner and turns into an L.
        {"a hall wall covering part of the hall's edge",
         {{"洋室", {4550, 0, 7280, 3640}},
          {"洋室", {4550, 3640, 7280, 7280}},
          {"廊下", {3640, 0, 4550, 7280}}},
         {},
         {{4550, 0}, {4550, 3640}},
         {5460, 2000},
         {{{3640, 0}, {5460, 0}, {5460, 3640}, {4550, 3640}, {4550, 7280}, {3640, 7280}},
          {5460, 0, 7280, 3640},
          {4550, 3640, 7280, 7280}},
         {}},
        // The wall along the room is cut back: a window beyond the new corner
        // is on no wall and goes; one ending at the corner stays.
        {"a window left on no wall by a room moved in",
         {kLone},
         {{{3185, 0}, 0, 780}, {{2340, 2730}, 0, 780}},
         kRight,
         {2730, 1000},
         {{0, 0, 2730, 2730}},
         {{1950, 2730, 2730, 2730}}},
        // A window the moved wall now runs through would stand partly on no
        // wall, and so would one over the joint of the moved wall and the wall
        // in line with it at either place: both go. One reaching onto the
        // moved wall only by a hair stays on the wall in line.
        {"a window the moved wall now runs through, on the wall along the room",
         {kLone},
         {{{2730, 0}, 0, 1820}},
         kRight,
         {3185, 1000},
         {{0, 0, 3185, 2730}},
         {}},
        {"a window over the joint of the moved wall and the wall in line with it",
         kPair,
         {{{3185, 0}, 0, 1820}},
         kBottom,
         {1820, -910},
         {{0, -910, 3640, 2730}, {3640, 0, 7280, 2730}},
         {}},
        {"a window reaching a hair onto the moved wall, on the wall in line with it",
         kPair,
         {{{4090, 0}, 0, 910}},
         kBottom,
         {1820, -910},
         {{0, -910, 3640, 2730}, {3640, 0, 7280, 2730}},
         {{3635, 0, 4545, 0}}},
        // The room cut by the one that grows keeps the old corner across the
        // wall's line: the wall along the edge is not lengthened past it.
        {"a room drawn into the corner of another grows over that room's corner",
         {kLone, {"洋室", {0, 910, 910, 2730}}},
         {},
         {{0, 910}, {910, 910}},
         {455, 0},
         {{0, 0, 910, 2730}, {910, 0, 3640, 2730}},
         {}},
        {"an L-shaped room's inner wall moved onto the wall of the room beside it",
         {{"洋室", {0, 0, 1820, 2730}}, {"和室", {1820, 910, 6370, 2730}}, {"洋室", {3640, 0, 6370, 910}}},
         {},
         {{3640, 0}, {3640, 910}},
         {1820, 455},
         {{0, 0, 1820, 2730}, {1820, 910, 6370, 2730}, {1820, 0, 6370, 910}},
         {}},
        // The moved wall takes the place of the two pieces it lands on.
        {"an L-shaped room's inner wall moved onto two wall pieces in line",
         {{"洋室", {0, 0, 1820, 910}},
          {"洋室", {0, 910, 1820, 1365}},
          {"洋室", {0, 1365, 1820, 2730}},
          {"和室", {1820, 1365, 6370, 2730}},
          {"洋室", {3640, 0, 6370, 1365}}},
         {},
         {{3640, 0}, {3640, 1365}},
         {1820, 455},
         {{0, 0, 1820, 910},
          {0, 910, 1820, 1365},
          {0, 1365, 1820, 2730},
          {1820, 1365, 6370, 2730},
          {1820, 0, 6370, 1365}},
         {}},
        // The partition under the grown room goes, and the door whose middle
        // the room holds; the door whose middle lies on the room's edge stays,
        // and so does the wall under it.
        {"a room grown across the partition of the rooms around it",
         {kPair[0], kPair[1], {"洋室", {1820, 0, 2730, 1365}}},
         {{{3640, 682}, 90, 780}, {{3640, 1365}, 90, 780}},
         {{2730, 0}, {2730, 1365}},
         {4550, 682},
         {{{0, 0}, {1820, 0}, {1820, 1365}, {3640, 1365}, {3640, 2730}, {0, 2730}},
          {1820, 0, 4550, 1365},
          {{4550, 0}, {7280, 0}, {7280, 2730}, {3640, 2730}, {3640, 1365}, {4550, 1365}}},
         {{3640, 975, 3640, 1755}},
         {},
         {},
         {},
         {},
         {{{3640, 975}, {3640, 1365}}}},
        // The room beside keeps the piece of the side wall it stands on; the
        // pieces in line along the edge the room gives up go, past that piece too.
        {"the top wall moved down past a small room beside the side wall",
         {kLone, {"和室", {-2730, 1365, 0, 2275}}},
         {},
         kTop,
         {1820, 910},
         {{0, 0, 3640, 910}, {-2730, 1365, 0, 2275}},
         {}},
        // The moved wall takes the place of the part of a wall in line it
        // lands on; what stands out past its end stays.
        {"the top wall moved onto the wall of a narrower room above",
         {kLone, {"台所", {0, 3640, 2730, 5460}}},
         {},
         kTop,
         {1820, 3640},
         {{0, 0, 3640, 3640}, {0, 3640, 2730, 5460}},
         {}},
        {"the top wall moved onto the wall of a room above reaching past its end",
         {kLone, {"台所", {2730, 3640, 5460, 5460}}},
         {},
         kTop,
         {1820, 3640},
         {{0, 0, 3640, 3640}, {2730, 3640, 5460, 5460}},
         {}},
        // A wall left closer to a line of corners than the shortest wall a
        // drawing keeps lands on it: short of it, it would lie beside the wall
        // there, and a sliver of the wall across would be left between.
        {"the top wall moved to just short of the wall of a narrower room above",
         {kLone, {"台所", {0, 3640, 2730, 5460}}},
         {},
         kTop,
         {1820, 3636},
         {{0, 0, 3640, 3640}, {0, 3640, 2730, 5460}},
         {}},
        {"the bottom wall moved out to just short of the corner of the room beside it",
         {kLone, {"和室", {3640, -910, 7280, 2730}}},
         {},
         kBottom,
         {1820, -906},
         {{0, -910, 3640, 2730}, {3640, -910, 7280, 2730}},
         {}},
        {"the bottom wall moved out to just past the corner of the room beside it",
         {kLone, {"和室", {3640, -910, 7280, 2730}}},
         {},
         kBottom,
         {1820, -919},
         {{0, -910, 3640, 2730}, {3640, -910, 7280, 2730}},
         {}},
        // Left a fraction of a millimetre beside a wall running past both its
        // ends, where no corner is near, it lands on that wall and takes its place.
        {"the top wall moved to just short of the wall of a wider room above",
         {kLone, {"台所", {-910, 3640, 4550, 5460}}},
         {},
         kTop,
         {1820.0, 3639.6},
         {{0, 0, 3640, 3640}, {-910, 3640, 4550, 5460}},
         {}},
        {"the top wall moved to just past the wall of a wider room above",
         {kLone, {"台所", {-910, 3640, 4550, 5460}}},
         {},
         kTop,
         {1820.0, 3640.4},
         {{0, 0, 3640, 3640}, {-910, 3640, 4550, 5460}},
         {}},
        // The room grown over the corner of the two below cuts the top wall of
        // the left one, whose end reached into the 200 mm partition: the end
        // cut reaches only into the grown room's side wall.
        {"a room grown over the corner of rooms with a thick partition",
         {kPair[0], kPair[1], {"浴室", {2730, 3640, 7280, 5460}}},
         {},
         {{2730, 3640}, {7280, 3640}},
         {5000, 1820},
         {{{0, 0}, {3640, 0}, {3640, 1820}, {2730, 1820}, {2730, 2730}, {0, 2730}},
          {3640, 0, 7280, 1820},
          {2730, 1820, 7280, 5460}},
         {},
         {{kRight, 200}}},
        // The balcony drawn over both rooms splits the bottom wall at its
        // corner; the balcony's piece keeps the reach its end had into the
        // thick right wall, which the 和室's piece still holds. Moved away,
        // that piece leaves the balcony wall's end reaching into no wall, met
        // now only by thinner walls of another kind: it is fitted to them all
        // the same.
        {"the wall beside a balcony moved away from a balcony wall's long end",
         {kLone, {"和室", {3640, 0, 6370, 2730}}},
         {},
         {{5005, 0}, {6370, 0}},
         {5687.5, -1820.0},
         {{{0, 0}, {910, 0}, {910, 910}, {3640, 910}, {3640, 2730}, {0, 2730}},
          {910, 0, 5005, 910},
          {{5005, -1820}, {6370, -1820}, {6370, 2730}, {3640, 2730}, {3640, 910}, {5005, 910}}},
         {},
         {{{{6370, 0}, {6370, 2730}}, 200}},
         {},
         {},
         {{"ベランダ", {910, 0, 5005, 910}}}},
        // The room beside reaches 50 mm above the narrow room, and that piece
        // of its edge is made thick. The wall below it, in line, ends at the
        // moved corner: it reaches along the thick piece, so it keeps its
        // reach rather than take the thick piece's half, past that piece's end.
        {"the top wall of a narrow room in, below a short thick wall in line",
         {{"洋室", {0, 0, 910, 1820}}, {"洋室", {910, 0, 3640, 1870}}},
         {},
         {{0, 1820}, {910, 1820}},
         {455, 910},
         {{0, 0, 910, 910}, {910, 0, 3640, 1870}},
         {},
         {{{{910, 1820}, {910, 1870}}, 240}}},
        // A wall a third of a millimetre off the left side's line, as one
        // turned with the plan off the grid, runs on above the room: the left
        // wall lengthened with the room stops where that wall begins, which
        // covers the rest of the edge, rather than run along beside it.
        {"the top wall moved up past a wall a third of a millimetre off the left side's line",
         {kLone},
         {},
         kTop,
         {1820, 4550},
         {{0, 0, 3640, 4550}},
         {},
         {},
         {},
         {{{-0.3, 3640.0}, {-0.3, 4550.0}}}},
        {"the top wall moved up past a thick wall a third of a millimetre off the left side's line",
         {kLone},
         {},
         kTop,
         {1820, 4550},
         {{0, 0, 3640, 4550}},
         {},
         {{{{-0.3, 3640.0}, {-0.3, 4550.0}}, 240}},
         {},
         {{{-0.3, 3640.0}, {-0.3, 4550.0}}}},
    };
    return cases;
}

// Moves one after another on the same plan: each leaves the walls it did not
// touch in pieces for the next.
struct MoveSequence {
    const char* name;
    std::vector<DrawnRoom> rooms;
    std::vector<Opening> openings;
    // Each move: the wall between two points, and where it goes.
    std::vector<std::pair<Segment, CVector2F>> moves;
    std::vector<Shape> roomsAfter;
    std::vector<std::array<long, 4>> openingsAfter;
    // Walls drawn on their own, before the first move.
    std::vector<Segment> freeWalls = {};
};

// The hall layout turned on its side: the hall runs up the middle.
const std::vector<DrawnRoom> kBesideTheHall = {{"洋室", {0, 0, 3640, 3640}},
                                               {"洋室", {0, 3640, 3640, 7280}},
                                               {"廊下", {3640, 0, 4550, 7280}},
                                               {"洋室", {4550, 0, 7280, 3640}},
                                               {"洋室", {4550, 3640, 7280, 7280}}};
const std::vector<Opening> kHallWindows = {
    {{1820, 0}, 0, 1690}, {{5915, 0}, 0, 1690}, {{1820, 7280}, 0, 1690}, {{5915, 7280}, 0, 1690}};
const std::vector<std::array<long, 4>> kHallWindowsAfter = {
    {975, 0, 2665, 0}, {5070, 0, 6760, 0}, {975, 7280, 2665, 7280}, {5070, 7280, 6760, 7280}};
const std::vector<Opening> kSideHallWindows = {
    {{0, 1820}, 90, 1690}, {{0, 5915}, 90, 1690}, {{7280, 1820}, 90, 1690}, {{7280, 5915}, 90, 1690}};
const std::vector<std::array<long, 4>> kSideHallWindowsAfter = {
    {0, 975, 0, 2665}, {0, 5070, 0, 6760}, {7280, 975, 7280, 2665}, {7280, 5070, 7280, 6760}};

const std::vector<MoveSequence>& MoveSequences()
{
    static const std::vector<MoveSequence> sequences = {
        // Both rooms grown down leave the partition only a part of the right
        // room's edge: moved left, it still takes that room's edge with it,
        // and its door goes along.
        {"a partition left as a part of the edge of the room it moves away from",
         kPair,
         {{{3640, 1365}, 90, 780}},
         {{kBottom, {1820, -1365}}, {{{3640, 0}, {7280, 0}}, {5460, -1365}}, {kRight, {2730, 1365}}},
         {{{0, -1365}, {3640, -1365}, {3640, 0}, {2730, 0}, {2730, 2730}, {0, 2730}},
          {{3640, -1365}, {7280, -1365}, {7280, 2730}, {2730, 2730}, {2730, 0}, {3640, 0}}},
         {{2730, 975, 2730, 1755}}},
        // The outer walls are left in pieces at both old places of a partition
        // before a move widens a room over them.
        {"the lower partition first, then the upper, back and forth",
         kAcrossTheHall,
         kHallWindows,
         {{{{3640, 0}, {3640, 3640}}, {4550, 2000}},
          {{{3640, 4550}, {3640, 7280}}, {4550, 6000}},
          {{{4550, 0}, {4550, 3640}}, {3640, 2000}},
          {{{4550, 4550}, {4550, 7280}}, {2730, 6000}},
          {{{3640, 0}, {3640, 3640}}, {2730, 2000}},
          {{{2730, 0}, {2730, 3640}}, {4550, 2000}}},
         {{0, 0, 4550, 3640},
          {4550, 0, 7280, 3640},
          {0, 3640, 7280, 4550},
          {0, 4550, 2730, 7280},
          {2730, 4550, 7280, 7280}},
         kHallWindowsAfter},
        {"the upper partition first, then the lower, back and forth",
         kAcrossTheHall,
         kHallWindows,
         {{{{3640, 4550}, {3640, 7280}}, {4550, 6000}},
          {{{3640, 0}, {3640, 3640}}, {4550, 2000}},
          {{{4550, 4550}, {4550, 7280}}, {3640, 6000}},
          {{{4550, 0}, {4550, 3640}}, {2730, 2000}},
          {{{3640, 4550}, {3640, 7280}}, {2730, 6000}},
          {{{2730, 4550}, {2730, 7280}}, {4550, 6000}}},
         {{0, 0, 2730, 3640},
          {2730, 0, 7280, 3640},
          {0, 3640, 7280, 4550},
          {0, 4550, 4550, 7280},
          {4550, 4550, 7280, 7280}},
         kHallWindowsAfter},
        {"the left partition of a hall running up, then the right, back and forth",
         kBesideTheHall,
         kSideHallWindows,
         {{{{0, 3640}, {3640, 3640}}, {2000, 4550}},
          {{{4550, 3640}, {7280, 3640}}, {6000, 4550}},
          {{{0, 4550}, {3640, 4550}}, {2000, 3640}},
          {{{4550, 4550}, {7280, 4550}}, {6000, 2730}},
          {{{0, 3640}, {3640, 3640}}, {2000, 2730}},
          {{{0, 2730}, {3640, 2730}}, {2000, 4550}}},
         {{0, 0, 3640, 4550},
          {0, 4550, 3640, 7280},
          {3640, 0, 4550, 7280},
          {4550, 0, 7280, 2730},
          {4550, 2730, 7280, 7280}},
         kSideHallWindowsAfter},
        {"a lone room's right wall out, in and out again",
         {kLone},
         {{{1820, 0}, 0, 1690}},
         {{kRight, {4550, 1000}}, {{{4550, 0}, {4550, 2730}}, {3640, 1000}}, {kRight, {4550, 1000}}},
         {{0, 0, 4550, 2730}},
         {{975, 0, 2665, 0}}},
        {"a lone room's top wall out, in and out again, then its left wall",
         {kLone},
         {{{0, 1365}, 90, 1690}},
         {{kTop, {1000, 3640}},
          {{{0, 3640}, {3640, 3640}}, {1000, 2730}},
          {kTop, {1000, 3640}},
          {{{0, 0}, {0, 3640}}, {-910, 1000}}},
         {{-910, 0, 3640, 3640}},
         {{-910, 520, -910, 2210}}},
        // The 和室 takes in the small room above the 洋室 as an arm, whose top
        // wall then comes down onto the 洋室: the arm goes, without a fold
        // left along the 洋室, and the 洋室 grown into the 和室 cuts it.
        {"an arm closed onto the room below, then that room grown into the arm's room",
         {{"洋室", {0, 0, 3640, 1820}}, {"和室", {3640, 0, 5460, 3640}}, {"洋室", {1820, 1820, 3640, 2730}}},
         {},
         {{{{3640, 1820}, {3640, 2730}}, {1820, 2275}},
          {{{1820, 2730}, {3640, 2730}}, {2730, 1820}},
          {{{3640, 0}, {3640, 1820}}, {4550, 910}}},
         {{0, 0, 4550, 1820}, {{4550, 0}, {5460, 0}, {5460, 3640}, {3640, 3640}, {3640, 1820}, {4550, 1820}}},
         {}},
        // The arm's end wall moved past the arm's far side into the rest of
        // the room: the room gives up the arm and a notch where the wall went.
        {"an arm taken in, then its end wall moved past its far side into the room",
         {{"洋室", {0, 0, 3640, 1820}}, {"和室", {3640, 0, 5460, 3640}}, {"洋室", {1820, 1820, 3640, 2730}}},
         {},
         {{{{3640, 1820}, {3640, 2730}}, {1820, 2275}}, {{{1820, 1820}, {1820, 2730}}, {4550, 2275}}},
         {{0, 0, 3640, 1820},
          {{3640, 0},
           {5460, 0},
           {5460, 3640},
           {3640, 3640},
           {3640, 2730},
           {4550, 2730},
           {4550, 1820},
           {3640, 1820}}},
         {}},
        // A wall drawn on up from the right corner takes the room's edge when
        // the top wall moves up, which leaves the edge in two walls; then the
        // top wall comes back down to just above the joint, to 10 mm above it,
        // or to just below it. Closer than the shortest wall a drawing keeps,
        // it lands on the joint's line rather than leave a sliver of wall.
        {"the top wall back down to 5 mm above the joint of the edge's two walls",
         {kLone},
         {},
         {{kTop, {1000, 3185}}, {{{0, 3185}, {3640, 3185}}, {1000, 2735}}},
         {{0, 0, 3640, 2730}},
         {},
         {{{3640, 2730}, {3640, 3185}}}},
        {"the top wall back down to 10 mm above the joint of the edge's two walls",
         {kLone},
         {},
         {{kTop, {1000, 3185}}, {{{0, 3185}, {3640, 3185}}, {1000, 2740}}},
         {{0, 0, 3640, 2740}},
         {},
         {{{3640, 2730}, {3640, 3185}}}},
        {"the top wall back down to 5 mm below the joint of the edge's two walls",
         {kLone},
         {},
         {{kTop, {1000, 3185}}, {{{0, 3185}, {3640, 3185}}, {1000, 2725}}},
         {{0, 0, 3640, 2730}},
         {},
         {{{3640, 2730}, {3640, 3185}}}},
    };
    return sequences;
}

class WallMoveToolTest : public WallEditTestBed {
protected:
    void SetUp() override
    {
        WallEditTestBed::SetUp();
        RegisterEditTools();
    }

    // Selects the wall between the points and starts the wall move.
    void StartMoving(CVector2F a, CVector2F b)
    {
        CWallEx* wall = WallBetween(a, b);
        ASSERT_NE(wall, nullptr);
        Select({wall});
        Start(kWallMove);
    }

    // The x or y extremes of a room's outline.
    static std::pair<double, double> Span(CRoomEx& room, bool alongX)
    {
        std::vector<double> values;
        for (const CVector2F& p : room.GetOutline()->Values())
            values.push_back(alongX ? p.x : p.y);
        return {*std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end())};
    }

    CRoomEx* RoomAt(CVector2F point)
    {
        for (CRoomEx* room : AliveRooms())
            if (room->GetOutline()->IsPointInside(point, 0.1))
                return room;
        return nullptr;
    }

    // A 3LDK drawn room by room as a user draws it: the LDK and the 和室 below, the
    // hall across, the two 洋室 above it side by side; a door into the hall from
    // every room, one in the wall between the 洋室, windows in the outer walls.
    void DrawThreeLdk()
    {
        DrawRoom("ＬＤＫ", {0, 0}, {4550, 3640});
        DrawRoom("和室", {4550, 0}, {7280, 3640});
        DrawRoom("廊下", {0, 3640}, {7280, 4550});
        DrawRoom("洋室", {0, 4550}, {3640, 7280});
        DrawRoom("洋室", {3640, 4550}, {7280, 7280});
        for (CVector2F door :
             {CVector2F(2275, 3640), CVector2F(5915, 3640), CVector2F(1820, 4550), CVector2F(5460, 4550)})
            AddFitting(door, 0.0);
        AddFitting({3640, 5915}, 90.0);
        for (CVector2F window : {CVector2F(1820, 7280), CVector2F(5915, 7280), CVector2F(2275, 0)})
            AddFitting(window, 0.0, 1690.0);
        AddFitting({0, 5915}, 90.0, 1690.0);
        AddFitting({7280, 1820}, 90.0, 1690.0);
    }

    std::set<CArchiBase*> AliveElements()
    {
        std::set<CArchiBase*> alive;
        for (auto& child : *m_plan.GetHouse().GetChildList())
            if (child->IsAlive())
                alive.insert(child.get());
        return alive;
    }

    // The end points of every fitting to the millimetre: x, y of one end, x, y of the other, in order.
    using Ends = std::array<long, 4>;
    std::multiset<Ends> FittingEnds()
    {
        std::multiset<Ends> ends;
        for (CFittingEx* fitting : AliveFittings()) {
            CVector2F a, b;
            fitting->GetEndPoints(a, b);
            ends.insert(Ordered(a, b));
        }
        return ends;
    }

    static Ends Ordered(CVector2F a, CVector2F b)
    {
        Ends first = {std::lround(a.x), std::lround(a.y)};
        Ends second = {std::lround(b.x), std::lround(b.y)};
        if (second < first)
            std::swap(first, second);
        return {first[0], first[1], second[0], second[1]};
    }

    // The length of the line y = at covered by walls, and whether two of them overlap.
    std::pair<double, bool> HorizontalCover(double at)
    {
        std::vector<std::pair<double, double>> spans;
        for (CWallEx* wall : AliveWalls()) {
            CVector2F a, b;
            if (wall->GetEndPoints(a, b) && std::fabs(a.y - at) < 0.1 && std::fabs(b.y - at) < 0.1)
                spans.emplace_back(std::min(a.x, b.x), std::max(a.x, b.x));
        }
        std::sort(spans.begin(), spans.end());
        double length = 0.0;
        bool overlap = false;
        for (size_t i = 0; i < spans.size(); ++i) {
            length += spans[i].second - spans[i].first;
            overlap = overlap || (i > 0 && spans[i].first < spans[i - 1].second - 0.1);
        }
        return {length, overlap};
    }

    // The plan as the user sees it: every alive element with its points.
    std::map<CArchiBase*, std::vector<CVector2F>> PlanState()
    {
        std::map<CArchiBase*, std::vector<CVector2F>> state;
        for (auto& child : *m_plan.GetHouse().GetChildList())
            if (child->IsAlive())
                state[child.get()] = child->GetOutline()->Values();
        return state;
    }

    // Every wall is one a reader of the drawing keeps.
    void ExpectEveryWallKeptByReading()
    {
        for (CWallEx* wall : AliveWalls()) {
            CVector2F a, b;
            wall->GetEndPoints(a, b);
            EXPECT_TRUE(wall->IsValid())
                << "a wall the plan cannot keep from " << a.x << ", " << a.y << " to " << b.x << ", " << b.y;
        }
    }

    // The lines the walls cover; the places where two walls lie over each other.
    Lines WallLines(std::vector<std::string>& overlaps)
    {
        std::vector<std::pair<Line, Stretch>> pieces;
        for (CWallEx* wall : AliveWalls()) {
            CVector2F a, b;
            if (wall->GetEndPoints(a, b))
                pieces.push_back(PieceOf(a, b));
        }
        return Merged(pieces, &overlaps);
    }

    // Whether the point lies in the drawn body of a wall other than the one given.
    bool InAnotherWall(const CWallEx* self, CVector2F point)
    {
        for (CWallEx* wall : AliveWalls()) {
            CVector2F a, b;
            if (wall == self || !wall->GetEndPoints(a, b))
                continue;
            const double length = (b - a).Length();
            const CVector2F along = (b - a) / length;
            const double at = (point - a).Dot(along);
            const double across = (point - a).Dot(CVector2F(-along.y, along.x));
            if (at > -wall->m_nStartExtension - 0.5 && at < length + wall->m_nEndExtension + 0.5 &&
                across < wall->GetThickness1() + 0.5 && across > -wall->GetThickness2() - 0.5)
                return true;
        }
        return false;
    }

    // The wall ends drawn past the walls they meet: each end reaches as far as
    // its extension, and all of that must lie inside another wall.
    std::vector<std::string> EndsPokingOut()
    {
        std::vector<std::string> poking;
        for (CWallEx* wall : AliveWalls()) {
            CVector2F a, b;
            if (!wall->GetEndPoints(a, b))
                continue;
            const CVector2F along = (b - a) / (b - a).Length();
            for (auto [end, out, reach] : {std::tuple{a, along * -1.0, wall->m_nStartExtension},
                                           std::tuple{b, along, wall->m_nEndExtension}})
                if (reach > 1 && !InAnotherWall(wall, end + out * (reach - 1)))
                    poking.push_back("at " + std::to_string(std::lround(end.x)) + ", " +
                                     std::to_string(std::lround(end.y)) + " by " + std::to_string(reach));
        }
        return poking;
    }

    // The thickness and kind of each wall, by the stretch it covers.
    std::vector<std::tuple<Line, Stretch, int, int>> WallBodies()
    {
        std::vector<std::tuple<Line, Stretch, int, int>> bodies;
        for (CWallEx* wall : AliveWalls()) {
            CVector2F a, b;
            if (wall->GetEndPoints(a, b)) {
                auto [line, stretch] = PieceOf(a, b);
                bodies.emplace_back(line, stretch, wall->GetThickness(), wall->GetWallKind());
            }
        }
        return bodies;
    }

    // Moves the wall to the target in one step and checks the plan it leaves:
    // walls on the rooms' edges (but the open ones)
    // and nowhere else, one deep, each one the plan keeps when read, no wall end drawn past the wall it meets
    // or left inside a room, every wall of the thickness and kind of the wall it stands in for; one undo
    // gives the plan back as it was, and a redo the moved plan again. The rooms afterwards, sorted.
    void MoveChecked(const Segment& moving, CVector2F target, const std::vector<Segment>& openEdges,
                     std::vector<Shape>& rooms, const std::vector<Segment>& wallsUnderFittings = {})
    {
        CWallEx* wall = WallBetween(moving.first, moving.second);
        ASSERT_NE(wall, nullptr) << "no wall from " << moving.first.x << ", " << moving.first.y << " to "
                                 << moving.second.x << ", " << moving.second.y;
        const int movedThickness = wall->GetThickness();
        const auto bodiesBefore = WallBodies();
        const auto before = PlanState();
        const int steps = UndoSteps();

        StartMoving(moving.first, moving.second);
        Move(target.x, target.y);
        Click(target.x, target.y);
        ASSERT_EQ(UndoSteps(), steps + 1);
        EXPECT_EQ(UndoName(), "移動");

        rooms.clear();
        for (CRoomEx* room : AliveRooms())
            rooms.emplace_back(room->GetOutline()->Values());
        std::sort(rooms.begin(), rooms.end());

        // Walls stand on the rooms' edges and nowhere else, one deep.
        std::vector<std::string> overlaps;
        const Lines lines = WallLines(overlaps);
        EXPECT_EQ(Describe(lines), Describe(EdgesOf(rooms, openEdges, wallsUnderFittings)));
        EXPECT_EQ(overlaps, std::vector<std::string>{}) << "collinear walls lying over each other";
        EXPECT_EQ(EndsPokingOut(), std::vector<std::string>{}) << "wall ends drawn past the walls they meet";
        for (CWallEx* built : AliveWalls()) {
            CVector2F a, b;
            built->GetEndPoints(a, b);
            // Reading the drawing would drop it: too short, or on the ends of another.
            EXPECT_TRUE(built->IsValid())
                << "a wall the plan cannot keep from " << a.x << ", " << a.y << " to " << b.x << ", " << b.y;
            const bool underFitting =
                std::any_of(wallsUnderFittings.begin(), wallsUnderFittings.end(), [&](const Segment& kept) {
                    return (kept.first == a && kept.second == b) || (kept.first == b && kept.second == a);
                });
            for (CVector2F end : {a, b})
                for (const Shape& room : rooms)
                    EXPECT_FALSE(!underFitting && room.HoldsStrictly(end))
                        << "a wall ends inside a room at " << end.x << ", " << end.y;
        }

        // A wall keeps the thickness and kind of the wall it stands in for: the
        // moved wall its own, every other one that of the wall on its line
        // under its middle, or of the wall it continues; one that stands in
        // for none is new, of the settings' thickness.
        const Line movedLine = PieceOf(target, target + (moving.second - moving.first)).first;
        for (const auto& [line, stretch, thickness, kind] : WallBodies()) {
            const long middle = (stretch.first + stretch.second) / 2;
            bool matched = line == movedLine && thickness == movedThickness;
            bool standsForAny = false;
            bool underMiddle = false;
            for (const auto& [oldLine, oldStretch, oldThickness, oldKind] : bodiesBefore)
                underMiddle = underMiddle ||
                              (oldLine == line && oldStretch.first < middle && middle < oldStretch.second);
            for (const auto& [oldLine, oldStretch, oldThickness, oldKind] : bodiesBefore) {
                const bool standsFor =
                    underMiddle ? oldStretch.first < middle && middle < oldStretch.second
                                : oldStretch.first <= stretch.second && stretch.first <= oldStretch.second;
                matched =
                    matched || (oldLine == line && standsFor && oldThickness == thickness && oldKind == kind);
                standsForAny = standsForAny || (oldLine == line && standsFor);
            }
            matched = matched || (!standsForAny && thickness == kNewWallThickness && kind == 0);
            EXPECT_TRUE(matched) << "a wall of " << thickness << " mm, kind " << kind << " at "
                                 << (line.vertical ? "x = " : "y = ") << line.at << " from " << stretch.first;
        }

        const auto after = PlanState();
        ASSERT_TRUE(m_plan.GetHistory().Undo());
        EXPECT_TRUE(PlanState() == before) << "one undo gives the plan back as it was";
        ASSERT_TRUE(m_plan.GetHistory().Redo());
        EXPECT_TRUE(PlanState() == after) << "a redo moves the wall again";
    }

    // Rooms drawn with the room tool, their openings, then walls drawn on their own.
    void DrawRoomsAndOpenings(const std::vector<DrawnRoom>& drawn, const std::vector<Opening>& openings,
                              const std::vector<Segment>& freeWalls = {})
    {
        for (const DrawnRoom& room : drawn)
            DrawRoom(room.type, {room.box.x0, room.box.y0}, {room.box.x1, room.box.y1});
        for (const Opening& opening : openings)
            AddFitting(opening.at, opening.angle, opening.width);
        for (const auto& [a, b] : freeWalls)
            DrawWall(a, b);
    }

    void DrawRoomsAndWalls(const std::vector<DrawnRoom>& drawn, const std::vector<Segment>& freeWalls)
    {
        DrawRoomsAndOpenings(drawn, {}, freeWalls);
    }

    void ExpectFittings(const std::vector<std::array<long, 4>>& expected)
    {
        std::multiset<Ends> openings;
        for (const auto& ends : expected)
            openings.insert(Ordered({double(ends[0]), double(ends[1])}, {double(ends[2]), double(ends[3])}));
        EXPECT_EQ(FittingEnds(), openings);
    }

    void RunMoveCase(const MoveCase& c)
    {
        DrawRoomsAndOpenings(c.rooms, c.openings, c.freeWalls);
        for (const auto& [wall, thickness] : c.thickWalls) {
            m_wallDialogs.thickness = thickness;
            Select({WallBetween(wall.first, wall.second)});
            Start(kThickness);
        }
        DrawRoomsAndOpenings(c.laterRooms, {});
        std::vector<Shape> rooms;
        MoveChecked(c.wall, c.target, c.openEdges, rooms, c.wallsUnderFittings);
        if (HasFatalFailure())
            return;
        std::vector<Shape> expectedRooms = c.roomsAfter;
        std::sort(expectedRooms.begin(), expectedRooms.end());
        EXPECT_EQ(rooms, expectedRooms);
        ExpectFittings(c.openingsAfter);
    }

    void RunMoveSequence(const MoveSequence& s)
    {
        DrawRoomsAndOpenings(s.rooms, s.openings, s.freeWalls);
        std::vector<Shape> rooms;
        for (size_t i = 0; i < s.moves.size(); ++i) {
            SCOPED_TRACE("move " + std::to_string(i + 1));
            MoveChecked(s.moves[i].first, s.moves[i].second, {}, rooms);
            if (HasFatalFailure())
                return;
        }
        std::vector<Shape> expectedRooms = s.roomsAfter;
        std::sort(expectedRooms.begin(), expectedRooms.end());
        EXPECT_EQ(rooms, expectedRooms);
        ExpectFittings(s.openingsAfter);
    }

    // A room of the outline as given, points in the middle of an edge and all,
    // added after the rooms already there, with the walls the room tools build,
    // or those a wall move builds round the room it rebuilds.
    void AddRoomWithWalls(const std::vector<CVector2F>& outline, bool asAWallMoveRebuilds = false)
    {
        CRoomEx* room = AddRoom(outline);
        ASSERT_TRUE(m_plan.GetHistory().BeginStep("部屋"));
        CRoomWallBuilder walls(m_plan.GetHouse(), m_plan.GetHistory(), *Story(1));
        walls.SetCutsWallsBeside(asAWallMoveRebuilds);
        walls.GenerateWalls(*room);
        m_plan.GetHistory().EndStep();
    }

    // A room of the outline as given, without walls.
    CRoomEx* AddRoom(const std::vector<CVector2F>& outline)
    {
        auto drawn = std::make_unique<CRoomEx>();
        for (const CVector2F& point : outline)
            drawn->AddPoint(std::make_unique<CVector2F>(point));
        drawn->GetOutline()->GetClosed() = 1;
        drawn->SetStory(Story(1));
        drawn->BuildShape();
        return static_cast<CRoomEx*>(m_plan.GetHouse().AddChild(std::move(drawn)));
    }

    // A wall between the points as it stands, nothing around it refitted.
    void AddWall(CVector2F a, CVector2F b)
    {
        auto wall = std::make_unique<CWallEx>();
        wall->AddPoint(std::make_unique<CVector2F>(a));
        wall->AddPoint(std::make_unique<CVector2F>(b));
        wall->SetStory(Story(1));
        wall->BuildShape();
        m_plan.GetHouse().AddChild(std::move(wall));
    }

    // Clears the plan for the next case.
    void ClearPlan()
    {
        for (auto& child : *m_plan.GetHouse().GetChildList())
            if (child->IsAlive() && (child->GetType() == kTypeRoom || child->GetType() == kTypeWall ||
                                     child->GetType() == kTypeFitting || child->GetType() == kTypePost))
                child->SetErasedRaw(true);
    }

    std::vector<std::string> MessageTexts()
    {
        std::vector<std::string> texts;
        for (const auto& box : m_messages.Boxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(WallMoveToolTest, MovingTheWallBetweenTwoRoomsWidensOneMovesItsDoorAndOneUndoRestoresAll)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("洋室", {3640, 0}, {7280, 2730});
    CFittingEx* door = AddFitting({3640, 1365}, 90.0);
    CFittingEx* window = AddFitting({1820, 0}, 0.0);
    const int steps = UndoSteps();

    StartMoving({3640, 0}, {3640, 2730});
    EXPECT_EQ(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(m_manager->GetCurrentProc()->GetStep(), 2);
    EXPECT_EQ(m_document.Pane(1), "移動先の点を指示して下さい。");
    Move(4000, 1500);
    Move(4550, 1200);
    Click(4550, 1200);

    EXPECT_NE(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(UndoName(), "移動");
    ASSERT_EQ(AliveRooms().size(), 2u);
    CRoomEx* wide = RoomAt({1000, 1000});
    CRoomEx* narrow = RoomAt({6000, 1000});
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(Span(*wide, true), std::make_pair(0.0, 4550.0));
    EXPECT_EQ(Span(*narrow, true), std::make_pair(4550.0, 7280.0));
    EXPECT_NE(WallBetween({4550, 0}, {4550, 2730}), nullptr);
    EXPECT_EQ(WallBetween({3640, 0}, {3640, 2730}), nullptr);
    EXPECT_FALSE(door->IsAlive());
    std::vector<CVector2F> anchors;
    for (CFittingEx* fitting : AliveFittings())
        anchors.push_back(AnchorOf(*fitting));
    EXPECT_EQ(anchors.size(), 2u);
    EXPECT_NE(std::find(anchors.begin(), anchors.end(), CVector2F(4550, 1365)), anchors.end());
    EXPECT_NE(std::find(anchors.begin(), anchors.end(), CVector2F(1820, 0)), anchors.end())
        << "a window on a rebuilt wall stays";
    EXPECT_TRUE(m_manager->GetSelection()->IsEmpty());

    ASSERT_TRUE(m_plan.GetHistory().Undo());
    ASSERT_EQ(AliveRooms().size(), 2u);
    EXPECT_EQ(Span(*RoomAt({1000, 1000}), true), std::make_pair(0.0, 3640.0));
    EXPECT_EQ(Span(*RoomAt({6000, 1000}), true), std::make_pair(3640.0, 7280.0));
    EXPECT_TRUE(door->IsAlive());
    EXPECT_TRUE(window->IsAlive());
    EXPECT_NE(WallBetween({3640, 0}, {3640, 2730}), nullptr);
}

TEST_F(WallMoveToolTest, EveryMoveLeavesOneWallOnEachEdgeKeepsTheOtherWallsAndUndoesInOneStep)
{
    for (const MoveCase& c : MoveCases()) {
        SCOPED_TRACE(c.name);
        RunMoveCase(c);
        ClearPlan();
    }
}

TEST_F(WallMoveToolTest, EveryMoveOfAChainLeavesOneWallOnEachEdgeAndUndoesInOneStep)
{
    for (const MoveSequence& s : MoveSequences()) {
        SCOPED_TRACE(s.name);
        RunMoveSequence(s);
        ClearPlan();
    }
}

// A room drawn against walls that cover only part of one of its edges: the
// walls in line stay as they are and new walls fill only the bare stretches,
// so that no two lie over each other.
TEST_F(WallMoveToolTest, ARoomDrawnOnAPartlyCoveredEdgeBuildsWallsOnlyOnItsBareStretches)
{
    struct Case {
        const char* name;
        std::vector<DrawnRoom> before;
        std::vector<Segment> freeWalls;
        DrawnRoom drawn;
    } cases[] = {
        {"a free wall in the middle of the edge", {}, {{{910, 0}, {1820, 0}}}, kLone},
        {"a free wall at the start of the edge", {}, {{{0, 0}, {1820, 0}}}, kLone},
        {"a free wall at the end of the edge", {}, {{{1820, 0}, {3640, 0}}}, kLone},
        {"two free walls with a gap between", {}, {{{0, 0}, {910, 0}}, {{2730, 0}, {3640, 0}}}, kLone},
        {"a room's wall along part of the edge",
         {{"洋室", {0, 2730, 3640, 5460}}},
         {},
         {"洋室", {0, 0, 4550, 2730}}},
        {"two rooms' walls along the edge with a gap between",
         {{"洋室", {0, 2730, 1820, 5460}}, {"洋室", {2730, 2730, 4550, 5460}}},
         {},
         {"洋室", {0, 0, 4550, 2730}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoomsAndWalls(c.before, c.freeWalls);
        std::vector<Segment> standing;
        for (CWallEx* wall : AliveWalls())
            if (CVector2F a, b; wall->GetEndPoints(a, b))
                standing.emplace_back(a, b);
        DrawRoomsAndOpenings({c.drawn}, {});

        std::vector<Shape> rooms;
        for (CRoomEx* room : AliveRooms())
            rooms.emplace_back(room->GetOutline()->Values());
        std::vector<std::string> overlaps;
        EXPECT_EQ(Describe(WallLines(overlaps)), Describe(EdgesOf(rooms, {})));
        EXPECT_EQ(overlaps, std::vector<std::string>{}) << "collinear walls lying over each other";
        for (const auto& [a, b] : standing)
            EXPECT_NE(WallBetween(a, b), nullptr)
                << "the wall from " << a.x << ", " << a.y << " to " << b.x << ", " << b.y << " stays";
        ClearPlan();
    }
}

// A room grown over a neighbour takes the neighbour's corners on its edges,
// one of them a fraction of a millimetre off its own, as where the plan was
// turned off the grid: the wall along that edge, running on past both
// points, is cut at one of them only, never into a sliver a drawing drops.
TEST_F(WallMoveToolTest, AnEdgePointAHairOffARoomsCornerCutsNoSliverOffTheWallAlongIt)
{
    const struct {
        const char* name;
        std::vector<CVector2F> outline;
    } cases[] = {
        {"the point just after the corner",
         {{0.0, 0.0}, {0.46, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}}},
        {"the point just before the corner",
         {{0.46, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}, {0.0, 0.0}}},
        {"the corner just after the point",
         {{3639.54, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}, {0.0, 0.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawWall({-910, 0}, {4550, 0});
        AddRoomWithWalls(c.outline);

        std::vector<std::string> overlaps;
        const Lines lines = WallLines(overlaps);
        EXPECT_EQ(Describe(lines), "y=0: -910..4550\ny=2730: 0..3640\nx=0: 0..2730\nx=3640: 0..2730\n");
        EXPECT_EQ(overlaps, std::vector<std::string>{}) << "collinear walls lying over each other";
        ExpectEveryWallKeptByReading();
        ClearPlan();
    }
}

// A room rebuilt around a neighbour a few millimetres off its edge keeps a
// sliver that long along the neighbour's wall. The sliver's far edge, taken
// before the near one cuts that wall at the sliver's points, is the wall's
// too: a second wall there, its ends a few millimetres off the pieces' ends,
// is one a drawing drops.
TEST_F(WallMoveToolTest, ARoomsSliverAlongAWallGetsNoSecondWallFewMillimetresBesideIt)
{
    // The neighbour's wall along y = 2730 from 0 to 1820; the room wraps
    // round the neighbour with a sliver from y = 2730 to 2735 above it.
    const std::vector<CVector2F> farSideFirst = {{3640, 2735}, {1820, 2735}, {910, 2735},  {0, 2735},
                                                 {0, 2730},    {910, 2730},  {1820, 2730}, {1820, 1820},
                                                 {0, 1820},    {0, 0},       {3640, 0}};
    const struct {
        const char* name;
        std::vector<CVector2F> outline;
    } cases[] = {
        {"the far side first", farSideFirst},
        {"the near side first",
         {{0, 2730},
          {910, 2730},
          {1820, 2730},
          {1820, 1820},
          {0, 1820},
          {0, 0},
          {3640, 0},
          {3640, 2735},
          {1820, 2735},
          {910, 2735},
          {0, 2735}}},
        {"the far side unsplit",
         {{3640, 2735},
          {1820, 2735},
          {0, 2735},
          {0, 2730},
          {910, 2730},
          {1820, 2730},
          {1820, 1820},
          {0, 1820},
          {0, 0},
          {3640, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawWall({0, 2730}, {1820, 2730});
        AddRoomWithWalls(c.outline);

        ExpectEveryWallKeptByReading();
        ClearPlan();
    }
}

// The edge of a room a wall move rebuilds a few millimetres beside a longer
// wall, as beside a sliver room off the grid, takes the piece of that wall
// along it: the wall is cut where the edge ends, and no second wall is laid a
// few millimetres beside it, so the rooms on the far side keep a wall with
// their edges' ends.
TEST_F(WallMoveToolTest, ARebuiltRoomsEdgeBesideALongerWallTakesThePieceOfThatWallAlongIt)
{
    const struct {
        const char* name;
        // The longer wall, drawn first, and the room drawn below it.
        Segment wall;
        std::vector<CVector2F> room;
        // The pieces of the longer wall afterwards, by their x.
        std::vector<std::pair<long, long>> pieces;
    } cases[] = {
        {"past both ends, 5 mm above",
         {{0, 2735}, {3640, 2735}},
         {{910, 0}, {1820, 0}, {1820, 2730}, {910, 2730}},
         {{0, 910}, {910, 1820}, {1820, 3640}}},
        {"past both ends, 5 mm below",
         {{0, 2725}, {3640, 2725}},
         {{910, 0}, {1820, 0}, {1820, 2730}, {910, 2730}},
         {{0, 910}, {910, 1820}, {1820, 3640}}},
        {"past one end, 9 mm above",
         {{0, 2739}, {3640, 2739}},
         {{0, 0}, {1820, 0}, {1820, 2730}, {0, 2730}},
         {{0, 1820}, {1820, 3640}}},
        {"a shortest wall past one end",
         {{0, 2735}, {1830, 2735}},
         {{0, 0}, {1820, 0}, {1820, 2730}, {0, 2730}},
         {{0, 1820}, {1820, 1830}}},
        // Its ends those of the edge as reading tells ends apart: it is the
        // edge's wall as it stands.
        {"a hair past one end",
         {{0, 2735}, {1825, 2735}},
         {{0, 0}, {1820, 0}, {1820, 2730}, {0, 2730}},
         {{0, 1825}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawWall(c.wall.first, c.wall.second);
        AddRoomWithWalls(c.room, true);

        std::vector<std::pair<long, long>> pieces;
        for (CWallEx* wall : AliveWalls()) {
            CVector2F a, b;
            wall->GetEndPoints(a, b);
            EXPECT_FALSE(std::fabs(a.y - 2730) < 0.5 && std::fabs(b.y - 2730) < 0.5)
                << "a second wall along the edge from " << a.x << " to " << b.x;
            if (std::fabs(a.y - c.wall.first.y) < 0.5 && std::fabs(b.y - c.wall.first.y) < 0.5)
                pieces.emplace_back(std::lround(std::min(a.x, b.x)), std::lround(std::max(a.x, b.x)));
        }
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces, c.pieces);
        ExpectEveryWallKeptByReading();
        ClearPlan();
    }
}

// A wall along the edge of a room a wall move rebuilds runs past a point of
// that edge, the corner of a sliver room beside whose far wall lies a few
// millimetres off it: cut there, the piece would have that wall's ends and
// reading would drop both, so it stays whole.
TEST_F(WallMoveToolTest, ARebuiltRoomsEdgeCutsNoPieceWithTheEndsOfASliverRoomsFarWall)
{
    DrawWall({0.0, 1365.0}, {455.0, 1365.0});
    DrawWall({0.0, 1373.0}, {3640.0, 1373.0});
    AddRoomWithWalls({{0.0, 1373.0}, {455.0, 1373.0}, {3640.0, 1373.0}, {3640.0, 3640.0}, {0.0, 3640.0}},
                     true);

    ExpectEveryWallKeptByReading();
}

TEST_F(WallMoveToolTest, TheOuterWallOfALoneRoomEnlargesOrShrinksIt)
{
    for (double target : {4550.0, 2730.0}) {
        SCOPED_TRACE(target);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        StartMoving({3640, 0}, {3640, 2730});
        Move(target, 500);
        Click(target, 500);
        ASSERT_EQ(AliveRooms().size(), 1u);
        EXPECT_EQ(Span(*AliveRooms().front(), true), std::make_pair(0.0, target));
        EXPECT_NE(WallBetween({target, 0.0}, {target, 2730.0}), nullptr);
        ASSERT_TRUE(m_plan.GetHistory().Undo());
        ASSERT_TRUE(m_plan.GetHistory().Undo());
    }
}

TEST_F(WallMoveToolTest, AnObliqueWallIsRefusedWithAMessageAtTheFirstMouseMove)
{
    DrawWall({0, 0}, {2000, 1500});
    const int steps = UndoSteps();
    StartMoving({0, 0}, {2000, 1500});
    Move(500, 500);

    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"水平／垂直ではありません。\n壁移動処理を中断します。"});
    EXPECT_NE(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(WallMoveToolTest, AClickBeforeAnyMoveIsIgnoredAndAnObliqueWallIsRefusedAtTheClickToo)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    const int steps = UndoSteps();
    StartMoving({3640, 0}, {3640, 2730});
    Dispatch(ToolEvent::LeftDown, 0, {3640, 1000});
    EXPECT_EQ(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(m_manager->GetCurrentProc()->GetStep(), 2);
    EXPECT_EQ(UndoSteps(), steps);
    Dispatch(WM_PLOT_STEPBACK);
    EXPECT_NE(CurrentToolClass(), "CWallMoveTransformProc");

    DrawWall({10000, 0}, {12000, 1500});
    StartMoving({10000, 0}, {12000, 1500});
    Dispatch(ToolEvent::LeftDown, 0, {11000, 700});
    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(UndoSteps(), steps + 1) << "only the free wall";
}

TEST_F(WallMoveToolTest, AnOutlineThatWouldCrossItselfIsRefusedAndTheToolStays)
{
    SelectRoomType("洋室");
    m_palette.Press(3, 0, 0, "洋室");
    Start(32868);
    for (CVector2F p : std::vector<CVector2F>{
             {0, 0}, {3640, 0}, {3640, 1820}, {1820, 1820}, {1820, 3640}, {0, 3640}, {0, 0}})
        Click(p.x, p.y);
    ASSERT_EQ(AliveRooms().size(), 1u);
    const int steps = UndoSteps();

    StartMoving({3640, 1820}, {1820, 1820});
    Move(2500, -910);
    Click(2500, -910);

    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"変形できない形状です。"});
    EXPECT_EQ(CurrentToolClass(), "CWallMoveTransformProc");
    EXPECT_EQ(m_manager->GetCurrentProc()->GetStep(), 2);
    EXPECT_EQ(UndoSteps(), steps);

    // Moved up instead, the L's short arm grows.
    Move(2500, 2730);
    Click(2500, 2730);
    EXPECT_EQ(UndoSteps(), steps + 1);
    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(AliveRooms().front()->GetOutline()->Values().size(), 6u);
    EXPECT_NE(WallBetween({3640, 2730}, {1820, 2730}), nullptr);
}

// Moves that cannot reshape a room: an outer wall moved onto the room's
// opposite side, or past it, would leave a room without area or one turned
// over onto the room beside it, and so would the end wall of an arm moved past
// the arm's far side, though the rest of the room keeps the outline from
// crossing itself; a wall drawn by hand inside a room is no edge of it. A wall
// moved onto a corner of the room's far side would leave parts of the room
// meeting only at that corner, an outline no later cut could take apart.
TEST_F(WallMoveToolTest, AMoveThatCannotReshapeTheRoomIsRefusedAndTheToolStays)
{
    struct Refused {
        const char* name;
        std::vector<DrawnRoom> rooms;
        std::vector<Segment> freeWalls;
        Segment wall;
        CVector2F target;
        // Moves made first, each the wall between two points and where it goes.
        std::vector<std::pair<Segment, CVector2F>> movesBefore = {};
    };
    const Segment kOuter = {{7280, 0}, {7280, 2730}};
    // A small room in the corner of a larger one, grown to the right, its
    // bottom left wall moved down and its top left wall halfway down to the
    // old bottom: what is left of its top right is an arm standing on a short
    // stretch of the rest, the larger room around it. Moved onto the old
    // bottom, the top left wall would leave the arm standing on one point.
    const std::vector<DrawnRoom> kArmRooms = {{"和室", {0, 0, 3640, 3640}}, {"洋室", {0, 1820, 1365, 2730}}};
    const std::vector<std::pair<Segment, CVector2F>> kGrownAndLowered = {
        {{{1365, 1820}, {1365, 2730}}, {1820, 2275}}, {{{0, 1820}, {1365, 1820}}, {700, 1365}}};
    std::vector<std::pair<Segment, CVector2F>> kArmMoves = kGrownAndLowered;
    kArmMoves.push_back({{{0, 2730}, {1365, 2730}}, {700, 2275}});
    for (const Refused& c : std::vector<Refused>{
             {"onto the opposite side", kPair, {}, kOuter, {3640, 1000}},
             {"past the opposite side", kPair, {}, kOuter, {2730, 1000}},
             // The wall beside it wins over the line of a wall end nearer still.
             {"to a wall end just off the opposite side",
              kPair,
              {{{3640.3, 2730.0}, {3640.3, 3640.0}}},
              kOuter,
              {3640.3, 1000.0}},
             {"a wall inside the room",
              {kLone},
              {{{0, 1365}, {1820, 1365}}},
              {{0, 1365}, {1820, 1365}},
              {910, 1820}},
             {"an arm's end wall past its far side",
              kArmRooms,
              {},
              {{1365, 2730}, {1820, 2730}},
              {1600, 1365},
              kArmMoves},
             {"onto a corner of the far side, leaving an arm on one point",
              kArmRooms,
              {},
              {{0, 2730}, {1365, 2730}},
              {700, 1820},
              kGrownAndLowered},
         }) {
        SCOPED_TRACE(c.name);
        DrawRoomsAndWalls(c.rooms, c.freeWalls);
        for (const auto& [wall, target] : c.movesBefore) {
            const int steps = UndoSteps();
            StartMoving(wall.first, wall.second);
            Move(target.x, target.y);
            Click(target.x, target.y);
            ASSERT_EQ(UndoSteps(), steps + 1) << "a move made first";
        }
        const auto before = PlanState();
        const int steps = UndoSteps();

        StartMoving(c.wall.first, c.wall.second);
        Move(c.target.x, c.target.y);
        Click(c.target.x, c.target.y);

        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"変形できない形状です。"});
        EXPECT_EQ(CurrentToolClass(), "CWallMoveTransformProc");
        EXPECT_EQ(UndoSteps(), steps);
        EXPECT_TRUE(PlanState() == before) << "nothing changed";
        Dispatch(WM_PLOT_STEPBACK);
        m_messages.Clear();
        ClearPlan();
    }
}

// The room's bottom wall runs on 5 mm past one of its corners, as pastes and
// moves off the grid leave it: no edge of the room runs from end to end of
// it, so moving it cannot reshape the room, and the wall does not move off it.
TEST_F(WallMoveToolTest, AWallRunningPastTheRoomsCornerIsRefusedAndNothingMoves)
{
    const struct {
        const char* name;
        CVector2F corner;
        CVector2F past;
    } cases[] = {
        {"past the end", {3640, 0}, {3645, 0}},
        {"past the start", {0, 0}, {-5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        CWallEx* bottom = WallBetween({0, 0}, {3640, 0});
        ASSERT_NE(bottom, nullptr);
        for (CVector2F* end : {bottom->GetOutline()->GetAt(0), bottom->GetOutline()->GetAt(1)})
            if (*end == c.corner)
                *end = c.past;
        bottom->BuildShape();
        CVector2F start, end;
        ASSERT_TRUE(bottom->GetEndPoints(start, end));
        const auto before = PlanState();
        const int steps = UndoSteps();

        StartMoving(start, end);
        Move(1820, -910);
        Click(1820, -910);

        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"変形できない形状です。"});
        EXPECT_EQ(UndoSteps(), steps);
        EXPECT_TRUE(PlanState() == before) << "nothing changed";
        Dispatch(WM_PLOT_STEPBACK);
        m_messages.Clear();
        ClearPlan();
    }
}

// A wall drawn by hand into the side wall the room gives up: its end no
// longer reaches into a wall.
TEST_F(WallMoveToolTest, AWallEndOnTheStretchARoomGivesUpNoLongerReachesIntoIt)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawWall({0, 1365}, {1820, 1365});
    ASSERT_GT(WallBetween({0, 1365}, {1820, 1365})->m_nStartExtension, 0);

    StartMoving({0, 2730}, {3640, 2730});
    Move(1820, 910);
    Click(1820, 910);

    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(Shape(AliveRooms().front()->GetOutline()->Values()), Shape(0, 0, 3640, 910));
    CWallEx* free = WallBetween({0, 1365}, {1820, 1365});
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->m_nStartExtension, 0);
    EXPECT_EQ(EndsPokingOut(), std::vector<std::string>{});
}

// The top wall moved onto a wall drawn by hand that runs a few millimetres
// past one of its ends, as after a turn left walls off the grid: the piece
// past the end would be too short for reading the drawing to keep, so none
// is left there. 10 mm past, the piece stays.
TEST_F(WallMoveToolTest, AWallMovedOntoAWallRunningAFewMillimetresPastItsEndLeavesNoSliverThere)
{
    struct Case {
        Segment free;
        std::optional<Segment> piece;
    } cases[] = {
        {{{-5, 3640}, {1820, 3640}}, {}},
        {{{1820, 3640}, {3649.5, 3640.0}}, {}},
        {{{-10, 3640}, {1820, 3640}}, Segment{{-10, 3640}, {0, 3640}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.free.first.x << " - " << c.free.second.x);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        DrawWall(c.free.first, c.free.second);

        StartMoving({0, 2730}, {3640, 2730});
        Move(1820, 3640);
        Click(1820, 3640);

        ASSERT_EQ(AliveRooms().size(), 1u);
        EXPECT_EQ(Shape(AliveRooms().front()->GetOutline()->Values()), Shape(0, 0, 3640, 3640));
        if (c.piece)
            EXPECT_NE(WallBetween(c.piece->first, c.piece->second), nullptr);
        ExpectEveryWallKeptByReading();
        ClearPlan();
    }
}

// The top wall's end reaches into a thick wall drawn by hand above the left
// corner; lengthened or cut back to the moved corner, it reaches only as far
// into the moved wall as that wall is thick.
TEST_F(WallMoveToolTest, AWallEndTakenToTheMovedCornerReachesIntoTheMovedWallOnly)
{
    const std::pair<const char*, double> cases[] = {{"out", -910}, {"in", 910}};
    for (const auto& [name, x] : cases) {
        SCOPED_TRACE(name);
        DrawWall({0, 2730}, {0, 5460});
        m_wallDialogs.thickness = 150;
        Select({WallBetween({0, 2730}, {0, 5460})});
        Start(kThickness);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        ASSERT_EQ(ReachAt(WallBetween({0, 2730}, {3640, 2730}), {0, 2730}), 75);

        StartMoving({0, 0}, {0, 2730});
        Move(x, 1000);
        Click(x, 1000);

        CWallEx* top = WallBetween(CVector2F(x, 2730.0), {3640, 2730});
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(ReachAt(top, CVector2F(x, 2730.0)), 50);
        EXPECT_EQ(EndsPokingOut(), std::vector<std::string>{});
        ClearPlan();
    }
}

// A wall pasted against the top wall's face has its ends in that wall's
// body off its joints: moved away, the top wall leaves them reaching into no
// wall, and they are drawn back.
// A door over a partition split under its middle stands on the two pieces
// joined under it; moving one piece away leaves it on no wall, and it goes
// with the step as any fitting left on no wall does.
TEST_F(WallMoveToolTest, ADoorStandingOnTwoWallsJoinedUnderItGoesWhenOneOfThemMovesAway)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("和室", {3640, 0}, {6370, 2730});
    DrawRoom("台所", {1365, 910}, {3640, 1365});
    CFittingEx* door = AddFitting({3640, 1365}, 90.0, 910.0);
    CFittingEx* window = AddFitting({5005, 0}, 0.0, 910.0);
    ASSERT_NE(WallBetween({3640, 910}, {3640, 1365}), nullptr);

    StartMoving({3640, 910}, {3640, 1365});
    Move(2275, 1137.5);
    Click(2275, 1137.5);

    EXPECT_TRUE(door->IsErased());
    EXPECT_TRUE(window->IsAlive());
    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_TRUE(door->IsAlive());
}

TEST_F(WallMoveToolTest, AWallEndInTheOldWallsBodyOffItsJointsIsDrawnBackWhenTheWallMoves)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawWall({1870, 2780}, {3590, 2780});
    CWallEx* pasted = WallBetween({1870, 2780}, {3590, 2780});
    ASSERT_NE(pasted, nullptr);
    pasted->m_nStartExtension = pasted->m_nEndExtension = 50;
    pasted->BuildShape();
    ASSERT_EQ(EndsPokingOut(), std::vector<std::string>{});

    StartMoving({0, 2730}, {3640, 2730});
    Move(1820, 1820);
    Click(1820, 1820);

    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(Shape(AliveRooms().front()->GetOutline()->Values()), Shape(0, 0, 3640, 1820));
    EXPECT_EQ(EndsPokingOut(), std::vector<std::string>{});
}

// A turned paste can leave a point in the middle of a room's edge, a few
// millimetres short of its corner and off the edge's line by rounding. The
// wall along the whole edge runs past that point by less than the cuts at an
// edge's ends leave whole: it covers the stretch up to the point, and
// building the room's walls again (as a wall move does) lays no second wall
// over it.
TEST_F(WallMoveToolTest, AWallRunningPastAPointInTheMiddleOfAnEdgeCoversTheEdgeUpToIt)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    CRoomEx* room = AliveRooms().front();
    CPolylist2F* outline = room->GetOutline();
    outline->DeleteAllPoints();
    for (const CVector2F& corner : {CVector2F(0, 0), CVector2F(3635.0, 1e-9), CVector2F(3640, 0),
                                    CVector2F(3640, 2730), CVector2F(0, 2730)})
        outline->AddPoint(corner.x, corner.y);

    CHouseEditor& history = m_plan.GetHistory();
    history.BeginStep("移動");
    CRoomWallBuilder(m_plan.GetHouse(), history, *Story(1)).GenerateWalls(*room);
    history.EndStep();

    std::vector<std::string> overlaps;
    WallLines(overlaps);
    EXPECT_EQ(overlaps, std::vector<std::string>{}) << "collinear walls lying over each other";
    EXPECT_NE(WallBetween({0, 0}, {3640, 0}), nullptr) << "the wall along the whole edge stays";
}

// A wall in line with a room's edge running a hair past a point in its
// middle, into the next stretch, from either side: the new wall of that
// stretch, over 5 m long, starts where the wall ends instead of lying along
// it. 20 mm past, the wall is cut at the point and its piece is the
// stretch's wall.
TEST_F(WallMoveToolTest, AWallRunningAHairPastAPointInTheMiddleOfAnEdgeGetsNoSecondWallAlongIt)
{
    const struct {
        const char* name;
        double point;
        CVector2F from;
        CVector2F to;
    } cases[] = {
        {"3.77 mm on past the point", 1816.23, {910.0, 0.0}, {1820.0, 0.0}},
        {"3.77 mm back past the point", 5463.77, {6370.0, 0.0}, {5460.0, 0.0}},
        {"20 mm on past the point", 1816.23, {910.0, 0.0}, {1836.23, 0.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("洋室", {0, 0}, {7280, 2730});
        CRoomEx* room = AliveRooms().front();
        CPolylist2F* outline = room->GetOutline();
        outline->DeleteAllPoints();
        for (const CVector2F& corner : {CVector2F(0, 0), CVector2F(c.point, 0.0), CVector2F(7280, 0),
                                        CVector2F(7280, 2730), CVector2F(0, 2730)})
            outline->AddPoint(corner.x, corner.y);
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
        DrawWall(c.from, c.to);

        CHouseEditor& history = m_plan.GetHistory();
        history.BeginStep("部屋");
        CRoomWallBuilder(m_plan.GetHouse(), history, *Story(1)).GenerateWalls(*room);
        history.EndStep();

        std::vector<std::string> overlaps;
        const Lines lines = WallLines(overlaps);
        EXPECT_EQ(Describe(lines), "y=0: 0..7280\ny=2730: 0..7280\nx=0: 0..2730\nx=7280: 0..2730\n");
        EXPECT_EQ(overlaps, std::vector<std::string>{}) << "collinear walls lying over each other";
        for (CWallEx* wall : AliveWalls())
            wall->SetErased(true);
        room->SetErased(true);
    }
}

// The top wall of the lower room runs on 5 mm past the corner where the
// right wall of the room above starts, as the room above, drawn along it,
// leaves it, and reaches into the lower room's right wall. Moved away, that
// wall leaves the end reaching past the upper room's wall: it is drawn back
// to that wall's face, not fitted to its thickness from 5 mm further on.
TEST_F(WallMoveToolTest, AnEndPastTheWallItMeetsIsDrawnBackToItsFaceWhenTheWallItReachedIntoMoves)
{
    DrawRoom("洋室", {0, 0}, {2735, 1820});
    DrawRoom("洋室", {0, 1820}, {2730, 2730});
    ASSERT_NE(WallBetween({0, 1820}, {2735, 1820}), nullptr);
    ASSERT_EQ(EndsPokingOut(), std::vector<std::string>{});

    StartMoving({2735, 0}, {2735, 1820});
    Move(1820, 910);
    Click(1820, 910);

    CWallEx* piece = WallBetween({1820, 1820}, {2735, 1820});
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(ReachAt(piece, {2735, 1820}), 45);
    EXPECT_EQ(EndsPokingOut(), std::vector<std::string>{});
}

// A delete may leave a wall end reaching into nothing, and a move leaves such
// an end alone while it keeps its reach. Here an L-shaped room's inner wall
// reaches 150 mm past the wall below it, as where a thick wall was deleted.
// Moving the room's far wall onto the inner one closes the arm and takes the
// wall below away; the moved wall lands on the inner one and brings its own
// reach to that end. The move changed the end, so it is fitted.
TEST_F(WallMoveToolTest, AnEndReachingIntoNothingBeforeIsFittedWhenTheMoveChangesItsReach)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("台所", {1820, 0}, {3640, 1820});
    for (CRoomEx* room : AliveRooms())
        if (room->GetOutline()->GetCount() == 4)
            room->SetErased(true);
    for (CWallEx* wall : {WallBetween({1820, 0}, {3640, 0}), WallBetween({3640, 0}, {3640, 1820})}) {
        ASSERT_NE(wall, nullptr);
        wall->SetErased(true);
    }
    CWallEx* inner = WallBetween({1820, 0}, {1820, 1820});
    ASSERT_NE(inner, nullptr);
    ReachAt(inner, {1820, 0}) = 150;
    inner->BuildShape();
    ASSERT_EQ(EndsPokingOut(), std::vector<std::string>{"at 1820, 0 by 150"});

    StartMoving({0, 0}, {0, 2730});
    Move(1820, 1365);
    Click(1820, 1365);

    ASSERT_EQ(AliveRooms().size(), 1u);
    EXPECT_EQ(Shape(AliveRooms().front()->GetOutline()->Values()), Shape(1820, 1820, 3640, 2730));
    EXPECT_EQ(EndsPokingOut(), std::vector<std::string>{});
}

} // namespace

TEST_F(WallMoveToolTest, TheWallBetweenTheTwoRoomsOfAThreeLdkMovesAloneAndEveryFittingStays)
{
    DrawThreeLdk();
    m_wallDialogs.thickness = 300;
    Select({WallBetween({3640, 4550}, {3640, 7280})});
    Start(33167); // the partition made 300 mm thick
    CWallEx* partition = WallBetween({3640, 4550}, {3640, 7280});
    ASSERT_NE(partition, nullptr);
    ASSERT_EQ(partition->GetThickness(), 300);
    const int kind = partition->GetWallKind();
    const auto endsBefore = FittingEnds();
    const std::set<CArchiBase*> before = AliveElements();
    const size_t wallsBefore = AliveWalls().size();

    StartMoving({3640, 4550}, {3640, 7280});
    Move(4000, 6000);
    Move(4550, 6000);
    Click(4550, 6000);

    ASSERT_EQ(UndoName(), "移動");
    CWallEx* moved = WallBetween({4550, 4550}, {4550, 7280});
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetThickness(), 300) << "the moved wall keeps its thickness";
    EXPECT_EQ(moved->GetWallKind(), kind);
    for (CWallEx* wall : AliveWalls()) {
        CVector2F a, b;
        wall->GetEndPoints(a, b);
        for (CVector2F end : {a, b}) {
            EXPECT_FALSE(std::fabs(end.x - 3640) < 0.1 && end.y > 4550.1 && end.y < 7279.9)
                << "a piece of wall left at the old place ends at " << end.y;
        }
        EXPECT_FALSE(std::fabs(a.x - 3640) < 0.1 && std::fabs(b.x - 3640) < 0.1 &&
                     std::max(a.y, b.y) > 4550.1)
            << "a piece of wall left at the old place";
    }
    for (double y : {4550.0, 7280.0})
        EXPECT_EQ(HorizontalCover(y), std::make_pair(7280.0, false)) << "the walls along y = " << y;
    EXPECT_EQ(AliveWalls().size(), wallsBefore + 2) << "the hall and outer walls split at the moved wall";
    for (CWallEx* wall : AliveWalls())
        EXPECT_EQ(wall->GetThickness(), wall == moved ? 300 : 100);

    // Every door and window is still there; the one in the moved wall moved with it.
    auto expected = endsBefore;
    expected.erase(expected.find(Ordered({3640, 5525}, {3640, 6305})));
    expected.insert(Ordered({4550, 5525}, {4550, 6305}));
    EXPECT_EQ(FittingEnds(), expected);
    for (const Ends& ends : FittingEnds())
        EXPECT_FALSE(ends[1] > 4550 && ends[1] == ends[3] && ends[0] < 4550 + 150 && ends[2] > 4550 - 150)
            << "a fitting across the new partition at y = " << ends[1];

    const std::set<CArchiBase*> after = AliveElements();
    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_EQ(AliveElements(), before);
    EXPECT_EQ(FittingEnds(), endsBefore);
    ASSERT_TRUE(m_plan.GetHistory().Redo());
    EXPECT_EQ(AliveElements(), after);
}

TEST_F(WallMoveToolTest, AFittingThePartitionNowMeetsStaysAndALoneRoomShrinksWithoutAStub)
{
    DrawRoom("洋室", {0, 0}, {3640, 2730});
    DrawRoom("洋室", {3640, 0}, {7280, 2730});
    CFittingEx* inTheWay = AddFitting({4300, 2730}, 0.0);
    CFittingEx* clear = AddFitting({5460, 2730}, 0.0);
    StartMoving({3640, 0}, {3640, 2730});
    Move(4550, 1000);
    Click(4550, 1000);
    EXPECT_TRUE(inTheWay->IsAlive()) << "it stands on the outer walls joined where the moved wall meets them";
    EXPECT_TRUE(clear->IsAlive());

    // The outer wall of the right room moved in: the walls along it are cut back.
    StartMoving({7280, 0}, {7280, 2730});
    Move(6370, 1000);
    Click(6370, 1000);
    EXPECT_EQ(HorizontalCover(0), std::make_pair(6370.0, false));
    EXPECT_EQ(HorizontalCover(2730), std::make_pair(6370.0, false));
    EXPECT_TRUE(clear->IsAlive());
}

// A wall drawn by hand a few millimetres beside the moved wall, as after a
// turn left walls off the grid, runs under the whole of a window in it: the
// window stays there, on that wall, rather than moving with the wall. 12 mm
// off, that wall holds the window no more, and it moves.
TEST_F(WallMoveToolTest, AWindowAWallBesideStillRunsUnderStaysWhenItsWallMoves)
{
    struct Case {
        const char* name;
        double besideX;
        CVector2F windowAfter;
    } cases[] = {
        {"a wall 8 mm beside", 3648, {3640, 910}},
        {"a wall 12 mm beside", 3652, {2730, 910}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        DrawWall(CVector2F(c.besideX, 0.0), CVector2F(c.besideX, 1820.0));
        AddFitting({3640, 910}, 90.0, 910.0);

        StartMoving({3640, 0}, {3640, 2730});
        Move(2730, 1365);
        Click(2730, 1365);

        ASSERT_EQ(AliveRooms().size(), 1u);
        EXPECT_EQ(Shape(AliveRooms().front()->GetOutline()->Values()), Shape(0, 0, 2730, 2730));
        EXPECT_NE(WallBetween(CVector2F(c.besideX, 0.0), CVector2F(c.besideX, 1820.0)), nullptr);
        const std::vector<CFittingEx*> fittings = AliveFittings();
        ASSERT_EQ(fittings.size(), 1u);
        EXPECT_EQ(AnchorOf(*fittings.front()), c.windowAfter);
        ClearPlan();
    }
}

// The grown room takes in a wall a few millimetres inside its new edge, and
// the door in it: the room beside that wall had no wall of its own along it.
// The wall the grown room builds along that edge runs under the whole door,
// which stays. A door a wall's width inside goes with its wall.
TEST_F(WallMoveToolTest, ADoorTheGrownRoomTakesInStaysOnTheWallBuiltAFewMillimetresBesideIt)
{
    const struct {
        const char* name;
        double doorX;
        bool stays;
    } cases[] = {
        {"5 mm inside the new edge", 3635, true},
        {"a wall's width inside the new edge", 3540, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The room below, its top wall running on past the narrower room
        // above to the room on the right, whose left edge has no wall of its
        // own where the narrower room's wall runs a few millimetres beside it.
        AddRoom({{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 1820.0}, {0.0, 1820.0}});
        AddRoom({{0.0, 1820.0}, {c.doorX, 1820.0}, {c.doorX, 3640.0}, {0.0, 3640.0}});
        AddRoom({{3640.0, 1820.0}, {5460.0, 1820.0}, {5460.0, 3640.0}, {3640.0, 3640.0}});
        const std::vector<Segment> walls = {{{0.0, 0.0}, {3640.0, 0.0}},
                                            {{3640.0, 0.0}, {3640.0, 1820.0}},
                                            {{0.0, 1820.0}, {0.0, 0.0}},
                                            {{0.0, 1820.0}, {3640.0, 1820.0}},
                                            {{0.0, 1820.0}, {0.0, 3640.0}},
                                            {{0.0, 3640.0}, {c.doorX, 3640.0}},
                                            {{c.doorX, 1820.0}, {c.doorX, 3640.0}},
                                            {{3640.0, 3640.0}, {5460.0, 3640.0}},
                                            {{5460.0, 1820.0}, {5460.0, 3640.0}},
                                            {{3640.0, 1820.0}, {5460.0, 1820.0}}};
        for (const auto& [a, b] : walls)
            AddWall(a, b);
        if (c.doorX < 3640 - 10)
            AddWall({3640.0, 1820.0}, {3640.0, 3640.0});
        AddFitting({c.doorX, 2275.0}, 90.0, 780.0);

        StartMoving({0.0, 1820.0}, {3640.0, 1820.0});
        Move(1820, 2730);
        Click(1820, 2730);

        EXPECT_EQ(Shape(RoomAt({1820.0, 910.0})->GetOutline()->Values()), Shape(0, 0, 3640, 2730));
        EXPECT_EQ(AliveFittings().size(), c.stays ? 1u : 0u);
        ClearPlan();
    }
}

// The top wall of a room's wide part moved down onto its bottom closes that
// part: what is left is the room's strip, narrower than reading tells wall
// ends apart. The wall along the strip's far side serves both its sides; a
// wall lengthened down the near side, or one running on past the closed part
// cut back to the strip's end, would have the same ends, and reading would
// drop both.
TEST_F(WallMoveToolTest, ARoomsWidePartClosedLeavesNoTwoWallsWithTheSameEndsAlongItsStrip)
{
    struct Case {
        const char* name;
        std::vector<CVector2F> outline;
        std::vector<Segment> walls;
        Segment moving;
        CVector2F target;
        Shape strip;
    } cases[] = {
        {"a wall lengthened down the strip",
         {{2275.0, 2730.0},
          {2722.0, 2730.0},
          {2730.0, 2730.0},
          {2730.0, 4550.0},
          {2722.0, 4550.0},
          {2722.0, 3640.0},
          {2275.0, 3640.0}},
         {{{2275.0, 2730.0}, {2722.0, 2730.0}},
          {{2730.0, 4550.0}, {2730.0, 2730.0}},
          {{2722.0, 4550.0}, {2722.0, 3640.0}},
          {{2722.0, 3640.0}, {2275.0, 3640.0}},
          {{2275.0, 3640.0}, {2275.0, 2730.0}}},
         {{2722.0, 3640.0}, {2275.0, 3640.0}},
         {2500.0, 2730.0},
         Shape(2722, 2730, 2730, 4550)},
        {"a wall cut back to the strip's end, the strip along the moved wall's end",
         {{1820.0, 0.0}, {2730.0, 0.0}, {2730.0, 1820.0}, {0.0, 1820.0}, {0.0, 1811.0}, {1820.0, 1811.0}},
         {{{1820.0, 0.0}, {2730.0, 0.0}},
          {{2730.0, 0.0}, {2730.0, 1820.0}},
          {{2730.0, 1820.0}, {0.0, 1820.0}},
          {{0.0, 1811.0}, {1820.0, 1811.0}},
          {{1820.0, 1811.0}, {1820.0, 0.0}}},
         {{2730.0, 0.0}, {2730.0, 1820.0}},
         {1815.0, 910.0},
         Shape(0, 1811, 1820, 1820)},
        {"a wall cut back to the strip's end, the strip across the moved wall",
         {{0.0, 1820.0}, {1811.0, 1820.0}, {1811.0, 0.0}, {1820.0, 0.0}, {1820.0, 2730.0}, {0.0, 2730.0}},
         {{{0.0, 1820.0}, {1811.0, 1820.0}},
          {{1811.0, 1820.0}, {1811.0, 0.0}},
          {{1820.0, 0.0}, {1820.0, 2730.0}},
          {{1820.0, 2730.0}, {0.0, 2730.0}},
          {{0.0, 2730.0}, {0.0, 1820.0}}},
         {{1820.0, 2730.0}, {0.0, 2730.0}},
         {910.0, 1825.0},
         Shape(1811, 0, 1820, 1820)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddRoom(c.outline);
        for (const auto& [a, b] : c.walls)
            AddWall(a, b);

        StartMoving(c.moving.first, c.moving.second);
        Move(c.target.x, c.target.y);
        Click(c.target.x, c.target.y);

        ASSERT_EQ(AliveRooms().size(), 1u);
        EXPECT_EQ(Shape(AliveRooms().front()->GetOutline()->Values()), c.strip);
        ExpectEveryWallKeptByReading();
        ClearPlan();
    }
}

// The room beside has no wall of its own along its edge, 8 mm off the moved
// wall, which has that edge's ends: the wall moved away leaves a copy in its
// old place, so the room beside stays closed.
TEST_F(WallMoveToolTest, AWallMovedAwayFromARoomsEdgeItStoodBesideLeavesACopyThere)
{
    AddRoom({{910.0, 0.0}, {1365.0, 0.0}, {1365.0, 2266.0}, {910.0, 2266.0}});
    AddRoom({{1373.0, 0.0}, {5000.0, 0.0}, {5000.0, 2266.0}, {1373.0, 2266.0}});
    const std::vector<Segment> walls = {
        {{910.0, 0.0}, {1365.0, 0.0}},       {{910.0, 2266.0}, {910.0, 0.0}},
        {{1365.0, 2266.0}, {910.0, 2266.0}}, {{1373.0, 0.0}, {5000.0, 0.0}},
        {{5000.0, 0.0}, {5000.0, 2266.0}},   {{5000.0, 2266.0}, {1373.0, 2266.0}},
        {{1373.0, 2266.0}, {1373.0, 0.0}}};
    for (const auto& [a, b] : walls)
        AddWall(a, b);

    StartMoving({1373.0, 2266.0}, {1373.0, 0.0});
    Move(2283.0, 1133.0);
    Click(2283.0, 1133.0);

    EXPECT_EQ(Shape(RoomAt({3000.0, 1133.0})->GetOutline()->Values()), Shape(2283, 0, 5000, 2266));
    EXPECT_NE(WallBetween({1373.0, 2266.0}, {1373.0, 0.0}), nullptr);
    EXPECT_NE(WallBetween({2283.0, 2266.0}, {2283.0, 0.0}), nullptr);
    ExpectEveryWallKeptByReading();
}

// A room beside has no wall of its own along an edge a few millimetres off
// a wall with that edge's ends. The move lengthens that wall past the edge,
// lays the moved wall over it running past the edge, or cuts the room across
// the wall so that its edge ends short of the wall's end: the wall is cut
// where the edge ends, so that the room beside keeps a wall with its ends.
TEST_F(WallMoveToolTest, ARoomBesideWhoseEdgeAWallAFewMillimetresOffClosedKeepsAWallWithTheEdgesEnds)
{
    struct Case {
        const char* name;
        std::vector<std::vector<CVector2F>> rooms;
        std::vector<Segment> walls;
        Segment moving;
        CVector2F target;
        // The edge of the room beside, and a point inside that room.
        Segment edge;
        CVector2F roomBeside;
    } cases[] = {
        {"the wall beside lengthened with the room below it",
         {{{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {1820.0, 2730.0}, {0.0, 2730.0}},
          {{0.0, 2735.0},
           {1820.0, 2735.0},
           {1820.0, 2730.0},
           {3640.0, 2730.0},
           {3640.0, 4550.0},
           {0.0, 4550.0}}},
         {{{0.0, 0.0}, {3640.0, 0.0}},
          {{3640.0, 0.0}, {3640.0, 2730.0}},
          {{3640.0, 2730.0}, {1820.0, 2730.0}},
          {{1820.0, 2730.0}, {0.0, 2730.0}},
          {{0.0, 2730.0}, {0.0, 0.0}},
          {{3640.0, 2730.0}, {3640.0, 4550.0}},
          {{3640.0, 4550.0}, {0.0, 4550.0}},
          {{0.0, 4550.0}, {0.0, 2735.0}}},
         {{0.0, 0.0}, {0.0, 2730.0}},
         {-910.0, 1365.0},
         {{0.0, 2735.0}, {1820.0, 2735.0}},
         {1820.0, 3640.0}},
        {"the moved wall laid over the wall beside, running past it",
         {{{0.0, 0.0}, {2730.0, 0.0}, {2730.0, 2730.0}, {2725.0, 2730.0}, {2725.0, 1365.0}, {0.0, 1365.0}},
          {{3640.0, 0.0}, {5460.0, 0.0}, {5460.0, 3640.0}, {3640.0, 3640.0}}},
         {{{0.0, 0.0}, {2730.0, 0.0}},
          {{2730.0, 0.0}, {2730.0, 1365.0}},
          {{2730.0, 1365.0}, {2730.0, 2730.0}},
          {{2725.0, 1365.0}, {0.0, 1365.0}},
          {{0.0, 1365.0}, {0.0, 0.0}},
          {{3640.0, 0.0}, {5460.0, 0.0}},
          {{5460.0, 0.0}, {5460.0, 3640.0}},
          {{5460.0, 3640.0}, {3640.0, 3640.0}},
          {{3640.0, 3640.0}, {3640.0, 0.0}}},
         {{3640.0, 3640.0}, {3640.0, 0.0}},
         {2730.0, 1820.0},
         {{2725.0, 2730.0}, {2725.0, 1365.0}},
         {1365.0, 682.5}},
        {"the room beside cut across walls in line beside it",
         {{{3635.0, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {3635.0, 2730.0}},
          {{3640.0, 0.0}, {6370.0, 0.0}, {6370.0, 2730.0}, {3640.0, 2730.0}},
          {{3640.0, -910.0}, {6370.0, -910.0}, {6370.0, 0.0}, {3640.0, 0.0}}},
         {{{3635.0, 0.0}, {3635.0, 500.0}},
          {{3635.0, 500.0}, {3635.0, 2730.0}},
          {{3640.0, 0.0}, {6370.0, 0.0}},
          {{6370.0, 0.0}, {6370.0, 2730.0}},
          {{6370.0, 2730.0}, {3640.0, 2730.0}},
          {{3640.0, -910.0}, {6370.0, -910.0}},
          {{6370.0, -910.0}, {6370.0, 0.0}},
          {{3640.0, 0.0}, {3640.0, -910.0}}},
         {{3640.0, 0.0}, {6370.0, 0.0}},
         {5005.0, 1365.0},
         {{3640.0, 2730.0}, {3640.0, 1365.0}},
         {5005.0, 2000.0}},
        // The room inside the one the wall moves in keeps the part beside
        // the stretch given up: the wall there stays for it.
        {"the wall beside cut back with the room around the room beside",
         {{{-175.0, 3470.0}, {4830.0, 3470.0}, {4830.0, 5745.0}, {2560.0, 5745.0}, {-175.0, 5745.0}},
          {{-170.0, 3920.0}, {2560.0, 3920.0}, {2560.0, 5740.0}, {-170.0, 5740.0}}},
         {{{-175.0, 3470.0}, {4830.0, 3470.0}},
          {{4830.0, 3470.0}, {4830.0, 5745.0}},
          {{4830.0, 5745.0}, {2560.0, 5745.0}},
          {{2560.0, 5745.0}, {-175.0, 5745.0}},
          {{-175.0, 5745.0}, {-175.0, 4830.0}},
          {{-175.0, 4830.0}, {-175.0, 3470.0}},
          {{-170.0, 3920.0}, {2560.0, 3920.0}},
          {{2560.0, 3920.0}, {2560.0, 5740.0}},
          {{-170.0, 5740.0}, {-170.0, 3920.0}}},
         {{-175.0, 5745.0}, {-175.0, 4830.0}},
         {735.0, 5287.5},
         {{-170.0, 5740.0}, {735.0, 5740.0}},
         {280.0, 5287.5}},
        {"the wall beside 9 mm off cut back with the room around the room beside",
         {{{3631.0, 893.0}, {5906.0, 893.0}, {5906.0, 3623.0}, {3631.0, 3623.0}},
          {{3640.0, 1365.0}, {5005.0, 1365.0}, {5005.0, 2275.0}, {3640.0, 2275.0}}},
         {{{3631.0, 893.0}, {5906.0, 893.0}},
          {{5906.0, 893.0}, {5906.0, 3623.0}},
          {{5906.0, 3623.0}, {3631.0, 3623.0}},
          {{3631.0, 3623.0}, {3631.0, 2275.0}},
          {{3631.0, 2275.0}, {3631.0, 1365.0}},
          {{3631.0, 1365.0}, {3631.0, 893.0}},
          {{3640.0, 1365.0}, {5005.0, 1365.0}},
          {{5005.0, 1365.0}, {5005.0, 2275.0}},
          {{5005.0, 2275.0}, {3640.0, 2275.0}}},
         {{3631.0, 893.0}, {5906.0, 893.0}},
         {4768.0, 1803.0},
         {{3640.0, 1803.0}, {3640.0, 1365.0}},
         {4000.0, 1500.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::vector<CVector2F>& outline : c.rooms)
            AddRoom(outline);
        for (const auto& [a, b] : c.walls)
            AddWall(a, b);

        StartMoving(c.moving.first, c.moving.second);
        Move(c.target.x, c.target.y);
        Click(c.target.x, c.target.y);

        ASSERT_NE(RoomAt(c.roomBeside), nullptr);
        ASSERT_TRUE(
            RoomAt(c.roomBeside)->GetOutline()->IsPointOnOutline((c.edge.first + c.edge.second) / 2.0, 0.1));
        CRoomWallBuilder walls(m_plan.GetHouse(), m_plan.GetHistory(), *Story(1));
        EXPECT_NE(walls.WallWithEndsAt(c.edge.first, c.edge.second), nullptr);
        ExpectEveryWallKeptByReading();
        ClearPlan();
    }
}

// The room a wall moves into holds the moved wall's middle at a point of its
// outline, as where a neighbour's corner meets its far side, and the story
// lists it before the room the wall leaves: that room still grows over it.
TEST_F(WallMoveToolTest, AWallMovedOntoAPointOfTheRoomItMovesIntoGrowsTheRoomItLeaves)
{
    struct Case {
        const char* name;
        std::vector<CVector2F> movedInto;
        std::vector<CVector2F> left;
        Segment wall;
        CVector2F target;
        std::vector<Shape> roomsAfter;
    } cases[] = {
        {"a vertical wall",
         {{0.0, 0.0}, {910.0, 0.0}, {910.0, 1365.0}, {910.0, 2730.0}, {0.0, 2730.0}, {0.0, 682.5}},
         {{910.0, 0.0}, {2730.0, 0.0}, {2730.0, 1365.0}, {910.0, 1365.0}},
         {{910.0, 0.0}, {910.0, 1365.0}},
         {0.0, 682.5},
         {{0, 0, 2730, 1365}, {0, 1365, 910, 2730}}},
        {"a horizontal wall",
         {{0.0, 0.0}, {682.5, 0.0}, {2730.0, 0.0}, {2730.0, 910.0}, {1365.0, 910.0}, {0.0, 910.0}},
         {{0.0, 910.0}, {1365.0, 910.0}, {1365.0, 2730.0}, {0.0, 2730.0}},
         {{0.0, 910.0}, {1365.0, 910.0}},
         {682.5, 0.0},
         {{0, 0, 1365, 2730}, {1365, 0, 2730, 910}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddRoomWithWalls(c.movedInto);
        AddRoomWithWalls(c.left);
        std::vector<Shape> rooms;
        MoveChecked(c.wall, c.target, {}, rooms);
        EXPECT_EQ(rooms, c.roomsAfter);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        ClearPlan();
    }
}

// A room's arm a hair wider or narrower than the wall moved across it, as
// off the grid: the moved wall takes the arm, and no spike a fraction of a
// millimetre wide is left of it, doubling back along the arm's edge, which a
// later move of that edge would carry over the room beside.
TEST_F(WallMoveToolTest, AnArmAHairOffTheMovedWallsEndLeavesNoSpikeOfTheRoom)
{
    for (const double armEdge : {910.3, 909.7}) {
        SCOPED_TRACE(armEdge);
        AddRoomWithWalls({{0.0, 0.0},
                          {910.0, 0.0},
                          {1820.0, 0.0},
                          {1820.0, 227.0},
                          {armEdge, 227.0},
                          {armEdge, 455.0},
                          {0.0, 455.0}});
        AddRoomWithWalls({{0.0, -910.0}, {1820.0, -910.0}, {1820.0, 0.0}, {910.0, 0.0}, {0.0, 0.0}});
        StartMoving({0, 0}, {910, 0});
        Move(455, 455);
        Click(455, 455);
        for (CRoomEx* room : AliveRooms()) {
            const std::vector<CVector2F> corners = room->GetOutline()->Values();
            for (size_t i = 0; i < corners.size(); ++i) {
                const CVector2F back = corners[(i + corners.size() - 1) % corners.size()] - corners[i];
                const CVector2F on = corners[(i + 1) % corners.size()] - corners[i];
                const double width = std::fabs(back.Cross(on)) / std::max(back.Length(), on.Length());
                EXPECT_FALSE(back.Dot(on) > 0.0 && width < 1.0)
                    << "the outline doubles back at " << corners[i].x << ", " << corners[i].y;
            }
        }
        ClearPlan();
    }
}

// A window on the moved wall goes with it, however narrow: one under a
// millimetre wide still stands on the wall it was moved onto.
TEST_F(WallMoveToolTest, AWindowOnTheMovedWallMovesWithItHoweverNarrow)
{
    for (const double width : {910.0, 0.46}) {
        SCOPED_TRACE(width);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        AddFitting({3640, 910}, 90.0, width);

        StartMoving({3640, 0}, {3640, 2730});
        Move(2730, 1365);
        Click(2730, 1365);

        const std::vector<CFittingEx*> fittings = AliveFittings();
        ASSERT_EQ(fittings.size(), 1u);
        EXPECT_EQ(AnchorOf(*fittings.front()), CVector2F(2730, 910));
        ClearPlan();
    }
}

// The wall closing the end of a room's narrow arm, moved past the arm's far
// end into the body of that room: the room beside grows over the arm and the
// room of the arm gives it up, however near the arm's corner the wall ends.
TEST_F(WallMoveToolTest, AWallMovedPastTheEndOfANarrowArmTakesTheArmFromItsRoom)
{
    for (const double wallEnd : {455.0, 454.875}) {
        SCOPED_TRACE(wallEnd);
        const CVector2F end(wallEnd, 2730.0);
        AddRoom({{0, 0}, {1820, 0}, {1820, 1820}, {455, 1820}, {455, 2730}, end, {0, 2730}});
        AddRoom({{-910, 0}, {0, 0}, {0, 2730}, end, {455, 2730}, {455, 1820}, {1820, 1820}, {1820, 3640},
                 {-910, 3640}});
        const std::vector<std::pair<CVector2F, CVector2F>> walls = {
            {{0, 0}, {1820, 0}},       {{1820, 0}, {1820, 1820}},   {{1820, 1820}, {455, 1820}},
            {{455, 1820}, {455, 2730}}, {end, {0, 2730}},            {{0, 2730}, {0, 0}},
            {{0, 0}, {-910, 0}},        {{-910, 0}, {-910, 3640}},   {{-910, 3640}, {1820, 3640}},
            {{1820, 3640}, {1820, 1820}}};
        for (const auto& [a, b] : walls)
            AddWall(a, b);

        StartMoving({0, 2730}, end);
        Move(wallEnd / 2.0, 1365);
        Click(wallEnd / 2.0, 1365);

        std::vector<Shape> rooms;
        for (CRoomEx* room : AliveRooms())
            rooms.emplace_back(room->GetOutline()->Values());
        std::sort(rooms.begin(), rooms.end());
        std::vector<Shape> expected = {
            Shape{{-910, 0}, {0, 0}, {0, 1365}, {455, 1365}, {455, 1820}, {1820, 1820}, {1820, 3640}, {-910, 3640}},
            Shape{{0, 0}, {1820, 0}, {1820, 1820}, {455, 1820}, {455, 1365}, {0, 1365}}};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rooms, expected);
        ClearPlan();
    }
}
