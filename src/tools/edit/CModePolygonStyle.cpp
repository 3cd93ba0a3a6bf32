/*
 * Sets the room input style to polygons on the start message and ends; the end handler then
 * restarts a room tool that is current, since a running tool would not change by itself.
 */
#include "CModePolygonStyle.h"

#include "CActProcManager.h"
#include "CommandIds.h"
#include "IToolView.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CModePolygonStyle, CActProc)

namespace {

constexpr int kPolygonStyle = 1;

} // namespace

int CModePolygonStyle::Process(IToolView*, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    if (CActProcManager* manager = GetManager())
        manager->ChangeRoomInputStyle(kPolygonStyle);
    return kEnd;
}

void CModePolygonStyle::OnEnd(IToolView* view, unsigned, unsigned, const CVector2F&)
{
    CActProcManager* manager = GetManager();
    if (!manager || !view)
        return;
    // The room command maps to the polygon room tool while the style is set.
    const int current = manager->GetCurrentCommand();
    // Both room commands are answered with the plain room command, which the style just set leads
    // to the polygon tool; other tools carry on undisturbed.
    if (current == CommandId::Room || current == CommandId::RoomPolygon)
        view->SendCommand(CommandId::Room);
}
