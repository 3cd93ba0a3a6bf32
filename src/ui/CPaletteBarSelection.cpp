/*
 * Forwards each question about the palette selection to the palette bar, so an answer reflects the
 * bar at the time of the call.
 */
#include "CPaletteBarSelection.h"

#include "CPartsPaletteBar.h"
#include "IPaletteOwner.h"

int CPaletteBarSelection::GetSelectedPart(int& category, int& buttonNumber, std::string& name, double& width,
                                          double& depth)
{
    PalettePart part;
    const int result = m_bar.GetSelectedPart(m_owner.GetCurrentView(), part);
    // On a result of 0 the caller's variables stay as they were, so they must not be read as a
    // selection.
    if (result != 0) {
        category = part.kind;
        buttonNumber = part.index;
        name = part.name;
        width = part.width;
        depth = part.depth;
    }
    return result;
}

int CPaletteBarSelection::GetSelectedFitting(std::uint32_t* secondCode)
{
    return static_cast<int>(m_bar.GetSelectedFitting(secondCode));
}

int CPaletteBarSelection::GetSelectedFixture(std::uint32_t* secondCode)
{
    return static_cast<int>(m_bar.GetSelectedFixture(secondCode));
}

int CPaletteBarSelection::GetPartFlag()
{
    return static_cast<int>(m_bar.GetSelectedFittingFlag());
}
