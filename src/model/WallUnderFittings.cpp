#include "WallUnderFittings.h"

#include "CArchiBaseEx.h"
#include "CFittingEx.h"
#include "CPolylist2F.h"
#include "CWallEx.h"
#include "GeometryFunctions.h"
#include "HouseElementIndex.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// As a fitting's own test of lying on a wall.
constexpr double kOnWall = 10.0;
constexpr double kSamePoint = 0.1;

bool endPointsOf(CArchiBase& wall, CVector2F& start, CVector2F& end)
{
    CPolylist2F* line = wall.GetOutline();
    if (!line || line->GetCount() < 2)
        return false;
    const std::vector<CVector2F> points = line->Values();
    start = points.front();
    end = points.back();
    return (end - start).Length() >= kSamePoint;
}

// The point on the wall's line across from p.
CVector2F onLine(const CVector2F& p, const CVector2F& start, const CVector2F& end)
{
    const CVector2F direction = (end - start) / (end - start).Length();
    return start + direction * (p - start).Dot(direction);
}

bool strictlyInside(CArchiBase& room, const CVector2F& p)
{
    CPolylist2F* outline = room.GetOutline();
    return outline && outline->IsPointInside(p, kSamePoint) && !outline->IsPointOnOutline(p, kSamePoint);
}

// Where, from 0 at `first` to 1 at `second`, the segment meets the edge p-q.
bool crossingOf(const CVector2F& first, const CVector2F& second, const CVector2F& p, const CVector2F& q,
                double& t)
{
    const CVector2F along = second - first;
    const CVector2F edge = q - p;
    const double denominator = along.x * edge.y - along.y * edge.x;
    if (std::fabs(denominator) < 1e-9)
        return false;
    const CVector2F offset = p - first;
    t = (offset.x * edge.y - offset.y * edge.x) / denominator;
    const double u = (offset.x * along.y - offset.y * along.x) / denominator;
    // A segment through a corner meets both edges there, whatever the rounding.
    constexpr double kAtCorner = 1e-9;
    return t > 0.0 && t < 1.0 && u >= -kAtCorner && u <= 1.0 + kAtCorner;
}

// Whether some stretch of the segment lies strictly inside the room: the
// middle of one of the pieces the room's edges cut it into does.
bool reachesInto(CArchiBase& room, const CVector2F& first, const CVector2F& second)
{
    CPolylist2F* outline = room.GetOutline();
    if (!outline)
        return false;
    const std::vector<CVector2F> corners = outline->Values();
    std::vector<double> cuts = {0.0, 1.0};
    for (size_t i = 0; i < corners.size(); ++i) {
        double t = 0.0;
        if (crossingOf(first, second, corners[i], corners[(i + 1) % corners.size()], t))
            cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        if (strictlyInside(room, first + (second - first) * ((cuts[i] + cuts[i + 1]) / 2.0)))
            return true;
    return false;
}

// Whether the fitting runs along the wall over a stretch of it: in line with
// it and overlapping it, however little of the fitting's own ends or middle
// the wall holds, as when the wall is one of two joined under the fitting.
bool runsAlong(CFittingEx& fitting, CArchiBase& wall)
{
    CVector2F start, end, first, second;
    if (!endPointsOf(wall, start, end))
        return false;
    fitting.GetEndPoints(first, second);
    const double length = (end - start).Length();
    const CVector2F direction = (end - start) / length;
    auto offLine = [&](const CVector2F& p) {
        const CVector2F q = p - start;
        return std::fabs(direction.x * q.y - direction.y * q.x) > kOnWall;
    };
    if (offLine(first) || offLine(second))
        return false;
    const double a = (first - start).Dot(direction);
    const double b = (second - start).Dot(direction);
    return std::min(length, std::max(a, b)) - std::max(0.0, std::min(a, b)) > kSamePoint;
}

// A wall ending inside the room under a fitting, the fitting's tip a little
// further on, as where the wall is one of two joined under the fitting: the
// run the room leaves under the fitting would end short of its tip, and the
// piece of the wall beyond, shorter than any wall a drawing keeps, would go.
// The end is carried on to the tip, so that one run holds the fitting's
// whole stretch inside the room.
void carryEndsToTips(CArchiBase& wall, CArchiBase& room,
                     const std::vector<std::pair<CVector2F, CVector2F>>& held)
{
    CVector2F start, end;
    if (!endPointsOf(wall, start, end))
        return;
    const double length = (end - start).Length();
    const CVector2F direction = (end - start) / length;
    std::vector<CVector2F> points = wall.GetOutline()->Values();
    bool carried = false;
    for (const auto& [first, second] : held)
        for (const CVector2F& tip : {first, second}) {
            if (!strictlyInside(room, tip))
                continue;
            const double at = (tip - start).Dot(direction);
            CVector2F* carriedEnd = nullptr;
            if (at < 0.0 && -at < CWallEx::kShortestWall && strictlyInside(room, points.front()))
                carriedEnd = &points.front();
            else if (at > length && at - length < CWallEx::kShortestWall &&
                     strictlyInside(room, points.back()))
                carriedEnd = &points.back();
            if (carriedEnd) {
                *carriedEnd = onLine(tip, start, end);
                carried = true;
            }
        }
    if (!carried)
        return;
    CPolylist2F* line = wall.GetOutline();
    line->DeleteAllPoints();
    for (const CVector2F& point : points)
        line->AddTail(std::make_unique<CVector2F>(point));
}

} // namespace

namespace WallUnderFittings {

std::vector<Stretch> HeldOver(CArchiBaseEx& house, CArchiBase& room, CArchiBase& wall)
{
    std::vector<Stretch> held;
    HouseElementIndex::Query query = HouseElementIndex::NearElement(&wall);
    query.story = wall.GetStory();
    query.type = [](int type) { return type == kTypeFitting; };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(house, query)) {
        auto* fitting = dynamic_cast<CFittingEx*>(element);
        if (!fitting || fitting->GetStory() != wall.GetStory() || !runsAlong(*fitting, wall) ||
            fitting->IsInsideElement(&room))
            continue;
        CVector2F first, second;
        fitting->GetEndPoints(first, second);
        if (reachesInto(room, first, second))
            held.emplace_back(first, second);
    }
    return held;
}

void CutAtEnds(CArchiBase& wall, CArchiBase& room, const std::vector<Stretch>& held)
{
    CVector2F start, end;
    if (held.empty() || !endPointsOf(wall, start, end))
        return;
    carryEndsToTips(wall, room, held);
    if (!endPointsOf(wall, start, end))
        return;
    // A tip nearer a wall end than any wall a drawing keeps leaves no run
    // there: the run between would be too short to stay a wall.
    const auto clearOfTheEnds = [&](const CVector2F& point) {
        return !CWallEx::IsTooShort(start, point) && !CWallEx::IsTooShort(point, end);
    };
    for (const auto& [first, second] : held)
        for (const CVector2F& tip : {first, second})
            if (strictlyInside(room, tip) && clearOfTheEnds(onLine(tip, start, end)))
                wall.GetOutline()->InsertPointOnOutline(onLine(tip, start, end), kSamePoint);
}

bool Holds(const std::vector<Stretch>& held, CArchiBase& run)
{
    CVector2F start, end;
    // A run shorter than any wall a drawing keeps, as under a fitting's tip
    // reaching a few millimetres into the room, holds nothing up: the room
    // takes it, and the fitting stands on the wall beside it all the same.
    if (!endPointsOf(run, start, end) || CWallEx::IsTooShort(start, end))
        return false;
    const CVector2F middle = (start + end) / 2.0;
    for (const auto& [first, second] : held) {
        const CVector2F along = second - first;
        const double length = along.Length();
        if (length < kSamePoint)
            continue;
        const CVector2F direction = along / length;
        const CVector2F offset = middle - first;
        const double t = offset.Dot(direction);
        if (std::fabs(direction.x * offset.y - direction.y * offset.x) <= kOnWall && t > 0.0 && t < length)
            return true;
    }
    return false;
}

bool StandsWhollyOnWalls(CArchiBaseEx& house, CFittingEx& fitting, const std::vector<CArchiBase*>& leftOut)
{
    CVector2F first, second;
    fitting.GetEndPoints(first, second);
    if ((second - first).Length() < kSamePoint)
        return false;
    HouseElementIndex::Query query = HouseElementIndex::NearElement(&fitting);
    query.story = fitting.GetStory();
    query.type = [](int type) { return type == kTypeWall; };
    std::vector<std::pair<CVector2F, CVector2F>> under;
    for (CArchiBase* wall : HouseElementIndex::AliveChildren(house, query)) {
        CVector2F start, end;
        if (wall->GetStory() != fitting.GetStory() || !runsAlong(fitting, *wall) ||
            !endPointsOf(*wall, start, end) ||
            std::find(leftOut.begin(), leftOut.end(), wall) != leftOut.end())
            continue;
        under.emplace_back(start, end);
    }
    return SegmentsCoverSegment(first, second, under, kOnWall);
}

} // namespace WallUnderFittings
