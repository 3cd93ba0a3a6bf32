/*
 * Composes Japanese display names for walls from the rooms around them. GetWallName scans the set
 * for unerased rooms that the wall bounds: none gives the kind name, one goes on to
 * GetWallSideName, and more join the first two names. GetWallSideName combines the side of the
 * room the wall lies on, taken from the centre of the room's extents, with the way it faces, which
 * GetWallDirection finds by probing a point on either face. Both angles become names through the
 * sector index of GetDirectionIndex.
 */
#include "WallNaming.h"

#include "CArchiBase.h"
#include "CArchiSet.h"
#include "GeometryFunctions.h"
#include "IRoomNaming.h"
#include "IWallNaming.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace {

// Index 8 repeats east for the last half sector before a full turn.
constexpr const char* kDirectionNames[] = {"東", "北東", "北", "北西", "西", "南西", "南", "南東", "東"};
// Indexed by GetWallKind, so the order must match its values; a kind outside the table falls back
// to the wall's own name.
constexpr const char* kWallKindNames[] = {"普通壁", "垂れ壁", "腰壁", "垂れ腰壁", "斜め壁", "ＲＣ壁"};
constexpr double kInsideTolerance = 0.1;

std::string roomName(CArchiBase* room)
{
    auto* naming = dynamic_cast<IRoomNaming*>(room);
    return naming ? naming->GetRoomName() : room->GetName();
}

std::string directionName(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kDirectionNames)))
        return {};
    return kDirectionNames[index];
}

bool bounds(CArchiBase* room, CArchiBase* wall)
{
    auto* naming = dynamic_cast<IRoomNaming*>(room);
    return naming && naming->IsBoundedByWall(wall);
}

// The probe point at distance h from the midpoint, at the angle, and whether it lies in the room.
bool probeInside(CArchiBase* room, const CVector2F& middle, int halfThickness, double angle, CVector2F& probe)
{
    NormalizeRadian(angle);
    probe = CVector2F(middle.x + halfThickness * std::cos(angle), middle.y + halfThickness * std::sin(angle));
    return room->GetOutline()->IsPointInside(probe, kInsideTolerance);
}

} // namespace

// Truncates to steps of 22.5 degrees, then pairs them so that each 45-degree sector is centred on
// its name. 50 degrees is step 2, giving (2 + 1) / 2 = 1, north-east; 350 degrees is step 15,
// giving 8, the second east entry.
int GetDirectionIndex(double angle)
{
    return (static_cast<int>(angle / (2.0 * std::numbers::pi * 0.0625)) + 1) / 2;
}

std::string GetWallName(CArchiBase* wall, CArchiSet& candidates)
{
    std::string text;
    int rooms = 0;
    CArchiBase* firstRoom = nullptr;
    auto position = candidates.GetHeadPosition();
    while (position) {
        CArchiBase* element = candidates.GetNext(position);
        if (!element || element->GetType() != kTypeRoom || element->IsErased() || !bounds(element, wall))
            continue;
        ++rooms;
        if (rooms == 1) {
            firstRoom = element;
            text = roomName(element);
        } else if (rooms == 2) {
            // A third room still raises the count but adds no name, so the result depends on the
            // order of the set.
            text += "／" + roomName(element);
        }
    }
    if (rooms == 0)
        return GetWallKindName(wall);
    if (rooms == 1)
        return GetWallSideName(firstRoom, wall);
    return text + "間の壁";
}

std::string GetWallSideName(CArchiBase* room, CArchiBase* wall)
{
    std::string name = roomName(room);
    auto* naming = dynamic_cast<IWallNaming*>(wall);
    if (!naming || !wall->IsOnPolyline(room->GetOutline()))
        return name + "内の壁";
    CVector2F minimum, maximum;
    room->GetExtents(minimum, maximum);
    CVector2F centre((minimum.x + maximum.x) * 0.5, (minimum.y + maximum.y) * 0.5);
    int side = GetDirectionIndex(GetDirectionAngle(centre, naming->GetMidPoint()));
    int facing = GetWallDirection(room, wall);
    if (facing == -1)
        return name + "内の壁";
    if (facing == -2)
        return "壁";
    return name + directionName(side) + "側の" + directionName(facing) + "向き壁";
}

int GetWallDirection(CArchiBase* room, CArchiBase* wall)
{
    auto* naming = dynamic_cast<IWallNaming*>(wall);
    if (!naming)
        return -2;
    CVector2F middle = naming->GetMidPoint();
    CVector2F start, end;
    naming->GetEnds(start, end);
    double direction = GetDirectionAngle(start, end);
    // The half is a whole number: a thickness of 105 probes 52 from the midpoint.
    int halfThickness = naming->GetThickness() / 2;

    double facing = 0.0;
    CVector2F probe;
    bool firstInside = probeInside(room, middle, halfThickness, direction + std::numbers::pi / 2, probe);
    if (firstInside)
        facing = GetDirectionAngle(probe, middle);
    // This may overwrite the facing of the first probe, which does no harm: with both inside, -1
    // is returned before the facing is used.
    bool secondInside = probeInside(room, middle, halfThickness, direction + 3 * std::numbers::pi / 2, probe);
    if (secondInside)
        facing = GetDirectionAngle(probe, middle);

    if (firstInside && secondInside)
        return -1;
    if (firstInside || secondInside)
        return GetDirectionIndex(facing);
    return -2;
}

std::string GetWallKindName(CArchiBase* wall)
{
    auto* naming = dynamic_cast<IWallNaming*>(wall);
    int kind = naming ? naming->GetWallKind() : -1;
    if (kind >= 0 && kind < static_cast<int>(std::size(kWallKindNames)))
        return kWallKindNames[kind];
    return wall->GetName();
}
