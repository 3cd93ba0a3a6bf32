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

// The items every tool menu shares.
namespace ToolMenuItems {
constexpr int kStepBack = 32811;
constexpr int kSelect = 32805;
constexpr int kRotate90 = 33146;
constexpr int kFinishInput = 32869;

// "ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ": the step back of the current tool.
ToolMenuItem StepBack();
// "選択": the select tool.
ToolMenuItem Select();
// The sub-menu "表示": zoom in, zoom out, standard size, whole drawing. The
// last two items are captioned by the menu that holds them; the default
// captions are those of the wall and room tools.
ToolMenuItem ViewSubMenu(const std::string& standardSize = "標準サイズ表示(&A)",
                         const std::string& wholeDrawing = "物件全体表示(&W)");
// Step back, select and the view sub-menu, with separators between: the
// menu of the wall, room and most drawing tools.
ToolMenu StepBackSelectView(const std::string& standardSize = "標準サイズ表示(&A)",
                            const std::string& wholeDrawing = "物件全体表示(&W)");
} // namespace ToolMenuItems
