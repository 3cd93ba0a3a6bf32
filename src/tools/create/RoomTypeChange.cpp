/*
 * Brings a room's mats into line with its new type by comparing the type name before and after the
 * change. Losing the tatami name walks the house's children and erases the matching fixtures;
 * gaining it hands the room to the fixture placer.
 */
#include "RoomTypeChange.h"

#include "CArchiBaseAccessory.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CRoomFixturePlacer.h"
#include "CStoryData.h"
#include "ModelServices.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTatamiRoom = "和室";

bool IsTatamiRoom(const CRoomEx& room)
{
    return const_cast<CRoomEx&>(room).GetRoomData().Name == kTatamiRoom;
}

// A mat is a live fixture with a room-dependent part code, on the same story number, whose anchor
// lies in the room's outline. Matches are marked erased and recorded, not taken out of the child
// list here.
void RemoveMats(CPlan& plan, CHouseEditor& history, CStoryData& story, CRoomEx& room)
{
    std::vector<CArchiBaseAccessory*> mats;
    CHouse& house = plan.GetHouse();
    for (auto position = house.GetHeadChildPosition(); position;) {
        auto* fixture = dynamic_cast<CArchiBaseAccessory*>(house.GetNextChild(position));
        if (!fixture || !fixture->IsAlive() || fixture->GetType() != kTypeFixture ||
            !CFixtureEx::IsRoomDependentCode(fixture->m_nPartCode) || !fixture->GetStory() ||
            fixture->GetStory()->m_nNumber != story.m_nNumber)
            continue;
        CVector2F anchor;
        fixture->GetAnchor(anchor);
        if (room.GetOutline()->IsPointInside(anchor, 0.1))
            mats.push_back(fixture);
    }
    for (CArchiBaseAccessory* mat : mats) {
        mat->SetHighlight(0);
        mat->SetErased(true);
        history.Record(mat, CObjectEntry::kErased);
    }
}

} // namespace

namespace RoomTypeChange {

void FollowTatami(CPlan& plan, CHouseEditor& history, CStoryData& story, const CRoomEx& before, CRoomEx& after)
{
    const bool was = IsTatamiRoom(before);
    const bool is = IsTatamiRoom(after);
    // With the same answer on both sides neither branch runs, so a room that stays 和室 keeps its
    // mats.
    if (was && !is)
        RemoveMats(plan, history, story, after);
    if (is && !was) {
        CRoomFixturePlacer placer(plan.GetHouse(), history, story, ModelServices::Get().GetLibrarySet(),
                                  CRoomFixturePlacer::CurrentSettings(plan.m_GridData.Step.x));
        placer.LayTatami(after, 0);
    }
}

} // namespace RoomTypeChange
