#pragma once

#include <string>

class IToolView;

// The room button pressed on the parts palette, as the room tools read it.
struct PaletteRoomChoice {
    int category = 0;   // row 0-7 of the room-name table
    int button = 0;     // size button number
    std::string name;   // the button's room type name
    double width = 0.0; // millimetres, scaled to the plan's grid
    double depth = 0.0;
};

// What the room tools ask of the parts palette. The main frame installs the
// palette's answer at start-up; tests install a scripted one.
class IPaletteSelection {
public:
    virtual ~IPaletteSelection() = default;
    // 0 when no room button is pressed; else 1 fixed size, 2 rectangle, 3 polygon.
    virtual int GetSelectedPart(IToolView* view, PaletteRoomChoice& part) = 0;
};

IPaletteSelection* GetPaletteSelection();
// Installs the palette's answer (not owned); null removes it.
void SetPaletteSelection(IPaletteSelection* selection);
// The installed palette's answer; 0 (nothing pressed) with none installed.
int GetPaletteSelectedPart(IToolView* view, PaletteRoomChoice& part);
