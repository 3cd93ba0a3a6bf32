/*
 * Tests that the main window's menus follow whether a drawing is open, and that a triggered action
 * reaches the tool manager of the active drawing. Each test builds its own frame on the fixture's
 * application and opens a FakeFrameView in it as the drawing.
 */
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "FakeFrameView.h"
#include "TempDir.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

class MainFrameTest : public testing::Test {
protected:
    CPlotApp::Folders folders() const { return {temp.path().string() + "/", temp.path().string() + "/"}; }

    // The order of these members matters: store needs the path of temp, and app needs both.
    // Destruction runs in reverse, so the folder outlives its users.
    TempDir temp;
    CRegistryStore store{temp.file("registry.txt")};
    CPlotApp app{folders(), &store};
};

QStringList MenuTitles(const QMainWindow& window)
{
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions())
        titles.append(action->text());
    return titles;
}

} // namespace

TEST_F(MainFrameTest, MenusFollowWhetherADrawingIsOpen)
{
    CMainFrame frame(app);
    EXPECT_EQ(MenuTitles(frame), (QStringList{"ファイル(&F)", "表示(&D)", "ヘルプ(&H)"}));

    auto* view = new FakeFrameView;
    frame.OpenChildFrame(view, view, QStringLiteral("無題1"));
    EXPECT_EQ(MenuTitles(frame),
              (QStringList{"ファイル(&F)", "編集(&E)", "表示(&D)", "作成(&C)", "作図(&W)", "補助線(&A)",
                           "下絵(&B)", "設定(&S)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
}

TEST_F(MainFrameTest, CommandReachesTheActiveDrawingsToolManager)
{
    CMainFrame frame(app);
    auto* view = new FakeFrameView;
    frame.OpenChildFrame(view, view, QStringLiteral("無題1"));

    frame.FindAction(32775)->trigger();
    EXPECT_EQ(view->manager.GetCurrentCommand(), 32775);
}
