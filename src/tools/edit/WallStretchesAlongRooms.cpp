#include "WallStretchesAlongRooms.h"

#include "CArchiBaseEx.h"
#include "CPolylist2F.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "HouseElementIndex.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace {

// How far off a room's edge a wall still lies on it: turned or pasted walls
// lie a hair off the grid.
constexpr double kOnEdge = 1.0;

struct Edge {
    CVector2F from;
    CVector2F to;
};

// The stretch of the straight wall along the edge, from its end nearer the
// wall's start; none where the wall does not lie on the edge's line or covers
// less of the edge than the shortest wall.
std::optional<Edge> stretchAlong(CWallEx& wall, const Edge& edge)
{
    CVector2F start, end;
    const CVector2F along = edge.to - edge.from;
    const double length = along.Length();
    if (length < CWallEx::kShortestWall || wall.GetOutline()->GetCount() != 2 ||
        !wall.GetEndPoints(start, end))
        return std::nullopt;
    const CVector2F direction = along / length;
    const auto offLine = [&](const CVector2F& point) { return std::fabs(direction.Cross(point - edge.from)); };
    if (offLine(start) >= kOnEdge || offLine(end) >= kOnEdge)
        return std::nullopt;
    const double atStart = (start - edge.from).Dot(direction);
    const double atEnd = (end - edge.from).Dot(direction);
    const double low = std::max(0.0, std::min(atStart, atEnd));
    const double high = std::min(length, std::max(atStart, atEnd));
    if (high - low < CWallEx::kShortestWall)
        return std::nullopt;
    const CVector2F lowPoint = edge.from + direction * low;
    const CVector2F highPoint = edge.from + direction * high;
    return atStart <= atEnd ? Edge{lowPoint, highPoint} : Edge{highPoint, lowPoint};
}

std::vector<Edge> edgesOf(CArchiBase& room)
{
    std::vector<Edge> edges;
    CPolylist2F* outline = room.GetOutline();
    if (!outline)
        return edges;
    const std::vector<CVector2F> points = outline->Values();
    for (size_t i = 0; i < points.size(); ++i)
        edges.push_back({points[i], points[(i + 1) % points.size()]});
    return edges;
}

// A copy of the wall cut to the stretch; an end cut off the wall reaches no
// further than the stretch.
std::unique_ptr<CArchiBase> copyOfStretch(CWallEx& wall, const Edge& stretch)
{
    CVector2F start, end;
    wall.GetEndPoints(start, end);
    std::unique_ptr<CWallEx> piece = WallPieceOf(wall, stretch.from, stretch.to,
                                                 (stretch.from - start).Length() < kOnEdge,
                                                 (stretch.to - end).Length() < kOnEdge);
    if (piece)
        piece->BuildShape();
    return piece;
}

// The stretches taken so far: a wall between two selected rooms lies along an
// edge of each, and is copied once.
class TakenStretches {
public:
    bool Take(CWallEx* wall, const Edge& stretch)
    {
        const bool already = std::any_of(m_taken.begin(), m_taken.end(), [&](const auto& other) {
            return other.first == wall && (other.second.from - stretch.from).Length() < kOnEdge &&
                   (other.second.to - stretch.to).Length() < kOnEdge;
        });
        if (!already)
            m_taken.emplace_back(wall, stretch);
        return !already;
    }

private:
    std::vector<std::pair<CWallEx*, Edge>> m_taken;
};

// Adds to `copies` the stretches along the room's edges of the walls near it
// that the selection left out.
void copyStretchesAlong(CArchiBaseEx& house, CArchiBase& room, const std::set<CArchiBase*>& selected,
                        TakenStretches& taken, std::vector<std::unique_ptr<CArchiBase>>& copies)
{
    HouseElementIndex::Query query = HouseElementIndex::NearElement(&room);
    query.story = room.GetStory();
    query.type = [](int type) { return type == kTypeWall; };
    const std::vector<CArchiBase*> walls = HouseElementIndex::AliveChildren(house, query);
    for (const Edge& edge : edgesOf(room))
        for (CArchiBase* element : walls) {
            auto* wall = dynamic_cast<CWallEx*>(element);
            if (!wall || selected.count(wall))
                continue;
            const std::optional<Edge> stretch = stretchAlong(*wall, edge);
            if (!stretch || !taken.Take(wall, *stretch))
                continue;
            if (std::unique_ptr<CArchiBase> copy = copyOfStretch(*wall, *stretch))
                copies.push_back(std::move(copy));
        }
}

} // namespace

std::vector<std::unique_ptr<CArchiBase>>
WallStretchesAlongRooms::CopiesFor(CArchiBaseEx& house, const std::vector<CArchiBase*>& selected)
{
    std::vector<std::unique_ptr<CArchiBase>> copies;
    // Rooms picked without any wall, as the selection settings allow, are
    // copied so.
    if (std::none_of(selected.begin(), selected.end(),
                     [](CArchiBase* element) { return element && element->GetType() == kTypeWall; }))
        return copies;
    const std::set<CArchiBase*> chosen(selected.begin(), selected.end());
    TakenStretches taken;
    for (CArchiBase* room : selected)
        if (room && room->GetType() == kTypeRoom)
            copyStretchesAlong(house, *room, chosen, taken, copies);
    return copies;
}
