#include "PlanPromises.h"
#include "CCeiling.h"
#include "CFittingEx.h"
#include "CFloor.h"
#include "CHouse.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CWallEx.h"
#include "EditBench.h"

#include <cmath>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Elements put into the story as they are, without the story placement
// cutting what they overlap: the plans are broken on purpose.
template <class Element> Element* AddAsIs(EditBench& bench, std::unique_ptr<Element> element)
{
    Element* raw = element.get();
    raw->SetStory(bench.Story());
    bench.plan.GetHouse().AddChild(std::move(element));
    raw->BuildShape();
    return raw;
}

CWallEx* WallAsIs(EditBench& bench, CVector2F start, CVector2F end)
{
    auto wall = std::make_unique<CWallEx>();
    wall->AddPoint(std::make_unique<CVector2F>(start));
    wall->AddPoint(std::make_unique<CVector2F>(end));
    wall->GetOutline()->RecomputeCorners();
    wall->SetThicknesses(50, 50);
    return AddAsIs(bench, std::move(wall));
}

CRoomEx* RoomAsIs(EditBench& bench, const std::vector<CVector2F>& corners)
{
    auto room = std::make_unique<CRoomEx>();
    room->GetRoomData().Name = "洋室";
    for (const CVector2F& corner : corners)
        room->AddPoint(std::make_unique<CVector2F>(corner));
    room->GetOutline()->RecomputeCorners();
    CRoomEx* raw = AddAsIs(bench, std::move(room));
    raw->AddChild(std::make_unique<CFloor>())->SetStory(bench.Story());
    raw->AddChild(std::make_unique<CCeiling>())->SetStory(bench.Story());
    raw->PropagateToChildren();
    return raw;
}

CRoomEx* RoomAsIs(EditBench& bench, double x0, double y0, double x1, double y1)
{
    return RoomAsIs(bench, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

CRoomEx* RoomWithWalls(EditBench& bench, double x0, double y0, double x1, double y1)
{
    CRoomEx* room = bench.AddRoomWithFloorAndCeiling("洋室", x0, y0, x1, y1, 0);
    bench.AddWallsAround(x0, y0, x1, y1);
    return room;
}

// A plan made by hand and the faults one check finds in it.
struct Case {
    const char* plan;
    std::function<std::vector<std::string>(EditBench&)> check;
    bool broken;
};

std::vector<std::string> UncoveredEdges(EditBench& bench)
{
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)), {});
}

// A room and walls along the points, each to the next.
std::vector<std::string> UncoveredEdgesWithWallsThrough(EditBench& bench, const std::vector<CVector2F>& room,
                                                        const std::vector<CVector2F>& walls)
{
    RoomAsIs(bench, room);
    for (size_t i = 0; i + 1 < walls.size(); ++i)
        WallAsIs(bench, walls[i], walls[i + 1]);
    return UncoveredEdges(bench);
}

// A room whose left edge turns at a corner onto a wall slanting at two to
// one, and walls all round it but along the edge below that corner, which
// walls 8 mm beside it close: cut where the slanting wall crosses their line,
// 16 mm above the corner, or running on further than that.
std::vector<std::string> EdgeBesideAWallASlantingWallCuts(EditBench& bench, double besideTop)
{
    return UncoveredEdgesWithWallsThrough(
        bench, {{0, 0}, {3640, 0}, {3640, 2730}, {-500, 2730}, {-500, 2000}, {0, 1000}},
        {CVector2F(-8.0, besideTop),
         {-8, 0},
         {3640, 0},
         {3640, 2730},
         {-500, 2730},
         {-500, 2000},
         {0, 1000}});
}

// A room whose left edge only walls 5 mm beside it close, two walls in line
// with a gap between them, as where a neighbour's corner poking into a
// sliver room cut a piece too short to keep out of its wall.
std::vector<std::string> EdgeBesideWallsWithAGap(EditBench& bench, double gap)
{
    WallAsIs(bench, {-5, 1365}, {-5, 0});
    return UncoveredEdgesWithWallsThrough(
        bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
        {{-5, 0}, {3640, 0}, {3640, 2730}, {-5, 2730}, CVector2F(-5.0, 1365 + gap)});
}

std::vector<std::string> PartlyOnWalls(EditBench& bench)
{
    return PlanPromises::FittingsPartlyOnWalls(bench.Alive(kTypeFitting), WallsOf(bench));
}

std::vector<std::string> ReachingPastWalls(EditBench& bench)
{
    std::vector<std::string> reaching;
    for (const auto& [fitting, reach] :
         PlanPromises::FittingsReachingPastWalls(bench.Alive(kTypeFitting), WallsOf(bench)))
        reaching.push_back(fitting + " reaches " + std::to_string(reach) + " mm past its walls");
    return reaching;
}

std::vector<std::string> OnNoWall(EditBench& bench)
{
    std::vector<std::string> loose;
    for (CFittingEx* fitting : PlanPromises::LooseFittings(bench.Alive(kTypeFitting), WallsOf(bench)))
        loose.push_back(PlanPromises::FittingText(*fitting));
    return loose;
}

// The window of the lower wall, standing wholly on walls, taken by a step
// that leaves walls under it (or not); a narrow one may stand at the corner,
// where the left wall stays across its place.
std::vector<std::string> WindowLost(EditBench& bench, bool wallsStay, double width = 1820.0,
                                    double centre = 1820.0)
{
    RoomWithWalls(bench, 0, 0, 3640, 2730);
    CFittingEx* window = bench.AddFitting(CVector2F(centre, 0.0), width, 0);
    const std::vector<CFittingEx*> before = {window};
    window->SetErased(true);
    if (!wallsStay)
        for (CWallEx* wall : WallsOf(bench)) {
            CVector2F start, end;
            if (wall->GetEndPoints(start, end) && start.y == 0 && end.y == 0)
                wall->SetErased(true);
        }
    return PlanPromises::FittingsLost(before, bench.Alive(kTypeFitting), WallsOf(bench));
}

// A window on a wall taken with it by a step that leaves a wall `off` mm
// beside the window's line, as the edge of a room placed over the wall.
std::vector<std::string> WindowLostWithAWallBeside(EditBench& bench, double off)
{
    CWallEx* under = WallAsIs(bench, {0, 0}, {3640, 0});
    WallAsIs(bench, CVector2F(0.0, -off), CVector2F(3640.0, -off));
    CFittingEx* window = bench.AddFitting(CVector2F(1820.0, 0.0), 910.0, 0);
    const std::vector<CFittingEx*> before = {window};
    window->SetErased(true);
    under->SetErased(true);
    return PlanPromises::FittingsLost(before, bench.Alive(kTypeFitting), WallsOf(bench));
}

// A window 5 mm wide taken with the middle of the short wall under it, the
// wall left on the one side reaching to `leftEnd`, 3.5 mm short of the
// window's end or under it, and on the other side ending 4 mm off it.
std::vector<std::string> NarrowWindowLostBetweenWallEnds(EditBench& bench, double leftEnd)
{
    WallAsIs(bench, {0, 0}, CVector2F(leftEnd, 0.0));
    WallAsIs(bench, CVector2F(1012.5, 0.0), {2000, 0});
    CFittingEx* window = bench.AddFitting(CVector2F(1006.0, 0.0), 5.0, 0);
    const std::vector<CFittingEx*> before = {window};
    window->SetErased(true);
    return PlanPromises::FittingsLost(before, bench.Alive(kTypeFitting), WallsOf(bench));
}

// The lower wall of a room with walls all round taken by a step that leaves
// no wall in its place (and the left wall lost besides, or not): the room's
// edges left open but where the lower wall stood.
std::vector<std::string> OpenBesidesWhereWallsStood(EditBench& bench, bool leftWallLost)
{
    RoomWithWalls(bench, 0, 0, 3640, 2730);
    std::vector<CWallEx*> taken;
    for (CWallEx* wall : WallsOf(bench)) {
        CVector2F start, end;
        wall->GetEndPoints(start, end);
        const bool lower = start.y == 0 && end.y == 0;
        if (lower)
            taken.push_back(wall);
        if (lower || (leftWallLost && start.x == 0 && end.x == 0))
            wall->SetErased(true);
    }
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        PlanPromises::WallPlaces(taken));
}

// The room edges left open, but where the walls taken stood, after a step
// takes them and leaves none in their places; and, if it opens what they
// closed from beside, where they closed an edge without a wall of its own.
std::vector<std::string> OpenAfterTaking(EditBench& bench, const std::vector<CWallEx*>& taken,
                                         bool openingWhatTheyClosed)
{
    std::vector<PlanPromises::Stretch> closedBeside;
    PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench), nullptr, &closedBeside);
    for (CWallEx* wall : taken)
        wall->SetErased(true);
    std::vector<PlanPromises::Stretch> known = PlanPromises::WallPlaces(taken);
    if (openingWhatTheyClosed) {
        const auto opened = PlanPromises::ClosedBesideThePlaces(closedBeside, known);
        known.insert(known.end(), opened.begin(), opened.end());
    }
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        known);
}

// A room with walls all round but for 10.2 mm of its right edge, which a
// corner splits into two stretches too short for a wall, and then the same
// room without that corner, its wall beside the gap starting at `wallFrom`:
// the room edges the step left open beyond the short stretches.
std::vector<std::string> ShortStretchesJoinedInLine(EditBench& bench, double wallFrom)
{
    CRoomEx* room =
        RoomAsIs(bench, {{0.0, 0.0}, {2000.0, 0.0}, {2000.0, 1000.0}, {2000.0, 1009.9}, {2000.0, 1010.2}, {2000.0, 2000.0}, {0.0, 2000.0}});
    WallAsIs(bench, {0.0, 0.0}, {2000.0, 0.0});
    WallAsIs(bench, {2000.0, 0.0}, {2000.0, 1000.0});
    CWallEx* beside = WallAsIs(bench, {2000.0, 1010.2}, {2000.0, 2000.0});
    WallAsIs(bench, {2000.0, 2000.0}, {0.0, 2000.0});
    WallAsIs(bench, {0.0, 2000.0}, {0.0, 0.0});
    std::vector<PlanPromises::Stretch> closedBeside;
    std::vector<PlanPromises::Stretch> known =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench), nullptr, &closedBeside);
    const auto shortClosed = PlanPromises::ShortStretchesClosed(closedBeside);
    known.insert(known.end(), shortClosed.begin(), shortClosed.end());
    room->SetErased(true);
    beside->SetErased(true);
    RoomAsIs(bench, {{0.0, 0.0}, {2000.0, 0.0}, {2000.0, 2000.0}, {0.0, 2000.0}});
    WallAsIs(bench, {2000.0, wallFrom}, {2000.0, 2000.0});
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        known);
}

// A room with a 62.5 mm slanted edge that only a wall beside closes, the
// wall sharing one end with the edge and slanting 4 mm off it at the other,
// taken by a step with its own walls and put back without that wall (or,
// breaking it, without its long edge's wall too): the room edges left open
// beyond those the wall beside closed.
std::vector<std::string> SlantedEdgeLeftByTheWallBeside(EditBench& bench, bool longEdgeWallLeft)
{
    RoomAsIs(bench, {{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 50.0}, {37.5, 50.0}});
    WallAsIs(bench, {0.0, 0.0}, {1000.0, 0.0});
    WallAsIs(bench, {1000.0, 0.0}, {1000.0, 50.0});
    CWallEx* longEdge = WallAsIs(bench, {1000.0, 50.0}, {37.5, 50.0});
    CWallEx* beside = WallAsIs(bench, {0.0, 0.0}, {33.33, 50.0});
    std::vector<PlanPromises::Stretch> closedBeside;
    std::vector<PlanPromises::Stretch> known =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench), nullptr, &closedBeside);
    known.insert(known.end(), closedBeside.begin(), closedBeside.end());
    beside->SetErased(true);
    longEdge->SetErased(longEdgeWallLeft);
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        known);
}

// A room whose corner lies 5 mm off its neighbour's, the 5 mm edge between
// them closed only by the walls meeting at its ends, and those two walls
// taken by a step that leaves none in their places, as a move of walls
// alone: the room is open where they stood and along the 5 mm edge they
// closed, which the step opens too (or not).
std::vector<std::string> OpenWhereWallsStoodBesideAShortEdge(EditBench& bench, bool openingWhatTheyClosed)
{
    RoomAsIs(bench, {{0, 0}, {3645, 0}, {3645, 1365}, {3640, 1365}, {3640, 2730}, {0, 2730}});
    const CVector2F through[] = {{3640, 1365}, {3640, 2730}, {0, 2730}, {0, 0}, {3645, 0}, {3645, 1365}};
    std::vector<CWallEx*> taken;
    for (size_t i = 0; i + 1 < std::size(through); ++i) {
        CWallEx* wall = WallAsIs(bench, through[i], through[i + 1]);
        if (i == 0 || i + 2 == std::size(through))
            taken.push_back(wall);
    }
    return OpenAfterTaking(bench, taken, openingWhatTheyClosed);
}

// A room whose left edge only a wall 5 mm beside it, with the edge's ends,
// closes, and that wall taken by a step that leaves none in its place: the
// room is open along the edge the wall closed, which the step opens too (or not).
std::vector<std::string> OpenWhereAWallBesideAnEdgeStood(EditBench& bench, bool openingWhatItClosed)
{
    RoomAsIs(bench, 0, 0, 3640, 2730);
    const CVector2F through[] = {{0, 2730}, {3640, 2730}, {3640, 0}, {0, 0}};
    for (size_t i = 0; i + 1 < std::size(through); ++i)
        WallAsIs(bench, through[i], through[i + 1]);
    CWallEx* beside = WallAsIs(bench, {-5.0, 0.0}, {-5.0, 2730.0});
    return OpenAfterTaking(bench, {beside}, openingWhatItClosed);
}

// A room open along the lower part of its left edge, and a step that leaves
// the wall along the rest starting `further` mm higher, as where a room drawn
// cuts a wall at its corner a few millimetres short of the wall's end and the
// piece beyond is dropped: the room open further along that edge.
std::vector<std::string> OpenFurtherAlongAnOpenEdge(EditBench& bench, double further)
{
    RoomAsIs(bench, 0, 0, 3640, 2730);
    const CVector2F through[] = {{3640, 2730}, {3640, 0}, {0, 0}};
    for (size_t i = 0; i + 1 < std::size(through); ++i)
        WallAsIs(bench, through[i], through[i + 1]);
    WallAsIs(bench, {3640, 2730}, {0, 2730});
    CWallEx* left = WallAsIs(bench, {0, 2730}, {0, 1365});
    const std::vector<PlanPromises::Stretch> before =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench));
    left->SetErased(true);
    WallAsIs(bench, {0.0, 2730.0}, {0.0, 1365.0 + further});
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        before);
}

// A room open along its left edge, and a step that leaves only its upper
// part, the lower corner of that edge `tilt` mm to the right, as where a wall
// moved across the room lands a fraction of a millimetre off the edge's
// line: the upper part of the edge open where it was open before.
std::vector<std::string> OpenEdgeLeftTilted(EditBench& bench, double tilt)
{
    CRoomEx* whole = RoomAsIs(bench, 0, 0, 3640, 2730);
    const CVector2F through[] = {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}};
    for (size_t i = 0; i + 1 < std::size(through); ++i)
        WallAsIs(bench, through[i], through[i + 1]);
    const std::vector<PlanPromises::Stretch> before =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench));
    whole->SetErased(true);
    RoomAsIs(bench, {{tilt, 2000.0}, {3640.0, 2000.0}, {3640.0, 2730.0}, {0.0, 2730.0}});
    WallAsIs(bench, {0, 2000}, {3640, 2000});
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        before);
}

// A room open along its left edge before, and a step that leaves in its place
// one whose left edge bends `bend` mm in at its middle, as the room tool
// cutting it bends that edge onto a corner of the new room a hair inside it:
// the room open along the edge open before, or off it.
std::vector<std::string> OpenEdgeBentIn(EditBench& bench, double bend)
{
    CRoomEx* room = RoomAsIs(bench, 0, 0, 3640, 2730);
    const CVector2F through[] = {{0, 2730}, {3640, 2730}, {3640, 0}, {0, 0}};
    for (size_t i = 0; i + 1 < std::size(through); ++i)
        WallAsIs(bench, through[i], through[i + 1]);
    const std::vector<PlanPromises::Stretch> before =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench));
    room->SetErased(true);
    RoomAsIs(bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}, CVector2F(bend, 1365.0)});
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        before);
}

// A room with walls all round reaching past its upper edge by the strip's
// width, a strip of another room between that edge and the upper wall (or
// nothing there, width 0; or no upper wall, the strip's far edge closed only
// by the wall along the room's edge beside it), and the wall along the edge
// taken by a step that leaves no wall it took from between two rooms, as a
// move: the rooms open only where it stood, and along what it closed beside,
// when it lay between two rooms, the strip narrower than the probes finding
// a wall's rooms counted, however narrow.
std::vector<std::string> OpenWhereAWallBesideAStripStood(EditBench& bench, double strip,
                                                         bool upperWall = true)
{
    RoomAsIs(bench, 0, 0, 3640, 2730);
    if (strip > 0.0)
        RoomAsIs(bench, 0, 2730, 3640, 2730 + strip);
    const double top = 2730 + (strip > 0.0 ? strip : 10.0);
    const CVector2F around[] = {{0, 0}, {3640, 0}, {3640.0, top}, {0.0, top}};
    for (size_t i = 0; i < std::size(around); ++i)
        if (upperWall || i != 2)
            WallAsIs(bench, around[i], around[(i + 1) % std::size(around)]);
    CWallEx* between = WallAsIs(bench, {0, 2730}, {3640, 2730});
    std::vector<PlanPromises::Stretch> closedBeside;
    std::vector<PlanPromises::Stretch> known =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench), nullptr, &closedBeside);
    between->SetErased(true);
    std::vector<CWallEx*> taken;
    if (PlanPromises::RoomsOnBothSides(*between, RoomsOf(bench)))
        taken.push_back(between);
    const std::vector<PlanPromises::Stretch> places = PlanPromises::WallPlaces(taken);
    const std::vector<PlanPromises::Stretch> besides =
        PlanPromises::ClosedBesideThePlaces(closedBeside, places);
    known.insert(known.end(), places.begin(), places.end());
    known.insert(known.end(), besides.begin(), besides.end());
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        known);
}

// A room open along its left edge and its copy 5460 mm to the right, open
// there too (and along its right edge besides, or not): the copy's edges
// left open but where the copy carried its source's open edge.
std::vector<std::string> CopyOpenBesidesWhereItsSourceWas(EditBench& bench, bool rightEdgeOpen)
{
    const auto openOnTheLeft = [&](double x0, bool rightOpen) {
        bench.AddRoomWithFloorAndCeiling("和室", x0, 0, x0 + 3640, 2730, 0);
        bench.AddWall(CVector2F(x0, 0.0), CVector2F(x0 + 3640, 0.0));
        bench.AddWall(CVector2F(x0 + 3640, 2730.0), CVector2F(x0, 2730.0));
        if (!rightOpen)
            bench.AddWall(CVector2F(x0 + 3640, 0.0), CVector2F(x0 + 3640, 2730.0));
    };
    openOnTheLeft(0, false);
    std::vector<PlanPromises::Stretch> known =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench));
    const auto carried =
        PlanPromises::Carried(known, [](const CVector2F& point) { return point + CVector2F(5460, 0); });
    known.insert(known.end(), carried.begin(), carried.end());
    openOnTheLeft(5460, rightEdgeOpen);
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        known);
}

// A room whose left edge only a wall 5 mm beside it closes, and its copy
// 5460 mm to the right taken with the walls on its outline, not that one:
// the copy is open along its left edge, which a copy carries (or not) as it
// carries the open edges.
std::vector<std::string> CopyOfARoomClosedOnlyBeside(EditBench& bench, bool carryingWhatWasClosedBeside)
{
    const auto roomOpenOnTheLeft = [&](double x0) {
        RoomAsIs(bench, x0, 0, x0 + 3640, 2730);
        const CVector2F through[] = {CVector2F(x0, 2730.0), CVector2F(x0 + 3640, 2730.0),
                                     CVector2F(x0 + 3640, 0.0), CVector2F(x0, 0.0)};
        for (int i = 0; i < 3; ++i)
            WallAsIs(bench, through[i], through[i + 1]);
    };
    roomOpenOnTheLeft(0);
    WallAsIs(bench, {-5, 2730}, {-5, 0});
    std::vector<PlanPromises::Stretch> closedBeside;
    std::vector<PlanPromises::Stretch> known =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench), nullptr, &closedBeside);
    const auto carried =
        PlanPromises::Carried(carryingWhatWasClosedBeside ? closedBeside : known,
                              [](const CVector2F& point) { return point + CVector2F(5460, 0); });
    known.insert(known.end(), carried.begin(), carried.end());
    roomOpenOnTheLeft(5460);
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        known);
}

// A strip of a room `width` wide, open along both its sides, whose bottom
// wall a step takes, as a room pasted over the rest of a room takes the wall
// along their common edge: the edges open after the step but those open
// before.
std::vector<std::string> StripOpenedAtTheBottom(EditBench& bench, double width)
{
    RoomAsIs(bench, 0, 0, width, 1820);
    CWallEx* bottom = WallAsIs(bench, {-1820, 0}, CVector2F(width, 0.0));
    WallAsIs(bench, {-1820, 1820}, CVector2F(width, 1820.0));
    const std::vector<PlanPromises::Stretch> before =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench));
    bottom->SetErased(true);
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        before);
}

// An entrance and a corridor beside it with walls all round them and none
// between them.
void EntranceOpenToACorridor(EditBench& bench)
{
    CRoomEx* entrance = RoomAsIs(bench, 0, 0, 1820, 1820);
    entrance->GetRoomData().Name = "玄関";
    CRoomEx* corridor = RoomAsIs(bench, 1820, 0, 2730, 3640);
    corridor->GetRoomData().Name = "廊下";
    for (const auto& [a, b] : std::vector<std::pair<CVector2F, CVector2F>>{{{0, 0}, {2730, 0}},
                                                                           {{2730, 0}, {2730, 3640}},
                                                                           {{2730, 3640}, {1820, 3640}},
                                                                           {{1820, 3640}, {1820, 1820}},
                                                                           {{1820, 1820}, {0, 1820}},
                                                                           {{0, 1820}, {0, 0}}})
        WallAsIs(bench, a, b);
}

// That entrance with its walls put 5460 mm to the right, the corridor left
// behind: the entrance is open along its right edge where it was open to the
// corridor, which a move carries (or not) as it carries the open edges.
std::vector<std::string> EntranceMovedFromItsCorridor(EditBench& bench, bool carryingWhatWasOpenToIt)
{
    EntranceOpenToACorridor(bench);
    std::vector<PlanPromises::Stretch> openToNeighbours;
    std::vector<PlanPromises::Stretch> known =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench), &openToNeighbours);
    const auto carried =
        PlanPromises::Carried(carryingWhatWasOpenToIt ? openToNeighbours : known,
                              [](const CVector2F& point) { return point + CVector2F(5460, 0); });
    known.insert(known.end(), carried.begin(), carried.end());
    RoomAsIs(bench, 5460, 0, 7280, 1820)->GetRoomData().Name = "玄関";
    WallAsIs(bench, {5460, 0}, {7280, 0});
    WallAsIs(bench, {7280, 1820}, {5460, 1820});
    WallAsIs(bench, {5460, 1820}, {5460, 0});
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        known);
}

// The entrance open to its corridor, and the stretches a step may leave open:
// those open before it, and with them those open to the corridor when kept.
std::vector<PlanPromises::Stretch> OpenBeforeAStepBesideTheCorridor(EditBench& bench,
                                                                    bool keepingWhatWasOpenToIt)
{
    EntranceOpenToACorridor(bench);
    std::vector<PlanPromises::Stretch> openToNeighbours;
    std::vector<PlanPromises::Stretch> known =
        PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench), &openToNeighbours);
    if (keepingWhatWasOpenToIt)
        known.insert(known.end(), openToNeighbours.begin(), openToNeighbours.end());
    return known;
}

// That entrance with the corridor and the corridor's own walls gone (as a
// move takes them, or a wall move shrinks the corridor): the entrance is
// open where it was open to the corridor, which such a step keeps (or not).
std::vector<std::string> EntranceLeftByItsCorridor(EditBench& bench, bool keepingWhatWasOpenToIt)
{
    const std::vector<PlanPromises::Stretch> known =
        OpenBeforeAStepBesideTheCorridor(bench, keepingWhatWasOpenToIt);
    for (CRoomEx* room : RoomsOf(bench))
        if (room->GetRoomData().Name == "廊下")
            room->SetErased(true);
    for (CWallEx* wall : WallsOf(bench)) {
        CVector2F start, end;
        wall->GetEndPoints(start, end);
        if (start.x > 1820.0 || end.x > 1820.0 || start.y > 1820.0 || end.y > 1820.0)
            wall->SetErased(true);
    }
    WallAsIs(bench, {0, 0}, {1820, 0});
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        known);
}

// That entrance with the corridor and the corridor's own walls mirrored away
// by the mirror move tool: the entrance is open where it was open to the
// corridor, which a mirror move keeps (or not) as a move does.
std::vector<std::string> EntranceLeftByAMirrorMoveOfItsCorridor(EditBench& bench, bool keepingWhatWasOpenToIt)
{
    constexpr int kVerticalMirrorMove = 33158;
    const std::vector<PlanPromises::Stretch> known =
        OpenBeforeAStepBesideTheCorridor(bench, keepingWhatWasOpenToIt);
    CRoomEx* entrance = nullptr;
    for (CRoomEx* room : RoomsOf(bench))
        if (room->GetRoomData().Name == "廊下")
            bench.Selection().Add(room, 0);
        else
            entrance = room;
    for (CWallEx* wall : WallsOf(bench)) {
        CVector2F start, end;
        wall->GetEndPoints(start, end);
        if (start.x >= 1820.0 && end.x >= 1820.0)
            bench.Selection().Add(wall, 0);
    }
    bench.Start(kVerticalMirrorMove);
    bench.Send(ToolEvent::MouseMove, 4550, 0);
    bench.Click(4550, 0);
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges({entrance}, WallsOf(bench)), known);
}

// That entrance renamed a kitchen, which opens onto no corridor: the rename
// keeps the walls as they were, so the kitchen is open where the entrance was
// open to the corridor, which the step keeps (or not).
std::vector<std::string> EntranceRenamedBesideItsCorridor(EditBench& bench, bool keepingWhatWasOpenToIt)
{
    const std::vector<PlanPromises::Stretch> known =
        OpenBeforeAStepBesideTheCorridor(bench, keepingWhatWasOpenToIt);
    for (CRoomEx* room : RoomsOf(bench))
        if (room->GetRoomData().Name == "玄関")
            room->GetRoomData().Name = "台所";
    return PlanPromises::StretchesNotIn(PlanPromises::UncoveredRoomEdges(RoomsOf(bench), WallsOf(bench)),
                                        known);
}

// A room with a slanting edge from (0, 0) to (2000, 400), its wall along it,
// and a wall starting the given distance beside that edge near its top end,
// running back at a twentieth steeper: it crosses the edge's wall.
std::vector<std::string> ShallowWallFrom(EditBench& bench, double offEdge)
{
    RoomAsIs(bench, {{0.0, 0.0}, {2000.0, 400.0}, {2000.0, 2000.0}, {0.0, 2000.0}});
    WallAsIs(bench, {0.0, 0.0}, {2000.0, 400.0});
    const CVector2F start(1800.0, 360.0 + offEdge);
    WallAsIs(bench, start, {start.x - 1600.0, start.y - 1600.0 * 0.25});
    return PlanPromises::CrossingWalls(WallsOf(bench), RoomsOf(bench));
}

} // namespace

// Each check of the edit-sequence target finds the fault it is for in a plan
// made broken by hand, and nothing in its sound neighbour; the faults users
// met in the program are rows too.
TEST(PlanPromises, EachCheckFindsItsFaultInABrokenPlan)
{
    const Case cases[] = {
        {"a room with walls all round",
         [](EditBench& bench) {
             RoomWithWalls(bench, 0, 0, 3640, 2730);
             return UncoveredEdges(bench);
         },
         false},
        {"a room with walls all round",
         [](EditBench& bench) {
             RoomWithWalls(bench, 0, 0, 3640, 2730);
             return UncoveredEdges(bench);
         },
         false},
        {"two short stretches without walls joined in line by a step that drops the corner between them",
         [](EditBench& bench) { return ShortStretchesJoinedInLine(bench, 1010.2); }, false},
        {"those two short stretches joined, the wall beside them cut back 10 mm by the step",
         [](EditBench& bench) { return ShortStretchesJoinedInLine(bench, 1020.0); }, true},
        {"a slanted edge a wall beside closed, carried without that wall",
         [](EditBench& bench) { return SlantedEdgeLeftByTheWallBeside(bench, false); }, false},
        {"a slanted edge a wall beside closed, carried without that wall and without its long edge's wall",
         [](EditBench& bench) { return SlantedEdgeLeftByTheWallBeside(bench, true); }, true},
        {"a room with no wall along its left edge",
         [](EditBench& bench) {
             bench.AddRoomWithFloorAndCeiling("和室", 0, 0, 3640, 2730, 0);
             bench.AddWall({0, 0}, {3640, 0});
             bench.AddWall({3640, 0}, {3640, 2730});
             bench.AddWall({3640, 2730}, {0, 2730});
             return UncoveredEdges(bench);
         },
         true},
        {"a room whose edge a wall covers only in part",
         [](EditBench& bench) {
             bench.AddRoomWithFloorAndCeiling("和室", 0, 0, 3640, 2730, 0);
             bench.AddWall({0, 0}, {3640, 0});
             bench.AddWall({3640, 0}, {3640, 2730});
             bench.AddWall({3640, 2730}, {0, 2730});
             bench.AddWall({0, 0}, {0, 1820});
             return UncoveredEdges(bench);
         },
         true},
        {"a corner 5 mm off its neighbour's: the walls meeting at both ends of the 5 mm edge close it",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0, 0}, {3645, 0}, {3645, 1365}, {3640, 1365}, {3640, 2730}, {0, 2730}},
                 {{3640, 1365}, {3640, 2730}, {0, 2730}, {0, 0}, {3645, 0}, {3645, 1365}});
         },
         false},
        {"a corner whose two walls stop 5 mm short of it (walls skip stretches shorter than a wall)",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
                                                   {{5, 0}, {3640, 0}, {3640, 2730}, {0, 2730}, {0, 5}});
         },
         false},
        {"a corner whose two walls stop 15 mm short of it",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
                                                   {{15, 0}, {3640, 0}, {3640, 2730}, {0, 2730}, {0, 15}});
         },
         true},
        {"a room 5 mm wide with no wall near it",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(bench, {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, {});
         },
         true},
        {"a room edge 5 mm beside a wall from end to end",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
                 {{-5, 2730}, {-5, 0}, {3640, 0}, {3640, 2730}, {-5, 2730}});
         },
         false},
        {"a room edge 5 mm beside two walls in line joined end to end, as a corner cut the wall",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
                 {{-5, 2730}, {-5, 1365}, {-5, 0}, {3640, 0}, {3640, 2730}, {-5, 2730}});
         },
         false},
        {"a room edge 5 mm beside walls in line that run on 70 mm past its end",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
                 {{-5, 2800}, {-5, 1365}, {-5, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
         },
         true},
        {"a room edge a neighbour's corner splits 5 mm beside a wall with the ends of the whole edge",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}, {0, 910}},
                 {{-5, 2730}, {-5, 0}, {3640, 0}, {3640, 2730}, {-5, 2730}});
         },
         false},
        {"a room edge a neighbour's corner splits 5 mm beside a wall running on 70 mm past the whole edge",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(bench,
                                                   {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}, {0, 910}},
                                                   {{-5, 2800}, {-5, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
         },
         true},
        // Walls 6.5 mm beside the top edge, joined at x = 3645 and running
        // on past its right end; a wall a move turned a quarter meets the
        // edge at x = 1600.52 and splits it.
        {"a room edge a wall meeting it splits, 6.5 mm beside two walls in line, one running past its end",
         [](EditBench& bench) {
             RoomAsIs(bench, {{916.041, 916.041},
                              {4556.04, 916.041},
                              {4556.04, 3646.04},
                              {3645.0, 3646.04},
                              {1600.52, 3646.04},
                              {922.5, 3646.04},
                              {916.041, 3646.04}});
             WallAsIs(bench, {916.041, 3646.04}, {916.041, 916.041});
             WallAsIs(bench, {916.041, 916.041}, {4556.04, 916.041});
             WallAsIs(bench, {4556.04, 916.041}, {4556.04, 3646.04});
             WallAsIs(bench, {4562.5, 3652.5}, {3645.0, 3652.5});
             WallAsIs(bench, {3645.0, 3652.5}, {922.5, 3652.5});
             WallAsIs(bench, {1600.52, 3646.04}, {1600.52, 3416.56});
             WallAsIs(bench, {1600.52, 4775.52}, {1600.52, 3646.04});
             return UncoveredEdges(bench);
         },
         false},
        // A turn of the plan rounds a hair off the 10 mm: the edge is open
        // before it as after.
        {"a room edge 10 mm beside a wall from end to end",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
                 {{-10, 2730}, {-10, 0}, {3640, 0}, {3640, 2730}, {-10, 2730}});
         },
         true},
        {"a room edge a rounding less than 10 mm beside a wall from end to end",
         [](EditBench& bench) {
             const double beside = std::nextafter(-10.0, 0.0);
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
                 {{beside, 2730.0}, {beside, 0.0}, {3640, 0}, {3640, 2730}, {beside, 2730.0}});
         },
         true},
        {"a room edge 15 mm beside a wall from end to end",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
                 {{-15, 2730}, {-15, 0}, {3640, 0}, {3640, 2730}, {-15, 2730}});
         },
         true},
        {"a room edge 8 mm beside a wall that the slanting wall at the edge's corner cuts 16 mm further on",
         [](EditBench& bench) { return EdgeBesideAWallASlantingWallCuts(bench, 1016); }, false},
        {"a room edge 8 mm beside a wall running on 70 mm past its corner, past the slanting wall there",
         [](EditBench& bench) { return EdgeBesideAWallASlantingWallCuts(bench, 1070); }, true},
        // The edge's wall leaves its line at a slant, 5 mm off at its far
        // end: a millimetre off the line a dozen millimetres in, as the rest
        // of the straight run it lies in has its own wall.
        {"a slanting room edge whose wall, the edge's ends 5 mm apart, leaves its line at a slant",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0, 0}, {3640, 0}, {3640, 2730}, {-910, 2730}, {-20, 60}},
                 {{-15, 60}, {0, 0}, {3640, 0}, {3640, 2730}, {-910, 2730}, {-20, 60}});
         },
         false},
        {"a slanting room edge whose wall leaves its line at a slant, the edge's ends 15 mm apart",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0, 0}, {3640, 0}, {3640, 2730}, {-910, 2730}, {-20, 60}},
                 {{-5, 60}, {0, 0}, {3640, 0}, {3640, 2730}, {-910, 2730}, {-20, 60}});
         },
         true},
        {"a room edge 5 mm beside two walls in line 5 mm apart: no wall is that short",
         [](EditBench& bench) { return EdgeBesideWallsWithAGap(bench, 5); }, false},
        {"a room edge 5 mm beside two walls in line 15 mm apart",
         [](EditBench& bench) { return EdgeBesideWallsWithAGap(bench, 15); }, true},
        // The wall's far end lies 10 mm off the short edge's line, yet along
        // the edge it runs less than half a millimetre from it.
        {"a 122 mm room edge half a millimetre off the line of the longer wall along it",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{0.46, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}, {0.0, 122.0}},
                 {{0, 2730}, {0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
         },
         false},
        {"a 122 mm room edge leaving the line of the longer wall along it by 5 mm",
         [](EditBench& bench) {
             return UncoveredEdgesWithWallsThrough(
                 bench, {{5.0, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}, {0.0, 122.0}},
                 {{0, 2730}, {0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
         },
         true},
        {"an entrance open to a corridor, as the room tool leaves them",
         [](EditBench& bench) {
             EntranceOpenToACorridor(bench);
             return UncoveredEdges(bench);
         },
         false},
        {"an entrance moved away from the corridor it was open to, open where it was",
         [](EditBench& bench) { return EntranceMovedFromItsCorridor(bench, true); }, false},
        {"an entrance moved away from its corridor, its stretch open to it not carried",
         [](EditBench& bench) { return EntranceMovedFromItsCorridor(bench, false); }, true},
        {"an entrance left open where the corridor it was open to went",
         [](EditBench& bench) { return EntranceLeftByItsCorridor(bench, true); }, false},
        {"an entrance left by its corridor, its stretch open to it not kept",
         [](EditBench& bench) { return EntranceLeftByItsCorridor(bench, false); }, true},
        {"an entrance a mirror move of its corridor left open where the corridor was",
         [](EditBench& bench) { return EntranceLeftByAMirrorMoveOfItsCorridor(bench, true); }, false},
        {"an entrance a mirror move of its corridor left, its stretch open to it not kept",
         [](EditBench& bench) { return EntranceLeftByAMirrorMoveOfItsCorridor(bench, false); }, true},
        {"an entrance renamed a kitchen, open where it was open to its corridor",
         [](EditBench& bench) { return EntranceRenamedBesideItsCorridor(bench, true); }, false},
        {"an entrance renamed a kitchen, its stretch open to the corridor not kept",
         [](EditBench& bench) { return EntranceRenamedBesideItsCorridor(bench, false); }, true},
        {"a room open only where a step took its wall and left none (a move of walls alone, a mirror move)",
         [](EditBench& bench) { return OpenBesidesWhereWallsStood(bench, false); }, false},
        {"a room open where a step took its wall and along another edge too",
         [](EditBench& bench) { return OpenBesidesWhereWallsStood(bench, true); }, true},
        {"a strip 4 mm wide open along its sides, its bottom opened between them: no wall is that short",
         [](EditBench& bench) { return StripOpenedAtTheBottom(bench, 3.65); }, false},
        {"a strip 20 mm wide open along its sides, its bottom opened",
         [](EditBench& bench) { return StripOpenedAtTheBottom(bench, 20.0); }, true},
        {"a room open where a step took two walls and along the 5 mm edge between them they closed",
         [](EditBench& bench) { return OpenWhereWallsStoodBesideAShortEdge(bench, true); }, false},
        {"a room open where a step took two walls, the 5 mm edge they closed not opened with them",
         [](EditBench& bench) { return OpenWhereWallsStoodBesideAShortEdge(bench, false); }, true},
        {"a room open where a step took the wall 5 mm beside its edge and along the edge it closed",
         [](EditBench& bench) { return OpenWhereAWallBesideAnEdgeStood(bench, true); }, false},
        {"a room open where a step took the wall 5 mm beside its edge, the edge it closed not opened with it",
         [](EditBench& bench) { return OpenWhereAWallBesideAnEdgeStood(bench, false); }, true},
        {"a room open along an edge before, opened 8 mm further along it: no wall is that short",
         [](EditBench& bench) { return OpenFurtherAlongAnOpenEdge(bench, 8.0); }, false},
        {"a room open along an edge before, opened 15 mm further along it",
         [](EditBench& bench) { return OpenFurtherAlongAnOpenEdge(bench, 15.0); }, true},
        {"a room open along an edge before, left open along its upper part half a millimetre off its line",
         [](EditBench& bench) { return OpenEdgeLeftTilted(bench, 0.5); }, false},
        {"a room open along an edge before, left open along its upper part 3 mm off its line",
         [](EditBench& bench) { return OpenEdgeLeftTilted(bench, 3.0); }, true},
        {"a room open along an edge before, that edge bent 0.7 mm in: no wall is that far off",
         [](EditBench& bench) { return OpenEdgeBentIn(bench, 0.73); }, false},
        {"a room open along an edge before, that edge bent 5 mm in",
         [](EditBench& bench) { return OpenEdgeBentIn(bench, 5.0); }, true},
        {"rooms open where a step took the wall between a room and a 10 mm strip of another",
         [](EditBench& bench) { return OpenWhereAWallBesideAStripStood(bench, 10.0); }, false},
        {"rooms open where a step took the wall between a room and a 1.5 mm strip of another",
         [](EditBench& bench) { return OpenWhereAWallBesideAStripStood(bench, 1.5, false); }, false},
        {"a room open where a step took its outer wall, which a move leaves",
         [](EditBench& bench) { return OpenWhereAWallBesideAStripStood(bench, 0.0); }, true},
        {"a copy of a room open along an edge, open along the same edge",
         [](EditBench& bench) { return CopyOpenBesidesWhereItsSourceWas(bench, false); }, false},
        {"a copy of a room open along an edge, open along another edge too",
         [](EditBench& bench) { return CopyOpenBesidesWhereItsSourceWas(bench, true); }, true},
        {"a copy of a room whose edge only a wall 5 mm beside it closed, open along that edge",
         [](EditBench& bench) { return CopyOfARoomClosedOnlyBeside(bench, true); }, false},
        {"a copy of a room whose edge only a wall beside it closed, that edge not carried",
         [](EditBench& bench) { return CopyOfARoomClosedOnlyBeside(bench, false); }, true},
        {"a window gone though its walls stay", [](EditBench& bench) { return WindowLost(bench, true); },
         true},
        {"a window gone with its wall", [](EditBench& bench) { return WindowLost(bench, false); }, false},
        {"a window under a millimetre wide gone though its wall stays",
         [](EditBench& bench) { return WindowLost(bench, true, 0.46); }, true},
        {"a window under a millimetre wide at a corner gone with its wall, a wall across its place",
         [](EditBench& bench) { return WindowLost(bench, false, 0.46, 0.23); }, false},
        {"a window 10 mm wide gone though its wall stays",
         [](EditBench& bench) { return WindowLost(bench, true, 10.0); }, true},
        {"a window 10 mm wide gone with its wall, no wall left near its place",
         [](EditBench& bench) { return WindowLost(bench, false, 10.0); }, false},
        {"a window gone with its wall, a wall left 10 mm beside its line",
         [](EditBench& bench) { return WindowLostWithAWallBeside(bench, 10.0); }, false},
        {"a window gone with its wall, a wall left 9 mm beside its line",
         [](EditBench& bench) { return WindowLostWithAWallBeside(bench, 9.0); }, true},
        {"a window 5 mm wide gone with the wall under it, wall ends left a few millimetres off its ends",
         [](EditBench& bench) { return NarrowWindowLostBetweenWallEnds(bench, 1000.0); }, false},
        {"a window 5 mm wide gone though a wall still runs under one end of it",
         [](EditBench& bench) { return NarrowWindowLostBetweenWallEnds(bench, 1005.0); }, true},
        {"a window partly over a room's floor with no wall under it (a room placed over its wall)",
         [](EditBench& bench) {
             WallAsIs(bench, {0, 0}, {1820, 0});
             bench.AddFitting({1820, 0}, 1700, 0);
             return PartlyOnWalls(bench);
         },
         true},
        {"a window reaching 8 mm past the end of its wall, within the slack of standing on it",
         [](EditBench& bench) {
             WallAsIs(bench, {0, 0}, {1820, 0});
             bench.AddFitting({978, 0}, 1700, 0);
             return ReachingPastWalls(bench);
         },
         true},
        {"a window with its wall under it from end to end reaches past none",
         [](EditBench& bench) {
             WallAsIs(bench, {0, 0}, {1820, 0});
             bench.AddFitting({910, 0}, 1700, 0);
             return ReachingPastWalls(bench);
         },
         false},
        {"a window with no wall under any of it",
         [](EditBench& bench) {
             WallAsIs(bench, {0, 0}, {1820, 0});
             bench.AddFitting({1820, 910}, 1700, 0);
             return PlanPromises::FittingsOnNoWall(bench.Alive(kTypeFitting), WallsOf(bench));
         },
         true},
        {"a window with a wall under a part of it is not on no wall",
         [](EditBench& bench) {
             WallAsIs(bench, {0, 0}, {1820, 0});
             bench.AddFitting({1820, 0}, 1700, 0);
             return PlanPromises::FittingsOnNoWall(bench.Alive(kTypeFitting), WallsOf(bench));
         },
         false},
        {"a window on two walls joined end to end",
         [](EditBench& bench) {
             WallAsIs(bench, {0, 0}, {1820, 0});
             WallAsIs(bench, {1820, 0}, {3640, 0});
             bench.AddFitting({1820, 0}, 1700, 0);
             return PartlyOnWalls(bench);
         },
         false},
        {"a door and a window moved 643 mm off any wall (a box move without the room)",
         [](EditBench& bench) {
             bench.AddWall({0, 0}, {3640, 0});
             bench.AddFitting({1820, 643}, 780, 0);
             return OnNoWall(bench);
         },
         true},
        {"rooms sharing a strip of 50 mm",
         [](EditBench& bench) {
             RoomAsIs(bench, 0, 0, 3640, 2730);
             RoomAsIs(bench, 3590, 0, 6370, 2730);
             return PlanPromises::OverlappingRooms(RoomsOf(bench));
         },
         true},
        {"rooms sharing a strip of 2 mm",
         [](EditBench& bench) {
             RoomAsIs(bench, 0, 0, 3640, 2730);
             RoomAsIs(bench, 3638, 0, 6370, 2730);
             return PlanPromises::OverlappingRooms(RoomsOf(bench));
         },
         true},
        {"rooms sharing a strip thinner than a millimetre, along y and along x",
         [](EditBench& bench) {
             RoomAsIs(bench, 0, 0, 3640, 2730);
             RoomAsIs(bench, 3639.2, 0, 6370, 2730);
             RoomAsIs(bench, 0, 2729.5, 3640, 5460);
             return PlanPromises::OverlappingRooms(RoomsOf(bench));
         },
         false},
        {"rooms side by side",
         [](EditBench& bench) {
             RoomAsIs(bench, 0, 0, 3640, 2730);
             RoomAsIs(bench, 3640, 0, 6370, 2730);
             return PlanPromises::OverlappingRooms(RoomsOf(bench));
         },
         false},
        {"a room wholly inside another",
         [](EditBench& bench) {
             RoomAsIs(bench, 0, 0, 3640, 2730);
             RoomAsIs(bench, 910, 910, 1820, 1820);
             return PlanPromises::OverlappingRooms(RoomsOf(bench));
         },
         false},
        // Both cut by a room placed over them: the inner one lost the corner
        // 0.4 mm off its edge that the outer one kept, and reaches over that
        // corner by a sliver 0.4 mm wide and 590 mm long.
        {"a room inside another but for a sliver thinner than a millimetre",
         [](EditBench& bench) {
             RoomAsIs(bench, {{0.0, 910.4}, {910.0, 910.4}, {910.0, 910.0}, {2000.0, 910.0}, {2000.0, 0.0},
                              {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}});
             RoomAsIs(bench, {{200.0, 910.4}, {910.0, 910.4}, {1500.0, 910.0}, {1200.0, 1800.0}, {200.0, 1800.0}});
             return PlanPromises::OverlappingRooms(RoomsOf(bench));
         },
         false},
        {"a room inside another but for a corner 5 mm out of it",
         [](EditBench& bench) {
             RoomAsIs(bench, 0, 0, 3640, 2730);
             RoomAsIs(bench, {{0.0, 910.0}, {910.0, 910.0}, {910.0, 1820.0}, {0.0, 1820.0}, {-5.0, 1365.0}});
             return PlanPromises::OverlappingRooms(RoomsOf(bench));
         },
         true},
        {"a floor moved off its room",
         [](EditBench& bench) {
             CRoomEx* room = bench.AddRoomWithFloorAndCeiling("洋室", 0, 0, 3640, 2730, 0);
             for (auto& child : *room->GetChildList())
                 if (child->GetType() == kTypeFloor)
                     child->Move(CVector2F(455, 0));
             return PlanPromises::FloorsOrCeilingsOffTheirRoom(RoomsOf(bench));
         },
         true},
        {"a floor and a ceiling on their room",
         [](EditBench& bench) {
             bench.AddRoomWithFloorAndCeiling("洋室", 0, 0, 3640, 2730, 0);
             return PlanPromises::FloorsOrCeilingsOffTheirRoom(RoomsOf(bench));
         },
         false},
        {"two walls crossing on a room's edge where neither ends",
         [](EditBench& bench) {
             RoomAsIs(bench, 0, 0, 3640, 1365);
             WallAsIs(bench, {0, 1365}, {3640, 1365});
             WallAsIs(bench, {1820, 0}, {1820, 2730});
             return PlanPromises::CrossingWalls(WallsOf(bench), RoomsOf(bench));
         },
         true},
        {"a wall ending on another along a room's edge",
         [](EditBench& bench) {
             RoomAsIs(bench, 0, 0, 3640, 1365);
             WallAsIs(bench, {0, 1365}, {3640, 1365});
             WallAsIs(bench, {1820, 0}, {1820, 1365});
             return PlanPromises::CrossingWalls(WallsOf(bench), RoomsOf(bench));
         },
         false},
        {"a wall ending a few millimetres past another on a room's edge, joined to it",
         [](EditBench& bench) {
             RoomAsIs(bench, 0, 0, 3640, 1365);
             WallAsIs(bench, {0, 1365}, {3640, 1365});
             WallAsIs(bench, {1820, 1360}, {1820, 2730});
             return PlanPromises::CrossingWalls(WallsOf(bench), RoomsOf(bench));
         },
         false},
        // Placing the wall cut no piece off it as short as this, which reading
        // might drop, however the crossing's distance from the end rounds.
        {"a wall ending the join distance past a slanting wall along a room's edge",
         [](EditBench& bench) {
             const CVector2F corner(5005.0 + 1820.0 / 3.0, 910.0);
             RoomAsIs(bench, {{5005.0, 0.0}, {6825.0, 0.0}, {6825.0, 1422.54}, {5953.36, 1422.54}, corner});
             WallAsIs(bench, corner, {5005.0, 0.0});
             WallAsIs(bench, {5055, 90}, {6420, 90});
             return PlanPromises::CrossingWalls(WallsOf(bench), RoomsOf(bench));
         },
         false},
        {"two walls all but in line meeting end to end along a room's slanting edge",
         [](EditBench& bench) {
             const CVector2F first(2705.3359902287129, -446.45898033750291);
             const CVector2F joint(2932.8836059107416, -560.23278817851724);
             const CVector2F last(3388.0836059107414, -787.83278817851738);
             RoomAsIs(bench, {joint, last, {3615.34, -901.459}, {3615.34, 9.0}, {2705.34, 9.0}, first});
             WallAsIs(bench, last, joint);
             WallAsIs(bench, first, joint);
             return PlanPromises::CrossingWalls(WallsOf(bench), RoomsOf(bench));
         },
         false},
        // A wall drawn from a point on a slanting room edge at a shallow
        // angle to it starts on that edge's wall: their centre lines cross
        // tens of millimetres along, inside both bodies.
        {"a wall starting 2 mm off a slanting room edge's wall at a shallow angle, joined to it",
         [](EditBench& bench) { return ShallowWallFrom(bench, 2.0); }, false},
        {"a wall starting 30 mm off a slanting room edge's wall at a shallow angle, across it",
         [](EditBench& bench) { return ShallowWallFrom(bench, 30.0); }, true},
        // Walls drawn, pasted or moved across each other stay whole; only a
        // room's edge cuts a wall crossing it.
        {"two walls drawn across each other in open space or inside a room",
         [](EditBench& bench) {
             RoomAsIs(bench, 0, 0, 3640, 2730);
             WallAsIs(bench, {0, 1365}, {3640, 1365});
             WallAsIs(bench, {1820, 0}, {1820, 2730});
             WallAsIs(bench, {5460, -910}, {6370, 910});
             WallAsIs(bench, {5460, 910}, {6370, -910});
             return PlanPromises::CrossingWalls(WallsOf(bench), RoomsOf(bench));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        EditBench bench;
        const std::vector<std::string> faults = c.check(bench);
        EXPECT_EQ(!faults.empty(), c.broken) << (faults.empty() ? std::string() : faults.front());
    }
}
