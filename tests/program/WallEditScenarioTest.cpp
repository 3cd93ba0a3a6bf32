#include "CWallEx.h"
#include "ShellCommand.h"
#include "UserScenario.h"

#include <array>
#include <cmath>

namespace {

// A 6-mat room put down at (400, 300) spans (401, 228) to (503, 304) on the
// screen, 910 mm to every 25.6 pixels; the second one is put down at the
// first one's lower right corner, so that the two share the wall at x = 503.
constexpr int kSharedWallX = 503;
constexpr int kWallMiddleY = 266;
constexpr int kOneGridStep = 26;
constexpr int kLeftWallX = 401;
// The 3LDK opened and fitted into the window: the wall between its two 洋室
// at x = 3640 mm (below its door), one grid step of 910 mm, and 作成 → 壁移動
// in the open menu.
constexpr int kPartitionX = 449;
constexpr int kPartitionMiddleY = 265;
constexpr int kThreeLdkGridStep = 50;
constexpr const char* kWallMoveItem = "245 317";

// Moves in small steps, as a hand does, so that the moved wall follows; the
// program takes each step before the next.
std::string GlideTo(int fromX, int toX, int y)
{
    std::string script;
    for (int x = fromX; x != toX; x += toX > fromX ? 2 : -2)
        script += "kv_move " + std::to_string(x) + " " + std::to_string(y) + "; ";
    return script + "kv_move " + std::to_string(toX) + " " + std::to_string(y) + "; ";
}

// The end points of the fittings, each to the millimetre.
std::multiset<std::array<long, 4>> FittingEnds(const std::vector<CArchiBase*>& fittings)
{
    std::multiset<std::array<long, 4>> ends;
    for (CArchiBase* element : fittings) {
        CVector2F a, b;
        dynamic_cast<CFittingEx&>(*element).GetEndPoints(a, b);
        std::array<long, 4> pair = {std::lround(a.x), std::lround(a.y), std::lround(b.x), std::lround(b.y)};
        if (std::make_pair(pair[2], pair[3]) < std::make_pair(pair[0], pair[1]))
            pair = {pair[2], pair[3], pair[0], pair[1]};
        ends.insert(pair);
    }
    return ends;
}

} // namespace

TEST_F(UserScenarioTest, AWallBetweenTwoRoomsIsMovedAndAnOuterWallThickened)
{
    const fs::path drawing = m_home.file("walls.ZCG");
    RunScenario(Start() + Click(kRoomButton) + ClickAt(400, 300) + Click(kRoomButton) +
                ClickAt(kSharedWallX, 300) + Shot("wall-edit-1-two-rooms") +
                // The shared wall is picked and moved one grid step to the right through 編集 → 移動.
                ClickAt(kSharedWallX, kWallMiddleY) + Shot("wall-edit-2-wall-selected") + Key("alt+e") +
                Key("m") + GlideTo(kSharedWallX, kSharedWallX + kOneGridStep, kWallMiddleY) +
                Shot("wall-edit-3-wall-following") + ClickAt(kSharedWallX + kOneGridStep, kWallMiddleY) +
                Shot("wall-edit-4-wall-moved") +
                // The left outer wall is picked and made 300 mm thick from its right-button menu.
                ClickAt(kLeftWallX, kWallMiddleY) + RightClickAt(kLeftWallX, kWallMiddleY) + Key("Up") +
                Key("Return") + WaitForWindow("壁厚変更") + Key("ctrl+a") + Type("300", 80) +
                Shot("wall-edit-5-thickness-dialog") + Key("Return") + Shot("wall-edit-6-wall-thickened") +
                // Without a window manager the keyboard stays with no window once the dialog is gone.
                ClickAt(700, 500) + SaveAs(drawing) + Stop());

    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    ASSERT_NE(saved, nullptr) << "the drawing was saved where the user typed";
    const std::vector<CArchiBase*> rooms = AliveOnFirstStory(*saved, kTypeRoom);
    ASSERT_EQ(rooms.size(), 2u);
    std::vector<double> widths;
    for (CArchiBase* room : rooms) {
        CVector2F low, high;
        room->GetExtents(low, high);
        widths.push_back(high.x - low.x);
    }
    std::sort(widths.begin(), widths.end());
    EXPECT_NEAR(widths[0], 3640 - 910, 1.0) << "the room the wall moved into lost a grid step";
    EXPECT_NEAR(widths[1], 3640 + 910, 1.0) << "the room the wall moved away from gained it";
    int thick = 0;
    for (CArchiBase* element : AliveOnFirstStory(*saved, kTypeWall))
        thick += dynamic_cast<CWallEx&>(*element).GetThickness() == 300 ? 1 : 0;
    EXPECT_EQ(thick, 1) << "the one outer wall picked";
    // The rooms' fill shows both moves on the screen: the areas stay, the shapes change.
    const int before = PixelsOf("wall-edit-1-two-rooms", kRoomFill);
    EXPECT_GT(before, 1000);
    EXPECT_NEAR(PixelsOf("wall-edit-4-wall-moved", kRoomFill), before, before / 10);
}

TEST_F(UserScenarioTest, TheWallBetweenTheTwoRoomsOfAThreeLdkIsMovedFromTheMenuWithEveryDoorAndWindow)
{
    const fs::path drawing = m_home.file("3ldk.ZCG");
    Shell::Output(std::string(KV_WRITE_PLANS_PATH) + " --3ldk '" + m_home.path().string() + "' 3ldk.ZCG");
    std::unique_ptr<CPlotDoc> before = Open(drawing);
    RunScenario(Start(drawing.string()) + Shot("wall-move-3ldk-1-opened") +
                ClickAt(kPartitionX, kPartitionMiddleY) + Key("alt+c") + Shot("wall-move-3ldk-2-menu") +
                Click(kWallMoveItem) + Shot("wall-move-3ldk-3-started") +
                GlideTo(kPartitionX, kPartitionX + kThreeLdkGridStep, kPartitionMiddleY) +
                ClickAt(kPartitionX + kThreeLdkGridStep, kPartitionMiddleY) + Shot("wall-move-3ldk-4-moved") +
                // Nothing is selected now: the command is greyed.
                Key("alt+c") + Shot("wall-move-3ldk-5-greyed") + Key("Escape") + Key("Escape") +
                ClickAt(700, 500) +
                // Saved in place: the opened drawing has its name.
                SaveInPlace(drawing) + Stop());

    std::unique_ptr<CPlotDoc> after = Open(drawing);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    // Every door and window is there; the door of the moved wall went with it.
    auto expected = FittingEnds(AliveOnFirstStory(*before, kTypeFitting));
    const auto doorInTheWall = expected.find({3640, 5525, 3640, 6305});
    ASSERT_NE(doorInTheWall, expected.end());
    expected.erase(doorInTheWall);
    expected.insert({4550, 5525, 4550, 6305});
    EXPECT_EQ(FittingEnds(AliveOnFirstStory(*after, kTypeFitting)), expected);
    std::vector<double> widths;
    for (CArchiBase* room : AliveOnFirstStory(*after, kTypeRoom)) {
        CVector2F low, high;
        room->GetExtents(low, high);
        if (low.y > 4500)
            widths.push_back(high.x - low.x);
    }
    std::sort(widths.begin(), widths.end());
    EXPECT_EQ(widths, (std::vector<double>{2730, 4550}));
}
