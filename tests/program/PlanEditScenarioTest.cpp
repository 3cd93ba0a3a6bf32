#include "UserScenario.h"

namespace {

// A band drawn with the select tool from one screen point to another.
std::string BandSelect(int x0, int y0, int x1, int y1)
{
    return UserScenarioTest::PressAt(x0, y0) + UserScenarioTest::MoveTo((x0 + x1) / 2, (y0 + y1) / 2) +
           UserScenarioTest::MoveTo(x1, y1) + UserScenarioTest::Release();
}

} // namespace

TEST_F(UserScenarioTest, ARoomWithADoorIsCopiedPastedMirroredAndTheWholePlanRotated)
{
    const fs::path drawing = m_home.file("mirrored.ZCG");
    // A 6-mat room spans (401, 228) to (503, 304) on the screen, 910 mm to
    // every 25.6 pixels; its door goes into the bottom wall.
    const std::string roomWithDoor = Click(kRoomButton) + ClickAt(400, 300) + Click(kFittingsPage) +
                                     Click(kDoorButton) + ClickAt(427, 304) + ClickAt(452, 304) +
                                     ClickAt(440, 290);
    // The band takes the room, its walls and its door; Ctrl+C copies them and
    // Ctrl+V drags a ghost whose lower-left corner lands at the click.
    const std::string copyAndPaste = BandSelect(380, 210, 525, 325) + Key("ctrl+c") + Key("ctrl+v") +
                                     MoveTo(520, 330) + MoveTo(530, 304) + Shot("planedit-1-paste-ghost") +
                                     ClickAt(530, 304);
    // Both rooms mirrored about a horizontal line below them: 編集 > 反転コピー > 水平.
    const std::string mirror = BandSelect(380, 210, 650, 330) + Key("alt+e") + Key("i") + Key("h") +
                               MoveTo(600, 320) + ClickAt(600, 330);
    // 編集 > 全体回転, and OK on "右" "90". Qt menus pass over a disabled やり
    // 直し or stop on it first, depending on the style.
    const std::string rotate = Key("alt+e") + Key("r") +
                               "xdotool search --onlyvisible --name '^回転$' >/dev/null || "
                               "{ kv_key r; kv_key Return; }; " +
                               WaitForWindow("^回転$") + WholeShot("planedit-4-rotate-dialog") +
                               Key("Return");
    RunScenario(Start() + roomWithDoor + Shot("planedit-0-room-with-door") + copyAndPaste +
                Shot("planedit-2-pasted") + mirror + Click(kWholeDrawingButton) +
                Shot("planedit-3-mirrored") + rotate + Click(kWholeDrawingButton) +
                Shot("planedit-5-rotated") + SaveAs(drawing) + Stop());

    std::unique_ptr<CPlotDoc> saved = Open(drawing);
    ASSERT_NE(saved, nullptr) << "the drawing was saved where the user typed";
    const std::vector<CArchiBase*> rooms = AliveOnFirstStory(*saved, kTypeRoom);
    ASSERT_EQ(rooms.size(), 4u) << "the room, its pasted copy and the mirror images of both";
    EXPECT_EQ(AliveOnFirstStory(*saved, kTypeFitting).size(), 4u) << "each room keeps its door";
    std::vector<int> codes;
    for (CArchiBase* door : AliveOnFirstStory(*saved, kTypeFitting))
        codes.push_back(dynamic_cast<CFittingEx&>(*door).m_nPartCode);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), codes.front()), 2) << "mirror images are the other hand";
    // Every room was drawn 4 ken wide and 3 deep; a quarter turn stands it on end.
    for (CArchiBase* room : rooms) {
        CVector2F low, high;
        room->GetExtents(low, high);
        EXPECT_NEAR(high.x - low.x, 2730, 1);
        EXPECT_NEAR(high.y - low.y, 3640, 1);
    }
    const int oneRoom = PixelsOf("planedit-0-room-with-door", kRoomFill);
    EXPECT_GT(oneRoom, 1000);
    EXPECT_GT(PixelsOf("planedit-2-pasted", kRoomFill), oneRoom * 3 / 2) << "the copy is on the screen";
}
