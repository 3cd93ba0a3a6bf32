/*
 * Holds one palette pointer for the whole program; the query leaves the part untouched while it is
 * null.
 */
#include "IPaletteSelection.h"

namespace {
IPaletteSelection* g_selection = nullptr;
} // namespace

IPaletteSelection* GetPaletteSelection()
{
    return g_selection;
}

void SetPaletteSelection(IPaletteSelection* selection)
{
    g_selection = selection;
}

int GetPaletteSelectedPart(IToolView* view, PaletteRoomChoice& part)
{
    return g_selection ? g_selection->GetSelectedPart(view, part) : 0;
}
