#pragma once

#include "CVector2F.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class CArchiBase;
class CHouse;
class CHouseEditor;
class CRoomEx;
class CStoryData;
class CWallEx;

// The walls of a room drawn with the room tools: every edge of its outline
// refits the walls lying on it and gets new ones where none lies, with side
// finishes, heights and kinds decided by the rooms on both sides; afterwards
// the walls between rooms that open onto each other go. Works inside the caller's undo step and
// records every wall it touches.
class CRoomWallBuilder {
public:
    // The height of the low walls round a veranda or balcony (mm).
    static constexpr int kOpenAirWallHeight = 900;
    // How near an existing wall a new wall's end must lie to join it (mm).
    static constexpr double kJoinDistance = 10.0;

    CRoomWallBuilder(CHouse& house, CHouseEditor& history, CStoryData& story);

    // A wall move or the room tool builds a room against neighbours whose
    // edges rely on the walls a few millimetres beside them: such a wall
    // running past an edge of the room is cut at the edge's ends and serves
    // it, and one with the ends of an edge that walls in line cover in part
    // serves the rest of it, where a polygon room gets walls of its own. Any
    // room takes such a wall, cut where the stretch ends, along a stretch of
    // an edge that no wall in line covers.
    void SetCutsWallsBeside(bool cuts) { m_cutsWallsBeside = cuts; }
    void GenerateWalls(CRoomEx& room);
    void RemoveOpenWalls(CRoomEx& room);
    // A room whose edge a wall a few millimetres beside closed, with the
    // edge's ends as its own, is left without one when a step lengthens that
    // wall, lays another over it or cuts the room short of its ends: a wall
    // beside a stretch of the room's edges that no wall lies along, running
    // past it, is cut where the stretch ends.
    void CutWallsBesideBareStretches(CRoomEx& room);

    // An alive wall of the story but `except` whose two ends lie where a wall
    // from start to end would have its ends, as near as reading a drawing
    // tells ends apart.
    CWallEx* WallWithEndsAt(const CVector2F& start, const CVector2F& end,
                            const CWallEx* except = nullptr) const;
    // The walls of the story whose two side rooms are exactly the two rooms.
    void CollectWallsBetween(CArchiBase* room, CArchiBase* other, std::vector<CWallEx*>& walls) const;
    // The rooms of the story with an edge covering the wall's first segment; at most two.
    int FindRoomsBesideWall(CArchiBase& wall, CArchiBase*& first, CArchiBase*& second) const;

    static bool GetFirstSegment(CArchiBase& element, CVector2F& a, CVector2F& b);
    static bool OutlineHasEdgeCovering(CArchiBase& element, const CVector2F& a, const CVector2F& b);
    static bool IsSegmentOnEdge(const CVector2F& p, const CVector2F& q, const CVector2F& a,
                                const CVector2F& b);
    // Whether the new room's walls towards the other room are left out.
    static bool OpensOnto(const std::string& newRoom, const std::string& other);

private:
    // A wall lying along an edge, by where it starts and ends along it (0 at
    // p, 1 at q); no wall for one reaching only a hair into the edge.
    using EdgePiece = std::tuple<double, double, CWallEx*>;

    CWallEx* findWallOnEdge(const CVector2F& p, const CVector2F& q);
    // Those of the walls lying along the edge from p to q, by where they start.
    static std::vector<EdgePiece> piecesAlong(const CVector2F& p, const CVector2F& q,
                                              const std::vector<CArchiBase*>& near);
    // The stretches of the edge that none of the pieces covers.
    static std::vector<std::pair<double, double>> bareBetween(const std::vector<EdgePiece>& pieces);
    void refitWall(CWallEx& found, CRoomEx& room, const CVector2F& probe);
    // An edge no one wall lies on: the walls in line along it are refitted,
    // and new walls fill only the stretches none of them covers. `inward`
    // leads from a point of the edge into the room.
    void fitEdge(CRoomEx& room, const CVector2F& p, const CVector2F& q, const CVector2F& inward);
    void buildWall(CRoomEx& room, const CVector2F& p, const CVector2F& q);
    void dropNewWallsDoubledByPieces();
    // Whether the wall was cut.
    bool cutAtEdgeEnds(CWallEx& wall, const CVector2F& p, const CVector2F& q);
    // Whether a wall beside the stretch was cut at its ends.
    bool cutBesideAtStretchEnds(const CVector2F& start, const CVector2F& end);
    static std::vector<CVector2F> cutsBesideAt(const CVector2F& a, const CVector2F& b, const CVector2F& start,
                                               const CVector2F& end);
    // A corner of the room that ends a neighbour's edge, a wall a few
    // millimetres beside that edge running on past the corner: the wall is
    // cut across from the corner, so that both the edge and the one in line
    // beyond it, the neighbour's own or the next room's, keep a wall with
    // their ends.
    void cutBesideAtCorners(CRoomEx& room, const std::vector<CVector2F>& corners);
    // Whether a room of the story other than `room` has an edge ending at the
    // corner that runs beside the wall's line from a along `direction`.
    bool edgeOfAnotherRoomEndsAt(CRoomEx& room, const CVector2F& corner, const CVector2F& a,
                                 const CVector2F& direction) const;
    bool piecesWouldDouble(CWallEx& wall, const std::vector<CVector2F>& points) const;
    static std::vector<CVector2F> piecesEnds(CWallEx& wall, const std::vector<CVector2F>& points);
    void cutInto(CWallEx& wall, const std::vector<CVector2F>& points);
    void addWallPiece(CWallEx& wall, const CVector2F& start, const CVector2F& end, bool keepsStart,
                      bool keepsEnd);
    // Extends the new wall into a joining wall of its kind at one end and
    // lengthens that wall's touching end by the new wall's half thickness;
    // answers the wall now standing in the neighbour's place.
    CWallEx* joinEnd(CWallEx& wall, CWallEx* neighbour, const CVector2F& end, bool atStart);
    void finishNewWalls();
    void replaceRemembered(CWallEx* old, CWallEx* replacement);
    CWallEx* addToHouse(std::unique_ptr<CWallEx> wall);
    // Whether a door or window standing wholly on walls would be left partly
    // on none without this wall.
    bool holdsAFittingAlone(CWallEx& wall) const;
    // The alive elements of a type on the story whose boxes lie near the element's, in house order.
    std::vector<CArchiBase*> aliveNear(int type, CArchiBase& element) const;
    // The rooms of the story with an edge covering the wall's first segment, in
    // house order, no more than `most`.
    std::vector<CArchiBase*> roomsBesideWall(CArchiBase& wall, size_t most) const;
    // Those of the walls that may lie on the edge from p to q, or up to
    // `beside` off it: the ones near it.
    std::vector<CArchiBase*> wallsNearEdge(const CVector2F& p, const CVector2F& q, double beside = 1.0) const;

    CHouse& m_house;
    CHouseEditor& m_history;
    CStoryData& m_story;
    std::vector<CWallEx*> m_newWalls;
    bool m_cutsWallsBeside = false;
};
