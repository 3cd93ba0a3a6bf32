#pragma once

#include "CPartsPaletteBar.h"
#include "IPaletteOwner.h"
#include "IPaletteView.h"
#include "PaletteCommandRouting.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// A drawing view that records what the palette asks of it.
class FakePaletteView : public IPaletteView {
public:
    void SendCommand(int commandId) override { sent.push_back(commandId); }
    void PostCommand(int commandId) override { posted.push_back(commandId); }
    void SelectRoomType(const std::string& name) override { roomType = name; }
    void SetFocus() override { ++focusCount; }
    void SetRoomInputStyle(int style) override { roomInputStyles.push_back(style); }
    CVector2F GetGridStep() const override { return grid; }

    std::vector<int> sent;
    std::vector<int> posted;
    std::string roomType;
    std::vector<int> roomInputStyles;
    int focusCount = 0;
    CVector2F grid{910.0, 910.0};
};

// The main frame and the settings as the palette sees them; button commands are
// routed the way the frame does.
class FakePaletteOwner : public IPaletteOwner {
public:
    IPaletteView* GetCurrentView() override { return view; }
    // Without a bar the command is dropped, so a test can use the owner alone.
    void OnPaletteCommand(int controlId, PaletteEvent event) override
    {
        if (bar)
            RoutePaletteCommand(*bar, *this, controlId, event);
    }
    void ShowDefaultStatusLayout(bool) override {}
    bool IsContinuousPlacement() const override { return continuous; }
    void SetContinuousPlacement(bool on) override { continuous = on; }
    int GetValue(PaletteValue value) const override
    {
        // A value that was never set reads as 0, and find keeps the lookup from adding an entry.
        const auto found = values.find(value);
        return found == values.end() ? 0 : found->second;
    }
    void SetValue(PaletteValue value, int number) override
    {
        values[value] = number;
        // Each write is logged in order, even when the number stays the same.
        writes.push_back(value);
    }
    bool ChooseColor(std::uint32_t& colour, const std::string& title) override
    {
        colourDialogTitle = title;
        // An empty chosenColour plays the cancelled dialog: the caller's colour stays untouched,
        // though the title has been recorded.
        if (!chosenColour)
            return false;
        colour = *chosenColour;
        return true;
    }
    std::string LoadString(int) const override { return {}; }

    CPartsPaletteBar* bar = nullptr;
    IPaletteView* view = nullptr;
    bool continuous = false;
    // The starting widths agree with each other: 50 on the left and 50 on the right make the wall
    // thickness of 100.
    std::map<PaletteValue, int> values{{PaletteValue::AppWallThickness, 100},
                                       {PaletteValue::AppShapeWidthRight, 50},
                                       {PaletteValue::AppShapeWidthLeft, 50},
                                       {PaletteValue::WallThickL, 50},
                                       {PaletteValue::WallThickR, 50}};
    std::vector<PaletteValue> writes;
    std::optional<std::uint32_t> chosenColour;
    std::string colourDialogTitle;
};
