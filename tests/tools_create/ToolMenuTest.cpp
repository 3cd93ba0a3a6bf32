/*
 * Right-clicks while a drawing tool is active and compares the context menu it puts up with the
 * expected texts. Each case presses a palette button where the tool needs one, starts the command,
 * sends a RightDown and reads the newest entry of m_view.menus. The tool's step is compared too,
 * since opening the menu must not count as input. ClearProcs ends each case so that the next one
 * starts without a tool.
 */
#include "CActProc.h"
#include "CActProcManager.h"
#include "ToolMessages.h"
#include "ToolTestBed.h"

#include <string>
#include <vector>

namespace {

class ToolMenuTest : public ToolTestBed {
protected:
    // The top-level texts of the last menu shown, "-" for a separator.
    std::vector<std::string> LastMenuTexts() const
    {
        // Needs a menu to have been shown, as back() is read unchecked; the tests assert the count
        // first. Submenus are not followed.
        std::vector<std::string> texts;
        for (const ToolMenuItem& item : m_view.menus.back())
            texts.push_back(item.IsSeparator() ? "-" : item.text);
        return texts;
    }
};

} // namespace

TEST_F(ToolMenuTest, RightClickShowsTheToolsMenuAndEntersNoPoint)
{
    const std::vector<std::string> common = {"ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ", "-", "選択", "-", "表示"};
    auto withTurn = [&] {
        std::vector<std::string> texts = {"９０度回転", "-"};
        texts.insert(texts.end(), common.begin(), common.end());
        return texts;
    };
    auto withFinish = [&] {
        std::vector<std::string> texts = common;
        texts.insert(texts.end(), {"-", "指定終了"});
        return texts;
    };
    // 32774 and 32868 appear twice each with different palette choices, and the expected menus
    // differ, so the menu depends on the palette and not on the command alone.
    struct Case {
        const char* what;
        int inputMode;
        int category;
        int button;
        const char* type;
        double width;
        double depth;
        int command;
        std::vector<std::string> expected;
    } cases[] = {
        {"wall", 0, 0, 0, "", 0, 0, 32775, common},
        {"rectangle room", 2, 0, 0, "洋室", 0, 0, 32774, common},
        {"fixed-size room", 1, 0, 4, "洋室", 2730, 3640, 32774, withTurn()},
        {"polygon room", 3, 0, 0, "洋室", 0, 0, 32868, withFinish()},
        {"fixed L-shaped room", 1, 3, 3, "廊下", 2730, 3640, 32868, withTurn()},
    };
    for (const Case& c : cases) {
        if (c.inputMode != 0) {
            SelectRoomType(c.type);
            m_palette.Press(c.inputMode, c.category, c.button, c.type, c.width, c.depth);
        }
        Start(c.command);
        CActProc* tool = m_manager->GetCurrentProc();
        ASSERT_NE(tool, nullptr) << c.what;
        const int step = tool->GetStep();
        // No menu item is chosen, so a changed tool or step could come only from the click.
        m_view.menuChoice = 0;
        const size_t before = m_view.menus.size();
        Dispatch(ToolEvent::RightDown, ToolFlag::RightButton, CVector2F(1000, 1000));
        ASSERT_EQ(m_view.menus.size(), before + 1) << c.what;
        EXPECT_EQ(LastMenuTexts(), c.expected) << c.what;
        EXPECT_EQ(m_manager->GetCurrentProc(), tool) << c.what;
        EXPECT_EQ(tool->GetStep(), step) << c.what << ": the right click is no point";
        m_manager->ClearProcs();
    }
}

TEST_F(ToolMenuTest, ThePartToolsShowStepBackSelectAndView)
{
    const std::vector<std::string> common = {"ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ", "-", "選択", "-", "表示"};
    struct Case {
        int command;
        bool fitting;
        int code;
    } cases[] = {
        {32777, true, 0x9706}, {32778, false, 0x9830}, {33184, false, 0x9D47}, {33185, false, 0x9C51}};
    for (const Case& c : cases) {
        // Pressing one kind clears the other, so the tool finds a single part selected.
        if (c.fitting)
            m_palette.PressFitting(c.code, c.code, false);
        else
            m_palette.PressFixture(c.code);
        Start(c.command);
        CActProc* tool = m_manager->GetCurrentProc();
        ASSERT_NE(tool, nullptr) << c.command;
        const size_t before = m_view.menus.size();
        Dispatch(ToolEvent::RightDown, ToolFlag::RightButton, CVector2F(1000, 1000));
        ASSERT_EQ(m_view.menus.size(), before + 1) << c.command;
        EXPECT_EQ(LastMenuTexts(), common) << c.command;
        EXPECT_EQ(tool->GetStep(), 0) << c.command;
        m_manager->ClearProcs();
    }
}
