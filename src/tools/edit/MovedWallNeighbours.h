#pragma once

#include "CVector2F.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CArchiBase;
class CFittingEx;
class CHouse;
class CHouseEditor;
class CPolylist2F;
class OpenStepWalls;
class CRoomEx;
class CStoryData;
class CWallEx;

// The walls a wall move changes, and only those: the moved wall goes to its
// new place as a copy of itself (thickness, kind, sides), and the walls that
// meet it along the reshaped room's outline are stretched to the new place
// or cut back to it. Every other wall stays as it is, with its fittings. All
// inside the caller's open undo step.
class MovedWallNeighbours {
public:
    MovedWallNeighbours(CHouse& house, CHouseEditor& history, CStoryData& story);

    // The wall at the offset in place of the old one; the copy, or null when
    // the wall cannot be copied.
    CWallEx* MoveWall(CWallEx& wall, const CVector2F& offset);
    // Fits the walls of the room's outline that end at the old corner to the
    // moved corner: lengthened where the room grows and no wall covers the
    // gap, cut back where no other room still needs the piece left behind.
    void FitArms(CRoomEx& room, const CWallEx& movedWall, const CVector2F& oldCorner,
                 const CVector2F& movedCorner);
    // Fits the reach of the wall ends that met the wall at its old ends or
    // were taken to its new ones, and of the moved wall's own ends, to the
    // walls they meet now: an end reaches into the wall it meets by that
    // wall's half thickness, and a free end not at all, so that no end stands
    // out of a thinner wall the moved one left.
    void FitJoints(CWallEx& movedWall, const CVector2F& oldStart, const CVector2F& oldEnd);
    // Moved onto walls in line that cover it from end to end, the moved wall
    // is not wanted there: they stand in for it, with their own thickness
    // and fittings, as the room's edges find them. Otherwise it takes the
    // place of the parts of them it lands on, as a wall drawn there would.
    void SettleInLine(CWallEx& movedWall);
    // Once the room is rebuilt, the wall ends that reach into no wall and did
    // not before the move are fitted to the walls they meet now, of whatever
    // kind: those of walls the grown room cut where they crossed it, those
    // that reached into the old wall's body off its joints, and those that
    // kept their reach at a wall of another kind the moved one held.
    void FitEndsLeftReachingIntoNoWall();
    // Once the room is rebuilt, a room near what the step changed whose edge
    // a wall a few millimetres beside closed with the edge's ends, which the
    // step lengthened, laid the moved wall over or cut the room short of,
    // gets that wall cut at the edge's ends again.
    void KeepEdgesClosedBeside();
    // The fittings that were in the walls erased here; the caller drops those
    // left on no wall.
    const std::vector<CFittingEx*>& FittingsOfChangedWalls() const { return m_fittings; }

private:
    // The alive elements of the type, and the walls, of the story that the
    // house's index finds near the box of the two points.
    std::vector<CArchiBase*> aliveNear(int type, const CVector2F& a, const CVector2F& b);
    std::vector<CWallEx*> aliveWallsNear(const CVector2F& a, const CVector2F& b);
    // A wall end: the wall, the end point, the wall's other end, and how far
    // the end reaches.
    struct Joint {
        CWallEx* wall = nullptr;
        CVector2F at;
        CVector2F from;
        int reach = 0;
    };
    // The ends reaching into no wall now, near what the step changed.
    std::vector<Joint> endsReachingIntoNoWall(const OpenStepWalls& step);
    bool stoodOut(const OpenStepWalls& step, const Joint& joint);
    // The parts of the stretch from a to b (0 at a, 1 at b) that the walls in
    // line with it cover, the one left out, by where they begin.
    std::vector<std::pair<double, double>> partsInLine(const CVector2F& a, const CVector2F& b,
                                                       const CWallEx* except);
    // The point up to which the stretch from a towards b lies bare of walls in
    // line with it, the one left out; a itself when a wall covers it from there.
    CVector2F bareReachFrom(const CVector2F& a, const CVector2F& b, const CWallEx* except);
    // Whether another room keeps the old corner once the room has grown: one
    // across the line of the wall that runs along the room from the corner,
    // or one the moved wall cuts that reaches across that line there.
    bool isCornerAcross(CRoomEx& room, const CVector2F& oldCorner, const CVector2F& movedCorner,
                        const CVector2F& along);
    bool closesAnEdgeBeside(CWallEx& wall);
    // Whether another wall has the ends from start to end, as near as
    // reading a drawing tells ends apart.
    bool wouldDouble(const CWallEx& wall, const CVector2F& start, const CVector2F& end);
    // Cuts the wall that runs from the old corner along the stretch the room
    // gives up back to the moved corner, and the walls in line after it
    // within that stretch, but for the pieces another room still stands on.
    void giveUp(CRoomEx& room, CWallEx& wall, const CVector2F& oldCorner, const CVector2F& movedCorner);
    // The wall with an end at the point running from it towards the other one.
    CWallEx* wallInLineFrom(const CVector2F& from, const CVector2F& towards);
    // Whether a room other than the one given stands on the stretch from a
    // to b: its outline runs along it, or beside it where the room has no
    // wall of its own.
    bool isUsedByOtherRoom(const CVector2F& a, const CVector2F& b, const CRoomEx& room);
    bool hasBareEdgeBeside(CPolylist2F& outline, const CVector2F& a, const CVector2F& b);
    // Where the wall's start and end lie along the stretch from a to b (0 at
    // a, 1 at b); nothing when the wall is not in line with it.
    std::optional<std::pair<double, double>> partAlong(CWallEx& wall, const CVector2F& a, const CVector2F& b);
    // Cuts the part of a wall in line with the stretch from a to b that lies
    // along it; the pieces past its ends stay, but for one too short to keep,
    // whose stretch from a or b to the wall's end is added to `reachedOver`.
    void cutUnder(CWallEx& wall, const CVector2F& a, const CVector2F& b,
                  std::vector<std::pair<CVector2F, CVector2F>>& reachedOver);
    // A copy of the wall from its end at kept to the point cut.
    void addPiece(CWallEx& wall, const CVector2F& kept, const CVector2F& cut);
    // A copy of the wall with the end at the old point put at the new one;
    // null where nothing of the wall is left.
    CWallEx* replaceEnd(CWallEx& wall, const CVector2F& oldEnd, const CVector2F& newEnd);
    void rememberFittingsOf(CWallEx& wall);
    // A changed copy of a wall takes its place on the story, recorded.
    CWallEx* addCopy(std::unique_ptr<CWallEx> copy);
    // Which end of the wall lies at the corner, and how far it should reach
    // into the wall met there.
    struct EndReach {
        bool atStart = false;
        int reach = 0;
    };
    // Fits the wall's end at the corner as reachWanted says, through a copy.
    void fitEnd(CWallEx& wall, const CVector2F& corner, bool anyKind = false);
    // Fits an end the move left reaching into no wall to the wall it meets,
    // of any kind, no further than the walls there hold it.
    void fitEndStandingOut(CWallEx& wall, const CVector2F& corner);
    // Gives the wall's end the reach, through a copy.
    void setReach(CWallEx& wall, const EndReach& fit);
    // Fits the ends of the walls that lie on the stretch from one point up to
    // (not at) the other.
    void fitEndsAlong(const CVector2F& from, const CVector2F& to);
    // Nothing when no end is there, the wall met is of another kind (unless
    // any kind will do), or the end already reaches as it should.
    std::optional<EndReach> reachWanted(CWallEx& wall, const CVector2F& corner, bool anyKind = false);

    CHouse& m_house;
    CHouseEditor& m_history;
    CStoryData& m_story;
    std::vector<CFittingEx*> m_fittings;
};
