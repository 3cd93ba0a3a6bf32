#include "CRoomWallBuilder.h"

#include "CArchiSet.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPolylist2F.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CRoomFinish.h"
#include "CStoryData.h"
#include "CFittingEx.h"
#include "CWallEx.h"
#include "WallUnderFittings.h"
#include "CreateToolSupport.h"
#include "HouseElementIndex.h"
#include "WallEndIndex.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

constexpr int kOrdinaryKind = 0;
constexpr int kOpenKind = 2;
constexpr int kConcreteKind = 5;
constexpr double kParameterSlack = 0.001;

bool isConcrete(CArchiBase* room)
{
    return IsRoomNamedAnyOf(room, {"ＲＣ躯体"});
}

bool isBalcony(CArchiBase* room)
{
    return IsRoomNamedAnyOf(room, {"ベランダ", "バルコニー"});
}

// Rooms that face the outside: their walls keep an exterior side.
bool isOutdoor(CArchiBase* room)
{
    return IsRoomNamedAnyOf(room, {"ポーチ", "ベランダ", "土地", "バルコニー"});
}

// Whether the point lies on the line through p and q, within a millimetre.
bool onLineThrough(const CVector2F& p, const CVector2F& q, const CVector2F& point)
{
    const CVector2F direction = (q - p) / (q - p).Length();
    const CVector2F offset = point - p;
    return std::fabs(direction.x * offset.y - direction.y * offset.x) < 1.0;
}

bool insideParameterRange(double t)
{
    return t > -kParameterSlack && t < 1.0 + kParameterSlack;
}

const std::map<std::string, std::set<std::string>>& openConnections()
{
    static const std::map<std::string, std::set<std::string>> table = {
        {"玄関", {"廊下"}},
        {"廊下", {"廊下", "玄関", "階段"}},
        {"階段", {"廊下"}},
        {"出窓",
         {"洋室", "和室", "台所", "玄関", "収納", "浴室", "ＵＢ", "洗面所", "トイレ", "階段", "ベランダ",
          "廊下", "その他"}},
    };
    return table;
}

} // namespace

CRoomWallBuilder::CRoomWallBuilder(CHouse& house, CHouseEditor& history, CStoryData& story)
    : m_house(house), m_history(history), m_story(story)
{
}

void CRoomWallBuilder::GenerateWalls(CRoomEx& room)
{
    if (m_story.m_nNumber == 0)
        return;
    std::vector<CVector2F> points = room.GetOutline()->Values();
    m_newWalls.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        const CVector2F& p = points[i];
        const CVector2F& q = points[(i + 1) % points.size()];
        if (p == q)
            continue;
        // From p along the edge's left normal, as far as the edge is long:
        // inside a counter-clockwise room.
        const CVector2F inward(p.y - q.y, q.x - p.x);
        if (CWallEx* found = findWallOnEdge(p, q))
            refitWall(*found, room, p + inward);
        else
            fitEdge(room, p, q, inward);
    }
    cutBesideAtCorners(room, points);
    dropNewWallsDoubledByPieces();
    finishNewWalls();
}

void CRoomWallBuilder::fitEdge(CRoomEx& room, const CVector2F& p, const CVector2F& q, const CVector2F& inward)
{
    const CVector2F edge = q - p;
    std::vector<CArchiBase*> near = wallsNearEdge(p, q);
    bool cut = false;
    for (CArchiBase* element : near)
        if (auto* wall = dynamic_cast<CWallEx*>(element))
            cut = cutAtEdgeEnds(*wall, p, q) || cut;
    // Cut walls left pieces in their place: the question is asked again.
    if (cut)
        near = wallsNearEdge(p, q);
    // The pieces keep their thickness, kind and fittings; new walls fill the
    // bare stretches between them, after them so that they join the refitted pieces.
    const std::vector<EdgePiece> pieces = piecesAlong(p, q, near);
    for (const auto& [from, to, wall] : pieces)
        if (wall)
            refitWall(*wall, room, p + edge * from + inward);
    const std::vector<std::pair<double, double>> bare = bareBetween(pieces);
    // A stretch shorter than any wall a drawing keeps, as where a room's corner
    // lies a few millimetres off a neighbour's, is left to the walls beside it.
    // In a room a wall move rebuilds, so is every stretch of an edge a wall a
    // few millimetres beside has the ends of, as the far side of a strip
    // narrower than reading tells wall ends apart: a wall lengthened along
    // the edge would have its ends too.
    const double length = edge.Length();
    if (CWallEx* besideWhole = m_cutsWallsBeside && !bare.empty() ? WallWithEndsAt(p, q) : nullptr) {
        refitWall(*besideWhole, room, p + inward);
        return;
    }
    for (const auto& [from, to] : bare) {
        if ((to - from) * length < CWallEx::kShortestWall)
            continue;
        const CVector2F start = from == 0.0 ? p : p + edge * from;
        const CVector2F end = to == 1.0 ? q : p + edge * to;
        // A wall a few millimetres beside the stretch, as where a neighbour's
        // corners lie off the grid, is its wall: a second one would double it.
        // One running on past the stretch is cut where the stretch ends, so
        // that the neighbour whose edge the room cut short keeps a wall with
        // that edge's ends.
        CWallEx* beside = WallWithEndsAt(start, end);
        if (!beside && cutBesideAtStretchEnds(start, end))
            beside = WallWithEndsAt(start, end);
        if (beside)
            refitWall(*beside, room, start + inward);
        else
            buildWall(room, start, end);
    }
}

// A wall in line covers what it spans of the edge. Cut at the edge's ends,
// one runs on past an end only by less than the join distance, as where a
// point in the middle of a longer edge lies a few millimetres off its corner.
std::vector<CRoomWallBuilder::EdgePiece> CRoomWallBuilder::piecesAlong(const CVector2F& p, const CVector2F& q,
                                                                       const std::vector<CArchiBase*>& near)
{
    const CVector2F edge = q - p;
    const double squared = edge.Dot(edge);
    auto along = [&](const CVector2F& point) {
        return std::clamp((point - p).Dot(edge) / squared, 0.0, 1.0);
    };
    std::vector<EdgePiece> pieces;
    for (CArchiBase* element : near) {
        auto* wall = dynamic_cast<CWallEx*>(element);
        CVector2F a, b;
        if (!wall || !wall->GetEndPoints(a, b) || !onLineThrough(p, q, a) || !onLineThrough(p, q, b))
            continue;
        const double atA = along(a);
        const double atB = along(b);
        // One reaching a hair into the edge from past an end is not the
        // edge's wall, but a new wall must not lie along it there.
        pieces.emplace_back(std::min(atA, atB), std::max(atA, atB),
                            std::fabs(atB - atA) > kParameterSlack ? wall : nullptr);
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

std::vector<std::pair<double, double>> CRoomWallBuilder::bareBetween(const std::vector<EdgePiece>& pieces)
{
    std::vector<std::pair<double, double>> bare;
    double reached = 0.0;
    for (const auto& [from, to, wall] : pieces) {
        if (from > reached + kParameterSlack)
            bare.emplace_back(reached, from);
        reached = std::max(reached, to);
    }
    if (reached < 1.0 - kParameterSlack)
        bare.emplace_back(reached, 1.0);
    return bare;
}

void CRoomWallBuilder::CutWallsBesideBareStretches(CRoomEx& room)
{
    const std::vector<CVector2F> points = room.GetOutline()->Values();
    for (size_t i = 0; i < points.size(); ++i) {
        const CVector2F& p = points[i];
        const CVector2F& q = points[(i + 1) % points.size()];
        const CVector2F edge = q - p;
        const double length = edge.Length();
        if (length < CWallEx::kShortestWall)
            continue;
        for (const auto& [from, to] : bareBetween(piecesAlong(p, q, wallsNearEdge(p, q)))) {
            const CVector2F start = p + edge * from;
            const CVector2F end = p + edge * to;
            if ((to - from) * length >= CWallEx::kShortestWall && !WallWithEndsAt(start, end))
                cutBesideAtStretchEnds(start, end);
        }
    }
}

CWallEx* CRoomWallBuilder::WallWithEndsAt(const CVector2F& start, const CVector2F& end,
                                          const CWallEx* except) const
{
    HouseElementIndex::Query query = HouseElementIndex::Near(start, WallEndIndex::kSameEnd);
    query.byNumber = true;
    query.storyNumber = m_story.m_nNumber;
    query.type = [](int type) { return type == kTypeWall; };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(m_house, query)) {
        auto* wall = dynamic_cast<CWallEx*>(element);
        CVector2F a, b;
        if (wall && wall != except && wall->GetEndPoints(a, b) && WallEndIndex::SameEnds(a, b, start, end))
            return wall;
    }
    return nullptr;
}

// A wall in line with the edge that runs on past one of its ends would lie
// under the new wall of the edge: it is cut at the edge's ends, so that its
// part along the edge is refitted with the others and its parts beyond stay
// as they were.
bool CRoomWallBuilder::cutAtEdgeEnds(CWallEx& wall, const CVector2F& p, const CVector2F& q)
{
    CVector2F a, b;
    if (!wall.IsAlive() || !wall.GetEndPoints(a, b))
        return false;
    const CVector2F edge = q - p;
    const double length = edge.Length();
    const CVector2F direction = edge / length;
    if (!onLineThrough(p, q, a) || !onLineThrough(p, q, b))
        return false;
    const double atA = (a - p).Dot(direction);
    const double atB = (b - p).Dot(direction);
    const double low = std::min(atA, atB);
    const double high = std::max(atA, atB);
    // Not past either end, or not along the edge at all.
    if ((low >= -kJoinDistance && high <= length + kJoinDistance) || high <= kJoinDistance ||
        low >= length - kJoinDistance)
        return false;
    // Where the wall is cut, in its own order from a to b: the edge's ends
    // inside it. An edge shorter than a wall a drawing keeps, as where a
    // neighbour's corner lies a hair off the room's own, is cut at one end
    // only: the piece between would be a sliver that reading drops.
    std::vector<double> cuts;
    for (double end : {0.0, length})
        if (end > low + kJoinDistance && end < high - kJoinDistance &&
            (cuts.empty() || end - cuts.back() >= CWallEx::kShortestWall))
            cuts.push_back(end);
    if (atB < atA)
        std::reverse(cuts.begin(), cuts.end());
    std::vector<CVector2F> points;
    for (double cut : cuts)
        points.push_back(p + direction * cut);
    // In a room a wall move rebuilds, an edge point may be the corner of a
    // sliver room beside, whose far wall a piece cut there would double.
    if (m_cutsWallsBeside && piecesWouldDouble(wall, points))
        return false;
    cutInto(wall, points);
    return true;
}

// A wall a few millimetres beside the whole stretch that runs on past an end
// of it, as the longer wall beside a sliver room whose corners lie off the
// grid, is cut where the stretch ends, so that its piece along the stretch is
// the stretch's wall: a second wall beside it would lie a few millimetres off
// it, and a room on its far side would find no wall with its edge's ends.
bool CRoomWallBuilder::cutBesideAtStretchEnds(const CVector2F& start, const CVector2F& end)
{
    for (CArchiBase* element : wallsNearEdge(start, end, WallEndIndex::kSameEnd)) {
        auto* wall = dynamic_cast<CWallEx*>(element);
        CVector2F a, b;
        if (!wall || !wall->IsAlive() || !wall->GetEndPoints(a, b))
            continue;
        const std::vector<CVector2F> cuts = cutsBesideAt(a, b, start, end);
        if (cuts.empty() || piecesWouldDouble(*wall, cuts))
            continue;
        cutInto(*wall, cuts);
        return true;
    }
    return false;
}

// Where the wall from a to b is cut for the stretch, in its own order: at the
// stretch's ends but those that lie at an end of the wall already. Nothing
// where the wall does not run a few millimetres beside the whole stretch, or
// a piece would be too short to keep.
std::vector<CVector2F> CRoomWallBuilder::cutsBesideAt(const CVector2F& a, const CVector2F& b,
                                                      const CVector2F& start, const CVector2F& end)
{
    const double length = (b - a).Length();
    const double stretchLength = (end - start).Length();
    if (length < CWallEx::kShortestWall || stretchLength < CWallEx::kShortestWall)
        return {};
    const CVector2F direction = (b - a) / length;
    const CVector2F along = (end - start) / stretchLength;
    const auto besideLine = [](const CVector2F& from, const CVector2F& way, const CVector2F& point) {
        return std::fabs(way.Cross(point - from)) < WallEndIndex::kSameEnd;
    };
    if (!besideLine(start, along, a) || !besideLine(start, along, b))
        return {};
    std::vector<double> cuts;
    for (const CVector2F& stretchEnd : {start, end}) {
        if (!besideLine(a, direction, stretchEnd))
            return {};
        if ((stretchEnd - a).Length() < WallEndIndex::kSameEnd ||
            (stretchEnd - b).Length() < WallEndIndex::kSameEnd)
            continue;
        const double at = (stretchEnd - a).Dot(direction);
        if (at < CWallEx::kShortestWall || at > length - CWallEx::kShortestWall)
            return {};
        cuts.push_back(at);
    }
    std::sort(cuts.begin(), cuts.end());
    if (cuts.size() == 2 && cuts[1] - cuts[0] < CWallEx::kShortestWall)
        return {};
    std::vector<CVector2F> points;
    for (double cut : cuts)
        points.push_back(a + direction * cut);
    return points;
}

void CRoomWallBuilder::cutBesideAtCorners(CRoomEx& room, const std::vector<CVector2F>& corners)
{
    for (const CVector2F& corner : corners)
        for (CArchiBase* element : wallsNearEdge(corner, corner, WallEndIndex::kSameEnd)) {
            auto* wall = dynamic_cast<CWallEx*>(element);
            CVector2F a, b;
            if (!wall || !wall->IsAlive() || !wall->GetEndPoints(a, b) ||
                (b - a).Length() < CWallEx::kShortestWall)
                continue;
            const double length = (b - a).Length();
            const CVector2F direction = (b - a) / length;
            // On the wall's line the edge has the wall under it already.
            const double off = std::fabs(direction.Cross(corner - a));
            const double at = (corner - a).Dot(direction);
            if (off < 1.0 || off >= WallEndIndex::kSameEnd || at < CWallEx::kShortestWall ||
                at > length - CWallEx::kShortestWall || !edgeOfAnotherRoomEndsAt(room, corner, a, direction))
                continue;
            const std::vector<CVector2F> cut = {a + direction * at};
            if (piecesWouldDouble(*wall, cut))
                continue;
            cutInto(*wall, cut);
            break;
        }
}

bool CRoomWallBuilder::edgeOfAnotherRoomEndsAt(CRoomEx& room, const CVector2F& corner, const CVector2F& a,
                                               const CVector2F& direction) const
{
    HouseElementIndex::Query query = HouseElementIndex::Near(corner, 1.0);
    query.byNumber = true;
    query.storyNumber = m_story.m_nNumber;
    query.type = [](int type) { return type == kTypeRoom; };
    const auto besideLine = [&](const CVector2F& point) {
        return std::fabs(direction.Cross(point - a)) < WallEndIndex::kSameEnd;
    };
    for (CArchiBase* other : HouseElementIndex::AliveChildren(m_house, query)) {
        if (other == &room)
            continue;
        const std::vector<CVector2F> points = other->GetOutline()->Values();
        for (size_t i = 0; i < points.size(); ++i) {
            const CVector2F& p = points[i];
            const CVector2F& q = points[(i + 1) % points.size()];
            if (((p - corner).Length() < 1.0 || (q - corner).Length() < 1.0) && (q - p).Length() >= 1.0 &&
                besideLine(p) && besideLine(q))
                return true;
        }
    }
    return false;
}

// Whether a piece of the wall cut at the points would have the ends of
// another wall, as beside a strip narrower than reading tells ends apart.
bool CRoomWallBuilder::piecesWouldDouble(CWallEx& wall, const std::vector<CVector2F>& points) const
{
    const std::vector<CVector2F> ends = piecesEnds(wall, points);
    for (size_t i = 0; i + 1 < ends.size(); ++i)
        if (WallWithEndsAt(ends[i], ends[i + 1], &wall))
            return true;
    return ends.empty();
}

// The wall's start, the points and its end: the pieces run between each and
// the next. Nothing for a wall without ends.
std::vector<CVector2F> CRoomWallBuilder::piecesEnds(CWallEx& wall, const std::vector<CVector2F>& points)
{
    CVector2F a, b;
    if (!wall.GetEndPoints(a, b))
        return {};
    std::vector<CVector2F> ends = {a};
    ends.insert(ends.end(), points.begin(), points.end());
    ends.push_back(b);
    return ends;
}

// The wall in pieces between its ends and the points, which lie along it in
// its own order; it goes.
void CRoomWallBuilder::cutInto(CWallEx& wall, const std::vector<CVector2F>& points)
{
    const std::vector<CVector2F> ends = piecesEnds(wall, points);
    if (ends.empty())
        return;
    for (size_t i = 0; i + 1 < ends.size(); ++i)
        addWallPiece(wall, ends[i], ends[i + 1], i == 0, i + 2 == ends.size());
    m_history.Record(&wall, CObjectEntry::kErased);
    wall.SetErased(true);
}

// A copy of the wall from `start` to `end`; the ends cut out of it meet the
// next piece in line and reach no further.
void CRoomWallBuilder::addWallPiece(CWallEx& wall, const CVector2F& start, const CVector2F& end,
                                    bool keepsStart, bool keepsEnd)
{
    std::unique_ptr<CWallEx> piece = WallPieceOf(wall, start, end, keepsStart, keepsEnd);
    if (!piece)
        return;
    CWallEx& added = *addToHouse(std::move(piece));
    added.SetStory(&m_story);
    added.BuildShape();
    m_history.Record(&added, CObjectEntry::kCreated);
}

CWallEx* CRoomWallBuilder::findWallOnEdge(const CVector2F& p, const CVector2F& q)
{
    CArchiSet set;
    set.SetHouse(&m_house);
    set.SetPickLine(p, q);
    set.CollectInPickArea(&m_story, CArchiSet::kOn, kTypeWall);
    for (auto position = set.GetHeadPosition(); position;)
        if (auto* wall = dynamic_cast<CWallEx*>(set.GetNext(position)))
            return wall;
    return nullptr;
}

CWallEx* CRoomWallBuilder::addToHouse(std::unique_ptr<CWallEx> wall)
{
    return static_cast<CWallEx*>(m_house.AddChild(std::move(wall)));
}

void CRoomWallBuilder::refitWall(CWallEx& found, CRoomEx& room, const CVector2F& probe)
{
    std::unique_ptr<CWallEx> refit = CloneAs(found);
    if (!refit)
        return;
    CWallEx& wall = *addToHouse(std::move(refit));
    wall.SetStory(&m_story);
    CArchiBase* room1 = wall.GetRoom1();
    CArchiBase* room2 = wall.GetRoom2();
    int kind = kOrdinaryKind;
    if (isConcrete(room1)) {
        wall.SetWallKind(kConcreteKind);
        kind = kConcreteKind;
    }
    if (!room2) {
        wall.GetFinish2()->SetExterior(1);
        wall.SetExterior(true);
    } else if (isConcrete(room2)) {
        wall.SetWallKind(kConcreteKind);
        kind = kConcreteKind;
    } else if (isOutdoor(room2)) {
        wall.GetFinish2()->SetExterior(1);
    } else {
        wall.GetFinish2()->SetExterior(0);
        wall.SetExterior(false);
    }

    CRoomFinish* facing = wall.GetFinishFacing(probe);
    facing->Copy(room.GetRoomData());
    if (!isOutdoor(&room)) {
        if (!wall.GetFinish1()->IsExterior() && !wall.GetFinish2()->IsExterior()) {
            wall.SetHeight(m_story.m_nHeight);
        } else if (room1) {
            wall.SetHeight(m_story.m_nHeight);
            if (room2 || !isBalcony(room1))
                wall.SetWallKind(kind);
        }
    } else {
        MakeExteriorSide(*facing, m_story);
        if (isBalcony(room1) && !room2) {
            wall.SetHeight(kOpenAirWallHeight);
            wall.SetWallKind(kOpenKind);
        }
    }
    m_history.Record(&wall, CObjectEntry::kCreated);
    m_history.Record(&found, CObjectEntry::kErased);
    found.SetErased(true);
    wall.AfterUpdate();
    wall.BuildShape();
}

void CRoomWallBuilder::buildWall(CRoomEx& room, const CVector2F& p, const CVector2F& q)
{
    if (IsRoomNamedAnyOf(&room, {"ポーチ", "土地"}))
        return;
    auto created = std::make_unique<CWallEx>();
    created->AddPoint(std::make_unique<CVector2F>(p));
    created->AddPoint(std::make_unique<CVector2F>(q));
    // In the house from the start so that its rooms can be found; the
    // neighbour searches leave it out.
    CWallEx& wall = *addToHouse(std::move(created));
    wall.SetStory(&m_story);
    wall.GetFinish1()->Copy(room.GetRoomData());
    MakeExteriorSide(*wall.GetFinish2(), m_story);
    if (!isBalcony(&room)) {
        wall.SetHeight(m_story.m_nHeight);
        if (isConcrete(&room))
            wall.SetWallKind(kConcreteKind);
    } else {
        wall.SetHeight(kOpenAirWallHeight);
        if (isBalcony(wall.GetRoom1()) && !wall.GetRoom2())
            wall.SetWallKind(kOpenKind);
        MakeExteriorSide(*wall.GetFinish1(), m_story);
    }

    auto* atStart =
        dynamic_cast<CWallEx*>(m_history.FindNear(p, kJoinDistance, kTypeWall, m_story.m_nNumber, &wall));
    auto* atEnd =
        dynamic_cast<CWallEx*>(m_history.FindNear(q, kJoinDistance, kTypeWall, m_story.m_nNumber, &wall));
    if (!atStart && !atEnd) {
        wall.m_nStartExtension = 0;
        wall.m_nEndExtension = 0;
    }
    m_newWalls.push_back(&wall);
    CWallEx* startReplacement = joinEnd(wall, atStart, p, true);
    // One wall may touch both ends; the second join works on its replacement.
    if (atEnd && atEnd == atStart)
        atEnd = startReplacement;
    joinEnd(wall, atEnd, q, false);

    wall.BuildShape();
    wall.SetExterior(true);
    m_history.Record(&wall, CObjectEntry::kCreated);
    wall.AfterUpdate();
}

CWallEx* CRoomWallBuilder::joinEnd(CWallEx& wall, CWallEx* neighbour, const CVector2F& end, bool atStart)
{
    if (!neighbour || neighbour->GetWallKind() != wall.GetWallKind())
        return neighbour;
    if (atStart)
        wall.m_nStartExtension = neighbour->GetThickness1();
    else
        wall.m_nEndExtension = neighbour->GetThickness2();

    std::unique_ptr<CWallEx> owned = CloneAs(*neighbour);
    if (!owned)
        return neighbour;
    CWallEx* copy = owned.get();
    CVector2F start, finish;
    if (copy->GetEndPoints(start, finish)) {
        if (start == end)
            copy->m_nStartExtension = wall.GetThickness1();
        if (finish == end)
            copy->m_nEndExtension = wall.GetThickness2();
    }
    neighbour->SetHighlight(0);
    neighbour->SetErased(true);
    m_history.Record(neighbour, CObjectEntry::kErased);
    CWallEx* joined = addToHouse(std::move(owned));
    joined->BuildShape();
    joined->AfterUpdate();
    m_history.Record(joined, CObjectEntry::kCreated);
    replaceRemembered(neighbour, joined);
    return joined;
}

void CRoomWallBuilder::replaceRemembered(CWallEx* old, CWallEx* replacement)
{
    std::replace(m_newWalls.begin(), m_newWalls.end(), old, replacement);
}

// A wall built along a sliver the room keeps beside a longer wall finds no
// wall with its ends there; a later edge of the room, the sliver's near one,
// may cut the longer wall into a piece that has them. Reading would take the
// two for one and drop them: the built wall goes, the piece keeps its
// thickness, kind and fittings.
void CRoomWallBuilder::dropNewWallsDoubledByPieces()
{
    for (CWallEx* wall : m_newWalls) {
        CVector2F start, end;
        if (!wall->IsAlive() || !wall->GetEndPoints(start, end) || !WallWithEndsAt(start, end, wall))
            continue;
        m_history.Record(wall, CObjectEntry::kErased);
        wall->SetErased(true);
    }
}

void CRoomWallBuilder::finishNewWalls()
{
    for (CWallEx* wall : m_newWalls) {
        if (!wall->IsAlive())
            continue;
        CArchiBase* other = wall->GetRoom2();
        auto* room = dynamic_cast<CRoomEx*>(other);
        if (!room || isOutdoor(room))
            continue;
        wall->GetFinish2()->Copy(room->GetRoomData());
        wall->SetExterior(false);
        wall->GetFinish2()->SetExterior(0);
        wall->SetHeight(m_story.m_nHeight);
        wall->AfterUpdate();
    }
    m_newWalls.clear();
}

void CRoomWallBuilder::RemoveOpenWalls(CRoomEx& room)
{
    const std::string name = room.GetRoomData().Name;
    if (!openConnections().count(name))
        return;
    // A room it shares a wall with lies against it, its walls along its outline.
    for (CArchiBase* other : aliveNear(kTypeRoom, room)) {
        if (other == &room || !OpensOnto(name, RoomTypeNameOf(other)))
            continue;
        std::vector<CWallEx*> walls;
        CollectWallsBetween(&room, other, walls);
        for (CWallEx* wall : walls) {
            // A door or window standing partly on the wall keeps it: it is
            // never left hanging over the opening.
            if (!wall->IsAlive() || holdsAFittingAlone(*wall))
                continue;
            wall->SetErased(true);
            m_history.Record(wall, CObjectEntry::kErased);
        }
    }
}

bool CRoomWallBuilder::OpensOnto(const std::string& newRoom, const std::string& other)
{
    auto row = openConnections().find(newRoom);
    return row != openConnections().end() && row->second.count(other) > 0;
}

void CRoomWallBuilder::CollectWallsBetween(CArchiBase* room, CArchiBase* other,
                                           std::vector<CWallEx*>& walls) const
{
    for (CArchiBase* wall : aliveNear(kTypeWall, *room)) {
        // A third room along the wall, as a room the other one lies inside,
        // is still closed off by it.
        const std::vector<CArchiBase*> beside = roomsBesideWall(*wall, 3);
        if (beside.size() != 2)
            continue;
        if ((beside[0] == room && beside[1] == other) || (beside[0] == other && beside[1] == room))
            walls.push_back(static_cast<CWallEx*>(wall));
    }
}

int CRoomWallBuilder::FindRoomsBesideWall(CArchiBase& wall, CArchiBase*& first, CArchiBase*& second) const
{
    const std::vector<CArchiBase*> beside = roomsBesideWall(wall, 2);
    if (!beside.empty())
        first = beside[0];
    if (beside.size() > 1)
        second = beside[1];
    return static_cast<int>(beside.size());
}

std::vector<CArchiBase*> CRoomWallBuilder::roomsBesideWall(CArchiBase& wall, size_t most) const
{
    std::vector<CArchiBase*> beside;
    CVector2F a, b;
    if (!GetFirstSegment(wall, a, b))
        return beside;
    for (CArchiBase* room : aliveNear(kTypeRoom, wall)) {
        if (!OutlineHasEdgeCovering(*room, a, b))
            continue;
        beside.push_back(room);
        if (beside.size() == most)
            break;
    }
    return beside;
}

bool CRoomWallBuilder::holdsAFittingAlone(CWallEx& wall) const
{
    const std::vector<CArchiBase*> others = {&wall};
    for (CArchiBase* element : aliveNear(kTypeFitting, wall)) {
        auto* fitting = dynamic_cast<CFittingEx*>(element);
        if (fitting && WallUnderFittings::StandsWhollyOnWalls(m_house, *fitting) &&
            !WallUnderFittings::StandsWhollyOnWalls(m_house, *fitting, others))
            return true;
    }
    return false;
}

std::vector<CArchiBase*> CRoomWallBuilder::aliveNear(int type, CArchiBase& element) const
{
    HouseElementIndex::Query query = HouseElementIndex::OnStoryNumber(m_story.m_nNumber, type);
    const HouseElementIndex::Query near = HouseElementIndex::NearElement(&element);
    query.hasBox = near.hasBox;
    query.minimum = near.minimum;
    query.maximum = near.maximum;
    return HouseElementIndex::AliveChildren(m_house, query);
}

std::vector<CArchiBase*> CRoomWallBuilder::wallsNearEdge(const CVector2F& p, const CVector2F& q,
                                                         double beside) const
{
    HouseElementIndex::Query query = HouseElementIndex::OnStoryNumber(m_story.m_nNumber, kTypeWall);
    // A segment counts as lying on the edge up to `beside` off it and a
    // little past its ends: the box reaches as far.
    const double reach = beside + kParameterSlack * (q - p).Length();
    query.hasBox = true;
    query.minimum = CVector2F(std::min(p.x, q.x) - reach, std::min(p.y, q.y) - reach);
    query.maximum = CVector2F(std::max(p.x, q.x) + reach, std::max(p.y, q.y) + reach);
    return HouseElementIndex::AliveChildren(m_house, query);
}

bool CRoomWallBuilder::GetFirstSegment(CArchiBase& element, CVector2F& a, CVector2F& b)
{
    std::vector<CVector2F> points = element.GetOutline()->Values();
    if (points.size() < 2)
        return false;
    a = points[0];
    b = points[1];
    return true;
}

bool CRoomWallBuilder::OutlineHasEdgeCovering(CArchiBase& element, const CVector2F& a, const CVector2F& b)
{
    std::vector<CVector2F> points = element.GetOutline()->Values();
    for (size_t i = 0; i < points.size(); ++i)
        if (IsSegmentOnEdge(points[i], points[(i + 1) % points.size()], a, b))
            return true;
    return false;
}

bool CRoomWallBuilder::IsSegmentOnEdge(const CVector2F& p, const CVector2F& q, const CVector2F& a,
                                       const CVector2F& b)
{
    double dx = q.x - p.x;
    double dy = q.y - p.y;
    bool alongX = std::fabs(dx) >= 1.0;
    bool alongY = std::fabs(dy) >= 1.0;
    if (alongX && alongY) {
        double ta = (a.x - p.x) / dx, ua = (a.y - p.y) / dy;
        double tb = (b.x - p.x) / dx, ub = (b.y - p.y) / dy;
        return std::fabs(ta - ua) < kParameterSlack && std::fabs(tb - ub) < kParameterSlack &&
               insideParameterRange(ta) && insideParameterRange(tb);
    }
    if (alongX)
        return std::fabs(a.y - p.y) < 1.0 && std::fabs(b.y - q.y) < 1.0 &&
               insideParameterRange((a.x - p.x) / dx) && insideParameterRange((b.x - p.x) / dx);
    if (alongY)
        return std::fabs(a.x - p.x) < 1.0 && std::fabs(b.x - q.x) < 1.0 &&
               insideParameterRange((a.y - p.y) / dy) && insideParameterRange((b.y - p.y) / dy);
    return false;
}
