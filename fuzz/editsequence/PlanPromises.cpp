#include "PlanPromises.h"

#include "CArchiList.h"
#include "CFittingEx.h"
#include "CPolylist2F.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CWallEx.h"
#include "FittingsLeftOnNoWall.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

std::string at(CVector2F point)
{
    std::ostringstream text;
    text << std::lround(point.x) << ", " << std::lround(point.y);
    return text.str();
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

// Even-odd ray casting: fast, and exact for a point on no edge, as the
// samples are.
bool encloses(const std::vector<CVector2F>& outline, CVector2F point)
{
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const CVector2F& a = outline[i];
        const CVector2F& b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether the rooms, by the places of the sample each holds, lie one inside
// the next, as a room placed wholly over another (one the same size
// included, as a copy pasted onto its original) leaves them, rather than over
// each other in part.
bool nestInEachOther(const std::vector<std::set<std::pair<double, double>>>& held,
                     std::vector<size_t> holders)
{
    std::sort(holders.begin(), holders.end(),
              [&](size_t a, size_t b) { return held[a].size() < held[b].size(); });
    for (size_t i = 0; i + 1 < holders.size(); ++i)
        if (!std::includes(held[holders[i + 1]].begin(), held[holders[i + 1]].end(), held[holders[i]].begin(),
                           held[holders[i]].end()))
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
    for (size_t i = 0; i < walls.size(); ++i) {
        Axis first;
        if (!axisOf(walls[i], first))
            continue;
        for (size_t j = i + 1; j < walls.size(); ++j) {
            Axis second;
            if (!axisOf(walls[j], second) || std::fabs(cross(first.along, second.along)) > 1e-6 ||
                std::fabs(cross(first.along, second.start - first.start)) > kSame)
                continue;
            const double a = (second.start - first.start).Dot(first.along);
            const double b = (second.end - first.start).Dot(first.along);
            const double from = std::max(0.0, std::min(a, b));
            const double to = std::min(first.length, std::max(a, b));
            if (to - from <= kSame)
                continue;
            // Named by the stretch, not the walls, which may be replaced by copies.
            std::string ends[] = {at(first.start + first.along * from), at(first.start + first.along * to)};
            if (ends[1] < ends[0])
                std::swap(ends[0], ends[1]);
            faults.push_back("two walls lie along " + ends[0] + " - " + ends[1]);
        }
    }
    return faults;
}

std::vector<std::string> PlanPromises::EndsReachingIntoNothing(const std::vector<CWallEx*>& walls)
{
    std::vector<std::string> faults;
    for (CWallEx* wall : walls) {
        Axis axis;
        if (!axisOf(wall, axis))
            continue;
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
            const bool held = std::any_of(walls.begin(), walls.end(), [&](CWallEx* other) {
                Axis otherAxis;
                return other != wall && axisOf(other, otherAxis) && bodyHolds(other, otherAxis, tip);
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

std::vector<std::string> PlanPromises::OverlappingRooms(const std::vector<CRoomEx*>& rooms, double unit)
{
    double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    double high[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (CRoomEx* room : rooms)
        for (const CVector2F& p : room->GetOutline()->Values()) {
            low[0] = std::min(low[0], p.x);
            low[1] = std::min(low[1], p.y);
            high[0] = std::max(high[0], p.x);
            high[1] = std::max(high[1], p.y);
        }
    std::vector<std::string> faults;
    if (rooms.size() < 2)
        return faults;
    // Each room's extent, so that only the rooms around a place are asked.
    std::vector<std::pair<CVector2F, CVector2F>> extents;
    std::vector<std::vector<CVector2F>> outlines;
    for (CRoomEx* room : rooms) {
        CVector2F minimum(low[0], low[1]), maximum(low[0], low[1]);
        const std::vector<CVector2F>& outline = outlines.emplace_back(room->GetOutline()->Values());
        if (!outline.empty())
            minimum = maximum = outline.front();
        for (const CVector2F& p : outline) {
            minimum = CVector2F(std::min(minimum.x, p.x), std::min(minimum.y, p.y));
            maximum = CVector2F(std::max(maximum.x, p.x), std::max(maximum.y, p.y));
        }
        extents.emplace_back(minimum, maximum);
    }
    // The rooms holding each sampled place, and the places each room holds.
    std::vector<std::pair<CVector2F, std::vector<size_t>>> shared;
    std::vector<std::set<std::pair<double, double>>> held(rooms.size());
    for (double x = std::floor(low[0] / unit) * unit + unit / 2; x < high[0]; x += unit)
        for (double y = std::floor(low[1] / unit) * unit + unit / 2; y < high[1]; y += unit) {
            const CVector2F sample(x, y);
            std::vector<size_t> holders;
            for (size_t i = 0; i < rooms.size(); ++i) {
                const auto& [minimum, maximum] = extents[i];
                if (x > minimum.x && x < maximum.x && y > minimum.y && y < maximum.y &&
                    encloses(outlines[i], sample)) {
                    holders.push_back(i);
                    held[i].emplace(x, y);
                }
            }
            if (holders.size() > 1)
                shared.emplace_back(sample, holders);
        }
    for (auto& [sample, holders] : shared)
        if (!nestInEachOther(held, holders))
            faults.push_back(at(sample) + " lies in " + std::to_string(holders.size()) + " rooms");
    return faults;
}
