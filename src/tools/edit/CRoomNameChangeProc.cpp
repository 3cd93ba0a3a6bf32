/*
 * Gives a room another room type, chosen by name, by exchanging the room for a changed clone. On
 * start it takes the selected room if there is one; otherwise it waits at step 0 for a click on a
 * room of the shown story. Both ways lead to RenameRoom, which asks for the name, builds the new
 * room, adapts walls and mats to it and records the exchange as one step. The tool ends after the
 * first room, even if the dialog was cancelled.
 */
#include "CRoomNameChangeProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CRoomEx.h"
#include "CRoomProc.h"
#include "CStoryData.h"
#include "CreateToolSupport.h"
#include "EditToolSupport.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "RoomTypeChange.h"
#include "RoomTypeWallRule.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CRoomNameChangeProc, CActProc)

int CRoomNameChangeProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        if (CRoomEx* room = selectedRoom()) {
            RenameRoom(view, *room);
            return kEndToSelect;
        }
        return 0;
    case ToolEvent::LeftDown:
        if (CRoomEx* room = roomAt(view, point)) {
            RenameRoom(view, *room);
            return kEndToSelect;
        }
        return 0;
    case ToolEvent::KeyDown:
        return flags == ToolKey::Escape ? kEndToSelect : 0;
    default:
        return 0;
    }
}

std::string CRoomNameChangeProc::GetPrompt(int step)
{
    return step == 0 ? "名前を変更する部屋を指定してください。" : std::string();
}

CRoomEx* CRoomNameChangeProc::selectedRoom() const
{
    CArchiSet* selection = EditTools::Selection(*this);
    if (!selection)
        return nullptr;
    auto position = selection->GetHeadPosition();
    // Only the first entry of the selection is looked at. If it is not a living room, the tool
    // waits for a click, even when a room follows later in the list.
    auto* room = position ? dynamic_cast<CRoomEx*>(selection->GetNext(position)) : nullptr;
    return room && room->IsAlive() ? room : nullptr;
}

// The last room drawn that holds the point, on the story the view shows.
CRoomEx* CRoomNameChangeProc::roomAt(IToolView* view, const CVector2F& point) const
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CStoryData* story = EditTools::ShownStory(view);
    if (!plan || !story)
        return nullptr;
    CRoomEx* found = nullptr;
    CHouse& house = plan->GetHouse();
    for (auto position = house.GetHeadChildPosition(); position;) {
        auto* room = dynamic_cast<CRoomEx*>(house.GetNextChild(position));
        if (room && room->IsAlive() && room->GetStory() && room->GetStory()->m_nNumber == story->m_nNumber &&
            room->GetOutline()->IsPointInside(point, 0.0))
            found = room;
    }
    return found;
}

bool CRoomNameChangeProc::RenameRoom(IToolView* view, CRoomEx& room)
{
    CPlotApp* app = GetPlotApp();
    IToolDialogs* dialogs = GetToolDialogs();
    CPlan* plan = view ? view->GetPlan() : nullptr;
    CHouseEditor* history = EditTools::History(*this, view);
    if (!app || !dialogs || !plan || !history)
        return false;
    std::string name;
    if (!dialogs->RunRoomRenameDialog(room.GetRoomData().Name, name))
        return false;
    const CRoomData* type = app->GetRoomInfo().FindByName(name);
    // An unknown name or the name the room already has returns before BeginStep, so neither leaves
    // a step in the history.
    if (!type || type->Name == room.GetRoomData().Name || !history->BeginStep(kStepCaption))
        return false;

    const int floorLevel = room.GetRoomData().GetFloorLevel();
    room.SetHighlight(0);
    CArchiBase* added = plan->GetHouse().AddChild(room.Clone());
    // The static_cast relies on the clone of a room being a CRoomEx too. The old room is only
    // flagged as erased, so its story and data can still be read below.
    auto* renamed = static_cast<CRoomEx*>(added);
    room.SetErased(true);
    renamed->GetRoomData().Copy(*type);
    renamed->SetName(CRoomProc::ShownNameOf(*type));
    renamed->SetStory(room.GetStory());
    renamed->BuildShape();
    renamed->AfterUpdate();
    // The walls get the change in floor level, new minus old: going from 0 to -50 passes -50. The
    // new room's shape must be built by then.
    RoomTypeWallRule::RefitWalls(plan->GetHouse(), *history, *renamed,
                                 renamed->GetRoomData().GetFloorLevel() - floorLevel);
    // The mats are changed before EndStep, so undoing the rename takes them back as well.
    if (CStoryData* story = room.GetStory())
        RoomTypeChange::FollowTatami(*plan, *history, *story, room, *renamed);
    history->Record(&room, CObjectEntry::kErased);
    history->Record(renamed, CObjectEntry::kCreated);
    if (CArchiSet* selection = EditTools::Selection(*this))
        selection->DeselectAll();
    history->EndStep();
    if (CActProcManager* manager = GetManager())
        manager->ShowSelectedArea(view);
    view->Invalidate();
    return true;
}
