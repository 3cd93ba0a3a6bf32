#pragma once

#include <cstdint>
#include <string>

class IToolView;

// What the tools read of the part pressed on the parts palette. The main
// frame installs an implementation over its palette bar and its active view;
// without one (batch runs, tests of tools) nothing is pressed. The mirrored
// counterpart of a part code is FindPairedCode of PaletteCatalogue.h.
class IPaletteSelection {
public:
    virtual ~IPaletteSelection() = default;

    // 0 when the page holds no room buttons or none is pressed; else 1 for a
    // room of fixed size, 2 for rectangle input, 3 for polygon input.
    virtual int GetSelectedPart(int& category, int& buttonNumber, std::string& name, double& width,
                                double& depth) = 0;
    // The main code of the pressed fitting (fixture), with its second code; 0 when none.
    virtual int GetSelectedFitting(std::uint32_t* secondCode) = 0;
    virtual int GetSelectedFixture(std::uint32_t* secondCode) = 0;
    // Bit 0x40000000 of the pressed fitting's flags (its facing side is chosen
    // by a third click); 0 otherwise.
    virtual int GetPartFlag() = 0;

    // The installed selection, null when none is.
    static IPaletteSelection* Current();
    // The caller keeps it alive; null uninstalls.
    static void Install(IPaletteSelection* selection);
};

// The forwarders the tools call. Out parameters may be null.
int GetPaletteSelectedPart(IToolView* view, int* category, int* buttonNumber, std::string* name,
                           double* width, double* depth);
int GetPaletteSelectedFitting(std::uint32_t* secondCode);
int GetPaletteSelectedFixture(std::uint32_t* secondCode);
int GetPalettePartFlag();
