/*
 * Turns a control id and event from the parts palette into a call on the bar, passing the owner's
 * current view where the operation takes one. Part buttons are matched first because they alone
 * react to a double click. For other controls a double click is dropped, then the group buttons
 * and the single controls are tried. Ids that match nothing are ignored.
 */
#include "PaletteCommandRouting.h"

#include "CPartsPaletteBar.h"
#include "PaletteControlIds.h"

using namespace PaletteControl;

namespace {

void RoutePartCommand(CPartsPaletteBar& bar, IPaletteOwner& owner, int button, PaletteEvent event)
{
    // A double click arrives after the click of its first press, so the part is
    // picked twice and continuous placement ends up on.
    if (event == PaletteEvent::DoubleClicked) {
        owner.ShowDefaultStatusLayout(false);
        owner.SetContinuousPlacement(true);
    } else {
        owner.SetContinuousPlacement(false);
    }
    bar.SelectPart(owner.GetCurrentView(), button);
}

} // namespace

void RoutePaletteCommand(CPartsPaletteBar& bar, IPaletteOwner& owner, int controlId, PaletteEvent event)
{
    IPaletteView* view = owner.GetCurrentView();
    // Ids 1765 to 1774 give parts 0 to 9, so 1767 is part 2; other ids give -1 and go on to the
    // tests below.
    if (const int part = PartIndexOf(controlId); part >= 0) {
        RoutePartCommand(bar, owner, part, event);
        return;
    }
    if (event == PaletteEvent::DoubleClicked)
        return;
    if (const int group = GroupIndexOf(controlId); group >= 0) {
        bar.ShowGroup(view, group);
        return;
    }
    switch (controlId) {
    case TextInputCheck:
        bar.StartTextInput(view);
        break;
    case CompassCheck:
        bar.StartCompassPlacement(view);
        break;
    case Tabs:
        bar.OnPageChange(view);
        break;
    case WallThicknessReload:
        bar.LoadWallThickness();
        break;
    default:
        break;
    }
}
