/*
 * Checks that the main window's place and its bar layout carry over from one frame to the next.
 * The first two tests call the placement functions with plain numbers for a 1024 × 768 screen; the
 * fixture's tests go through real frames. Those share one application object over a registry file
 * in a temporary folder, so what a frame stores at closing is there for the next one built. A
 * frame therefore has to be closed before the stored values are read, and set up before the next
 * is constructed.
 */
#include "FramePlacement.h"
#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "TempDir.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

#include <gtest/gtest.h>

using FramePlacement::Rect;
using FramePlacement::WindowState;

TEST(FramePlacement, StoredRectangleIsRestoredOnlyWhenItLiesOnTheScreen)
{
    struct Case {
        const char* what;
        // Left, top, right and bottom edge, then a number that closing sets to 1 for a maximised
        // window and to 0 otherwise.
        std::array<int, 5> record;
        bool restored;
    };
    // The limits are not symmetrical: a left edge of 0 is refused, while a right edge of 1024 and
    // a bottom edge of 768 still count as on the screen. One pixel more, 1025 or 769, is refused.
    const Case cases[] = {
        {"on screen", {10, 20, 810, 620, 0}, true},
        {"fresh installation", {0, 0, 0, 0, 0}, false},
        {"left edge at 0", {0, 20, 810, 620, 0}, false},
        {"right edge on the screen border", {10, 20, 1024, 768, 0}, true},
        {"wider than the screen", {10, 20, 1025, 620, 0}, false},
        {"taller than the screen", {10, 20, 810, 769, 0}, false},
        {"left of the screen", {-5, 20, 810, 620, 0}, false},
        {"from a larger screen", {1100, 20, 1900, 620, 0}, false},
        {"inside out", {500, 400, 100, 100, 0}, false},
    };
    for (const Case& c : cases) {
        const auto rect = FramePlacement::RestoredRect(c.record, 1024, 768);
        EXPECT_EQ(rect.has_value(), c.restored) << c.what;
        if (rect) {
            // A refused record gives an empty optional, hence the guard. The first case yields 810
            // - 10 = 800.
            EXPECT_EQ(rect->right - rect->left, c.record[2] - c.record[0]) << c.what;
        }
    }
}

TEST(FramePlacement, ClosingStoresTheRectangleOnlyInTheNormalStateAndOnScreen)
{
    // The last number starts as 1, so the cases that expect 0 prove that it is cleared and not
    // just left alone.
    const std::array<int, 5> before{10, 20, 810, 620, 1};
    struct Case {
        const char* what;
        WindowState state;
        Rect rect;
        std::array<int, 5> after;
    };
    // The edges and the last number follow different rules. The number is rewritten from the state
    // in each case; the edges change only for a normal window on the screen. A window moved to
    // -200 thus keeps 10, 20, 810, 620 but still gets its 0.
    const Case cases[] = {
        {"normal", WindowState::Normal, {30, 40, 630, 540}, {30, 40, 630, 540, 0}},
        {"maximised", WindowState::Maximised, {0, 0, 1024, 768}, {10, 20, 810, 620, 1}},
        {"minimised", WindowState::Minimised, {30, 40, 630, 540}, {10, 20, 810, 620, 0}},
        {"moved off the screen", WindowState::Normal, {-200, 40, 400, 540}, {10, 20, 810, 620, 0}},
    };
    for (const Case& c : cases) {
        std::array<int, 5> record = before;
        FramePlacement::StoreOnClose(record, c.state, c.rect, 1024, 768);
        EXPECT_EQ(record, c.after) << c.what;
    }
}

namespace {

class FramePersistenceTest : public testing::Test {
protected:
    // Runs while app is being initialised, so it may use only members declared before app.
    CPlotApp::Folders folders() const { return {temp.path().string() + "/", temp.path().string() + "/"}; }
    QSize screen() const { return QGuiApplication::primaryScreen()->geometry().size(); }

    // The order matters: store needs a path inside temp, and app takes both the folders and the
    // address of store. Destruction runs the other way round, so app goes before the store it
    // points to.
    TempDir temp;
    CRegistryStore store{temp.file("registry.txt")};
    CPlotApp app{folders(), &store};
};

} // namespace

TEST_F(FramePersistenceTest, WindowRectangleIsRestoredAndStoredAgainAtClosing)
{
    const QSize size = screen();
    // The rectangle set below ends at 330 and has to fit on the screen, or closing would not store
    // it.
    ASSERT_GT(size.width(), 400);
    // The record holds edges, QRect a corner and a size: on a screen 1024 wide the right edge is
    // 1014 and the width 1014 - 10 = 1004, which is the screen less 20.
    app.GetEnvData().MainWindow = {10, 20, size.width() - 10, size.height() - 20, 0};
    {
        CMainFrame frame(app);
        EXPECT_EQ(frame.geometry(), QRect(10, 20, size.width() - 20, size.height() - 40));
        // The palette would hold the window taller than a small screen.
        frame.PaletteBar().hide();
        frame.show();
        // Stored as edges again: 30 + 300 = 330 and 40 + 200 = 240. QRect::right() would give 329,
        // one too few.
        frame.setGeometry(30, 40, 300, 200);
        frame.close();
    }
    EXPECT_EQ(app.GetEnvData().MainWindow, (std::array<int, 5>{30, 40, 330, 240, 0}));

    // After a change to a smaller screen the rectangle is ignored and kept.
    app.GetEnvData().MainWindow = {10, 20, size.width() + 100, size.height(), 0};
    CMainFrame frame(app);
    // Restoring the record would give a width of size + 100 - 10 = size + 90.
    EXPECT_NE(frame.geometry().width(), size.width() + 90);
    // A maximised close changes only the last number, so the edges that do not fit this screen
    // stay stored.
    frame.showMaximized();
    frame.close();
    EXPECT_EQ(app.GetEnvData().MainWindow,
              (std::array<int, 5>{10, 20, size.width() + 100, size.height(), 1}));
}

TEST_F(FramePersistenceTest, BarLayoutIsStoredUnderItsNameAndTheOlderNameIsReadWhenItIsMissing)
{
    {
        CMainFrame frame(app);
        frame.show();
        EXPECT_TRUE(frame.MainToolBar().isVisible()); // default docking without stored state
        frame.MainToolBar().hide();
        frame.close();
    }
    // The default of -1 stands for a missing entry, so a value above 0 shows that closing wrote
    // the section.
    EXPECT_GT(app.GetProfile().GetProfileInt("ToolBar310-Summary", "Bars", -1), 0);
    {
        CMainFrame frame(app);
        // A bar in a window not yet shown reports itself invisible, so the check means something
        // only after show().
        frame.show();
        EXPECT_FALSE(frame.MainToolBar().isVisible());
    }

    // Only the older layout: it is taken.
    const auto state = app.GetProfile().GetProfileBinary("ToolBar310-Summary", "State");
    // State and check belong together: both are read before the section is deleted and both are
    // written back under the older name.
    const auto check = app.GetProfile().GetProfileBinary("ToolBar310-Summary", "Check");
    ASSERT_TRUE(state.has_value() && check.has_value());
    app.GetProfile().DeleteSection("ToolBar310-Summary");
    app.GetProfile().WriteProfileBinary("ToolBars-Summary", "State", *state);
    app.GetProfile().WriteProfileBinary("ToolBars-Summary", "Check", *check);
    CMainFrame frame(app);
    frame.show();
    EXPECT_FALSE(frame.MainToolBar().isVisible());
}

// The toolkit reads a bar layout without checking it: a damaged one (here a
// dock area number far out of range) ended the program at every start. Only
// the layout the program saved, unchanged, is taken.
TEST_F(FramePersistenceTest, ADamagedOrForeignBarLayoutIsLeftUnused)
{
    {
        CMainFrame frame(app);
        frame.show();
        // Hiding the bar makes the saved layout differ from the default: a layout that is taken
        // hides the bar, one left unused leaves it visible.
        frame.MainToolBar().hide();
        frame.close();
    }
    const auto saved = app.GetProfile().GetProfileBinary("ToolBar310-Summary", "State");
    // The search below starts eight bytes in, so the length has to be known first.
    ASSERT_TRUE(saved.has_value() && saved->size() > 16);
    std::vector<uint8_t> damaged = *saved;
    // The first dock area's number (a big-endian int after the dock state
    // marker 0xFD and the area count) made a billion.
    const auto marker = std::find(damaged.begin() + 8, damaged.end(), 0xFD);
    ASSERT_LT(marker + 8, damaged.end());
    // The marker is byte 0 and the count bytes 1 to 4, so byte 5 is the highest of the area
    // number: 0x40 there makes at least 0x40000000, or 1,073,741,824.
    marker[5] = 0x40;
    const struct {
        const char* what;
        std::vector<uint8_t> state;
        bool keepCheck;
    } cases[] = {
        {"a damaged layout under the saved check", damaged, true},
        {"a damaged layout without a check", damaged, false},
        {"the saved layout without its check", *saved, false},
    };
    const auto check = app.GetProfile().GetProfileBinary("ToolBar310-Summary", "Check");
    for (const auto& c : cases) {
        // The state is written and the check written or deleted in every pass, so no case rests on
        // what the one before it left.
        app.GetProfile().WriteProfileBinary("ToolBar310-Summary", "State", c.state);
        if (c.keepCheck)
            app.GetProfile().WriteProfileBinary("ToolBar310-Summary", "Check", *check);
        else
            app.GetProfile().DeleteEntry("ToolBar310-Summary", "Check");
        CMainFrame frame(app);
        frame.show();
        // The last case holds the undamaged layout and is refused as well: a missing check is
        // enough.
        EXPECT_TRUE(frame.MainToolBar().isVisible()) << c.what;
    }
}
