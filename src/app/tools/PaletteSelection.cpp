/*
 * Forwards the tools' palette queries to the one installed selection, and answers 0 to each of
 * them while none is installed.
 */
#include "PaletteSelection.h"

namespace {

IPaletteSelection* g_selection = nullptr;

template <class T> void Store(T* target, const T& value)
{
    if (target)
        *target = value;
}

} // namespace

IPaletteSelection* IPaletteSelection::Current()
{
    return g_selection;
}

void IPaletteSelection::Install(IPaletteSelection* selection)
{
    g_selection = selection;
}

// The view argument is the caller's; the palette answers for the main frame's active view.
int GetPaletteSelectedPart(IToolView*, int* category, int* buttonNumber, std::string* name, double* width,
                           double* depth)
{
    if (!g_selection)
        return 0;
    // The interface fills references while callers may pass null, so the answer goes into locals
    // first.
    int kind = 0;
    int button = 0;
    std::string roomName;
    double partWidth = 0.0;
    double partDepth = 0.0;
    const int result = g_selection->GetSelectedPart(kind, button, roomName, partWidth, partDepth);
    // On 0 the caller's variables keep their former values, whatever the selection wrote into the
    // locals.
    if (result == 0)
        return 0;
    Store(category, kind);
    Store(buttonNumber, button);
    Store(name, roomName);
    Store(width, partWidth);
    Store(depth, partDepth);
    return result;
}

int GetPaletteSelectedFitting(std::uint32_t* secondCode)
{
    // Without a selection secondCode is not written, so a caller must test the result before
    // reading it.
    return g_selection ? g_selection->GetSelectedFitting(secondCode) : 0;
}

int GetPaletteSelectedFixture(std::uint32_t* secondCode)
{
    return g_selection ? g_selection->GetSelectedFixture(secondCode) : 0;
}

int GetPalettePartFlag()
{
    return g_selection ? g_selection->GetPartFlag() : 0;
}
