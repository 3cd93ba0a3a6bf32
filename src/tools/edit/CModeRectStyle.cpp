#include "CModeRectStyle.h"

#include "CActProcManager.h"
#include "CommandIds.h"
#include "IToolView.h"
#include "PaletteSelection.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CModeRectStyle, CActProc)

namespace {

constexpr int kRectangleStyle = 0;

} // namespace

int CModeRectStyle::Process(IToolView*, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return 0;
    if (CActProcManager* manager = GetManager())
        manager->ChangeRoomInputStyle(kRectangleStyle);
    return kEnd;
}

void CModeRectStyle::OnEnd(IToolView* view, unsigned, unsigned, const CVector2F&)
{
    CActProcManager* manager = GetManager();
    if (!manager || !view || manager->GetCurrentCommand() != CommandId::RoomPolygon)
        return;
    // The rectangle room tool needs a room button on the palette; without one
    // the polygon input goes on.
    if (GetPaletteSelectedPart(view, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        view->SendCommand(CommandId::Room);
}
