/*
 * Finds walls that double another by hashing each wall's start point into a grid of cells kSameEnd
 * wide, keyed also by house and story. HasDuplicate drives the work: it indexes a house on the
 * first question about it, looks the wall up in both directions, and adds an alive wall without a
 * double so that later questions meet it. The outermost ReadingScope owns the index, which Active
 * hands out from an unsynchronized global. Entries hold raw wall pointers, so an indexed wall must
 * stay allocated as long as the index is asked.
 */
#include "WallEndIndex.h"

#include "CArchiBaseEx.h"
#include "CArchiList.h"
#include "CWallEx.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

WallEndIndex* g_active = nullptr;

// Beyond this (mm) a cell number would not fit; such walls are compared plainly.
constexpr double kLargestIndexed = 1e12;

} // namespace

WallEndIndex::ReadingScope::ReadingScope()
{
    // A nested scope keeps m_installed null, so its destructor leaves the outer scope's index in
    // place.
    if (g_active)
        return;
    m_installed = new WallEndIndex;
    g_active = m_installed;
}

WallEndIndex::ReadingScope::~ReadingScope()
{
    if (!m_installed)
        return;
    g_active = nullptr;
    delete m_installed;
}

WallEndIndex* WallEndIndex::Active()
{
    return g_active;
}

bool WallEndIndex::cellOf(const CVector2F& point, std::int64_t& x, std::int64_t& y)
{
    // Checked before the casts, as casting a NaN or a value too large for the integer is
    // undefined. The largest coordinate let through, 1e12 mm, gives cell 1e11.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || std::fabs(point.x) > kLargestIndexed ||
        std::fabs(point.y) > kLargestIndexed)
        return false;
    // floor keeps the cells equally wide across zero: -3 mm falls in cell -1 and 3 mm in cell 0,
    // where truncation would put both in cell 0.
    x = static_cast<std::int64_t>(std::floor(point.x / kSameEnd));
    y = static_cast<std::int64_t>(std::floor(point.y / kSameEnd));
    return true;
}

std::size_t WallEndIndex::KeyHash::operator()(const Key& key) const
{
    const auto mix = [](std::size_t seed, std::size_t value) {
        return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    };
    std::size_t seed = std::hash<const void*>()(std::get<0>(key));
    seed = mix(seed, std::hash<const void*>()(std::get<1>(key)));
    seed = mix(seed, std::hash<std::int64_t>()(std::get<2>(key)));
    return mix(seed, std::hash<std::int64_t>()(std::get<3>(key)));
}

bool WallEndIndex::near(const CVector2F& a, const CVector2F& b)
{
    return (a - b).Length() < kSameEnd;
}

bool WallEndIndex::SameEnds(const CVector2F& start, const CVector2F& end, const CVector2F& otherStart,
                            const CVector2F& otherEnd)
{
    return (near(start, otherStart) && near(end, otherEnd)) ||
           (near(start, otherEnd) && near(end, otherStart));
}

void WallEndIndex::add(const CArchiBase& house, CWallEx& wall, const CVector2F& start, const CVector2F& end)
{
    std::int64_t x = 0, y = 0, endX = 0, endY = 0;
    // The start alone picks the cell. The end is tested too, so that a wall HasDuplicate would
    // decline is not stored.
    if (cellOf(end, endX, endY) && cellOf(start, x, y))
        m_byStart[Key{&house, wall.GetStory(), x, y}].push_back({&wall, start, end});
}

void WallEndIndex::indexHouse(CArchiBase& house)
{
    // Recorded before the cast, so a house without a child list is not tried again.
    m_indexedHouses.push_back(&house);
    auto* parent = dynamic_cast<CArchiBaseEx*>(&house);
    if (!parent)
        return;
    for (auto& child : *parent->GetChildList()) {
        auto* wall = dynamic_cast<CWallEx*>(child.get());
        CVector2F start, end;
        if (wall && wall->IsAlive() && wall->GetEnds(&start, &end))
            add(house, *wall, start, end);
    }
}

bool WallEndIndex::findFromTo(const CArchiBase& house, CWallEx& wall, const CVector2F& from,
                              const CVector2F& to) const
{
    std::int64_t x = 0, y = 0;
    // The result can go unchecked because HasDuplicate has already tested both ends.
    cellOf(from, x, y);
    // Points nearer than the cell size lie in the same or a neighbouring cell.
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            auto cell = m_byStart.find(Key{&house, wall.GetStory(), x + dx, y + dy});
            if (cell == m_byStart.end())
                continue;
            // The cells only narrow the search: points in neighbouring cells can lie almost 20 mm
            // apart, so near decides. Aliveness is asked again because a wall may have been erased
            // after it was added.
            for (const Entry& entry : cell->second)
                if (entry.wall != &wall && entry.wall->IsAlive() && near(entry.start, from) &&
                    near(entry.end, to))
                    return true;
        }
    }
    return false;
}

bool WallEndIndex::HasDuplicate(CArchiBase& house, CWallEx& wall, const CVector2F& start,
                                const CVector2F& end, bool& indexed)
{
    std::int64_t x = 0, y = 0, endX = 0, endY = 0;
    indexed = cellOf(start, x, y) && cellOf(end, endX, endY);
    if (!indexed)
        return false;
    if (std::find(m_indexedHouses.begin(), m_indexedHouses.end(), &house) == m_indexedHouses.end())
        indexHouse(house);
    // Entries are found by their start, so a wall drawn the other way is met by asking with the
    // ends swapped.
    const bool duplicate = findFromTo(house, wall, start, end) || findFromTo(house, wall, end, start);
    if (!duplicate && wall.IsAlive())
        add(house, wall, start, end);
    return duplicate;
}
