#include "CStairPolyEx.h"
#include "CStairRect.h"
#include "UserScenario.h"

namespace {

// The palette's stairs and corridors group, its free rectangle, and its
// stair and stair-settings buttons.
constexpr const char* kStairsGroup = "27 265";
constexpr const char* kFreeRectangle = "78 142";
constexpr const char* kStairButton = "78 418";
constexpr const char* kStairSettingsButton = "135 418";
// In the stair settings dialog, from its top-left corner: the width, the
// start's "左" and OK; in the omission dialog the last step.
constexpr int kWidthEdit[2] = {125, 57};
constexpr int kStartLeft[2] = {53, 195};
constexpr int kSettingsOk[2] = {378, 491};
constexpr int kLastStepEdit[2] = {125, 48};

// The stairwell spans three grid steps across and four up from the grid
// point at (401, 304) on the screen, 25.6 pixels to the grid step.
constexpr int kLeft = 401;
constexpr int kRight = 478;
constexpr int kBottom = 304;
constexpr int kTop = 202;

// The dark pixels of the screenshot inside the stairwell.
int InkInStairwell(const std::string& name)
{
    QImage image((fs::path(KV_BUILD_DIR) / "screenshots" / (name + ".png")).string().c_str());
    int count = 0;
    for (int y = kTop + 4; y < kBottom - 3; ++y)
        for (int x = kLeft + 4; x < kRight - 3; ++x)
            count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return count;
}

} // namespace

TEST_F(UserScenarioTest, AnLShapedStairAlongAStairwellIsSetOmittedSavedAndOpenedAgain)
{
    const fs::path drawing = m_home.file("stair.ZCG");
    // A stairwell: the stairs group's free rectangle, named "階段" in the room-name dialog.
    const std::string stairwell = Click(kStairsGroup) + Click(kFreeRectangle) +
                                  ClickAt(kLeft - 1, kBottom - 4) + DragClickAt(kRight, kTop) +
                                  Key("Return") + Shot("stair-1-stairwell");
    // New stairs are 910 wide with a winder at their start.
    const std::string settings = Click(kStairSettingsButton) + WaitForWindow("階段設定") +
                                 ClickInWindow("階段設定", kWidthEdit) + Key("ctrl+a") + Type("910", 200) +
                                 ClickInWindow("階段設定", kStartLeft) + Shot("stair-2-settings") +
                                 ClickInWindow("階段設定", kSettingsOk);
    // Clockwise along the stairwell's walls, finished with a double click.
    const std::string stair = Click(kStairButton) + ClickAt(kLeft, kBottom) + DragClickAt(kLeft, kTop) +
                              MoveTo(kRight - 20, kTop - 20) + DoubleClickAt(kRight, kTop) +
                              Shot("stair-3-drawn");
    // The stairwell with its stair selected, then "階段省略" from the create menu: five steps drawn.
    const std::string omission = ClickAt(kLeft + 19, kBottom - 19) + Key("alt+c") + Key("Up") + Key("Up") +
                                 Key("Return") + WaitForWindow("階段省略") +
                                 ClickInWindow("階段省略", kLastStepEdit) + Key("ctrl+a") + Type("5", 200) +
                                 Shot("stair-4-omission") + Key("Return") + ClickAt(700, 500) +
                                 Shot("stair-5-omitted");
    RunScenario(Start() + stairwell + settings + stair + omission + SaveAs(drawing) + Stop() +
                Start(drawing.string()) + Shot("stair-6-reopened") + Stop());

    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    ASSERT_NE(saved, nullptr) << "the drawing was saved where the user typed";
    const std::vector<CArchiBase*> rooms = AliveOnFirstStory(*saved, kTypeRoom);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(dynamic_cast<CRoomEx&>(*rooms.front()).GetRoomData().Name, "階段");
    const std::vector<CArchiBase*> stairs = AliveOnFirstStory(*saved, kTypePolygonStair);
    ASSERT_EQ(stairs.size(), 1u) << "the omission replaced the stair";
    auto& savedStair = dynamic_cast<CStairPolyEx&>(*stairs.front());
    EXPECT_DOUBLE_EQ(savedStair.m_dWidth, 910.0) << "the stair took the changed settings";
    EXPECT_EQ(savedStair.m_nStartWinder, 1);
    EXPECT_EQ(savedStair.m_nOmittedStep, 5);
    std::vector<int> kinds;
    for (auto& part : *savedStair.GetChildList())
        kinds.push_back(dynamic_cast<CStairRect&>(*part).m_nKind);
    EXPECT_EQ(kinds, (std::vector<int>{CStairRect::kStartWinder, CStairRect::kFlight,
                                       CStairRect::kCornerWinder, CStairRect::kFlight}))
        << "an L: a winder at the start, a flight, the corner and a flight";
    // Inside the stairwell, off its walls.
    CVector2F roomLow, roomHigh, stairLow, stairHigh;
    rooms.front()->GetExtents(roomLow, roomHigh);
    savedStair.GetExtents(stairLow, stairHigh);
    EXPECT_GT(stairLow.x, roomLow.x);
    EXPECT_GT(stairLow.y, roomLow.y);
    EXPECT_LT(stairHigh.x, roomHigh.x);
    EXPECT_LT(stairHigh.y, roomHigh.y);

    // On the screen: the treads fill the stairwell, fewer after the omission.
    const int drawn = InkInStairwell("stair-3-drawn");
    EXPECT_GT(drawn, 150);
    EXPECT_LT(InkInStairwell("stair-5-omitted"), drawn);
    EXPECT_GT(PixelsOf("stair-6-reopened", qRgb(0, 0, 0)), 500) << "the plan is on the screen again";
}
