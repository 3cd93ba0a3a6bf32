#pragma once

#include <string>
#include <vector>

class CArchiBase;
class CFittingEx;
class CRoomEx;
class CWallEx;

// What the editing tools promise of the walls, rooms and fittings of one
// story. Each check answers with a line for every place that breaks the
// promise; none means it holds.
namespace PlanPromises {

// No two walls lie along the same line over a stretch of it; a fault names
// the stretch, not the walls, as a wall may be replaced by a copy.
std::vector<std::string> OverlappingWalls(const std::vector<CWallEx*>& walls);
// A wall end drawn past its end point reaches into another wall all the way;
// a fault names the end, not the wall, as the wall may be replaced by a copy.
std::vector<std::string> EndsReachingIntoNothing(const std::vector<CWallEx*>& walls);
// Reading a drawing keeps every wall: none is too short, none has the ends of
// another (CWallEx::IsValid); a fault names the wall's ends.
std::vector<std::string> WallsReadingDrops(const std::vector<CWallEx*>& walls);
// The fittings that lie on none of the walls.
std::vector<CFittingEx*> LooseFittings(const std::vector<CArchiBase*>& fittings,
                                       const std::vector<CWallEx*>& walls);
// Every room has an area.
std::vector<std::string> RoomsWithoutArea(const std::vector<CRoomEx*>& rooms);
// Every room has its floor and its ceiling.
std::vector<std::string> RoomsWithoutFloorOrCeiling(const std::vector<CRoomEx*>& rooms);
// No place lies inside two rooms, but where a room lies wholly inside a larger
// one. Room corners lie on a grid of `unit` millimetres, so the middles of its
// cells sample every place.
std::vector<std::string> OverlappingRooms(const std::vector<CRoomEx*>& rooms, double unit);

} // namespace PlanPromises
