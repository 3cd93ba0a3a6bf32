/*
 * Assembles the select tool's popup menu from a fixed base list, then changes it by the
 * selection's classification code. A resize in progress bypasses all of that and gets its own
 * short menu. Extra commands go to the end, each behind a separator, and the property item goes to
 * the top.
 */
#include "SelectionMenu.h"

#include "CArchiSet.h"
#include "EditToolSupport.h"

#include <algorithm>

namespace SelectionMenu {

namespace {

constexpr int kDelete = 32809;
constexpr int kMove = 32832;
constexpr int kCopy = 57634;
constexpr int kPaste = 57637;
constexpr int kMoveFixtures = 33105;
constexpr int kMoveRoomName = 33103;
constexpr int kOmitStair = 33164;
constexpr int kWallThickness = 33167;
constexpr int kProperty = 32810;

void appendWithSeparator(ToolMenu& menu, int commandId, const char* text)
{
    menu.push_back(ToolMenuSeparator());
    menu.push_back({commandId, text, {}});
}

bool hasProperty(int code)
{
    return code == CArchiSet::kRoomWithOthers || code == CArchiSet::kOneStair ||
           code == CArchiSet::kOneAnnotation || code == CArchiSet::kOneText || code == CArchiSet::kOneRoom;
}

} // namespace

ToolMenu Build(int code, bool hasWall, bool resizing)
{
    if (resizing)
        return {ToolMenuItems::StepBack(), ToolMenuSeparator(), ToolMenuItems::ViewSubMenu()};

    ToolMenu menu = {{kDelete, "削除", {}},    {kMove, "移動", {}}, {kCopy, "コピー", {}},
                     {kPaste, "貼り付け", {}}, ToolMenuSeparator(), ToolMenuItems::ViewSubMenu()};
    // The iterator is used up before anything is appended or inserted, since growing the menu can
    // invalidate it.
    auto move = std::find_if(menu.begin(), menu.end(),
                             [](const ToolMenuItem& item) { return item.commandId == kMove; });
    // A mixed selection gets no move item; fixtures keep the item and its text but send a
    // different command.
    if (code == CArchiSet::kMixed)
        menu.erase(move);
    else if (code == CArchiSet::kFixtures)
        move->commandId = kMoveFixtures;

    if (code == CArchiSet::kOneRoom || code == CArchiSet::kRoomWithOthers)
        appendWithSeparator(menu, kMoveRoomName, "部屋名移動");
    if (code == CArchiSet::kOneStair)
        appendWithSeparator(menu, kOmitStair, "階段省略");
    if (hasWall && (code == CArchiSet::kOneWall || code == CArchiSet::kWallsWithFittings))
        appendWithSeparator(menu, kWallThickness, "壁厚変更");
    if (hasProperty(code)) {
        // Inserted in reverse: the separator goes in first, then the property item lands above it.
        menu.insert(menu.begin(), ToolMenuSeparator());
        menu.insert(menu.begin(), {kProperty, "ﾌﾟﾛﾊﾟﾃｨ", {}});
    }
    return menu;
}

} // namespace SelectionMenu
