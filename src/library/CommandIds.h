/*
 * Holds the command numbers as compile-time constants, so that the palette tables can store them
 * in their entries and FindPairedCode can compare against them. The values follow no order and
 * related tools are not always adjacent, so a number cannot be worked out from its neighbour.
 */
#pragma once

// Command ids of the tools that the palette and the tool framework name.
// The command table binds each id to its tool class.
namespace CommandId {
constexpr int Select = 32805;
constexpr int Room = 32774;
constexpr int Wall = 32775;
constexpr int Fitting = 32777;
constexpr int Fixture = 32778;
constexpr int WallCut = 33147;
constexpr int WhiteWall = 33182;
constexpr int StairPolygon = 33162;
constexpr int StairSetup = 33163;
constexpr int FixtureStove = 33184;
constexpr int FixtureSink = 33185;
constexpr int SinkPolygon = 33181;
constexpr int DrawText = 33122;
constexpr int DrawLine = 33123;
constexpr int DrawPolyLine = 33124;
constexpr int DrawRect = 33148;
constexpr int DrawCircle = 33149;
constexpr int DrawArc = 33150;
constexpr int DrawArc3 = 33175;
constexpr int DrawWideLine = 33169;
constexpr int DrawWidePolyLine = 33170;
constexpr int DrawWideRect = 33171;
constexpr int DrawWideCircle = 33172;
constexpr int DrawWideArc = 33173;
constexpr int DrawWideArc3 = 33174;
constexpr int Compass = 33160;
constexpr int CreateMode = 32807;
constexpr int RoomPolygon = 32868;
constexpr int WallMove = 33145;
constexpr int Move = 32832;
constexpr int MoveFitting = 33106;
constexpr int Flooring = 33166;
constexpr int SnapSwitch = 33196;
constexpr int BackgroundNudge = 33108;
constexpr int Property = 32810;
// The two ends of a range rather than two single tools: 32896 to 32903 spans eight numbers, and no
// other id here lies inside it.
constexpr int TatamiFirst = 32896;
constexpr int TatamiLast = 32903;
} // namespace CommandId
