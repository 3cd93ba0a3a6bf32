#pragma once

#include <string>
#include <vector>

// A tool's right-button menu as plain data: the tool builds it, the view shows
// it (a QMenu in the program) and runs the chosen command like any menu
// command. An item with neither command nor sub-items is a separator.
struct ToolMenuItem {
    int commandId = 0;
    std::string text;
    std::vector<ToolMenuItem> subItems;

    bool IsSeparator() const { return commandId == 0 && subItems.empty(); }
    bool IsSubMenu() const { return !subItems.empty(); }
    bool operator==(const ToolMenuItem&) const = default;
};

using ToolMenu = std::vector<ToolMenuItem>;

inline ToolMenuItem ToolMenuSeparator()
{
    return {};
}
