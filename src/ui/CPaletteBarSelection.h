#pragma once

#include "PaletteSelection.h"

class CPartsPaletteBar;
class IPaletteOwner;

// The palette selection read from the parts palette bar, with the owner's
// current view for the grid the room sizes are scaled to.
class CPaletteBarSelection : public IPaletteSelection {
public:
    CPaletteBarSelection(const CPartsPaletteBar& bar, IPaletteOwner& owner) : m_bar(bar), m_owner(owner) {}

    int GetSelectedPart(int& category, int& buttonNumber, std::string& name, double& width,
                        double& depth) override;
    int GetSelectedFitting(std::uint32_t* secondCode) override;
    int GetSelectedFixture(std::uint32_t* secondCode) override;
    int GetPartFlag() override;

private:
    const CPartsPaletteBar& m_bar;
    IPaletteOwner& m_owner;
};
