#pragma once

#include "IPaletteOwner.h"

class CPartsPaletteBar;

// The owner's usual handling of a palette command: it calls the bar's operation
// for the control with the owner's current view. A single click on a part clears
// continuous placement and a double click sets it, before the part is picked.
void RoutePaletteCommand(CPartsPaletteBar& bar, IPaletteOwner& owner, int controlId, PaletteEvent event);
