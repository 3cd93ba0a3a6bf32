#pragma once

#include "CVector2F.h"

#include <functional>
#include <map>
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
// No two rooms share an area, but where a room lies wholly inside another:
// the outlines are intersected exactly, so a strip of any width counts.
std::vector<std::string> OverlappingRooms(const std::vector<CRoomEx*>& rooms);
// A stretch of a room's edge that no wall lies along.
struct Stretch {
    CVector2F from;
    CVector2F to;
};
// Every edge of every room runs along walls from end to end, but where the
// room tool leaves rooms open to each other (an entrance and a corridor, a
// corridor and stairs, a bay window and the room it opens), along a porch
// or a plot, which get no walls, on a stretch shorter than any wall a drawing
// keeps with walls beside both its ends, and where a wall a few millimetres
// beside the stretch has its two ends as its own. The stretches left open
// between rooms open to each other go to `openToNeighbours` when given, and
// those without a wall of their own that walls beside close (the last two
// cases) to `closedBeside`.
std::vector<Stretch> UncoveredRoomEdges(const std::vector<CRoomEx*>& rooms,
                                        const std::vector<CWallEx*>& walls,
                                        std::vector<Stretch>* openToNeighbours = nullptr,
                                        std::vector<Stretch>* closedBeside = nullptr);
// Whether rooms lie on both sides of the wall: those the wall's own probes
// find a little way off its middle or, in a strip of a room narrower than
// that, a room whose outline the wall lies on.
bool RoomsOnBothSides(CWallEx& wall, const std::vector<CRoomEx*>& rooms);
// Where the walls run, centre line by centre line: a step that takes walls
// and leaves none in their place opens the rooms along these.
std::vector<Stretch> WallPlaces(const std::vector<CWallEx*>& walls);
// Of the stretches walls beside closed (UncoveredRoomEdges' `closedBeside`),
// those with an end nearer one of the places than the shortest wall a drawing
// keeps: a step that takes the walls there opens them along with the places.
std::vector<Stretch> ClosedBesideThePlaces(const std::vector<Stretch>& closedBeside,
                                           const std::vector<Stretch>& places);
// Of the stretches walls beside closed, those shorter than the shortest wall
// a drawing keeps: they have no wall of their own, so a step that joins such
// stretches in line into one, as where it drops the corner between them,
// leaves open only what was open already.
std::vector<Stretch> ShortStretchesClosed(const std::vector<Stretch>& closedBeside);
// The stretches where a step that moved, copied or mirrored them put them
// (`place` gives a point's new place).
std::vector<Stretch> Carried(const std::vector<Stretch>& stretches,
                             const std::function<CVector2F(const CVector2F&)>& place);
// The parts of the stretches that none of `before` lies along, within a
// millimetre, a line each.
std::vector<std::string> StretchesNotIn(const std::vector<Stretch>& stretches,
                                        const std::vector<Stretch>& before);
// A room's floor and ceiling have the room's outline.
std::vector<std::string> FloorsOrCeilingsOffTheirRoom(const std::vector<CRoomEx*>& rooms);
// Two walls meet only at a junction where their centre lines cross on a
// room's edge: there one of them ends. Walls drawn, pasted or moved across
// each other elsewhere stay whole.
std::vector<std::string> CrossingWalls(const std::vector<CWallEx*>& walls,
                                       const std::vector<CRoomEx*>& rooms);

// How a fitting's width lies on walls in line with it, joined end to end.
enum class OnWalls { None, Partly, Wholly };
OnWalls FittingOnWalls(CFittingEx& fitting, const std::vector<CWallEx*>& walls);
// The fittings whose width lies wholly on walls.
std::vector<CFittingEx*> FittingsWhollyOnWalls(const std::vector<CArchiBase*>& fittings,
                                               const std::vector<CWallEx*>& walls);
// The fittings that lie partly on walls and partly on none.
std::vector<std::string> FittingsPartlyOnWalls(const std::vector<CArchiBase*>& fittings,
                                               const std::vector<CWallEx*>& walls);
// The line FittingsPartlyOnWalls gives for the fitting named by `fittingText`.
std::string PartlyOnNoWallText(const std::string& fittingText);
// The fittings that lie on no wall, a FittingText each.
std::vector<std::string> FittingsOnNoWall(const std::vector<CArchiBase*>& fittings,
                                          const std::vector<CWallEx*>& walls);
// How far each fitting that walls run under in part reaches past them: the
// length of its stretches with no wall under them, by its FittingText. Those
// walls run under from end to end are left out.
std::map<std::string, double> FittingsReachingPastWalls(const std::vector<CArchiBase*>& fittings,
                                                        const std::vector<CWallEx*>& walls);
// Whether an alive fitting lies where the fitting lies: the same ends.
bool FittingStandsAt(CFittingEx& fitting, const std::vector<CArchiBase*>& fittings);
// Of the fittings that stood wholly on walls before a step, those gone from
// their place though walls still run under the whole of it.
std::vector<std::string> FittingsLost(const std::vector<CFittingEx*>& before,
                                      const std::vector<CArchiBase*>& fittings,
                                      const std::vector<CWallEx*>& walls);
// A line naming the fitting by its ends.
std::string FittingText(CFittingEx& fitting);

} // namespace PlanPromises
