#include "CounterWallOffset.h"

#include "CHouse.h"
#include "CPointArray2F.h"
#include "CStoryData.h"
#include "CWallEx.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// The bounding box's corners clockwise from the minimum: c0 (min), c1 (min x,
// max y), c2 (max), c3 (max x, min y); edge e runs from corner e to corner
// e + 1, the last back to c0. A corner is marked once an edge of it was found.
struct BoxCorners {
    std::array<CVector2F, 4> points;
    std::array<bool, 4> marked{};

    const CVector2F& operator[](int index) const { return points[static_cast<size_t>(index % 4)]; }
    void ShiftBy(const CVector2F& delta)
    {
        for (CVector2F& corner : points)
            corner += delta;
    }
    bool EdgeMarked(int edge) const { return marked[edge] && marked[(edge + 1) % 4]; }
};

BoxCorners cornersOf(const std::vector<CVector2F>& polygon)
{
    CVector2F low = polygon.front(), high = polygon.front();
    for (const CVector2F& p : polygon) {
        low = CVector2F(std::min(low.x, p.x), std::min(low.y, p.y));
        high = CVector2F(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return {{low, CVector2F(low.x, high.y), high, CVector2F(high.x, low.y)}};
}

std::vector<CWallEx*> wallsOnStory(CHouse& house, int storyNumber)
{
    std::vector<CWallEx*> walls;
    for (auto& child : *house.GetChildList()) {
        auto* wall = dynamic_cast<CWallEx*>(child.get());
        if (wall && wall->IsAlive() && wall->GetStory() && wall->GetStory()->m_nNumber == storyNumber)
            walls.push_back(wall);
    }
    return walls;
}

CPointArray2F outlineOf(CWallEx& wall)
{
    CPointArray2F outline;
    wall.MakeOutline(outline, 0);
    return outline;
}

// The first edge, among those not yet marked, with both corners inside a
// wall's outline; its corners are marked.
std::optional<int> findWallEdge(BoxCorners& corners, const std::vector<CWallEx*>& walls)
{
    for (CWallEx* wall : walls) {
        const CPointArray2F outline = outlineOf(*wall);
        for (int edge = 0; edge < 4; ++edge) {
            if (corners.EdgeMarked(edge))
                continue;
            if (outline.ContainsPoint(corners[edge]) && outline.ContainsPoint(corners[edge + 1])) {
                corners.marked[edge] = corners.marked[(edge + 1) % 4] = true;
                return edge;
            }
        }
    }
    return std::nullopt;
}

// The push that brings the deepest corner of the edge back onto the face of
// a parallel wall holding it.
CVector2F pushOutOf(const BoxCorners& corners, int edge, const std::vector<CWallEx*>& walls)
{
    const CVector2F l = corners[edge];
    const CVector2F m = corners[edge + 1];
    const double inward = InwardNormalAngle(l, m, corners[edge + 2]);
    CVector2F push(0.0, 0.0);
    double deepest = 0.0;
    for (CWallEx* wall : walls) {
        if (!wall->IsParallelTo(l, m))
            continue;
        const CPointArray2F outline = outlineOf(*wall);
        for (const CVector2F& corner : {l, m}) {
            CVector2F face;
            if (!outline.ContainsPoint(corner) || !wall->IntersectOutline(corner, face, inward))
                continue;
            const double depth = (corner - face).Length();
            if (depth > deepest) {
                deepest = depth;
                push = corner - face;
            }
        }
    }
    return push;
}

} // namespace

double InwardNormalAngle(const CVector2F& l, const CVector2F& m, const CVector2F& p)
{
    CVector2F normal(l.y - m.y, m.x - l.x);
    const double length = normal.Length();
    if (length != 0.0)
        normal = normal / length;
    const CVector2F toP = p - l;
    if (toP.x * normal.x + toP.y * normal.y < 0.0)
        normal = normal * -1.0;
    const double angle = std::acos(std::clamp(normal.x, -1.0, 1.0));
    return std::asin(std::clamp(normal.y, -1.0, 1.0)) <= 0.0 ? -angle : angle;
}

CVector2F ComputeWallOffset(const std::vector<CVector2F>& polygon, CHouse& house, int storyNumber)
{
    if (polygon.empty())
        return CVector2F(0.0, 0.0);
    BoxCorners corners = cornersOf(polygon);
    const std::vector<CWallEx*> walls = wallsOnStory(house, storyNumber);
    const std::optional<int> first = findWallEdge(corners, walls);
    if (!first)
        return CVector2F(0.0, 0.0);
    const CVector2F firstPush = pushOutOf(corners, *first, walls);
    // The second wall is looked for where the counter comes to rest after the first push.
    corners.ShiftBy(firstPush * -1.0);
    const std::optional<int> second = findWallEdge(corners, walls);
    if (!second)
        return firstPush;
    return firstPush + pushOutOf(corners, *second, walls);
}
