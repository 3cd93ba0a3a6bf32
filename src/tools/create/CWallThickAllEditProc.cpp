/*
 * Changes the outer wall thickness of a whole floor in a single run when the tool starts. The
 * dialog's values go back to the settings, then every living room element of the floor is visited,
 * and for each the walls touching it are filtered and handed to the shared thickness change. Rooms
 * and walls are gathered into lists before any change, because changing a wall adds a copy to the
 * house's child list. Two progress bars follow along, one for the rooms and one for the walls of
 * the current room.
 */
#include "CWallThickAllEditProc.h"

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CEnvData.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CProgressSink.h"
#include "CRoomEx.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "CreateToolSupport.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "ToolMessages.h"
#include "WallThickness.h"

#include <vector>

KV_IMPLEMENT_DYNCREATE(CWallThickAllEditProc, CActProc)

namespace {

constexpr const char* kPorch = "ポーチ";

// Reports the share of `count` items done, only when the whole percent changes.
class PercentReport {
public:
    // The setter chooses which of the sink's bars is driven. The sink is not owned and may be
    // null; nothing is reported then.
    PercentReport(int count, void (CProgressSink::*set)(int), CProgressSink* sink)
        : m_count(count), m_set(set), m_sink(sink)
    {
    }
    void Done(int done)
    {
        if (!m_sink || m_count <= 0)
            return;
        // The last item gives exactly 100 whatever the rounding: with three items the reports are
        // 33, 66 and 100.
        const int percent = done >= m_count ? 100 : static_cast<int>(done * (100.0 / m_count));
        if (percent != m_last)
            (m_sink->*m_set)(percent);
        m_last = percent;
    }

private:
    int m_count;
    void (CProgressSink::*m_set)(int);
    CProgressSink* m_sink;
    // Starting from 0 means that a share still below one percent is not reported.
    int m_last = 0;
};

bool isOnStoryNumber(CArchiBase* element, int storyNumber)
{
    return element->IsAlive() && element->GetStory() && element->GetStory()->m_nNumber == storyNumber;
}

} // namespace

int CWallThickAllEditProc::Process(IToolView* view, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return GetStep();
    CPlotApp* app = GetPlotApp();
    IToolDialogs* dialogs = GetToolDialogs();
    CPlan* plan = ToolPlan(view);
    if (!app || !dialogs || !plan)
        return kEnd;
    CEnvData& settings = app->GetEnvData();
    int inner = settings.AllWallThickRight;
    int outer = settings.AllWallThickLeft;
    int mode = settings.AllWallThickSelect;
    // The values come from the settings, not from selected walls, so the dialog is told that they
    // are equal and that the count is one. Cancelling ends the tool with the settings untouched.
    if (!dialogs->RunWallThickDialog(kStepCaption, inner, outer, true, 1, mode))
        return kEnd;
    settings.AllWallThickRight = inner;
    settings.AllWallThickLeft = outer;
    settings.AllWallThickSelect = mode;
    // A first floor without rooms has nothing to change: no empty step.
    if (plan->GetHouse().CountRooms(kFirstFloor) > 0 && plan->GetHistory().BeginStep(kStepCaption)) {
        ChangeAllRooms(*plan, inner, outer);
        plan->GetHistory().EndStep();
    }
    if (CArchiSet* selection = GetManager() ? GetManager()->GetSelection() : nullptr)
        selection->DeselectAll();
    view->Invalidate();
    return kEnd;
}

// Opens no undo step itself; Process calls it between BeginStep and EndStep. Without dialogs the
// work runs with no progress window.
void CWallThickAllEditProc::ChangeAllRooms(CPlan& plan, int inner, int outer)
{
    IToolDialogs* dialogs = GetToolDialogs();
    std::unique_ptr<CProgressSink> progress = dialogs ? dialogs->OpenProgress(kProgressText) : nullptr;
    std::vector<CRoomEx*> rooms;
    for (auto& child : *plan.GetHouse().GetChildList()) {
        auto* room = dynamic_cast<CRoomEx*>(child.get());
        if (room && room->GetType() == kTypeRoom && isOnStoryNumber(room, kFirstFloor))
            rooms.push_back(room);
    }
    PercentReport report(static_cast<int>(rooms.size()), &CProgressSink::SetPos, progress.get());
    int done = 0;
    for (CRoomEx* room : rooms) {
        // The walls are looked up anew for each room, so a room sees the house as the rooms before
        // it left it.
        ChangeRoomWalls(kFirstFloor, *room, plan, inner, outer, progress.get());
        report.Done(++done);
    }
}

void CWallThickAllEditProc::ChangeRoomWalls(int storyNumber, CRoomEx& room, CPlan& plan, int inner, int outer,
                                            CProgressSink* progress)
{
    // The copies join the end of the house and are not visited again.
    std::vector<CWallEx*> walls;
    for (auto& child : *plan.GetHouse().GetChildList()) {
        auto* wall = dynamic_cast<CWallEx*>(child.get());
        if (wall && wall->GetType() == kTypeWall && isOnStoryNumber(wall, storyNumber) &&
            (wall->GetRoom1() == &room || wall->GetRoom2() == &room))
            walls.push_back(wall);
    }
    PercentReport report(static_cast<int>(walls.size()), &CProgressSink::SetPos2, progress);
    int visited = 0;
    for (CWallEx* wall : walls) {
        // An earlier change in this loop may have erased a wall further down the list, so it is
        // checked again. Skipped walls still count as visited, which lets the bar reach 100.
        if (wall->IsAlive() && isChangedWall(room, *wall))
            ChangeWallThickness(plan, *wall, inner, outer, true);
        report.Done(++visited);
    }
}

bool CWallThickAllEditProc::isChangedWall(CRoomEx& room, CWallEx& wall)
{
    if (!wall.IsExterior())
        return false;
    // The porch exception covers walls with nothing else beside them; a wall between a porch and a
    // veranda still passes the test below.
    if (RoomTypeNameOf(&room) == kPorch && IsSingleRoomWall(&room, wall))
        return false;
    return IsOuterWall(&room, wall);
}

bool CWallThickAllEditProc::IsSingleRoomWall(CArchiBase* room, CWallEx& wall)
{
    CArchiBase* side1 = wall.GetRoom1();
    CArchiBase* side2 = wall.GetRoom2();
    // For room A the sides A and A, A and none, or none and A qualify; A and B do not.
    return (side2 == room && side1 == room) || (side2 == room && !side1) || (!side2 && side1 == room);
}

bool CWallThickAllEditProc::IsOuterWall(CArchiBase* room, CWallEx& wall)
{
    if (IsSingleRoomWall(room, wall))
        return true;
    CArchiBase* side1 = wall.GetRoom1();
    CArchiBase* side2 = wall.GetRoom2();
    // The veranda must be on the far side. A wall between a bedroom and a veranda qualifies when
    // the bedroom is visited but not when the veranda is, so it is not changed twice.
    return (side2 == room && side1 && RoomTypeNameOf(side1) == CWallEx::kVerandaRoom) ||
           (side2 && side1 == room && RoomTypeNameOf(side2) == CWallEx::kVerandaRoom);
}
