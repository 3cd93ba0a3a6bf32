/*
 * Pins down the context menu built for a selection, as the exact order of its commands. The
 * classification code picks the entries, and a resize drag replaces them with a short menu of its
 * own. Menus are flattened to lists of numbers, so a missing separator or a swapped entry fails
 * the comparison.
 */
#include "SelectionMenu.h"
#include "CArchiSet.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> commandsOf(const ToolMenu& menu)
{
    // A sub-menu is written as -1 whatever it holds, so its contents need a check of their own;
    // separators show up through their command id of 0.
    std::vector<int> ids;
    for (const ToolMenuItem& item : menu)
        ids.push_back(item.IsSubMenu() ? -1 : item.commandId);
    return ids;
}

} // namespace

TEST(SelectionMenu, ItemsFollowTheClassification)
{
    struct Case {
        int code;
        bool hasWall;
        std::vector<int> commands; // 0 a separator, -1 the view sub-menu
    } cases[] = {
        {CArchiSet::kMixed, false, {32809, 57634, 57637, 0, -1}},
        {CArchiSet::kFixtures, false, {32809, 33105, 57634, 57637, 0, -1}},
        {CArchiSet::kOneRoom, false, {32810, 0, 32809, 32832, 57634, 57637, 0, -1, 0, 33103}},
        {CArchiSet::kRoomWithOthers, true, {32810, 0, 32809, 32832, 57634, 57637, 0, -1, 0, 33103}},
        {CArchiSet::kOneStair, false, {32810, 0, 32809, 32832, 57634, 57637, 0, -1, 0, 33164}},
        {CArchiSet::kOneWall, true, {32809, 32832, 57634, 57637, 0, -1, 0, 33167}},
        {CArchiSet::kWallsWithFittings, true, {32809, 32832, 57634, 57637, 0, -1, 0, 33167}},
        {CArchiSet::kWalls, true, {32809, 32832, 57634, 57637, 0, -1}},
        {CArchiSet::kOneText, false, {32810, 0, 32809, 32832, 57634, 57637, 0, -1}},
        {CArchiSet::kOneAnnotation, false, {32810, 0, 32809, 32832, 57634, 57637, 0, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandsOf(SelectionMenu::Build(c.code, c.hasWall, false)), c.commands) << c.code;
}

TEST(SelectionMenu, ResizeDragOffersStepBackAndView)
{
    // The same code without a drag gives ten entries; with the last argument true only three are
    // left, and the view sub-menu is still the last.
    ToolMenu menu = SelectionMenu::Build(CArchiSet::kOneRoom, false, true);
    EXPECT_EQ(commandsOf(menu), (std::vector<int>{32811, 0, -1}));
    const ToolMenuItem& view = menu.back();
    EXPECT_EQ(view.text, "表示");
    std::vector<int> zoom;
    for (const ToolMenuItem& item : view.subItems)
        zoom.push_back(item.commandId);
    EXPECT_EQ(zoom, (std::vector<int>{32788, 32789, 0, 33001, 33002}));
}
