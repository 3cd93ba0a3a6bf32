#include "RoomRebuild.h"

#include "CActProcManager.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CRoomEx.h"
#include "CRoomWallBuilder.h"
#include "CStoryData.h"
#include "CreateToolSupport.h"
#include "IToolView.h"
#include "PolygonInput.h"
#include "RoomChildren.h"

namespace {
constexpr const char* kSiteType = "敷地";
} // namespace

std::unique_ptr<CRoomEx> RoomOnOutline(const CRoomEx* prototype, const std::vector<CVector2F>& points)
{
    auto room = prototype ? std::make_unique<CRoomEx>(*prototype) : std::make_unique<CRoomEx>();
    std::vector<CVector2F> corners = OutlineCorners(points);
    // The walls find the room on their first side along a counter-clockwise outline.
    MakeCounterClockwise(corners);
    room->GetOutline()->DeleteAllPoints();
    for (const CVector2F& corner : corners)
        room->AddPoint(std::make_unique<CVector2F>(corner));
    room->GetOutline()->GetClosed() = 1;
    AttachFloorAndCeiling(*room);
    return room;
}

void ApplySiteRoomType(CRoomEx& room, const CStoryData& story)
{
    CPlotApp* app = GetPlotApp();
    if (story.m_nNumber != 0 || !app)
        return;
    CRoomData* site = app->GetRoomInfo().FindByName(kSiteType);
    if (!site)
        return;
    room.SetRoomData(*site);
    room.SetName(kSiteType);
    room.BuildShape();
}

CRoomEx* RebuildRoomOnOutline(IToolView* view, CActProcManager* manager, CHouseEditor& history,
                              CRoomEx& oldRoom, const std::vector<CVector2F>& outline, bool cutsWallsBeside)
{
    CPlan* plan = ToolPlan(view);
    CStoryData* story = ToolStory(view);
    if (!plan || !story || OutlineCorners(outline).size() < 3)
        return nullptr;
    // The old room is the pattern of the new one; erased, it takes no part in placing it.
    oldRoom.SetErasedRaw(false);
    std::unique_ptr<CRoomEx> rebuilt = RoomOnOutline(&oldRoom, outline);
    oldRoom.SetErasedRaw(true);
    rebuilt->BuildShape();
    ApplySiteRoomType(*rebuilt, *story);

    auto* room = static_cast<CRoomEx*>(plan->GetHouse().AddChild(std::move(rebuilt)));
    // A door or window inside the room goes only once the room's own walls
    // stand, as for a room drawn: one a few millimetres inside its edge, in a
    // wall the room takes in, stands on the wall built along that edge.
    history.DeferFittingsInRooms();
    if (!history.PlaceOnStory(room, story, 0)) {
        history.SettleFittingsInRooms();
        room->SetErasedRaw(true);
        return nullptr;
    }
    room->PropagateToChildren();
    CRoomWallBuilder walls(plan->GetHouse(), history, *story);
    walls.SetCutsWallsBeside(cutsWallsBeside);
    const bool keepsOwnWalls = IsRoomNamedAnyOf(room, {"ロフト", "ＲＣ躯体"});
    if ((!manager || manager->GetRoomSwitch1()) && !keepsOwnWalls)
        walls.GenerateWalls(*room);
    walls.RemoveOpenWalls(*room);
    history.SettleFittingsInRooms();
    room->AfterUpdate();
    history.Record(room, CObjectEntry::kCreated);
    view->Invalidate();
    return room;
}
