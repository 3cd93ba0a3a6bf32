#pragma once

#include <cstdint>
#include <string>

class IPaletteView;

// How a palette button reached its owner.
enum class PaletteEvent { Clicked, DoubleClicked, PageChanged };

// The settings the palette reads and writes. The first group lives in the current
// settings holder under these value names; the last three are the application's
// working values the drawing tools read.
enum class PaletteValue {
    LineStyleType,
    LineWidthType,
    LineStartMark,
    LineEndMark,
    LineColor, // 0x00BBGGRR
    WallThickL,
    WallThickR,
    DrawWidthRight,
    DrawWidthLeft,
    AppWallThickness, // both of the application's wall thickness values
    AppShapeWidthRight,
    AppShapeWidthLeft,
};

// The owner of the parts palette (the main frame): it knows the current drawing
// view, carries the commands of the palette's buttons to it, and gives access to
// the application's settings.
class IPaletteOwner {
public:
    virtual ~IPaletteOwner() = default;

    // The current drawing view; null while no drawing is open.
    virtual IPaletteView* GetCurrentView() = 0;
    // A button command that the bar does not handle itself: group and part buttons,
    // text input and compass check boxes, the wall-thickness reload button and the
    // page change of the tabs. RoutePaletteCommand gives the usual handling.
    virtual void OnPaletteCommand(int controlId, PaletteEvent event) = 0;
    // Puts the status bar back to its default panes.
    virtual void ShowDefaultStatusLayout(bool show) = 0;

    // The application's continuous-placement flag.
    virtual bool IsContinuousPlacement() const = 0;
    virtual void SetContinuousPlacement(bool on) = 0;

    virtual int GetValue(PaletteValue value) const = 0;
    virtual void SetValue(PaletteValue value, int number) = 0;

    // Opens the colour dialog with a title; false when it was cancelled.
    virtual bool ChooseColor(std::uint32_t& colour, const std::string& title) = 0;
    // The text of a string resource, empty when there is none.
    virtual std::string LoadString(int id) const = 0;
};
