/*
 * Sorts the entries of the open step once, in the constructor, and answers from these lists how
 * the walls stood when the step began: the alive walls it did not make, plus those it erased but
 * had not made. Entries recorded later are not seen, so an object serves only for the step as it
 * was at construction.
 */
#include "OpenStepWalls.h"

#include "CHouse.h"
#include "CHouseEditor.h"
#include "CObjectEntry.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "WallThickness.h"

#include <algorithm>

namespace {

// A point is probed this far round, as a wall's body holds it.
constexpr double kProbeReach = 1.0;

bool isWall(int type)
{
    return type == kTypeWall;
}

} // namespace

OpenStepWalls::OpenStepWalls(CHouseEditor& history)
{
    for (auto position = history.GetOpenStepHead(); position;) {
        CObjectEntry* entry = history.GetOpenStepNext(position);
        CArchiBase* element = entry ? entry->GetObject() : nullptr;
        if (!element)
            continue;
        // Created elements count even if they are erased by now. A wall with both a created and an
        // erased entry is therefore in all three lists, and twice in m_touched.
        if (entry->GetKind() == CObjectEntry::kCreated) {
            m_made.insert(element);
            // An erased entry counts only while its element is still erased; one that stands again
            // is left to the search of alive elements.
            if (auto* wall = dynamic_cast<CWallEx*>(element))
                m_touched.push_back(wall);
        } else if (entry->GetKind() == CObjectEntry::kErased && element->IsErased()) {
            if (auto* wall = dynamic_cast<CWallEx*>(element)) {
                m_erased.push_back(wall);
                m_touched.push_back(wall);
            }
        }
    }
}

bool OpenStepWalls::NearWalls(const std::vector<CWallEx*>& walls, HouseElementIndex::Query& query)
{
    // Cleared first, so a query used before does not keep its old box when there are no walls.
    query.hasBox = false;
    for (CWallEx* wall : walls) {
        CVector2F low, high;
        HouseElementIndex::BoxOf(*wall, low, high);
        // The first wall seeds the box and the others widen it: (0, 0)-(4000, 100) and (3900,
        // 0)-(4000, 3000) give (0, 0)-(4000, 3000).
        if (!query.hasBox) {
            query.minimum = low;
            query.maximum = high;
            query.hasBox = true;
        }
        query.minimum = CVector2F(std::min(query.minimum.x, low.x), std::min(query.minimum.y, low.y));
        query.maximum = CVector2F(std::max(query.maximum.x, high.x), std::max(query.maximum.y, high.y));
    }
    return query.hasBox;
}

bool OpenStepWalls::HeldAtStart(CHouse& house, const CStoryData& story, const CWallEx* self,
                                const CVector2F& point) const
{
    HouseElementIndex::Query query = HouseElementIndex::Near(point, kProbeReach);
    query.byNumber = true;
    query.storyNumber = story.m_nNumber;
    query.type = isWall;
    // The cast to CWallEx relies on the query's type filter, which lets through walls only.
    for (CArchiBase* element : HouseElementIndex::AliveChildren(house, query))
        if (element != self && !Made(element) && WallBodyHolds(*static_cast<CWallEx*>(element), point))
            return true;
    // A wall made and erased again in the step did not stand at its start.
    return std::any_of(m_erased.begin(), m_erased.end(), [&](CWallEx* wall) {
        return wall != self && !Made(wall) && wall->GetStory() &&
               wall->GetStory()->m_nNumber == story.m_nNumber && WallBodyHolds(*wall, point);
    });
}

// Matches the story by pointer, where HeldAtStart goes by number. The erased walls are added
// without a test of nearness, so a caller that needs it must test their geometry.
std::vector<CWallEx*> OpenStepWalls::WallsAtStartNear(CHouse& house, const CStoryData* story,
                                                      CArchiBase& element) const
{
    HouseElementIndex::Query query = HouseElementIndex::NearElement(&element);
    query.story = story;
    query.type = isWall;
    std::vector<CWallEx*> walls;
    for (CArchiBase* wall : HouseElementIndex::AliveChildren(house, query))
        if (!Made(wall) && wall->GetStory() == story)
            walls.push_back(static_cast<CWallEx*>(wall));
    for (CWallEx* wall : m_erased)
        if (!Made(wall) && wall->GetStory() == story)
            walls.push_back(wall);
    return walls;
}
